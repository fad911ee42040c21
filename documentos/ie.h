#pragma once

// The state registrations (inscricao estadual, IE) of the 27 units: each
// state's formats as data (their digit counts, written forms and the
// patterns their digits follow) and the function that writes a format's
// check digits, read by one set of functions in ie.cpp. The library's own:
// tabela.cpp makes the rows from it. Where each rule comes from is said
// beside its function in ie.cpp and in the manual (confere_ie(3)).

namespace ie {

// The units in the order of their abbreviations, which is the order of
// their kinds in the table.
enum Estado {
  AC,
  AL,
  AM,
  AP,
  BA,
  CE,
  DF,
  ES,
  GO,
  MA,
  MG,
  MS,
  MT,
  PA,
  PB,
  PE,
  PI,
  PR,
  RJ,
  RN,
  RO,
  RR,
  RS,
  SC,
  SE,
  SP,
  TO,
  ESTADOS
};

// Writes the check digits of a number of one format in their places of
// `d` (its n digits, the others as given).
using Preenche = void (*)(int *d);

// One format: its digits, its written form ('#' a digit in turn, any other
// byte as it stands), whether the state still issues it (the generator
// gives those), and up to three patterns of which the digits must follow
// one: each byte a position, '#' any digit, 'v' a check digit, a digit
// itself, or "[...]" one of the digits inside.
struct Formato {
  int digitos;
  const char *forma;
  bool emitido;
  Preenche preenche;
  const char *moldes[3];
};

struct Regra {
  const char *sigla;  // "AC"
  int formatos;       // 1 or 2
  Formato formato[2];
  bool rural;  // São Paulo: a P before the digits selects formato[1]
};

// Each state's check digits; defined in ie.cpp.
void preenche_ac(int *d);
void preenche_al(int *d);
void preenche_am(int *d);
void preenche_ap(int *d);
void preenche_ba8(int *d);
void preenche_ba9(int *d);
void preenche_ce(int *d);
void preenche_df(int *d);
void preenche_es(int *d);
void preenche_go(int *d);
void preenche_ma(int *d);
void preenche_mg(int *d);
void preenche_ms(int *d);
void preenche_mt(int *d);
void preenche_pa(int *d);
void preenche_pb(int *d);
void preenche_pe9(int *d);
void preenche_pe14(int *d);
void preenche_pi(int *d);
void preenche_pr(int *d);
void preenche_rj(int *d);
void preenche_rn9(int *d);
void preenche_rn10(int *d);
void preenche_ro9(int *d);
void preenche_ro14(int *d);
void preenche_rr(int *d);
void preenche_rs(int *d);
void preenche_sc(int *d);
void preenche_se(int *d);
void preenche_sp(int *d);
void preenche_sp_rural(int *d);
void preenche_to9(int *d);
void preenche_to11(int *d);

// A format of one pattern, and of two.
constexpr Formato um(int n, const char *forma, bool emitido, Preenche p, const char *molde) {
  return {n, forma, emitido, p, {molde, nullptr, nullptr}};
}

// clang-format off
inline constexpr Regra regras[ESTADOS] = {
  {"AC", 1, {um(13, "##.###.###/###-##", true, preenche_ac, "01#########vv")}, false},
  {"AL", 1, {um(9, "########-#", true, preenche_al, "24[03578]#####v")}, false},
  {"AM", 1, {um(9, "##.###.###-#", true, preenche_am, "########v")}, false},
  {"AP", 1, {um(9, "##.###.###-#", true, preenche_ap, "03######v")}, false},
  {"BA", 2, {um(8, "######-##", true, preenche_ba8, "######vv"),
             um(9, "#######-##", true, preenche_ba9, "#######vv")}, false},
  {"CE", 1, {um(9, "########-#", true, preenche_ce, "########v")}, false},
  {"DF", 1, {um(13, "##.######.###-##", true, preenche_df, "0[78]#########vv")}, false},
  {"ES", 1, {um(9, "###.###.##-#", true, preenche_es, "########v")}, false},
  {"GO", 1, {{9, "##.###.###-#", true, preenche_go, {"1[015]######v", "2#######v", nullptr}}},
   false},
  {"MA", 1, {um(9, "##.###.###-#", true, preenche_ma, "12######v")}, false},
  {"MG", 1, {um(13, "###.###.###/####", true, preenche_mg, "###########vv")}, false},
  {"MS", 1, {{9, "##.###.###-#", true, preenche_ms, {"28######v", "50######v", nullptr}}},
   false},
  {"MT", 1, {um(11, "##########-#", true, preenche_mt, "##########v")}, false},
  {"PA", 1, {{9, "##-######-#", true, preenche_pa, {"15######v", "75######v", nullptr}}},
   false},
  {"PB", 1, {um(9, "########-#", true, preenche_pb, "########v")}, false},
  {"PE", 2, {um(9, "#######-##", true, preenche_pe9, "#######vv"),
             um(14, "##.#.###.#######-#", false, preenche_pe14, "#############v")}, false},
  {"PI", 1, {um(9, "##.###.###-#", true, preenche_pi, "########v")}, false},
  {"PR", 1, {um(10, "###.#####-##", true, preenche_pr, "########vv")}, false},
  {"RJ", 1, {um(8, "##.###.##-#", true, preenche_rj, "#######v")}, false},
  {"RN", 2, {um(9, "##.###.###-#", true, preenche_rn9, "20######v"),
             um(10, "##.#.###.###-#", true, preenche_rn10, "20#######v")}, false},
  {"RO", 2, {um(9, "###.#####-#", false, preenche_ro9, "########v"),
             um(14, "#############-#", true, preenche_ro14, "#############v")}, false},
  {"RR", 1, {um(9, "########-#", true, preenche_rr, "24######v")}, false},
  {"RS", 1, {um(10, "###/#######", true, preenche_rs, "#########v")}, false},
  {"SC", 1, {um(9, "###.###.###", true, preenche_sc, "########v")}, false},
  {"SE", 1, {um(9, "########-#", true, preenche_se, "########v")}, false},
  {"SP", 2, {um(12, "###.###.###.###", true, preenche_sp, "########v##v"),
             um(12, "P-########.#/###", true, preenche_sp_rural, "########v###")}, true},
  {"TO", 2, {um(9, "##.###.###-#", true, preenche_to9, "########v"),
             {11, "##.##.######-#", false, preenche_to11,
              {"##0[123]######v", "##99######v", nullptr}}}, false},
};
// clang-format on

// What the table's row takes from a state's formats, worked out when the
// table is compiled: the most and fewest digits, the base of the longest,
// its written form, and whether any pattern fixes a digit (then the kind can
// answer that a prefix or range is not the state's) or any format has two
// check digits.
constexpr int verificadores(const char *molde) {
  int n = 0;
  for (; *molde != '\0'; ++molde) n += *molde == 'v' ? 1 : 0;
  return n;
}
constexpr const Formato &mais_longo(const Regra &r) {
  return r.formatos == 2 && r.formato[1].digitos > r.formato[0].digitos ? r.formato[1]
                                                                        : r.formato[0];
}
constexpr int mais_digitos(const Regra &r) { return mais_longo(r).digitos; }
constexpr int menos_digitos(const Regra &r) {
  return r.formatos == 2 && r.formato[1].digitos < r.formato[0].digitos ? r.formato[1].digitos
                                                                        : r.formato[0].digitos;
}
constexpr int base_mais_longa(const Regra &r) {
  return mais_longo(r).digitos - verificadores(mais_longo(r).moldes[0]);
}
constexpr bool fixa_digito(const Regra &r) {
  for (int f = 0; f < r.formatos; ++f)
    for (const char *m : r.formato[f].moldes)
      for (; m != nullptr && *m != '\0'; ++m)
        if (*m != '#' && *m != 'v') return true;
  return false;
}
constexpr bool dois_verificadores(const Regra &r) {
  for (int f = 0; f < r.formatos; ++f)
    if (verificadores(r.formato[f].moldes[0]) == 2) return true;
  return false;
}

// The functions of a state's kind, as the table calls them.
int confere(int estado, const char *texto);
int diagnostica(int estado, const char *texto);
int calcula_digitos(int estado, const char *base, char *digitos);
int gera(int estado, unsigned long semente, char *saida);
int compacta(int estado, const char *texto, char *saida);
int formata(int estado, const char *texto, char *saida);

template <int E>
int confere_de(const char *t) {
  return confere(E, t);
}
template <int E>
int diagnostica_de(const char *t) {
  return diagnostica(E, t);
}
template <int E>
int calcula_digitos_de(const char *b, char *d) {
  return calcula_digitos(E, b, d);
}
template <int E>
int gera_de(unsigned long s, char *saida) {
  return gera(E, s, saida);
}
template <int E>
int compacta_de(const char *t, char *saida) {
  return compacta(E, t, saida);
}
template <int E>
int formata_de(const char *t, char *saida) {
  return formata(E, t, saida);
}

}  // namespace ie
