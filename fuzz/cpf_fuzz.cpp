// The check on any bytes. Beside memory safety (the build adds ASan and
// UBSan), its forms must agree, and the verdict must depend on the digits
// alone: on neither the non-digits nor where they stand.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "confere_digitos/cpf.h"
#include "confirma.h"
#include "cpf_formas.h"
#include "pontuado.h"

namespace {

bool e_digito(char c) { return c >= '0' && c <= '9'; }

std::string so_digitos(const std::string &texto) {
  std::string d;
  for (const char c : texto)
    if (e_digito(c)) d += c;
  return d;
}

// The digits with other bytes between and around them, bytes above 127 and
// the neighbours of '0' and '9' among them.
std::string espalhado(const std::string &digitos) {
  static const char separadores[] = {' ', '.', '-', '/', ':', 'a', '\x80', '\xff', '\t'};
  std::string t;
  std::size_t i = 0;
  for (const char c : digitos) {
    t += separadores[i++ % sizeof separadores];
    t += c;
  }
  return t + separadores[i % sizeof separadores];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
  // An exact-size copy, so that a read past the terminator is caught.
  char *texto = static_cast<char *>(std::malloc(tamanho + 1));
  if (texto == nullptr) return 0;
  if (tamanho > 0) std::memcpy(texto, dados, tamanho);
  texto[tamanho] = '\0';

  const int veredito = confere_digitos(texto);
  // The plain routine, which the sanitizers watch, against the SSE2 form, on
  // the text and on its tails, which start at every place in a block and end
  // where the copy ends.
  for (std::size_t i = 0; i <= tamanho && i < 16; ++i) {
    const int simples = confere_simples(texto + i);
    if (i == 0) confirma(simples == veredito);
#if defined(__SSE2__)
    confirma(confere_sse2(texto + i) == simples);
#endif
  }
  const std::string lido(texto);  // what the check sees: up to the first NUL
  std::free(texto);

  confirma(veredito == 0 || veredito == 1);
  const std::string digitos = so_digitos(lido);
  confirma(confere_digitos(digitos.c_str()) == veredito);
  confirma(confere_digitos(espalhado(digitos).c_str()) == veredito);
  if (veredito == 1) {
    confirma(digitos.size() == 11);
    confirma(digitos.find_first_not_of(digitos[0]) != std::string::npos);
    confirma(confere_digitos(pontuado(digitos).c_str()) == 1);
  }
  return 0;
}
