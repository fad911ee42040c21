// The CNH's national registration: eleven digits, nine, then two check
// digits of the nine.

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int digitos_cnh = 11;
constexpr int base_cnh = 9;

// The first: the nine weighted 9 to 1, the remainder modulo 11 itself,
// 10 giving 0. The second: the nine weighted 1 to 9, the remainder less 2
// when the first's remainder was 10, taken modulo 11 again (0 becomes 9, 1
// becomes 10), 10 giving 0.
//   987654321 -> 285, remainder 10 -> 0; 165, remainder 0, less 2 -> 9
void digitos_cnh_de(int (&cnh)[digitos_cnh]) {
  static constexpr int descendo[base_cnh] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  static constexpr int subindo[base_cnh] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma_descendo = 0;
  int soma_subindo = 0;
  for (int k = 0; k < base_cnh; ++k) {
    soma_descendo += cnh[k] * descendo[k];
    soma_subindo += cnh[k] * subindo[k];
  }
  const int primeiro = soma_descendo % 11;
  const int desconto = primeiro == 10 ? 2 : 0;
  const int segundo = (soma_subindo % 11 + 11 - desconto) % 11;
  cnh[9] = primeiro == 10 ? 0 : primeiro;
  cnh[10] = segundo == 10 ? 0 : segundo;
}

// 10^9 bases, permuted over 2^30.
constexpr std::uint64_t bases_cnh = 1000000000ULL;
constexpr MisturaChaves mistura_cnh{
    {0x0801F2E2858EFC16ULL, 0x636920D871574E69ULL, 0xA458FEA3F4933D7EULL, 0x0D95748F728EB658ULL},
    0xBF58476D1CE4E5B9ULL};

}  // namespace

namespace regras {

int diagnostica_cnh(const char *texto) {
  int cnh[digitos_cnh];
  const int contados = contados_e_diferentes(texto, false, cnh, digitos_cnh, digitos_cnh);
  if (contados != CONFERE_VALIDO) return contados;
  const int primeiro = cnh[9];
  const int segundo = cnh[10];
  digitos_cnh_de(cnh);
  if (cnh[9] != primeiro) return CONFERE_PRIMEIRO_DIGITO;
  return cnh[10] == segundo ? CONFERE_VALIDO : CONFERE_SEGUNDO_DIGITO;
}

// The diagnosis's answer, valid or not, without its reasons.
int confere_cnh(const char *texto) {
  int cnh[digitos_cnh + 1];
  if (junta_digitos_de_uma_vez(texto, cnh, digitos_cnh) != digitos_cnh ||
      todos_iguais(cnh, digitos_cnh))
    return 0;
  const int primeiro = cnh[9];
  const int segundo = cnh[10];
  int calculados[digitos_cnh];
  for (int k = 0; k < base_cnh; ++k) calculados[k] = cnh[k];
  digitos_cnh_de(calculados);
  return calculados[9] == primeiro && calculados[10] == segundo ? 1 : 0;
}

int calcula_digitos_cnh(const char *base, char *digitos) {
  int cnh[digitos_cnh];
  if (!junta_base(base, false, cnh, base_cnh, digitos)) return 0;
  digitos_cnh_de(cnh);
  escreve_valores(cnh + base_cnh, 2, digitos);
  return 1;
}

int gera_cnh(unsigned long semente, char *saida) {
  caminha(semente, bases_cnh, 15, mistura_cnh, [&](std::uint64_t base) {
    int cnh[digitos_cnh];
    digitos_de(base, cnh, base_cnh);
    digitos_cnh_de(cnh);
    if (todos_iguais(cnh, digitos_cnh)) return false;
    escreve_valores(cnh, digitos_cnh, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
