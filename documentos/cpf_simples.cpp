// The check as its rules state it, one function per step, and the one chain
// of them that both the plain routine and the diagnosis are: the reference
// that the SSE2 form is held to, and the form every other machine takes. The
// steps serve the header's other functions too (cpf_auxiliares.cpp).

#include "comum.h"
#include "confere_digitos/cpf.h"
#include "cpf_formas.h"

// Copies the digits of `texto` into `cpf`, in order, and returns how many
// were there, at most digitos_cpf + 1: one past the limit is enough to refuse
// the text, and no slot past the record's end is written.
//   "123.456.789-09" -> 11, cpf = {1,2,3,4,5,6,7,8,9,0,9}
//   "1234567890"     -> 10
int junta_digitos(const char *texto, int (&cpf)[digitos_cpf]) {
  return junta_valores(texto, false, cpf, digitos_cpf);
}

// 111.111.111-11 and the like pass the check-digit sums but are no CPF.
bool digitos_iguais(const int (&cpf)[digitos_cpf]) { return todos_iguais(cpf, digitos_cpf); }

// The check digit that follows the first `n` digits: their sum weighted n+1
// for the first down to 2 for the last, modulo 11; a remainder of 0 or 1
// gives 0, any other r gives 11 - r.
//   123456789  -> 10*1 + 9*2 + ... + 2*9 = 210, remainder 1 -> 0
//   1234567890 -> 11*1 + 10*2 + ... + 2*0 = 255, remainder 2 -> 9
int digito_verificador(const int (&cpf)[digitos_cpf], int n) {
  int soma = 0;
  for (int k = 0; k < n; ++k) soma += cpf[k] * (n + 1 - k);
  return digito_modulo_11(soma);
}

namespace {

// The one chain of the verdict's steps, in the order the rules give them,
// each refusal named: the count first, then the repetition, then the check
// digits in turn, on the record of `n` digits' first eleven.
int passos_dos_digitos(const int (&cpf)[digitos_cpf], unsigned long long n) {
  if (n < digitos_cpf) return CONFERE_POUCOS_DIGITOS;
  if (n > digitos_cpf) return CONFERE_MUITOS_DIGITOS;
  if (digitos_iguais(cpf)) return CONFERE_DIGITOS_IGUAIS;
  if (digito_verificador(cpf, 9) != cpf[9]) return CONFERE_PRIMEIRO_DIGITO;
  // The second sum takes the first check digit as typed, which is right by
  // now.
  if (digito_verificador(cpf, 10) != cpf[10]) return CONFERE_SEGUNDO_DIGITO;
  return CONFERE_VALIDO;
}

}  // namespace

int passos_do_veredito(const char *texto) {
  int cpf[digitos_cpf];
  const int n = junta_digitos(texto, cpf);
  return passos_dos_digitos(cpf, static_cast<unsigned long long>(n));
}

int confere_simples(const char *cpfaux) {
  return passos_do_veredito(cpfaux) == CONFERE_VALIDO ? 1 : 0;
}
