// The kinds of the library's table beyond the CPF and the CNPJ, through
// documento.h's generic functions: numbers worked by hand from each rule
// (each says how), then what every row must do, driven by the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "confere_digitos/documento.h"
#include "documentos_interno.h"
#include "saida.h"

namespace {

struct Caso {
  int line;
  int tipo;
  std::string texto;
  int diagnostico;
};

// Each valid number with how its check digits come out of its rule.
const Caso casos[] = {
    // PIS: the ten weighted 3 2 9 8 7 6 5 4 3 2; 11 - (sum mod 11), 10 and
    // 11 giving 0.
    // 1234567891: 3+4+27+32+35+36+35+32+27+2 = 233, remainder 2 -> 9.
    {__LINE__, CONFERE_PIS, "123.45678.91-9", CONFERE_VALIDO},
    {__LINE__, CONFERE_PIS, "12345678919", CONFERE_VALIDO},
    // 1000000000: 3, remainder 3 -> 8.
    {__LINE__, CONFERE_PIS, "100.00000.00-8", CONFERE_VALIDO},
    // 1701234567: 3+14+0+8+14+18+20+20+18+14 = 129, remainder 8 -> 3.
    {__LINE__, CONFERE_PIS, "17012345673", CONFERE_VALIDO},
    // 0110000000: 2+9 = 11, remainder 0 -> 11 -> 0.
    {__LINE__, CONFERE_PIS, "011.00000.00-0", CONFERE_VALIDO},
    {__LINE__, CONFERE_PIS, "011.00000.00-1", CONFERE_PRIMEIRO_DIGITO},
    // 4000000000: 12, remainder 1 -> 10 -> 0.
    {__LINE__, CONFERE_PIS, "400.00000.00-0", CONFERE_VALIDO},
    {__LINE__, CONFERE_PIS, "400.00000.00-1", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_PIS, "123.45678.91-8", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_PIS, "1234567891", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_PIS, "123456789190", CONFERE_MUITOS_DIGITOS},
    {__LINE__, CONFERE_PIS, "000.00000.00-0", CONFERE_DIGITOS_IGUAIS},
    {__LINE__, CONFERE_PIS, "", CONFERE_POUCOS_DIGITOS},

    // Titulo: the sequence weighted 2 to 9, then the state's two digits and
    // the first check digit weighted 7 8 9, each modulo 11, 10 giving 0; for
    // the states 01 (SP) and 02 (MG) a remainder of 0 gives 1.
    // 00435687 09 (SC): 16+15+30+42+64+63 = 230, remainder 10 -> 0; then
    // 0+72+0 = 72, remainder 6 -> 6. A worked example published with the
    // state table (OBMEP's clubs of mathematics).
    {__LINE__, CONFERE_TITULO, "0043 5687 09 06", CONFERE_VALIDO},
    {__LINE__, CONFERE_TITULO, "004356870906", CONFERE_VALIDO},
    // 10238501 06 (PR): 2+0+8+15+48+35+0+9 = 117, remainder 7 -> 7; then
    // 0+48+63 = 111, remainder 1 -> 1 (the same page's second example).
    {__LINE__, CONFERE_TITULO, "1023 8501 06 71", CONFERE_VALIDO},
    // The same sequence in 03 (RJ): 0+24+63 = 87, remainder 10 -> 0.
    {__LINE__, CONFERE_TITULO, "1023 8501 03 70", CONFERE_VALIDO},
    // 11111111: 44, remainder 0: 0 in 03 (RJ), 1 in 01 (SP) and 02 (MG).
    {__LINE__, CONFERE_TITULO, "1111 1111 03 02", CONFERE_VALIDO},  // 0+24+0 = 24 -> 2
    {__LINE__, CONFERE_TITULO, "1111 1111 01 16", CONFERE_VALIDO},  // 0+8+9 = 17 -> 6
    {__LINE__, CONFERE_TITULO, "1111 1111 02 13", CONFERE_VALIDO},  // 0+16+9 = 25 -> 3
    {__LINE__, CONFERE_TITULO, "1111 1111 01 06", CONFERE_PRIMEIRO_DIGITO},
    // 00000012 01 (SP): 8+18 = 26 -> 4; then 0+8+36 = 44, remainder 0 -> 1.
    {__LINE__, CONFERE_TITULO, "0000 0012 01 41", CONFERE_VALIDO},
    {__LINE__, CONFERE_TITULO, "0000 0012 01 40", CONFERE_SEGUNDO_DIGITO},
    // 12345678 28 (abroad): 240 -> 9; 14+64+81 = 159, remainder 5 -> 5.
    {__LINE__, CONFERE_TITULO, "1234 5678 28 95", CONFERE_VALIDO},
    {__LINE__, CONFERE_TITULO, "0043 5687 09 16", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_TITULO, "0043 5687 09 07", CONFERE_SEGUNDO_DIGITO},
    // A state outside 01 to 28, whatever the digits.
    {__LINE__, CONFERE_TITULO, "0043 5687 00 06", CONFERE_ESTADO_INVALIDO},
    {__LINE__, CONFERE_TITULO, "0043 5687 29 06", CONFERE_ESTADO_INVALIDO},
    {__LINE__, CONFERE_TITULO, "0043 5687 99 99", CONFERE_ESTADO_INVALIDO},
    {__LINE__, CONFERE_TITULO, "0043 5687 09 0", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_TITULO, "0043 5687 09 066", CONFERE_MUITOS_DIGITOS},
    {__LINE__, CONFERE_TITULO, "1111 1111 11 11", CONFERE_DIGITOS_IGUAIS},

    // CNH: the nine weighted 9 to 1, modulo 11, 10 giving 0; the nine
    // weighted 1 to 9, modulo 11, less 2 (modulo 11) when the first
    // remainder was 10, 10 giving 0. Worked by hand; no number is published
    // by the transit authorities.
    // 123456789: 165, remainder 0 -> 0; 285, remainder 10 -> 0.
    {__LINE__, CONFERE_CNH, "12345678900", CONFERE_VALIDO},
    // 100000000: 9 -> 9; 1 -> 1.
    {__LINE__, CONFERE_CNH, "10000000091", CONFERE_VALIDO},
    // 000269246: 12+30+36+6+8+6 = 98, remainder 10 -> 0; 192,
    // remainder 5, less 2 -> 3.
    {__LINE__, CONFERE_CNH, "00026924603", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNH, "00026924605", CONFERE_SEGUNDO_DIGITO},  // not lowered
    // 987654321: 285, remainder 10 -> 0; 165, remainder 0, less 2 -> 9.
    {__LINE__, CONFERE_CNH, "98765432109", CONFERE_VALIDO},
    // 001948074: 131, remainder 10 -> 0; 199, remainder 1, less 2 -> 10 -> 0.
    {__LINE__, CONFERE_CNH, "00194807400", CONFERE_VALIDO},
    // 000578087: 120, remainder 10 -> 0; 230, remainder 10, less 2 -> 8.
    {__LINE__, CONFERE_CNH, "00057808708", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNH, "00057808700", CONFERE_SEGUNDO_DIGITO},
    {__LINE__, CONFERE_CNH, "12345678910", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_CNH, "12345678901", CONFERE_SEGUNDO_DIGITO},
    {__LINE__, CONFERE_CNH, "1234567890", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_CNH, "123456789000", CONFERE_MUITOS_DIGITOS},
    {__LINE__, CONFERE_CNH, "00000000000", CONFERE_DIGITOS_IGUAIS},
};

TEST(Documentos, JudgeNumbersWorkedByHand) {
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    EXPECT_EQ(diagnostica_documento(c.tipo, c.texto.c_str()), c.diagnostico);
    EXPECT_EQ(confere_documento(c.tipo, c.texto.c_str()), c.diagnostico == CONFERE_VALIDO ? 1 : 0);
    // Only reasons that the kind's row says it gives.
    EXPECT_NE(ficha_do_documento(c.tipo)->motivos & (1U << static_cast<unsigned>(c.diagnostico)),
              0U);
    // A valid number is among the kinds tipos_validos gives.
    int tipos[CONFERE_TIPOS];
    const int n = tipos_validos(c.texto.c_str(), tipos, CONFERE_TIPOS);
    EXPECT_EQ(std::count(tipos, tipos + n, c.tipo), c.diagnostico == CONFERE_VALIDO ? 1 : 0);
  }
}

TEST(CalculaDigitosDocumento, GivesTheCheckDigitsOfABase) {
  struct CasoBase {
    int line;
    int tipo;
    const char *base;
    int retorno;
    const char *digitos;
  };
  const CasoBase casos_base[] = {
      {__LINE__, CONFERE_PIS, "123.45678.91", 1, "9"},
      {__LINE__, CONFERE_PIS, "4000000000", 1, "0"},
      {__LINE__, CONFERE_PIS, "123456789", 0, ""},
      {__LINE__, CONFERE_PIS, "12345678919", 0, ""},
      {__LINE__, CONFERE_TITULO, "0043 5687 09", 1, "06"},
      {__LINE__, CONFERE_TITULO, "0000 0012 01", 1, "41"},
      {__LINE__, CONFERE_TITULO, "0043 5687 29", 0, ""},  // no such state
      {__LINE__, CONFERE_TITULO, "0043 5687 0", 0, ""},
      {__LINE__, CONFERE_CNH, "987654321", 1, "09"},
      {__LINE__, CONFERE_CNH, "12345678", 0, ""},
  };
  for (const CasoBase &c : casos_base) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.base << '"');
    Saida<CONFERE_SAIDA_DOCUMENTO> digitos;
    EXPECT_EQ(calcula_digitos_documento(c.tipo, c.base, digitos.dados()), c.retorno);
    confere_saida(digitos, c.digitos);
  }
}

TEST(FormataDocumento, WritesEachKindInItsForm) {
  struct CasoForma {
    int line;
    int tipo;
    const char *texto;
    const char *compacto;  // empty: not the kind's count
    const char *formatado;
  };
  const CasoForma casos_forma[] = {
      {__LINE__, CONFERE_PIS, "12345678919", "12345678919", "123.45678.91-9"},
      {__LINE__, CONFERE_PIS, "1234567891", "", ""},
      {__LINE__, CONFERE_TITULO, "004356870906", "004356870906", "0043 5687 09 06"},
      {__LINE__, CONFERE_CNH, "987.654.321-09", "98765432109", "98765432109"},
  };
  for (const CasoForma &c : casos_forma) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    const int escreve = c.compacto[0] != '\0' ? 1 : 0;
    Saida<CONFERE_SAIDA_DOCUMENTO> compacto;
    EXPECT_EQ(compacta_documento(c.tipo, c.texto, compacto.dados()), escreve);
    confere_saida(compacto, c.compacto);
    Saida<CONFERE_SAIDA_DOCUMENTO> formatado;
    EXPECT_EQ(formata_documento(c.tipo, c.texto, formatado.dados()), escreve);
    confere_saida(formatado, c.formatado);
  }
}

// The same seed gives the same number everywhere.
TEST(GeraDocumento, GivesTheSameNumberForASeedEverywhere) {
  struct CasoGera {
    int line;
    int tipo;
    unsigned long semente;
    const char *numero;
  };
  const CasoGera casos_gera[] = {
      {__LINE__, CONFERE_PIS, 0, "55898073437"},
      {__LINE__, CONFERE_PIS, 1, "56422765541"},
      {__LINE__, CONFERE_PIS, 4294967295UL, "04614760570"},
      {__LINE__, CONFERE_TITULO, 0, "281995991503"},
      {__LINE__, CONFERE_TITULO, 1, "104327452763"},
      {__LINE__, CONFERE_TITULO, 4294967295UL, "232142312097"},
      {__LINE__, CONFERE_CNH, 0, "16082388242"},
      {__LINE__, CONFERE_CNH, 1, "26168768688"},
      {__LINE__, CONFERE_CNH, 4294967295UL, "30649868949"},
  };
  for (const CasoGera &c : casos_gera) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    Saida<CONFERE_SAIDA_DOCUMENTO> numero;
    EXPECT_EQ(gera_documento(c.tipo, c.semente, numero.dados()), 1);
    confere_saida(numero, c.numero);
  }
}

// Where a kind's check digits stand among its characters: after its base,
// but the processo's, which stand after its first seven.
int onde_os_digitos(int tipo) {
  return tipo == CONFERE_PROCESSO ? 7 : ficha_do_documento(tipo)->tamanho_base;
}

// What every row must do, for the rows there are: numbers generated from
// seeds valid and different; written bare and in the kind's form and read
// back the same; their base's check digits those they have; and a number of
// one character repeated refused.
TEST(TodosOsTipos, KeepTheirRowsPromises) {
  for (int t = 1; nome_do_documento(t) != nullptr; ++t) {
    const ficha_documento &f = *ficha_do_documento(t);
    SCOPED_TRACE(f.nome);
    EXPECT_EQ(documento_chamado(f.nome), t);
    std::set<std::string> gerados;
    for (unsigned long semente = 0; semente < 3000; ++semente) {
      char numero[CONFERE_SAIDA_DOCUMENTO];
      ASSERT_EQ(gera_documento(t, semente, numero), 1);
      ASSERT_EQ(std::strlen(numero), static_cast<std::size_t>(f.tamanho)) << numero;
      ASSERT_EQ(diagnostica_documento(t, numero), CONFERE_VALIDO) << semente << ": " << numero;
      gerados.insert(numero);
      char forma[CONFERE_SAIDA_DOCUMENTO];
      char de_volta[CONFERE_SAIDA_DOCUMENTO];
      ASSERT_EQ(formata_documento(t, numero, forma), 1);
      ASSERT_EQ(compacta_documento(t, forma, de_volta), 1);
      EXPECT_STREQ(de_volta, numero);
      EXPECT_EQ(diagnostica_documento(t, forma), CONFERE_VALIDO) << forma;
      const std::string n(numero);
      const int onde = onde_os_digitos(t);
      const int quantos = f.tamanho - f.tamanho_base;
      const std::string base = n.substr(0, static_cast<std::size_t>(onde)) +
                               n.substr(static_cast<std::size_t>(onde + quantos));
      char digitos[CONFERE_SAIDA_DOCUMENTO];
      ASSERT_EQ(calcula_digitos_documento(t, base.c_str(), digitos), 1) << base;
      EXPECT_EQ(digitos,
                n.substr(static_cast<std::size_t>(onde), static_cast<std::size_t>(quantos)));
    }
    EXPECT_EQ(gerados.size(), 3000U) << "two seeds, one number";
    const std::string simbolos = f.alfanumerico != 0 ? "0123456789ABCZ" : "0123456789";
    for (const char c : simbolos) {
      const std::string iguais(static_cast<std::size_t>(f.tamanho), c);
      EXPECT_EQ(diagnostica_documento(t, iguais.c_str()), CONFERE_DIGITOS_IGUAIS) << iguais;
    }
  }
}

}  // namespace
