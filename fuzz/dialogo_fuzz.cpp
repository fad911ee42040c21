// The line reading and the dialogue loop on any byte stream: NULs, carriage
// returns, lines of any length, no final line feed. The output must be a
// well-formed dialogue, with one verdict per line up to the first valid
// number, each the verdict of that line's text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "confere_digitos/cpf.h"
#include "dialogo.h"

namespace {

constexpr std::string_view prompt = "\nDigite o cpf\t";
constexpr std::string_view ok = "\nCPF OK!";
constexpr std::string_view nao = "\nCPF Invalido!";

void confirma(bool condicao) {
  if (!condicao) std::abort();
}

// What the dialogue should answer, line by line, from the lines' own text:
// carriage returns dropped, a NUL a mere non-digit, a line of more than 255
// characters refused whole.
std::vector<bool> vereditos_esperados(const std::uint8_t *dados, std::size_t tamanho) {
  std::vector<bool> vereditos;
  std::size_t i = 0;
  while (i < tamanho) {
    std::string linha;
    for (; i < tamanho && dados[i] != '\n'; ++i)
      if (dados[i] != '\r') linha += dados[i] == '\0' ? ' ' : static_cast<char>(dados[i]);
    ++i;  // the line feed, or past the end
    const bool valido = linha.size() <= 255 && confere_digitos(linha.c_str()) == 1;
    vereditos.push_back(valido);
    if (valido) break;
  }
  return vereditos;
}

// Splits the output into verdicts, checking that it is a prompt followed by
// verdicts each answered by a new prompt, but for a last "CPF OK!".
std::vector<bool> vereditos_escritos(const std::string &saida) {
  std::vector<bool> vereditos;
  std::size_t p = 0;
  for (;;) {
    confirma(saida.compare(p, prompt.size(), prompt) == 0);
    p += prompt.size();
    if (p == saida.size()) return vereditos;
    if (saida.compare(p, nao.size(), nao) == 0) {
      vereditos.push_back(false);
      p += nao.size();
      continue;
    }
    confirma(saida.compare(p, std::string::npos, ok) == 0);  // only last
    vereditos.push_back(true);
    return vereditos;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
  // One byte more than the input, so that an empty input has a buffer too.
  std::vector<char> copia(dados, dados + tamanho);
  copia.push_back('\0');
  std::FILE *entrada = fmemopen(copia.data(), tamanho, "r");
  char *buffer = nullptr;
  std::size_t escrito = 0;
  std::FILE *saida = open_memstream(&buffer, &escrito);
  confirma(entrada != nullptr && saida != nullptr);

  const status s = dialogo(entrada, saida);
  std::fclose(entrada);
  std::fclose(saida);
  const std::string texto(buffer, escrito);
  std::free(buffer);

  const std::vector<bool> esperados = vereditos_esperados(dados, tamanho);
  confirma(vereditos_escritos(texto) == esperados);
  const bool achou = !esperados.empty() && esperados.back();
  confirma(s == (achou ? status_ok : status_sem_cpf));
  return 0;
}
