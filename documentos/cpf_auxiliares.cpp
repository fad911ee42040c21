// The header's functions beside the check: the check digits of nine digits,
// a number's digits bare, punctuated or masked, why a text is refused, and
// its fiscal region. All are made of the plain routine's steps, and none
// calls the check.

#include "comum.h"
#include "confere_digitos/cpf.h"
#include "cpf_formas.h"

namespace {

// The digits of `texto` into `cpf`; whether there are exactly `n`. When there
// are not, `saida` is made the empty string. The text is read whole before
// `saida` is touched, so that the output may be the text's own array:
// compacta_cpf(linha, linha).
bool junta_exatos(const char *texto, int (&cpf)[digitos_cpf], int n, char *saida) {
  if (junta_digitos(ou_vazio(texto), cpf) == n) return true;
  saida[0] = '\0';
  return false;
}

// The record in the punctuated form, ddd.ddd.ddd-dd; `oculta` shows the
// fourth to the ninth digits alone, the others as '*'.
void pontua(const int (&cpf)[digitos_cpf], char *saida, bool oculta) {
  for (int k = 0; k < digitos_cpf; ++k) {
    if (k == 3 || k == 6) *saida++ = '.';
    if (k == 9) *saida++ = '-';
    *saida++ = !oculta || digito_visivel(k) != 0 ? caractere(cpf[k]) : '*';
  }
  *saida = '\0';
}

}  // namespace

int calcula_digitos(const char *base, char digitos[3]) {
  int cpf[digitos_cpf];
  if (!junta_exatos(base, cpf, 9, digitos)) return 0;
  // The second check digit weighs the first as well.
  cpf[9] = digito_verificador(cpf, 9);
  cpf[10] = digito_verificador(cpf, 10);
  digitos[0] = caractere(cpf[9]);
  digitos[1] = caractere(cpf[10]);
  digitos[2] = '\0';
  return 1;
}

int compacta_cpf(const char *cpfaux, char saida[12]) {
  int cpf[digitos_cpf];
  if (!junta_exatos(cpfaux, cpf, digitos_cpf, saida)) return 0;
  escreve_valores(cpf, digitos_cpf, saida);
  return 1;
}

//   12345678909 -> 123.456.789-09
int formata_cpf(const char *cpfaux, char saida[15]) {
  int cpf[digitos_cpf];
  if (!junta_exatos(cpfaux, cpf, digitos_cpf, saida)) return 0;
  pontua(cpf, saida, false);
  return 1;
}

// The plain routine's own chain, so that the two never tell apart.
int diagnostica_cpf(const char *cpfaux) { return passos_do_veredito(ou_vazio(cpfaux)); }

//   12345678909 -> ***.456.789-**
int mascara_cpf(const char *cpfaux, char saida[15]) {
  int cpf[digitos_cpf];
  if (!junta_exatos(cpfaux, cpf, digitos_cpf, saida)) return 0;
  pontua(cpf, saida, true);
  return 1;
}

int digito_visivel(int posicao) { return posicao >= 3 && posicao <= 8 ? 1 : 0; }

// The states by the ninth digit, 0 first.
const char *regiao_cpf(const char *cpfaux) {
  static const char *const estados[10] = {"RS",       "DF GO MS MT TO", "AC AM AP PA RO RR",
                                          "CE MA PI", "AL PB PE RN",    "BA SE",
                                          "MG",       "ES RJ",          "SP",
                                          "PR SC"};
  int cpf[digitos_cpf];
  if (junta_digitos(ou_vazio(cpfaux), cpf) != digitos_cpf) return nullptr;
  return estados[cpf[8]];
}
