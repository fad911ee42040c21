// confere_lote's record reader on any bytes, cut into reads of any sizes:
// lines, or one field of each CSV record, with or without a header. Every
// record must be what a plain reading of the rules finds, written here apart
// from the reader: the same line, the same first 255 bytes, the same cut,
// and the verdict of diagnostica_cpf on the whole text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "confere_digitos/cpf.h"
#include "confirma.h"
#include "leitor.h"

namespace {

struct achado {
  std::uint64_t linha;
  std::string texto;  // whole
};

// The rules, plainly: carriage returns gone first (the callers' part); then
// each line.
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
  const std::size_t maior_leitura = 1 + dados[1];
  std::uint32_t sorteio = dados[2];
  const char *const texto = reinterpret_cast<const char *>(dados + 3);
  const std::size_t n = tamanho - 3;

  static leitor l;
  abre_leitor(l, regras);
  std::vector<registro> vistos;
  std::vector<std::string> textos;
  auto trata = [&](const registro &r) {
    confirma(r.n <= max_mostrado);
    vistos.push_back(r);
    textos.emplace_back(r.texto, r.n);
  };
  // Each read in a buffer of its own, just long enough for the bytes and the
  // block past them that the reader may load: past that, the sanitizer
  // catches any read.
  for (std::size_t feito = 0; feito < n;) {
    sorteio = sorteio * 1103515245U + 12345U;
    const std::size_t k = std::min(n - feito, 1 + (sorteio >> 16) % maior_leitura);
    std::vector<char> lido(k + bloco, '5');
    std::memcpy(lido.data(), texto + feito, k);
    alimenta(l, lido.data(), lido.data() + k, trata);
    feito += k;
  }
  termina(l, trata);

  std::string sem_cr;
  for (std::size_t i = 0; i < n; ++i)
    if (texto[i] != '\r') sem_cr += texto[i];
  std::vector<achado> previstos = regras.campo == 0
                                      ? modelo_linhas(sem_cr)
                                      : modelo_csv(sem_cr, regras.campo, regras.separador);
  if (regras.cabecalho && !previstos.empty()) previstos.erase(previstos.begin());
  confirma(vistos.size() == previstos.size());
  for (std::size_t i = 0; i < vistos.size(); ++i) {
    const achado &p = previstos[i];
    std::string sem_nul = p.texto;  // a NUL is one more non-digit
    std::replace(sem_nul.begin(), sem_nul.end(), '\0', ' ');
    confirma(vistos[i].linha == p.linha);
    confirma(textos[i] == p.texto.substr(0, max_mostrado));
    confirma(vistos[i].cortado == (p.texto.size() > max_mostrado));
    confirma(vistos[i].motivo == diagnostica_cpf(sem_nul.c_str()));
  }
  return 0;
}
