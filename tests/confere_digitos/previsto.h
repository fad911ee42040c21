#pragma once

// What the dialogue must write for a given input, worked out from its rules
// alone, line by line: carriage returns dropped, a NUL a mere non-digit, a
// line longer than esperado::linha_maxima refused whole, a last line without
// a line feed judged, and nothing read past the first valid number.

#include <string>
#include <string_view>

#include "confere_digitos/cpf.h"
#include "esperado.h"

struct previsto {
  std::string saida;
  int status;  // 0 after a valid number, 1 when the input ran out
};

inline previsto dialogo_previsto(std::string_view entrada) {
  previsto p{esperado::P, 1};
  std::size_t i = 0;
  while (i < entrada.size()) {
    std::string linha;
    for (; i < entrada.size() && entrada[i] != '\n'; ++i)
      if (entrada[i] != '\r') linha += entrada[i] == '\0' ? ' ' : entrada[i];
    ++i;  // the line feed, or past the end
    if (linha.size() <= esperado::linha_maxima && confere_digitos(linha.c_str()) == 1) {
      p.saida += esperado::OK;
      p.status = 0;
      return p;
    }
    p.saida += esperado::NAO + esperado::P;
  }
  return p;
}
