#include "decodifica.h"

void abre_decodificador(decodificador &d) {
  d.como = decodificador::modo::inicio;
  d.n_marca = 0;
  d.com_marca = false;
  d.cr = false;
  d.impar = -1;
  d.alto = 0;
}

namespace decodifica_detalhe {

std::size_t le_marca(decodificador &d, const char *&de, const char *ate) {
  using modo = decodificador::modo;
  static const unsigned char utf8[] = {0xEF, 0xBB, 0xBF};
  while (de != ate) {
    d.marca[d.n_marca++] = static_cast<unsigned char>(*de++);
    const unsigned char *const m = d.marca;
    if (d.n_marca == 2 && m[0] == 0xFF && m[1] == 0xFE) {
      d.como = modo::utf16le;
      d.com_marca = true;
      return 0;
    }
    if (d.n_marca == 2 && m[0] == 0xFE && m[1] == 0xFF) {
      d.como = modo::utf16be;
      d.com_marca = true;
      return 0;
    }
    if (std::memcmp(m, utf8, d.n_marca) == 0) {
      if (d.n_marca < sizeof utf8) continue;
      d.como = modo::bytes;
      d.com_marca = true;
      return 0;
    }
    // FF and FE may still begin a UTF-16 mark; anything else is a byte.
    if (d.n_marca == 1 && (m[0] == 0xFF || m[0] == 0xFE)) continue;
    d.como = modo::bytes;
    std::memcpy(d.avulso, d.marca, d.n_marca);
    return d.n_marca;
  }
  return 0;
}

namespace {

char *poe_utf8(char *p, unsigned c) {
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | c >> 6);
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *p++ = static_cast<char>(0xE0 | c >> 12);
    *p++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | c >> 18);
    *p++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    *p++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return p;
}

constexpr unsigned substituto = 0xFFFD;

// One UTF-16 unit: a surrogate pair is one character, and half of one alone
// is U+FFFD.
char *unidade(decodificador &d, unsigned u, char *p) {
  const bool baixo = u >= 0xDC00 && u <= 0xDFFF;
  if (d.alto != 0) {
    const unsigned alto = d.alto;
    d.alto = 0;
    if (baixo) return poe_utf8(p, 0x10000 + ((alto - 0xD800) << 10) + (u - 0xDC00));
    p = poe_utf8(p, substituto);
  }
  if (u >= 0xD800 && u <= 0xDBFF) {
    d.alto = u;
    return p;
  }
  return poe_utf8(p, baixo ? substituto : u);
}

}  // namespace

char *converte_utf16(decodificador &d, const char *&de, const char *ate) {
  const bool le = d.como == decodificador::modo::utf16le;
  const char *const fim =
      static_cast<std::size_t>(ate - de) > pedaco_utf16 ? de + pedaco_utf16 : ate;
  char *p = d.convertido;
  for (; de != fim; ++de) {
    const auto b = static_cast<unsigned>(static_cast<unsigned char>(*de));
    if (d.impar < 0) {
      d.impar = static_cast<int>(b);
      continue;
    }
    const auto primeiro = static_cast<unsigned>(d.impar);
    d.impar = -1;
    p = unidade(d, le ? (b << 8 | primeiro) : (primeiro << 8 | b), p);
  }
  return p;
}

std::size_t resto(decodificador &d) {
  using modo = decodificador::modo;
  if (d.como == modo::inicio) {
    // Too short for a mark: bytes.
    d.como = modo::bytes;
    std::memcpy(d.avulso, d.marca, d.n_marca);
    return d.n_marca;
  }
  if (d.como == modo::bytes) return 0;
  // Half a surrogate pair, or an odd last byte: U+FFFD.
  char *p = d.avulso;
  if (d.alto != 0) p = poe_utf8(p, substituto);
  d.alto = 0;
  if (d.impar >= 0) p = poe_utf8(p, substituto);
  d.impar = -1;
  return static_cast<std::size_t>(p - d.avulso);
}

}  // namespace decodifica_detalhe
