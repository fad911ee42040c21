#include "confere_digitos/cnpj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "saida.h"

namespace {

// Numbers worked by hand from the rule: each character its ASCII code less
// 48, the weights 5 4 3 2 9 8 7 6 5 4 3 2 (then 6 5 4 3 2 9 ... 2), the sum
// modulo 11, a remainder below 2 giving 0 and any other r giving 11 - r.
struct CasoCnpj {
  int line;
  std::string texto;
  int diagnostico;
};
const CasoCnpj casos[] = {
    // 12ABC34501DE: 459, remainder 8 -> 3; with the 3, 424, remainder 6 -> 5.
    {__LINE__, "12.ABC.345/01DE-35", CONFERE_VALIDO},
    {__LINE__, "12ABC34501DE35", CONFERE_VALIDO},
    {__LINE__, "12 ABC 345 01DE 35", CONFERE_VALIDO},
    {__LINE__, "12.abc.345/01de-35", CONFERE_VALIDO},
    {__LINE__, "12.aBc.345/01dE-35", CONFERE_VALIDO},
    // Digits alone: 102, remainder 3 -> 8; 120, remainder 10 -> 1.
    {__LINE__, "11.222.333/0001-81", CONFERE_VALIDO},
    {__LINE__, "11222333000181", CONFERE_VALIDO},
    // A letter first: Z is 42; 388, remainder 3 -> 8; 443, remainder 3 -> 8.
    {__LINE__, "Z1.234.567/0001-88", CONFERE_VALIDO},
    // Letters in the branch: 307 and 340, both remainder 10 -> 1.
    {__LINE__, "12.345.678/00AB-11", CONFERE_VALIDO},
    // Remainders 1 and 9: 254 -> 0, 328 -> 2.
    {__LINE__, "00.000.000/ABCD-02", CONFERE_VALIDO},
    // Remainders 2 and 8: 508 -> 9, 459 -> 3.
    {__LINE__, "A1.B2C.3D4/0001-93", CONFERE_VALIDO},
    // A label's letters count: CIC and a CPF's eleven digits, valid as both.
    {__LINE__, "CIC 411.150.634-80", CONFERE_VALIDO},
    // Skipped bytes anywhere, high ones among them.
    {__LINE__, "12\xff.ABC\x80.345/01DE-35 ", CONFERE_VALIDO},
    {__LINE__, std::string(1000, '.') + "12ABC34501DE35" + std::string(1000, '-'), CONFERE_VALIDO},
    // The count first: a label's letters are characters too.
    {__LINE__, "", CONFERE_POUCOS_DIGITOS},
    {__LINE__, "12.ABC.345/01DE-3", CONFERE_POUCOS_DIGITOS},
    {__LINE__, "...///---", CONFERE_POUCOS_DIGITOS},
    {__LINE__, "123.456.789-09", CONFERE_POUCOS_DIGITOS},
    {__LINE__, "CNPJ: 11.222.333/0001-81", CONFERE_MUITOS_DIGITOS},
    {__LINE__, "12.ABC.345/01DE-350", CONFERE_MUITOS_DIGITOS},
    {__LINE__, std::string(1000, 'a'), CONFERE_MUITOS_DIGITOS},
    // Then fourteen equal characters, though 00000000000000 adds up.
    {__LINE__, "00.000.000/0000-00", CONFERE_DIGITOS_IGUAIS},
    {__LINE__, "AAAAAAAAAAAAAA", CONFERE_DIGITOS_IGUAIS},
    {__LINE__, "aaaaaaaaaaaaaA", CONFERE_DIGITOS_IGUAIS},
    // Then a letter where a check digit must be, whatever the sums.
    {__LINE__, "12.ABC.345/01DE-3X", CONFERE_LETRA_NO_VERIFICADOR},
    {__LINE__, "12.ABC.345/01DE-X5", CONFERE_LETRA_NO_VERIFICADOR},
    {__LINE__, "12.ABC.345/01DE-ab", CONFERE_LETRA_NO_VERIFICADOR},
    {__LINE__, "AAAAAAAAAAAAA0", CONFERE_LETRA_NO_VERIFICADOR},
    // Then the first check digit, whatever the second.
    {__LINE__, "12.ABC.345/01DE-45", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, "12.ABC.345/01DF-35", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, "11.222.333/0001-91", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, "00.000.000/ABCD-12", CONFERE_PRIMEIRO_DIGITO},  // remainder 1 wants 0
    // Then the second.
    {__LINE__, "12.ABC.345/01DE-36", CONFERE_SEGUNDO_DIGITO},
    {__LINE__, "11.222.333/0001-80", CONFERE_SEGUNDO_DIGITO},
    {__LINE__, "12.345.678/00AB-10", CONFERE_SEGUNDO_DIGITO},  // remainder 10 wants 1
};

TEST(ConfereCnpj, JudgesNumbersWorkedByHand) {
  for (const CasoCnpj &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    EXPECT_EQ(diagnostica_cnpj(c.texto.c_str()), c.diagnostico);
    EXPECT_EQ(confere_cnpj(c.texto.c_str()), c.diagnostico == CONFERE_VALIDO ? 1 : 0);
  }
}

TEST(CalculaDigitosCnpj, GivesTheCheckDigitsOfTwelveCharacters) {
  struct CasoBase {
    int line;
    std::string base;
    int retorno;
    const char *digitos;
  };
  const CasoBase casos_base[] = {
      {__LINE__, "12.ABC.345/01DE", 1, "35"},
      {__LINE__, "12abc34501de", 1, "35"},
      {__LINE__, "11.222.333/0001", 1, "81"},
      {__LINE__, "Z1.234.567/0001", 1, "88"},
      {__LINE__, "12.345.678/00AB", 1, "11"},
      {__LINE__, "ZZZZZZZZZZZZ", 1, "62"},
      {__LINE__, "000000000000", 1, "00"},
      // Not twelve characters.
      {__LINE__, "", 0, ""},
      {__LINE__, "11222333000", 0, ""},
      {__LINE__, "11.222.333/0001-81", 0, ""},
  };
  for (const CasoBase &c : casos_base) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.base << '"');
    Saida<3> digitos;
    EXPECT_EQ(calcula_digitos_cnpj(c.base.c_str(), digitos.dados()), c.retorno);
    confere_saida(digitos, c.digitos);
  }
}

TEST(CompactaEFormataCnpj, WriteFourteenCharactersBareAndPunctuated) {
  struct CasoSaida {
    int line;
    std::string texto;
    int retorno;
    const char *compacto;
    const char *formatado;
  };
  const CasoSaida casos_saida[] = {
      {__LINE__, "12.abc.345/01de-35", 1, "12ABC34501DE35", "12.ABC.345/01DE-35"},
      {__LINE__, "12ABC34501DE35", 1, "12ABC34501DE35", "12.ABC.345/01DE-35"},
      {__LINE__, "11 222 333 0001 81", 1, "11222333000181", "11.222.333/0001-81"},
      // Valid or not is the check's question.
      {__LINE__, "zzzzzzzzzzzzzz", 1, "ZZZZZZZZZZZZZZ", "ZZ.ZZZ.ZZZ/ZZZZ-ZZ"},
      {__LINE__, "", 0, "", ""},
      {__LINE__, "11.222.333/0001-8", 0, "", ""},
      {__LINE__, "CNPJ 11.222.333/0001-81", 0, "", ""},
  };
  for (const CasoSaida &c : casos_saida) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    Saida<15> compacto;
    EXPECT_EQ(compacta_cnpj(c.texto.c_str(), compacto.dados()), c.retorno);
    confere_saida(compacto, c.compacto);
    Saida<19> formatado;
    EXPECT_EQ(formata_cnpj(c.texto.c_str(), formatado.dados()), c.retorno);
    confere_saida(formatado, c.formatado);
    // In place: the output may be the text's own array.
    char linha[64];
    std::memcpy(linha, c.texto.c_str(), c.texto.size() + 1);
    EXPECT_EQ(formata_cnpj(linha, linha), c.retorno);
    EXPECT_STREQ(linha, c.formatado);
  }
}

TEST(TipoDocumento, SaysWhichValidNumberATextIs) {
  struct CasoTipo {
    int line;
    const char *texto;
    int tipo;
  };
  const CasoTipo casos_tipo[] = {
      {__LINE__, "123.456.789-09", CONFERE_CPF},
      {__LINE__, "12.ABC.345/01DE-35", CONFERE_CNPJ},
      {__LINE__, "11222333000181", CONFERE_CNPJ},
      // CIC, the CPF's old name, and a valid CPF's eleven digits make a valid
      // CNPJ as well: a CPF first.
      {__LINE__, "CIC 411.150.634-80", CONFERE_CPF},
      {__LINE__, "123.456.789-00", 0},
      {__LINE__, "12.ABC.345/01DE-36", 0},
      {__LINE__, "", 0},
      {__LINE__, nullptr, 0},
  };
  for (const CasoTipo &c : casos_tipo) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    EXPECT_EQ(tipo_documento(c.texto), c.tipo);
  }
}

TEST(FuncoesCnpj, TakeNullAsTheEmptyText) {
  EXPECT_EQ(confere_cnpj(nullptr), 0);
  EXPECT_EQ(diagnostica_cnpj(nullptr), CONFERE_POUCOS_DIGITOS);
  Saida<3> digitos;
  EXPECT_EQ(calcula_digitos_cnpj(nullptr, digitos.dados()), 0);
  confere_saida(digitos, "");
  Saida<15> compacto;
  EXPECT_EQ(compacta_cnpj(nullptr, compacto.dados()), 0);
  confere_saida(compacto, "");
  Saida<19> formatado;
  EXPECT_EQ(formata_cnpj(nullptr, formatado.dados()), 0);
  confere_saida(formatado, "");
}

// The same seed gives the same number on every platform.
TEST(GeraCnpj, GivesTheSameNumberForASeedEverywhere) {
  struct CasoGera {
    int line;
    unsigned long semente;
    int alfanumerico;
    const char *numero;
  };
  const CasoGera casos_gera[] = {
      {__LINE__, 0, 0, "48806446000134"},
      {__LINE__, 1, 0, "39609935000105"},
      {__LINE__, 99999999, 0, "28520083000169"},
      {__LINE__, 100000000, 0, "48806446000134"},  // past the roots: seed 0 again
      {__LINE__, 0, 1, "3F0I4SQY000192"},
      {__LINE__, 1, 1, "62F9DO6Y000174"},
      {__LINE__, 0, 7, "3F0I4SQY000192"},  // any value but 0 asks for letters
      {__LINE__, 4294967295UL, 1, "YU5ZBGC1000175"},
  };
  for (const CasoGera &c : casos_gera) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    Saida<15> numero;
    EXPECT_EQ(gera_cnpj(c.semente, c.alfanumerico, numero.dados()), 1);
    confere_saida(numero, c.numero);
  }
}

// The first million seeds of each kind: a million valid numbers of
// different roots, with the branch 0001; digits alone or at least one letter
// in the root as asked; spread so that every root position takes every
// character it may, about evenly.
TEST(GeraCnpj, GivesAMillionDifferentValidNumbersOfEachKind) {
  constexpr unsigned long quantos = 1000000;
  for (const int alfanumerico : {0, 1}) {
    SCOPED_TRACE(alfanumerico != 0 ? "alphanumeric" : "digits");
    const int simbolos = alfanumerico != 0 ? 36 : 10;
    std::vector<std::string> raizes;
    raizes.reserve(quantos);
    std::array<std::array<int, 36>, 8> vezes{};
    for (unsigned long semente = 0; semente < quantos; ++semente) {
      char numero[15];
      ASSERT_EQ(gera_cnpj(semente, alfanumerico, numero), 1);
      ASSERT_EQ(std::strlen(numero), 14U) << "seed " << semente;
      ASSERT_EQ(diagnostica_cnpj(numero), CONFERE_VALIDO) << "seed " << semente << ": " << numero;
      ASSERT_EQ(std::string(numero + 8, 4), "0001") << "seed " << semente;
      const bool letra = std::any_of(numero, numero + 8, [](char ch) { return ch >= 'A'; });
      ASSERT_EQ(letra, alfanumerico != 0) << "seed " << semente << ": " << numero;
      for (std::size_t k = 0; k < 8; ++k) {
        const char ch = numero[k];
        ++vezes[k][static_cast<std::size_t>(ch <= '9' ? ch - '0' : ch - 'A' + 10)];
      }
      raizes.emplace_back(numero, 8);
    }
    std::sort(raizes.begin(), raizes.end());
    EXPECT_EQ(std::adjacent_find(raizes.begin(), raizes.end()), raizes.end())
        << "two seeds, one root";
    const double media = static_cast<double>(quantos) / simbolos;
    for (std::size_t k = 0; k < 8; ++k)
      for (int s = 0; s < simbolos; ++s)
        EXPECT_NEAR(vezes[k][static_cast<std::size_t>(s)], media, media * 0.05)
            << "position " << k << ", character " << s;
  }
}

}  // namespace
