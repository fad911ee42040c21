// The table of kinds: a row for each, in the order of confere_tipo's
// constants. Everything a program, an extension or the Python module asks of
// a kind is here or behind a function named here, so that none of them names
// a kind: a new kind is its rule's file and its row.

#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "documentos_interno.h"
#include "ie.h"
#include "regras.h"

namespace {

constexpr unsigned motivo(int m) { return 1U << static_cast<unsigned>(m); }

// What every kind can answer: the count, the repetition, its first check
// digit, and a number that a spreadsheet wrote in scientific notation; and
// what a kind of two check digits can answer besides.
constexpr unsigned motivos_de_um = motivo(CONFERE_VALIDO) | motivo(CONFERE_POUCOS_DIGITOS) |
                                   motivo(CONFERE_MUITOS_DIGITOS) | motivo(CONFERE_DIGITOS_IGUAIS) |
                                   motivo(CONFERE_PRIMEIRO_DIGITO) |
                                   motivo(CONFERE_NOTACAO_CIENTIFICA);
constexpr unsigned motivos_comuns = motivos_de_um | motivo(CONFERE_SEGUNDO_DIGITO);

// The generators as the table calls them: one seed, one output.
int gera_cpf_qualquer(unsigned long semente, char *saida) { return gera_cpf(semente, 0, saida); }
int gera_cnpj_numerico(unsigned long semente, char *saida) { return gera_cnpj(semente, 0, saida); }

}  // namespace

// A state registration's row, made from its state's formats (ie.h): the
// count of its longest format and its written form, the fewest digits, the
// reasons its rule can give.
template <int E>
constexpr ficha_documento ficha_ie(const char *nome, const char *sigla) {
  const ie::Regra &r = ie::regras[E];
  const int tamanho = ie::mais_digitos(r);
  return {nome,
          sigla,
          0,
          tamanho,
          ie::base_mais_longa(r),
          tamanho,
          ie::mais_longo(r).forma,
          motivo(CONFERE_VALIDO) | motivo(CONFERE_POUCOS_DIGITOS) | motivo(CONFERE_MUITOS_DIGITOS) |
              motivo(CONFERE_DIGITOS_IGUAIS) | motivo(CONFERE_PRIMEIRO_DIGITO) |
              motivo(CONFERE_NOTACAO_CIENTIFICA) |
              (ie::dois_verificadores(r) ? motivo(CONFERE_SEGUNDO_DIGITO) : 0U) |
              (ie::fixa_digito(r) ? motivo(CONFERE_INICIO_INVALIDO) : 0U),
          ie::confere_de<E>,
          ie::diagnostica_de<E>,
          ie::calcula_digitos_de<E>,
          ie::gera_de<E>,
          ie::menos_digitos(r) == tamanho ? 0 : ie::menos_digitos(r),
          ie::compacta_de<E>,
          ie::formata_de<E>};
}

extern constexpr ficha_documento fichas_documentos[CONFERE_TIPOS] = {
    {"cpf", "CPF", 0, 11, 9, 11, "###.###.###-##", motivos_comuns, confere_digitos, diagnostica_cpf,
     calcula_digitos, gera_cpf_qualquer, 0, nullptr, nullptr},
    {"cnpj", "CNPJ", 1, 14, 12, 14, "##.###.###/####-##",
     motivos_comuns | motivo(CONFERE_LETRA_NO_VERIFICADOR), confere_cnpj, diagnostica_cnpj,
     calcula_digitos_cnpj, gera_cnpj_numerico, 0, nullptr, nullptr},
    {"pis", "PIS", 0, 11, 10, 11, "###.#####.##-#", motivos_de_um, regras::confere_pis,
     regras::diagnostica_pis, regras::calcula_digitos_pis, regras::gera_pis, 0, nullptr, nullptr},
    {"titulo", "titulo de eleitor", 0, 12, 10, 12, "#### #### ## ##",
     motivos_comuns | motivo(CONFERE_ESTADO_INVALIDO), regras::confere_titulo,
     regras::diagnostica_titulo, regras::calcula_digitos_titulo, regras::gera_titulo, 0, nullptr,
     nullptr},
    {"cnh", "CNH", 0, 11, 9, 11, "###########", motivos_comuns, regras::confere_cnh,
     regras::diagnostica_cnh, regras::calcula_digitos_cnh, regras::gera_cnh, 0, nullptr, nullptr},
    {"cns", "CNS", 0, 15, 14, 15, "### #### #### ####",
     motivos_de_um | motivo(CONFERE_INICIO_INVALIDO), regras::confere_cns, regras::diagnostica_cns,
     regras::calcula_digitos_cns, regras::gera_cns, 0, nullptr, nullptr},
    // Read from nine digits too, the older numbers'.
    {"renavam", "RENAVAM", 0, 11, 10, 11, "###########", motivos_de_um, regras::confere_renavam,
     regras::diagnostica_renavam, regras::calcula_digitos_renavam, regras::gera_renavam, 9, nullptr,
     nullptr},
    {"processo", "processo", 0, 20, 18, 20, "#######-##.####.#.##.####", motivos_comuns,
     regras::confere_processo, regras::diagnostica_processo, regras::calcula_digitos_processo,
     regras::gera_processo, 0, nullptr, nullptr},
    {"chave_acesso", "chave de acesso", 1, 44, 43, 44,
     "#### #### #### #### #### #### #### #### #### #### ####",
     motivos_de_um | motivo(CONFERE_LETRA_NO_VERIFICADOR) | motivo(CONFERE_LETRA_FORA_DO_LUGAR),
     regras::confere_chave_acesso, regras::diagnostica_chave_acesso,
     regras::calcula_digitos_chave_acesso, regras::gera_chave_acesso, 0, nullptr, nullptr},
    // The state registrations, in the order of the abbreviations.
    ficha_ie<ie::AC>("ie_ac", "IE-AC"),
    ficha_ie<ie::AL>("ie_al", "IE-AL"),
    ficha_ie<ie::AM>("ie_am", "IE-AM"),
    ficha_ie<ie::AP>("ie_ap", "IE-AP"),
    ficha_ie<ie::BA>("ie_ba", "IE-BA"),
    ficha_ie<ie::CE>("ie_ce", "IE-CE"),
    ficha_ie<ie::DF>("ie_df", "IE-DF"),
    ficha_ie<ie::ES>("ie_es", "IE-ES"),
    ficha_ie<ie::GO>("ie_go", "IE-GO"),
    ficha_ie<ie::MA>("ie_ma", "IE-MA"),
    ficha_ie<ie::MG>("ie_mg", "IE-MG"),
    ficha_ie<ie::MS>("ie_ms", "IE-MS"),
    ficha_ie<ie::MT>("ie_mt", "IE-MT"),
    ficha_ie<ie::PA>("ie_pa", "IE-PA"),
    ficha_ie<ie::PB>("ie_pb", "IE-PB"),
    ficha_ie<ie::PE>("ie_pe", "IE-PE"),
    ficha_ie<ie::PI>("ie_pi", "IE-PI"),
    ficha_ie<ie::PR>("ie_pr", "IE-PR"),
    ficha_ie<ie::RJ>("ie_rj", "IE-RJ"),
    ficha_ie<ie::RN>("ie_rn", "IE-RN"),
    ficha_ie<ie::RO>("ie_ro", "IE-RO"),
    ficha_ie<ie::RR>("ie_rr", "IE-RR"),
    ficha_ie<ie::RS>("ie_rs", "IE-RS"),
    ficha_ie<ie::SC>("ie_sc", "IE-SC"),
    ficha_ie<ie::SE>("ie_se", "IE-SE"),
    ficha_ie<ie::SP>("ie_sp", "IE-SP"),
    ficha_ie<ie::TO>("ie_to", "IE-TO"),
};

namespace {

// Each row's facts agree with each other and with the sizes that callers
// take from the headers.
constexpr int cerquilhas(const char *forma) {
  int n = 0;
  for (; *forma != '\0'; ++forma) n += *forma == '#' ? 1 : 0;
  return n;
}
constexpr int comprimento(const char *forma) {
  int n = 0;
  while (forma[n] != '\0') ++n;
  return n;
}
constexpr bool coerente(const ficha_documento &f) {
  return cerquilhas(f.forma) == f.tamanho && comprimento(f.forma) < CONFERE_SAIDA_DOCUMENTO &&
         f.tamanho <= CONFERE_TAMANHO_MAXIMO && f.tamanho_base < f.tamanho &&
         f.largura >= f.tamanho && f.largura < CONFERE_SAIDA_DOCUMENTO && f.minimo < f.tamanho;
}
constexpr bool todas_coerentes() {
  // std::all_of is constexpr from C++20 only.
  // NOLINTNEXTLINE(readability-use-anyofallof)
  for (const auto &f : fichas_documentos)
    // cppcheck-suppress useStlAlgorithm
    if (!coerente(f)) return false;
  return true;
}
static_assert(todas_coerentes(), "a row's form, sizes and width agree");

}  // namespace
