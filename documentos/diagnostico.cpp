// The one place where the reasons' words are spelt: the programs, the
// database extensions and the manual take them from here.

#include "confere_digitos/diagnostico.h"

#include <cstddef>

#include "documentos_interno.h"

const char *nome_diagnostico(int diagnostico) {
  // In the order of the constants' values, not of the rules.
  static const char *const nomes[] = {
      "valido",          "poucos_digitos",  "muitos_digitos",       "digitos_iguais",
      "primeiro_digito", "segundo_digito",  "letra_no_verificador", "notacao_cientifica",
      "estado_invalido", "inicio_invalido", "letra_fora_do_lugar",  "uf_desconhecida"};
  static_assert(sizeof nomes / sizeof nomes[0] == CONFERE_MOTIVOS, "a word for every reason");
  if (diagnostico < 0 || static_cast<std::size_t>(diagnostico) >= sizeof nomes / sizeof nomes[0])
    return nullptr;
  return nomes[diagnostico];
}
