#pragma once

/* Why a text is or is not a valid number, for every kind of documento.h
   alike, and the word that names each answer. Plain C89 with C linkage, as the
   headers that include it: documento.h, cpf.h and cnpj.h. */
#ifdef __cplusplus
extern "C" {
#endif

/* The diagnoses' answers, the first that applies in this order. A CPF is
   eleven digits; a CNPJ is fourteen characters, letters or digits, the last
   two of them digits; the other kinds are told in confere_documento(3). A
   kind of a single check digit answers CONFERE_PRIMEIRO_DIGITO for it. */
enum confere_diagnostico {
  CONFERE_VALIDO = 0,               /* a valid number */
  CONFERE_POUCOS_DIGITOS = 1,       /* fewer characters than the number has */
  CONFERE_MUITOS_DIGITOS = 2,       /* more characters than the number has */
  CONFERE_DIGITOS_IGUAIS = 3,       /* all its characters the same */
  CONFERE_LETRA_NO_VERIFICADOR = 6, /* a CNPJ with a letter where a check
                                       digit must be */
  CONFERE_PRIMEIRO_DIGITO = 4,      /* the first check digit is wrong */
  CONFERE_SEGUNDO_DIGITO = 5,       /* the first is right, the second wrong */
  CONFERE_NOTACAO_CIENTIFICA = 7,   /* a number a spreadsheet wrote in
                                       scientific notation, its digits lost
                                       (documento.h's numbers that lost their
                                       zeros) */
  CONFERE_ESTADO_INVALIDO = 8,      /* a state's code outside the kind's
                                       table (the titulo's 01 to 28) */
  CONFERE_INICIO_INVALIDO = 9,      /* a start that no number of the kind
                                       has: the CNS's first digit, a state
                                       registration's prefix or range */
  CONFERE_LETRA_FORA_DO_LUGAR = 10, /* a letter where none may be (an access
                                       key's, outside the emitter's CNPJ) */
  CONFERE_UF_DESCONHECIDA = 11      /* diagnostica_ie: no state of that
                                       abbreviation */
};

/* The word that names `diagnostico`, one of the constants above, as the
   programs and the database extensions show it: "valido",
   "poucos_digitos", "muitos_digitos", "digitos_iguais",
   "letra_no_verificador", "primeiro_digito", "segundo_digito",
   "notacao_cientifica", "estado_invalido", "inicio_invalido",
   "letra_fora_do_lugar" or "uf_desconhecida", in a static string. A null
   pointer for any other value.
     nome_diagnostico(CONFERE_SEGUNDO_DIGITO) points to "segundo_digito"
     nome_diagnostico(12) == NULL */
const char *nome_diagnostico(int diagnostico);

#ifdef __cplusplus
}
#endif
