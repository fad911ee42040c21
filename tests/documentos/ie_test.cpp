// The state registrations: each state's worked examples from where its rule
// comes from, the refusals each rule can give, and over the 27 kinds, their
// counts, generated numbers, forms and repetitions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "confere_digitos/documento.h"
#include "documentos_interno.h"

namespace {

struct Caso {
  int line;
  const char *uf;
  const char *texto;
  int diagnostico;
  const char *forma;  // the written form; null when none
};

// The examples each state's source works through (the source beside each),
// and numbers worked by hand from them.
TEST(InscricaoEstadual, TakesEachStatesWorkedExamples) {
  const Caso casos[] = {
      // SINTEGRA's table (no page of the state's found): its examples.
      {__LINE__, "AC", "01.004.823/001-12", CONFERE_VALIDO, "01.004.823/001-12"},
      {__LINE__, "AL", "24000004-8", CONFERE_VALIDO, "24000004-8"},
      {__LINE__, "AM", "99.999.999-0", CONFERE_VALIDO, "99.999.999-0"},
      {__LINE__, "AP", "030123459", CONFERE_VALIDO, "03.012.345-9"},
      {__LINE__, "CE", "06000001-5", CONFERE_VALIDO, "06000001-5"},
      {__LINE__, "DF", "07300001001-09", CONFERE_VALIDO, "07.300001.001-09"},
      {__LINE__, "ES", "999999990", CONFERE_VALIDO, "999.999.99-0"},
      {__LINE__, "MA", "12000038-5", CONFERE_VALIDO, "12.000.038-5"},
      {__LINE__, "MT", "0013000001-9", CONFERE_VALIDO, "0013000001-9"},
      {__LINE__, "PA", "15-999999-5", CONFERE_VALIDO, "15-999999-5"},
      {__LINE__, "PB", "06000001-5", CONFERE_VALIDO, "06000001-5"},
      {__LINE__, "PI", "19.301.656-7", CONFERE_VALIDO, "19.301.656-7"},
      {__LINE__, "RJ", "99.999.99-3", CONFERE_VALIDO, "99.999.99-3"},
      {__LINE__, "RN", "20.040.040-1", CONFERE_VALIDO, "20.040.040-1"},
      {__LINE__, "RN", "20.0.040.040-0", CONFERE_VALIDO, "20.0.040.040-0"},
      {__LINE__, "RR", "24006628-1", CONFERE_VALIDO, "24006628-1"},
      {__LINE__, "RS", "224/3658792", CONFERE_VALIDO, "224/3658792"},
      {__LINE__, "SC", "251.040.852", CONFERE_VALIDO, "251.040.852"},
      {__LINE__, "SE", "27123456-3", CONFERE_VALIDO, "27123456-3"},
      {__LINE__, "SP", "110.042.490.114", CONFERE_VALIDO, "110.042.490.114"},
      {__LINE__, "SP", "P-01100424.3/002", CONFERE_VALIDO, "P-01100424.3/002"},
      // The states' pages.
      {__LINE__, "BA", "123456-63", CONFERE_VALIDO, "123456-63"},    // SINTEGRA's, mod 10
      {__LINE__, "BA", "1234567-48", CONFERE_VALIDO, "1234567-48"},  // sefaz.ba, mod 10
      {__LINE__, "BA", "1623456-51", CONFERE_VALIDO, "1623456-51"},  // sefaz.ba, mod 11
      {__LINE__, "GO", "10.987.654-7", CONFERE_VALIDO, "10.987.654-7"},
      {__LINE__, "MG", "062.307.904/0081", CONFERE_VALIDO, "062.307.904/0081"},
      {__LINE__, "PE", "0321418-40", CONFERE_VALIDO, "0321418-40"},                  // eFisco
      {__LINE__, "PE", "18.1.001.0000004-9", CONFERE_VALIDO, "18.1.001.0000004-9"},  // CACEPE
      {__LINE__, "PR", "123.45678-50", CONFERE_VALIDO, "123.45678-50"},
      {__LINE__, "RO", "101.62521-3", CONFERE_VALIDO, "101.62521-3"},  // before August 2000
      {__LINE__, "RO", "0000000062521-3", CONFERE_VALIDO, "0000000062521-3"},
      {__LINE__, "TO", "29 01 022783 6", CONFERE_VALIDO, "29.01.022783-6"},
      // Worked by hand: BA 612345: last digit, weights 7..2: 92, r 4 -> 7;
      // then weights 8..2 with the 7: 127, r 6 -> 5 (modulo 11, first digit 6).
      {__LINE__, "BA", "612345-57", CONFERE_VALIDO, "612345-57"},
      // MS 28312345: weights 9..2: 153, r 10 -> 1.
      {__LINE__, "MS", "28.312.345-1", CONFERE_VALIDO, "28.312.345-1"},
      // TO's page number without its kind of firm: 170, r 5 -> 6.
      {__LINE__, "TO", "29.022.783-6", CONFERE_VALIDO, "29.022.783-6"},
      // Prefixes beside the pages' own, worked by hand from their examples.
      // PA's 75 (issued since October 2024, the state's office as quoted at
      // gsoft.com.br): 75999999, 346, r 5 -> 6.
      {__LINE__, "PA", "75-999999-6", CONFERE_VALIDO, "75-999999-6"},
      // Decided without a page: GO's 15 (10.987.654-7's sum 202 plus 40:
      // 242, r 0 -> 0), MS's 50 (50312345: 116, r 6 -> 5) and DF's 08
      // (08300001001: 37, r 4 -> 7; with the 7: 64, r 9 -> 2).
      {__LINE__, "GO", "15.987.654-0", CONFERE_VALIDO, "15.987.654-0"},
      {__LINE__, "MS", "50.312.345-5", CONFERE_VALIDO, "50.312.345-5"},
      {__LINE__, "DF", "08300001001-72", CONFERE_VALIDO, "08.300001.001-72"},
      // Case and labels: a label's letters are skipped, SP's "SP" is no P.
      {__LINE__, "sp", "IE SP 110.042.490.114", CONFERE_VALIDO, "110.042.490.114"},
      {__LINE__, "Sp", "prod. p 01100424 3 002", CONFERE_VALIDO, "P-01100424.3/002"},
      // A prefix or range that is not the state's.
      {__LINE__, "RR", "25006628-1", CONFERE_INICIO_INVALIDO, "25006628-1"},
      {__LINE__, "AC", "02.004.823/001-12", CONFERE_INICIO_INVALIDO, "02.004.823/001-12"},
      {__LINE__, "AL", "24100004-8", CONFERE_INICIO_INVALIDO, "24100004-8"},  // kind 1
      {__LINE__, "GO", "12.987.654-7", CONFERE_INICIO_INVALIDO, "12.987.654-7"},
      {__LINE__, "TO", "29.04.022783-6", CONFERE_INICIO_INVALIDO, "29.04.022783-6"},
      {__LINE__, "DF", "09300001001-09", CONFERE_INICIO_INVALIDO, "09.300001.001-09"},
      {__LINE__, "MS", "51.312.345-8", CONFERE_INICIO_INVALIDO, "51.312.345-8"},
      {__LINE__, "PA", "76-999999-9", CONFERE_INICIO_INVALIDO, "76-999999-9"},
      {__LINE__, "GO", "16.987.654-3", CONFERE_INICIO_INVALIDO, "16.987.654-3"},
      // Check digits: the first in place that differs names the reason.
      {__LINE__, "SP", "110.042.491.114", CONFERE_PRIMEIRO_DIGITO, "110.042.491.114"},
      {__LINE__, "SP", "110.042.490.115", CONFERE_SEGUNDO_DIGITO, "110.042.490.115"},
      {__LINE__, "SP", "P-01100424.4/002", CONFERE_PRIMEIRO_DIGITO, "P-01100424.4/002"},
      {__LINE__, "PR", "123.45678-51", CONFERE_SEGUNDO_DIGITO, "123.45678-51"},
      {__LINE__, "MG", "062.307.904/0091", CONFERE_PRIMEIRO_DIGITO, "062.307.904/0091"},
      {__LINE__, "MG", "062.307.904/0082", CONFERE_SEGUNDO_DIGITO, "062.307.904/0082"},
      {__LINE__, "BA", "123456-73", CONFERE_PRIMEIRO_DIGITO, "123456-73"},
      {__LINE__, "BA", "123456-64", CONFERE_SEGUNDO_DIGITO, "123456-64"},
      {__LINE__, "PE", "18.1.001.0000004-8", CONFERE_PRIMEIRO_DIGITO, "18.1.001.0000004-8"},
      {__LINE__, "RO", "101.62521-4", CONFERE_PRIMEIRO_DIGITO, "101.62521-4"},
      {__LINE__, "AP", "030123458", CONFERE_PRIMEIRO_DIGITO, "03.012.345-8"},
      {__LINE__, "RR", "24006628-2", CONFERE_PRIMEIRO_DIGITO, "24006628-2"},
      // Counts: none of the state's formats.
      {__LINE__, "PE", "032141840123", CONFERE_POUCOS_DIGITOS, nullptr},  // 12: 9 < 12 < 14
      {__LINE__, "PE", "032141840123456", CONFERE_MUITOS_DIGITOS, nullptr},
      {__LINE__, "BA", "1234567", CONFERE_POUCOS_DIGITOS, nullptr},
      {__LINE__, "BA", "1234567480", CONFERE_MUITOS_DIGITOS, nullptr},
      {__LINE__, "TO", "2901022783", CONFERE_POUCOS_DIGITOS, nullptr},  // 10: 9 < 10 < 11
      {__LINE__, "SP", "P-01100424.3/00", CONFERE_POUCOS_DIGITOS, nullptr},
      {__LINE__, "SP", "P-01100424.3/0021", CONFERE_MUITOS_DIGITOS, nullptr},
      {__LINE__, "MG", "", CONFERE_POUCOS_DIGITOS, nullptr},
      // All one digit, though the check digits add up.
      {__LINE__, "SC", "000.000.000", CONFERE_DIGITOS_IGUAIS, "000.000.000"},
      {__LINE__, "AC", "0000000000000", CONFERE_DIGITOS_IGUAIS, "00.000.000/000-00"},
      // No such state.
      {__LINE__, "XX", "110.042.490.114", CONFERE_UF_DESCONHECIDA, nullptr},
      {__LINE__, "", "110.042.490.114", CONFERE_UF_DESCONHECIDA, nullptr},
      {__LINE__, "SPA", "110.042.490.114", CONFERE_UF_DESCONHECIDA, nullptr},
      {__LINE__, nullptr, "110.042.490.114", CONFERE_UF_DESCONHECIDA, nullptr},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    EXPECT_EQ(diagnostica_ie(c.uf, c.texto), c.diagnostico);
    EXPECT_EQ(confere_ie(c.uf, c.texto), c.diagnostico == CONFERE_VALIDO ? 1 : 0);
    char forma[CONFERE_SAIDA_DOCUMENTO];
    EXPECT_EQ(formata_documento(documento_da_uf(c.uf), c.texto, forma), c.forma != nullptr);
    EXPECT_STREQ(forma, c.forma != nullptr ? c.forma : "");
  }
}

TEST(InscricaoEstadual, ComputesCheckDigitsFromTheBase) {
  struct CasoBase {
    int line;
    int tipo;
    const char *base;
    const char *digitos;  // "" when the base fits no format
  };
  const CasoBase casos[] = {
      {__LINE__, CONFERE_IE_SP, "11004249 11", "04"},  // the ninth and twelfth
      {__LINE__, CONFERE_IE_SP, "P-01100424/002", "3"},
      {__LINE__, CONFERE_IE_PE, "0321418", "40"},
      {__LINE__, CONFERE_IE_PE, "18.1.001.0000004", "9"},
      {__LINE__, CONFERE_IE_BA, "123456", "63"},
      {__LINE__, CONFERE_IE_BA, "1623456", "51"},
      {__LINE__, CONFERE_IE_MG, "062.307.904/00", "81"},
      {__LINE__, CONFERE_IE_RO, "101.62521", "3"},
      {__LINE__, CONFERE_IE_TO, "2901022783", "6"},
      {__LINE__, CONFERE_IE_AP, "03012345", "9"},
      {__LINE__, CONFERE_IE_PA, "75999999", "6"},
      {__LINE__, CONFERE_IE_PE, "03214", ""},
  };
  for (const CasoBase &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    char digitos[CONFERE_SAIDA_DOCUMENTO];
    EXPECT_EQ(calcula_digitos_documento(c.tipo, c.base, digitos), c.digitos[0] != '\0');
    EXPECT_STREQ(digitos, c.digitos);
  }
}

// The 27 kinds, each by its abbreviation with its counts and what its
// generator gives, written out from the states' rules.
struct Estado {
  const char *uf;
  int tipo;
  std::set<int> contagens;        // the digits of each format
  std::set<std::string> gerados;  // the formats generated: counts, "P" for SP's rural
};

const Estado estados[] = {
    {"ac", CONFERE_IE_AC, {13}, {"13"}},       {"al", CONFERE_IE_AL, {9}, {"9"}},
    {"am", CONFERE_IE_AM, {9}, {"9"}},         {"ap", CONFERE_IE_AP, {9}, {"9"}},
    {"ba", CONFERE_IE_BA, {8, 9}, {"8", "9"}}, {"ce", CONFERE_IE_CE, {9}, {"9"}},
    {"df", CONFERE_IE_DF, {13}, {"13"}},       {"es", CONFERE_IE_ES, {9}, {"9"}},
    {"go", CONFERE_IE_GO, {9}, {"9"}},         {"ma", CONFERE_IE_MA, {9}, {"9"}},
    {"mg", CONFERE_IE_MG, {13}, {"13"}},       {"ms", CONFERE_IE_MS, {9}, {"9"}},
    {"mt", CONFERE_IE_MT, {11}, {"11"}},       {"pa", CONFERE_IE_PA, {9}, {"9"}},
    {"pb", CONFERE_IE_PB, {9}, {"9"}},         {"pe", CONFERE_IE_PE, {9, 14}, {"9"}},
    {"pi", CONFERE_IE_PI, {9}, {"9"}},         {"pr", CONFERE_IE_PR, {10}, {"10"}},
    {"rj", CONFERE_IE_RJ, {8}, {"8"}},         {"rn", CONFERE_IE_RN, {9, 10}, {"9", "10"}},
    {"ro", CONFERE_IE_RO, {9, 14}, {"14"}},    {"rr", CONFERE_IE_RR, {9}, {"9"}},
    {"rs", CONFERE_IE_RS, {10}, {"10"}},       {"sc", CONFERE_IE_SC, {9}, {"9"}},
    {"se", CONFERE_IE_SE, {9}, {"9"}},         {"sp", CONFERE_IE_SP, {12}, {"12", "P"}},
    {"to", CONFERE_IE_TO, {9, 11}, {"9"}},
};

TEST(InscricaoEstadual, EveryStateIsAKindOfTheTable) {
  EXPECT_EQ(sizeof estados / sizeof estados[0], 27U);
  for (const Estado &e : estados) {
    SCOPED_TRACE(e.uf);
    EXPECT_EQ(documento_da_uf(e.uf), e.tipo);
    const std::string nome = std::string("ie_") + e.uf;
    EXPECT_STREQ(nome_do_documento(e.tipo), nome.c_str());
    EXPECT_EQ(documento_chamado(nome.c_str()), e.tipo);
    const std::string maiusculas = {static_cast<char>(e.uf[0] - 'a' + 'A'),
                                    static_cast<char>(e.uf[1] - 'a' + 'A')};
    EXPECT_EQ(documento_da_uf(maiusculas.c_str()), e.tipo);
  }
  for (const char *uf : {"", "s", "spp", "ie", "br", "xx"}) EXPECT_EQ(documento_da_uf(uf), 0) << uf;
  EXPECT_EQ(documento_da_uf(nullptr), 0);
}

// Generated numbers: valid, of every format the state issues, through the
// written and bare forms and back; a number of one digit repeated at each
// count the state has is refused as such, and the counts just outside as
// too few or too many, in the text and counted.
TEST(InscricaoEstadual, GeneratesRoundTripsAndRefusesRepetitions) {
  for (const Estado &e : estados) {
    SCOPED_TRACE(e.uf);
    std::set<std::string> vistos;
    for (unsigned long semente = 0; semente < 2000; ++semente) {
      char numero[CONFERE_SAIDA_DOCUMENTO];
      char forma[CONFERE_SAIDA_DOCUMENTO];
      char compacto[CONFERE_SAIDA_DOCUMENTO];
      ASSERT_EQ(gera_documento(e.tipo, semente, numero), 1);
      ASSERT_EQ(diagnostica_ie(e.uf, numero), CONFERE_VALIDO) << numero;
      ASSERT_EQ(formata_documento(e.tipo, numero, forma), 1);
      ASSERT_EQ(compacta_documento(e.tipo, forma, compacto), 1);
      ASSERT_STREQ(compacto, numero);
      vistos.insert(numero[0] == 'P' ? "P" : std::to_string(std::string(numero).size()));
    }
    EXPECT_EQ(vistos, e.gerados);
    for (const int n : e.contagens)
      for (char d = '0'; d <= '9'; ++d) {
        const std::string repetido(static_cast<std::size_t>(n), d);
        EXPECT_EQ(diagnostica_ie(e.uf, repetido.c_str()), CONFERE_DIGITOS_IGUAIS) << repetido;
        EXPECT_EQ(diagnostica_contados(e.tipo, repetido.c_str(), static_cast<unsigned>(n)),
                  CONFERE_DIGITOS_IGUAIS);
      }
    const int menos = *e.contagens.begin() - 1;
    const int mais = *e.contagens.rbegin() + 1;
    const std::string curto(static_cast<std::size_t>(menos), '1');
    const std::string longo(static_cast<std::size_t>(mais), '1');
    EXPECT_EQ(diagnostica_ie(e.uf, curto.c_str()), CONFERE_POUCOS_DIGITOS);
    EXPECT_EQ(diagnostica_ie(e.uf, longo.c_str()), CONFERE_MUITOS_DIGITOS);
    EXPECT_EQ(diagnostica_contados(e.tipo, "1", static_cast<unsigned>(menos)),
              CONFERE_POUCOS_DIGITOS);
    EXPECT_EQ(diagnostica_contados(e.tipo, "1", static_cast<unsigned>(mais)),
              CONFERE_MUITOS_DIGITOS);
  }
}

// A count between a state's two that no format has is too few, counted as
// in the text.
TEST(InscricaoEstadual, CountsBetweenFormatsAreTooFew) {
  EXPECT_EQ(diagnostica_contados(CONFERE_IE_PE, "032141840", 9), CONFERE_VALIDO);
  EXPECT_EQ(diagnostica_contados(CONFERE_IE_PE, "032141840123", 12), CONFERE_POUCOS_DIGITOS);
  EXPECT_EQ(diagnostica_contados(CONFERE_IE_PE, "18100100000049", 14), CONFERE_VALIDO);
}

}  // namespace
