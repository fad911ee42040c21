// confere_lote's record reader on any bytes, cut into reads of any sizes,
// through the decoder of byte order marks, UTF-16 and line ends: lines, or
// one field of each CSV record, with or without a header, --zeros and
// --pula-vazios. Every record must be what a plain reading of the rules
// finds, written here apart from the reader: the same line, the same first
// 255 bytes, the same cut, and the verdict of diagnostica_cpf on the whole
// text (on the text with its zeros put back, under --zeros).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "confere_digitos/cpf.h"
#include "confirma.h"
#include "decodifica.h"
#include "leitor.h"

namespace {

struct achado {
  std::uint64_t linha;
  std::string texto;  // whole
};

void poe_utf8(std::string &s, std::uint32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | c >> 18);
    s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 after its mark, from b[2] on, as UTF-8: half a pair, or an odd
// last byte, U+FFFD.
std::string de_utf16(const std::string &b, bool le) {
  std::string s;
  const auto u = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i]));
  };
  std::uint32_t alto = 0;
  std::size_t i = 2;
  for (; i + 1 < b.size(); i += 2) {
    const std::uint32_t c = le ? u(i) | u(i + 1) << 8 : u(i) << 8 | u(i + 1);
    const bool baixo = c >= 0xDC00 && c <= 0xDFFF;
    if (alto != 0 && baixo) {
      poe_utf8(s, 0x10000 + ((alto - 0xD800) << 10) + (c - 0xDC00));
      alto = 0;
      continue;
    }
    if (alto != 0) poe_utf8(s, 0xFFFD);
    alto = c >= 0xD800 && c <= 0xDBFF ? c : 0;
    if (alto == 0) poe_utf8(s, baixo ? 0xFFFD : c);
  }
  if (alto != 0) poe_utf8(s, 0xFFFD);
  if (i < b.size()) poe_utf8(s, 0xFFFD);
  return s;
}

// Every line end a LF: CR LF's CR goes, a lone CR becomes one.
std::string lf_apenas(const std::string &s) {
  std::string linhas;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] != '\r')
      linhas += s[i];
    else if (i + 1 == s.size() || s[i + 1] != '\n')
      linhas += '\n';
  return linhas;
}

// The whole input as text: UTF-8's mark dropped, UTF-16 after its mark
// decoded; then every line end a LF.
std::string texto_de(const std::string &b) {
  const auto marca = [&](unsigned char x, unsigned char y) {
    return b.size() >= 2 && static_cast<unsigned char>(b[0]) == x &&
           static_cast<unsigned char>(b[1]) == y;
  };
  if (marca(0xFF, 0xFE)) return lf_apenas(de_utf16(b, true));
  if (marca(0xFE, 0xFF)) return lf_apenas(de_utf16(b, false));
  return lf_apenas(b.compare(0, 3, "\xef\xbb\xbf") == 0 ? b.substr(3) : b);
}

// The verdict on a whole text, as --zeros reads it when asked: by the
// library's rule for numbers that lost their zeros, on a text kept whole
// that holds no NUL (which would end it early); as it stands otherwise.
int veredito(const std::string &texto, bool zeros) {
  if (zeros && texto.size() <= max_mostrado && texto.find('\0') == std::string::npos)
    return diagnostica_repondo_zeros(CONFERE_CPF, texto.c_str());
  std::string sem_nul = texto;  // a NUL is one more non-digit
  std::replace(sem_nul.begin(), sem_nul.end(), '\0', ' ');
  return diagnostica_cpf(sem_nul.c_str());
}

// The rules, plainly: each line.
std::vector<achado> modelo_linhas(const std::string &s) {
  std::vector<achado> r;
  std::uint64_t linha = 1;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t lf = s.find('\n', i);
    const std::size_t fim = lf == std::string::npos ? s.size() : lf;
    r.push_back({linha++, s.substr(i, fim - i)});
    i = fim + 1;
  }
  return r;
}

// One RFC 4180 field from s[i] on, to its separator, line feed or the end,
// which it leaves `i` at.
achado campo_csv(const std::string &s, std::size_t &i, std::uint64_t &linha, char sep) {
  achado f{linha, ""};
  if (i < s.size() && s[i] == '"') {
    for (++i; i < s.size(); ++i) {
      if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') {
        f.texto += '"';
        ++i;
      } else if (s[i] == '"') {
        ++i;
        break;
      } else {
        linha += s[i] == '\n' ? 1 : 0;
        f.texto += s[i];
      }
    }
  }
  while (i < s.size() && s[i] != sep && s[i] != '\n') f.texto += s[i++];
  return f;
}

// The rows of RFC 4180, and of each the field asked for: an empty text on
// the row's last line when the row is short.
std::vector<achado> modelo_csv(const std::string &s, std::uint64_t campo, char sep) {
  std::vector<achado> r;
  std::uint64_t linha = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {  // a row, and its line feed
    std::vector<achado> campos{campo_csv(s, i, linha, sep)};
    while (i < s.size() && s[i] == sep) campos.push_back(campo_csv(s, ++i, linha, sep));
    r.push_back(campo <= campos.size() ? campos[campo - 1] : achado{linha, ""});
    if (i < s.size()) ++linha;
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
  if (tamanho < 3) return 0;
  static const char separadores[] = {',', ';', '\t', 'x'};
  regras_leitor regras;
  regras.campo = dados[0] % 4;
  regras.separador = separadores[(dados[0] >> 2) % 4];
  regras.cabecalho = (dados[0] & 0x10) != 0;
  regras.zeros = (dados[0] & 0x20) != 0;
  regras.pula_vazios = (dados[0] & 0x40) != 0;
  // Two columns side by side, each a CPF: the fields of a record in order.
  const bool duas = regras.campo != 0 && (dados[0] & 0x80) != 0;
  if (duas) {
    regras.n_colunas = 2;
    for (int k = 0; k < 2; ++k) {
      regras.campos[k] = regras.campo + static_cast<std::uint64_t>(k);
      regras.tipos_coluna[k] = tipos_lidos{{CONFERE_CPF}, {ficha_do_documento(CONFERE_CPF)}, 1};
    }
  }
  const std::size_t maior_leitura = 1 + dados[1];
  std::uint32_t sorteio = dados[2];
  const char *const texto = reinterpret_cast<const char *>(dados + 3);
  const std::size_t n = tamanho - 3;

  static leitor l;
  static decodificador d;
  abre_leitor(l, regras);
  abre_decodificador(d);
  std::vector<registro> vistos;
  std::vector<std::string> textos;
  auto trata = [&](const registro &r) {
    confirma(r.n <= max_mostrado);
    vistos.push_back(r);
    textos.emplace_back(r.texto, r.n);
  };
  // A CSV input goes out again whole, as --saida csv writes it: its bytes
  // in order, a carriage return outside quotes handed over apart.
  std::string eco;
  auto ecoa = [&](const char *de, const char *ate) {
    if (de == nullptr)
      eco += '\r';
    else
      eco.append(de, ate);
  };
  auto leva = [&](const char *de, const char *ate) {
    if (regras.campo != 0)
      alimenta_com_eco(l, de, ate, trata, ecoa);
    else
      alimenta(l, de, ate, trata);
  };
  // Each read in a buffer of its own, just long enough for the bytes and the
  // block past them that the reader may load: past that, the sanitizer
  // catches any read.
  for (std::size_t feito = 0; feito < n;) {
    sorteio = sorteio * 1103515245U + 12345U;
    const std::size_t k = std::min(n - feito, 1 + (sorteio >> 16) % maior_leitura);
    std::vector<char> lido(k + bloco, '5');
    std::memcpy(lido.data(), texto + feito, k);
    decodifica(d, lido.data(), lido.data() + k, leva);
    feito += k;
  }
  termina_decodificador(d, leva);
  termina(l, trata);

  const std::string lido = texto_de(std::string(texto, n));
  std::vector<achado> previstos =
      regras.campo == 0 ? modelo_linhas(lido) : modelo_csv(lido, regras.campo, regras.separador);
  if (duas) {
    const std::vector<achado> primeira = previstos;
    const std::vector<achado> segunda = modelo_csv(lido, regras.campo + 1, regras.separador);
    previstos.clear();
    for (std::size_t i = 0; i < primeira.size(); ++i) {
      previstos.push_back(primeira[i]);
      previstos.push_back(segunda[i]);
    }
  }
  if (regras.cabecalho && !previstos.empty())
    previstos.erase(previstos.begin(), previstos.begin() + (duas ? 2 : 1));
  if (regras.campo != 0) {
    // The line ends as the model has them: LF alone.
    eco.erase(std::remove(eco.begin(), eco.end(), '\r'), eco.end());
    confirma(eco == lido);
  }
  if (regras.pula_vazios)
    previstos.erase(std::remove_if(previstos.begin(), previstos.end(),
                                   [](const achado &a) {
                                     return a.texto.find_first_not_of(" \t") == std::string::npos;
                                   }),
                    previstos.end());
  confirma(vistos.size() == previstos.size());
  for (std::size_t i = 0; i < vistos.size(); ++i) {
    const achado &p = previstos[i];
    confirma(vistos[i].linha == p.linha);
    confirma(textos[i] == p.texto.substr(0, max_mostrado));
    confirma(vistos[i].cortado == (p.texto.size() > max_mostrado));
    confirma(vistos[i].motivo == veredito(p.texto, regras.zeros));
    confirma(vistos[i].com_zeros == (!regras.zeros && vistos[i].motivo != CONFERE_VALIDO &&
                                     veredito(p.texto, true) == CONFERE_VALIDO));
  }
  return 0;
}
