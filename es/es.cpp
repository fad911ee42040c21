#include "es.h"

#include <cerrno>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void abre_saida(saida &s, int fd, char *buf, std::size_t tamanho) {
  s.fd = fd;
  s.interativo = e_terminal(fd);
  s.erro = 0;
  s.buf = buf;
  s.tamanho = tamanho;
  s.n = 0;
}

void abre_entrada(entrada &e, int fd, char *buf, std::size_t tamanho, saida *saida_ligada) {
  e.fd = fd;
  e.saida_ligada = saida_ligada;
  e.le = le_uma_vez;
  e.erro = 0;
  e.acabou = false;
  e.linha_de_cr = false;
  e.buf = buf;
  e.tamanho = tamanho;
  e.ini = 0;
  e.fim = 0;
}

namespace {

// Makes `chamada` until it moves a byte, meets the end or really fails: a
// call cut by a signal is made again, and a descriptor left non-blocking (by
// a slow producer, or by a program that crashed on the terminal) is slow, not
// broken.
template <typename Chamada>
long repete(int fd, bool para_escrever, Chamada chamada) {
  for (;;) {
    const long n = chamada();
    if (n >= 0) return n;
    if (n == -EINTR) continue;
    if (n != -EAGAIN && n != -EWOULDBLOCK) return n;
    if (const int falha = espera_pronto(fd, para_escrever); falha != 0) return -falha;
  }
}

// The bytes read made text: a NUL a blank, since a reader that stops at the
// first NUL must not lose what follows it, and carriage returns out. Returns
// the new end.
char *como_texto(char *de, char *ate) {
  for (char *p = de; (p = static_cast<char *>(
                          std::memchr(p, '\0', static_cast<std::size_t>(ate - p)))) != nullptr;)
    *p++ = ' ';
  auto *cr = static_cast<char *>(std::memchr(de, '\r', static_cast<std::size_t>(ate - de)));
  if (cr == nullptr) return ate;
  char *fica = cr;
  for (const char *p = cr + 1;;) {
    const auto *const proximo =
        static_cast<const char *>(std::memchr(p, '\r', static_cast<std::size_t>(ate - p)));
    const char *const ate_aqui = proximo != nullptr ? proximo : ate;
    const auto n = static_cast<std::size_t>(ate_aqui - p);
    std::memmove(fica, p, n);
    fica += n;
    if (proximo == nullptr) return fica;
    p = proximo + 1;
  }
}

// One read into the whole buffer, its bytes as they are: their count, or 0
// when there is nothing more to read. What is pending on the tied output
// goes out first: the program may now wait.
long le_no_buffer(entrada &e) {
  if (e.acabou) return 0;
  if (e.saida_ligada != nullptr && !descarrega(*e.saida_ligada)) {
    e.acabou = true;  // nobody could see the answers: stop asking
    return 0;
  }
  const long n = repete(e.fd, false, [&] { return e.le(e.fd, e.buf, e.tamanho); });
  if (n <= 0) {
    e.acabou = true;
    e.erro = static_cast<int>(-n);
    return 0;
  }
  return n;
}

// Refills the buffer with text; false when there is nothing more to read.
[[gnu::noinline]] bool enche(entrada &e) {
  do {
    const long n = le_no_buffer(e);
    if (n == 0) return false;
    const bool linha_aberta = e.buf[n - 1] != '\n';
    e.ini = 0;
    e.fim = static_cast<std::size_t>(como_texto(e.buf, e.buf + n) - e.buf);
    e.linha_de_cr = linha_aberta && (e.fim == 0 || e.buf[e.fim - 1] == '\n');
  } while (e.fim == 0);
  return true;
}

#if defined(__SSE2__)
// The 16 bytes from `de`, those of the line's `n` kept and the rest made
// NULs, in one store: a reader's aligned load of `linha` then comes straight
// from that store, where a copy and a terminator written apart would make it
// wait for both to reach the cache.
void copia_curta(const char *de, std::size_t n, char *linha) {
  // Sixteen lanes of all ones, then zeros: read from 16 - n on, the lanes
  // of the line's n bytes are ones.
  alignas(16) static constexpr unsigned char uns[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                        0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                        0xff, 0xff, 0xff, 0xff};
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(de));
  const __m128i ate_o_fim = _mm_loadu_si128(reinterpret_cast<const __m128i *>(uns + 16 - n));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(linha), _mm_and_si128(bytes, ate_o_fim));
}
#endif

// proximo_trecho's answer, its bytes null when nothing is left; inline in
// le_linha, where the refill is the rare branch.
inline trecho trecho_seguinte(entrada &e) {
  if (e.ini == e.fim && !enche(e)) {
    if (!e.linha_de_cr || e.erro != 0) return {nullptr, 0, false};
    e.linha_de_cr = false;  // given once, as an empty last line
    return {e.buf, 0, false};
  }
  const char *const de = e.buf + e.ini;
  const std::size_t resta = e.fim - e.ini;
  const auto *const lf = static_cast<const char *>(std::memchr(de, '\n', resta));
  const std::size_t n = lf != nullptr ? static_cast<std::size_t>(lf - de) : resta;
  e.ini += n + (lf != nullptr ? 1 : 0);
  return {de, n, lf != nullptr};
}

// A line from its first trecho on, gathered in `linha` as long as it fits;
// apart, so that the short line's path stays small, and given the trecho's
// fields, which registers hold.
[[gnu::noinline]] lida junta(entrada &e, const char *bytes, std::size_t tamanho, bool fim_de_linha,
                             char *linha, std::size_t max) {
  trecho t{bytes, tamanho, fim_de_linha};
  std::size_t n = 0;
  bool longa = false;  // only skipped from there on
  for (;;) {
    if (!longa && t.n > max - n) longa = true;
    if (!longa) {
      std::memcpy(linha + n, t.bytes, t.n);
      n += t.n;
    }
    if (t.fim_de_linha) break;
    t = trecho_seguinte(e);
    if (t.bytes == nullptr) {
      if (e.erro != 0) return lida::fim;
      break;  // a last line without a line feed
    }
  }
  if (longa) return lida::longa;
  linha[n] = '\0';
  return lida::curta;
}

}  // namespace

void escreve_alem(saida &s, const char *texto, std::size_t n) {
  if (!descarrega(s)) return;
  if (n > s.tamanho)
    s.erro = escreve_direto(s.fd, texto, n);
  else
    escreve(s, texto, n);
}

bool descarrega(saida &s) {
  if (s.erro != 0) return false;
  const std::size_t n = s.n;
  s.n = 0;
  s.erro = escreve_direto(s.fd, s.buf, n);
  return s.erro == 0;
}

int escreve_direto(int fd, const char *texto, std::size_t n) {
  while (n > 0) {
    const long feito = repete(fd, true, [&] { return escreve_uma_vez(fd, texto, n); });
    if (feito <= 0) return feito < 0 ? static_cast<int>(-feito) : EIO;  // else it would loop
    texto += feito;
    n -= static_cast<std::size_t>(feito);
  }
  return 0;
}

bool proximo_trecho(entrada &e, trecho &t) {
  const trecho seguinte = trecho_seguinte(e);
  if (seguinte.bytes == nullptr) return false;
  t = seguinte;
  return true;
}

bool proximo_bloco(entrada &e, trecho &t) {
  if (e.ini == e.fim) {
    const long n = le_no_buffer(e);
    if (n == 0) return false;
    e.ini = 0;
    e.fim = static_cast<std::size_t>(n);
  }
  t = {e.buf + e.ini, e.fim - e.ini, false};
  e.ini = e.fim;
  return true;
}

lida le_linha(entrada &e, char *linha, std::size_t max) {
  const trecho t = trecho_seguinte(e);
  if (t.bytes == nullptr) return lida::fim;
#if defined(__SSE2__)
  // Most lines: whole in the buffer, shorter than a store, which may read
  // past the line's end but not past the buffer's.
  if (t.fim_de_linha && t.n < 16 && max >= 15 &&
      static_cast<std::size_t>(e.buf + e.tamanho - t.bytes) >= 16) {
    copia_curta(t.bytes, t.n, linha);
    return lida::curta;
  }
#endif
  return junta(e, t.bytes, t.n, t.fim_de_linha, linha, max);
}
