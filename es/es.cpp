#include "es.h"

#include <cerrno>
#include <cstring>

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

}  // namespace

void escreve_alem(saida &s, const char *texto, std::size_t n) {
  if (!descarrega(s)) return;
  if (n > s.tamanho)
    s.erro = escreve_direto(s.fd, texto, n);
  else
    escreve(s, texto, n);
}

char *reserva(saida &s, std::size_t n) {
  if (n > s.tamanho) return nullptr;
  if (s.tamanho - s.n < n && !descarrega(s)) return nullptr;
  return s.erro != 0 ? nullptr : s.buf + s.n;
}

void confirma(saida &s, const char *fim) {
  s.n = static_cast<std::size_t>(fim - s.buf);
  if (s.interativo) descarrega(s);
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

namespace es_detalhe {

bool enche(entrada &e) {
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

lida junta(entrada &e, const char *bytes, std::size_t tamanho, bool fim_de_linha, char *linha,
           std::size_t max) {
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
    t = trecho_de_linha(e);
    if (t.bytes == nullptr) {
      if (e.erro != 0) return lida::fim;
      break;  // a last line without a line feed
    }
  }
  if (longa) return lida::longa;
  linha[n] = '\0';
  return lida::curta;
}

}  // namespace es_detalhe
