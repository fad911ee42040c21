#pragma once

// The CNPJ's rule written again from its statement, apart from the library
// and as plainly as it reads, for the fuzzer to hold the library to: the
// ASCII letters and digits are the characters (lowercase as uppercase), each
// worth its code less 48; the check digits weigh the characters before them
// by the tables below, the sum modulo 11, under 2 giving 0, r giving 11 - r.

#include <string>

#include "confere_digitos/diagnostico.h"

inline std::string caracteres_de(const std::string &texto) {
  std::string c;
  for (const char b : texto) {
    if (b >= '0' && b <= '9') c += b;
    if (b >= 'A' && b <= 'Z') c += b;
    if (b >= 'a' && b <= 'z') c += static_cast<char>(b - 'a' + 'A');
  }
  return c;
}

inline int dv_referencia(const std::string &c, int quantos) {
  static const int pesos_primeiro[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static const int pesos_segundo[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  const int *pesos = quantos == 12 ? pesos_primeiro : pesos_segundo;
  int soma = 0;
  for (int k = 0; k < quantos; ++k) soma += (c[static_cast<std::size_t>(k)] - 48) * pesos[k];
  return soma % 11 < 2 ? 0 : 11 - soma % 11;
}

inline int diagnostico_referencia(const std::string &texto) {
  const std::string c = caracteres_de(texto);
  if (c.size() < 14) return CONFERE_POUCOS_DIGITOS;
  if (c.size() > 14) return CONFERE_MUITOS_DIGITOS;
  if (c.find_first_not_of(c[0]) == std::string::npos) return CONFERE_DIGITOS_IGUAIS;
  if (c[12] > '9' || c[13] > '9') return CONFERE_LETRA_NO_VERIFICADOR;
  if (c[12] - '0' != dv_referencia(c, 12)) return CONFERE_PRIMEIRO_DIGITO;
  if (c[13] - '0' != dv_referencia(c, 13)) return CONFERE_SEGUNDO_DIGITO;
  return CONFERE_VALIDO;
}
