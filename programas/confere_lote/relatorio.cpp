#include "relatorio.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "confere_digitos/cpf.h"
#include "documentos_interno.h"

void mascara(const char *texto, std::size_t n, char *destino) {
  int digito = 0;  // the digits before this byte
  for (std::size_t i = 0; i < n; ++i) {
    const char c = texto[i];
    const bool e_digito = c >= '0' && c <= '9';
    destino[i] = e_digito && digito_visivel(digito) == 0 ? '*' : c;
    if (e_digito) ++digito;
  }
}

namespace {

// The bytes of a UTF-8 character that starts with `c`, 0 for a byte that
// starts none; and the range its second byte must be in, which rules out
// overlong forms, surrogates and what lies past U+10FFFF.
int comprimento_utf8(unsigned char c, unsigned char &min, unsigned char &max) {
  min = 0x80;
  max = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) {
    if (c == 0xE0) min = 0xA0;
    if (c == 0xED) max = 0x9F;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (c == 0xF0) min = 0x90;
    if (c == 0xF4) max = 0x8F;
    return 4;
  }
  return 0;
}

}  // namespace

namespace {

// One character of `texto` from `i`, copied when it is whole UTF-8, or else
// U+FFFD for the bytes that began one (at least one); advances `i`.
char *utf8_ou_fffd(const char *texto, std::size_t n, std::size_t &i, char *p) {
  unsigned char min = 0;
  unsigned char max = 0;
  const auto total =
      static_cast<std::size_t>(comprimento_utf8(static_cast<unsigned char>(texto[i]), min, max));
  std::size_t feitos = 1;  // the bytes that fit the character so far
  while (feitos < total && i + feitos < n) {
    const auto d = static_cast<unsigned char>(texto[i + feitos]);
    if (d < min || d > max) break;
    min = 0x80;
    max = 0xBF;
    ++feitos;
  }
  if (feitos == total) {
    std::copy(texto + i, texto + i + feitos, p);
    p += feitos;
  } else {
    *p++ = '\xEF';
    *p++ = '\xBF';
    *p++ = '\xBD';
  }
  i += feitos;
  return p;
}

}  // namespace

std::size_t escapa_json(const char *texto, std::size_t n, std::size_t &i, char *destino,
                        std::size_t livre) {
  static const char hexa[] = "0123456789abcdef";
  char *p = destino;
  while (i < n && livre - static_cast<std::size_t>(p - destino) >= max_escape) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c >= 0x80) {
      p = utf8_ou_fffd(texto, n, i, p);
      continue;
    }
    ++i;
    if (c >= 0x20) {
      if (c == '"' || c == '\\') *p++ = '\\';
      *p++ = static_cast<char>(c);
      continue;
    }
    *p++ = '\\';
    if (c == '\n') {
      *p++ = 'n';
    } else if (c == '\t') {
      *p++ = 't';
    } else if (c == '\r') {
      *p++ = 'r';
    } else {
      *p++ = 'u';
      *p++ = '0';
      *p++ = '0';
      *p++ = hexa[c >> 4];
      *p++ = hexa[c & 0xf];
    }
  }
  return static_cast<std::size_t>(p - destino);
}

namespace {

// The whole of `texto` as the inside of a JSON string, however long.
void escreve_json(saida &s, const char *texto, std::size_t n) {
  std::size_t i = 0;
  char pedaco[512];
  while (i < n) escreve(s, pedaco, escapa_json(texto, n, i, pedaco, sizeof pedaco));
}

char *poe(char *p, std::string_view texto) { return std::copy(texto.begin(), texto.end(), p); }

char *poe_numero(char *p, std::uint64_t v) {
  char d[20];
  int k = 0;
  do {
    d[k++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (k > 0) *p++ = d[--k];
  return p;
}

// Each control byte but the tab as `?`, as ls shows a name on a terminal.
void sem_controles(char *texto, std::size_t n) {
  for (char *c = texto; c != texto + n; ++c)
    if ((static_cast<unsigned char>(*c) < 0x20 && *c != '\t') || *c == 0x7F) *c = '?';
}

constexpr char json_arquivo[] = "{\"arquivo\":\"";
constexpr char json_linha[] = "\",\"linha\":";

// The most bytes of a record's line past its head: the line number, the
// column, the reason, the kind, the text (escaped), the cut and what stands
// between them.
constexpr std::size_t max_resto = 20 + 16 + 40 + 16 + 2 * max_escape * max_mostrado + 8;

// The rest of a record's line, from its column on, at `p`; its end.
char *resto_json(const relator &r, const registro &reg, std::string_view coluna, const char *texto,
                 char *p) {
  if (!coluna.empty()) {
    p = poe(p, ",\"coluna\":\"");
    std::size_t i = 0;
    p += escapa_json(coluna.data(), std::min(coluna.size(), max_mostrado), i, p,
                     max_escape * max_mostrado);
    p = poe(p, "\"");
  }
  p = poe(p, ",\"motivo\":\"");
  p = poe(p, nome_diagnostico(reg.motivo));
  p = poe(p, "\"");
  // The kind, but for CPFs alone, as before there were others: that of a
  // valid number, and none for an invalid one of several kinds.
  if (r.com_tipo) {
    if (r.varios && reg.motivo != CONFERE_VALIDO)
      p = poe(p, ",\"tipo\":null");
    else
      p = poe(poe(poe(p, ",\"tipo\":\""), nome_do_documento(reg.tipo)), "\"");
  }
  p = poe(p, ",\"texto\":\"");
  std::size_t i = 0;
  p += escapa_json(texto, reg.n, i, p, max_escape * max_mostrado);
  if (reg.cortado) p = poe(p, "...");
  p = poe(p, "\"}\n");
  return p;
}

// The same as plain text; on a terminal, without control bytes.
char *resto_texto(const relator &r, const registro &reg, std::string_view coluna, const char *texto,
                  char *p) {
  if (!coluna.empty()) {
    *p++ = ':';
    const std::size_t n = std::min(coluna.size(), max_mostrado);
    std::memcpy(p, coluna.data(), n);
    if (r.terminal) sem_controles(p, n);
    p += n;
  }
  p = poe(p, ": ");
  p = poe(p, nome_diagnostico(reg.motivo));
  p = poe(p, ": ");
  std::memcpy(p, texto, reg.n);
  if (r.terminal) sem_controles(p, reg.n);
  p += reg.n;
  if (reg.cortado) p = poe(p, "...");
  *p++ = '\n';
  return p;
}

}  // namespace

void abre_relator(relator &r, saida &s, bool json, bool mascara, const regras_leitor &regras) {
  r.s = &s;
  r.json = json;
  r.mascara = mascara;
  r.terminal = s.interativo;
  r.com_tipo = regras.n_tipos > 1 || regras.tipos[0] != CONFERE_CPF;
  r.varios = regras.n_tipos > 1;
  r.arquivo = "";
  r.n_arquivo = 0;
  r.n_cabeca = 0;
}

void muda_arquivo(relator &r, const char *arquivo) {
  r.arquivo = arquivo;
  r.n_arquivo = std::strlen(arquivo);
  r.n_cabeca = 0;
  // Escaped, a name may take six times its bytes.
  if (r.n_arquivo > (sizeof r.cabeca - sizeof json_arquivo - sizeof json_linha) / max_escape)
    return;
  char *p = r.cabeca;
  if (r.json) {
    p = poe(p, json_arquivo);
    std::size_t i = 0;
    p += escapa_json(arquivo, r.n_arquivo, i, p, r.cabeca + sizeof r.cabeca - p);
    p = poe(p, json_linha);
  } else {
    std::memcpy(p, arquivo, r.n_arquivo);
    p += r.n_arquivo;
    *p++ = ':';
  }
  r.n_cabeca = static_cast<std::size_t>(p - r.cabeca);
}

void relata(relator &r, const registro &reg, std::string_view coluna) {
  saida &s = *r.s;
  if (r.n_cabeca > 0) {
    escreve(s, r.cabeca, r.n_cabeca);
  } else if (r.json) {
    escreve(s, json_arquivo);
    escreve_json(s, r.arquivo, r.n_arquivo);
    escreve(s, json_linha);
  } else {
    escreve(s, r.arquivo, r.n_arquivo);
    escreve(s, ":");
  }

  // Made in place in the output's buffer; apart, when that is too small.
  char avulso[max_resto];
  char *const reservado = reserva(s, max_resto);
  if (reservado == nullptr && s.erro != 0) return;
  char *const inicio = reservado != nullptr ? reservado : avulso;
  char *p = inicio;
  p = poe_numero(p, reg.linha);
  const char *texto = reg.texto;
  char mascarado[max_mostrado];
  // A company's number is public: CPFs alone are masked, the one kind whose
  // visible digits the library says.
  if (r.mascara && reg.tipo == CONFERE_CPF) {
    mascara(reg.texto, reg.n, mascarado);
    texto = mascarado;
  }
  p = r.json ? resto_json(r, reg, coluna, texto, p) : resto_texto(r, reg, coluna, texto, p);
  if (reservado != nullptr)
    confirma(s, p);
  else
    escreve(s, avulso, static_cast<std::size_t>(p - avulso));
}
