// The kinds of the library's table beyond the CPF and the CNPJ, through
// documento.h's generic functions: numbers worked by hand from each rule
// (each says how), then what every row must do, driven by the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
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

    // CNS: 7, 8 or 9 first, the fifteen weighted 15 to 1 sum to a multiple
    // of 11; 1 or 2 first, the last four are what the Ministry of Health's
    // routine makes of the PIS, the first eleven.
    // 898000000043208, the Ministry's own example: 120+126+104+0+...+
    // 16+9+6+0+8 = 396 = 36 x 11.
    {__LINE__, CONFERE_CNS, "898 0000 0004 3208", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNS, "898000000043208", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNS, "898 0000 0004 3207", CONFERE_PRIMEIRO_DIGITO},
    // 12345678901 weighted 15 to 5: 440, remainder 0 -> 11 -> 0: 000 0.
    {__LINE__, CONFERE_CNS, "123 4567 8901 0000", CONFERE_VALIDO},
    // 10000000000: 15, remainder 4 -> 7: 000 7.
    {__LINE__, CONFERE_CNS, "100 0000 0000 0007", CONFERE_VALIDO},
    // 10000000006: 15+30 = 45, remainder 1 -> 10: 001, and 47, remainder
    // 3 -> 8.
    {__LINE__, CONFERE_CNS, "100 0000 0006 0018", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNS, "100 0000 0006 0000", CONFERE_PRIMEIRO_DIGITO},
    // 20000000000: 30, remainder 8 -> 3.
    {__LINE__, CONFERE_CNS, "200 0000 0000 0003", CONFERE_VALIDO},
    // A multiple of 11 (440 + 2x2 + 7 = 451) is not enough for a PIS's:
    // the routine gives 0000.
    {__LINE__, CONFERE_CNS, "123 4567 8901 0027", CONFERE_PRIMEIRO_DIGITO},
    // No series starts with 0, 3, 4, 5 or 6.
    {__LINE__, CONFERE_CNS, "398 0000 0004 3208", CONFERE_INICIO_INVALIDO},
    {__LINE__, CONFERE_CNS, "098 0000 0004 3208", CONFERE_INICIO_INVALIDO},
    {__LINE__, CONFERE_CNS, "698 0000 0004 3208", CONFERE_INICIO_INVALIDO},
    {__LINE__, CONFERE_CNS, "898 0000 0004 320", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_CNS, "898 0000 0004 3208 1", CONFERE_MUITOS_DIGITOS},
    {__LINE__, CONFERE_CNS, "777777777777777", CONFERE_DIGITOS_IGUAIS},

    // RENAVAM: the ten weighted 3 2 9 8 7 6 5 4 3 2; 11 - (sum mod 11), 10
    // and 11 giving 0. Worked by hand; the older nine digits are read with
    // two zeros before them, as the transit department said when numbers
    // grew to eleven in 2013.
    // 0063988496: 0+0+54+24+63+48+40+16+27+12 = 284, remainder 9 -> 2.
    {__LINE__, CONFERE_RENAVAM, "00639884962", CONFERE_VALIDO},
    {__LINE__, CONFERE_RENAVAM, "639884962", CONFERE_VALIDO},
    {__LINE__, CONFERE_RENAVAM, "0639884962", CONFERE_VALIDO},
    {__LINE__, CONFERE_RENAVAM, "639884963", CONFERE_PRIMEIRO_DIGITO},
    // 1234567890: 231, remainder 0 -> 11 -> 0.
    {__LINE__, CONFERE_RENAVAM, "12345678900", CONFERE_VALIDO},
    // 6398849600: 318, remainder 10 -> 1.
    {__LINE__, CONFERE_RENAVAM, "63988496001", CONFERE_VALIDO},
    // 0000000040: 12, remainder 1 -> 10 -> 0.
    {__LINE__, CONFERE_RENAVAM, "400", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_RENAVAM, "00000000400", CONFERE_VALIDO},
    {__LINE__, CONFERE_RENAVAM, "000000400", CONFERE_VALIDO},
    {__LINE__, CONFERE_RENAVAM, "00000000401", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_RENAVAM, "63988496", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_RENAVAM, "006398849620", CONFERE_MUITOS_DIGITOS},
    // The repetition of the number as read: nine ones are 00111111111,
    // 44 x 1 = 44, remainder 0 -> 0; nine zeros are eleven.
    {__LINE__, CONFERE_RENAVAM, "111111111", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_RENAVAM, "000000000", CONFERE_DIGITOS_IGUAIS},
    {__LINE__, CONFERE_RENAVAM, "00000000000", CONFERE_DIGITOS_IGUAIS},

    // Processo: ISO 7064 MOD 97-10 over the eighteen others in order,
    // DD = 98 - (NNNNNNN AAAA J TR OOOO 00 mod 97).
    // 0058967 2016 8 19 0000 00 mod 97 = 21 -> 77 (a court's published
    // example).
    {__LINE__, CONFERE_PROCESSO, "0058967-77.2016.8.19.0000", CONFERE_VALIDO},
    {__LINE__, CONFERE_PROCESSO, "00589677720168190000", CONFERE_VALIDO},
    // The Federal court's 0001234-xx.2009.4.05.8302: remainder 49 -> 49.
    {__LINE__, CONFERE_PROCESSO, "0001234-49.2009.4.05.8302", CONFERE_VALIDO},
    // 0000003 2020 5 01 0000 00: remainder 93 -> 05, a leading zero.
    {__LINE__, CONFERE_PROCESSO, "0000003-05.2020.5.01.0000", CONFERE_VALIDO},
    // 0000055 2020 5 01 0000 00: remainder 0 -> 98.
    {__LINE__, CONFERE_PROCESSO, "0000055-98.2020.5.01.0000", CONFERE_VALIDO},
    {__LINE__, CONFERE_PROCESSO, "0058967-87.2016.8.19.0000", CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_PROCESSO, "0058967-78.2016.8.19.0000", CONFERE_SEGUNDO_DIGITO},
    // The unit 0001 for 0000: the remainder 3 more, 74 for 77.
    {__LINE__, CONFERE_PROCESSO, "0058967-77.2016.8.19.0001", CONFERE_SEGUNDO_DIGITO},
    {__LINE__, CONFERE_PROCESSO, "58967-77.2016.8.19.0000", CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_PROCESSO, "0058967-77.2016.8.19.00000", CONFERE_MUITOS_DIGITOS},
    {__LINE__, CONFERE_PROCESSO, "9999999-99.9999.9.99.9999", CONFERE_DIGITOS_IGUAIS},

    // Access key: the forty-three weighted 2 to 9 from the right, and 2
    // again; of the sum modulo 11, 0 or 1 gives 0, r gives 11 - r; each
    // character worth its ASCII code less 48.
    // The NF-e manual's own key: 644, remainder 6 -> 5.
    {__LINE__, CONFERE_CHAVE_ACESSO, "52060433009911002506550120000007800267301615",
     CONFERE_VALIDO},
    {__LINE__, CONFERE_CHAVE_ACESSO, "5206 0433 0099 1100 2506 5501 2000 0007 8002 6730 1615",
     CONFERE_VALIDO},
    // An NFC-e key published as an example: 693, remainder 0 -> 0.
    {__LINE__, CONFERE_CHAVE_ACESSO, "13181017921427000125650010000000309887251170",
     CONFERE_VALIDO},
    // Another published example: 489, remainder 5 -> 6.
    {__LINE__, CONFERE_CHAVE_ACESSO, "43171207364617000135550000000120141000120146",
     CONFERE_VALIDO},
    // An emitter of letters (12.ABC.345/01DE-35) in July 2026: 843,
    // remainder 7 -> 4; lowercase read as uppercase.
    {__LINE__, CONFERE_CHAVE_ACESSO, "35260712ABC34501DE355500100000000111234567 84",
     CONFERE_VALIDO},
    {__LINE__, CONFERE_CHAVE_ACESSO, "35260712abc34501de355500100000000111234567 84",
     CONFERE_VALIDO},
    // The code's last two 13: 815, remainder 1 -> 0.
    {__LINE__, CONFERE_CHAVE_ACESSO, "35260712ABC34501DE3555001000000001112345613 0",
     CONFERE_VALIDO},
    {__LINE__, CONFERE_CHAVE_ACESSO, "35260712ABC34501DE3555001000000001112345613 1",
     CONFERE_PRIMEIRO_DIGITO},
    {__LINE__, CONFERE_CHAVE_ACESSO, "52060433009911002506550120000007800267301614",
     CONFERE_PRIMEIRO_DIGITO},
    // A letter in the check digit's place, then anywhere but the CNPJ's
    // twelve.
    {__LINE__, CONFERE_CHAVE_ACESSO, "5206043300991100250655012000000780026730161A",
     CONFERE_LETRA_NO_VERIFICADOR},
    {__LINE__, CONFERE_CHAVE_ACESSO, "A2060433009911002506550120000007800267301615",
     CONFERE_LETRA_FORA_DO_LUGAR},
    {__LINE__, CONFERE_CHAVE_ACESSO, "35260712ABC34501DEA55500100000000111234567 84",
     CONFERE_LETRA_FORA_DO_LUGAR},
    {__LINE__, CONFERE_CHAVE_ACESSO, "35260712ABC34501DE355500100000000111234567A4",
     CONFERE_LETRA_FORA_DO_LUGAR},
    // A label's letters count.
    {__LINE__, CONFERE_CHAVE_ACESSO, "NFe52060433009911002506550120000007800267301615",
     CONFERE_MUITOS_DIGITOS},
    {__LINE__, CONFERE_CHAVE_ACESSO, "5206043300991100250655012000000780026730161",
     CONFERE_POUCOS_DIGITOS},
    {__LINE__, CONFERE_CHAVE_ACESSO, std::string(44, 'a'), CONFERE_DIGITOS_IGUAIS},

    // After a label: its letters, colon and blanks are not digits, the
    // bytes just after '9' (':' and ';') neither.
    {__LINE__, CONFERE_PIS, "PIS: 123.45678.91-9", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNH, "CNH: 123456789;00", CONFERE_VALIDO},
    {__LINE__, CONFERE_CNS, "CNS: 898 0000 0004 3208", CONFERE_VALIDO},
    {__LINE__, CONFERE_RENAVAM, "RENAVAM: 0639884962", CONFERE_VALIDO},
    {__LINE__, CONFERE_PROCESSO, "Processo: 0058967-77.2016.8.19.0000", CONFERE_VALIDO},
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
      {__LINE__, CONFERE_CNS, "898 0000 0004 320", 1, "8"},
      {__LINE__, CONFERE_CNS, "100 0000 0006 001", 1, "8"},
      {__LINE__, CONFERE_CNS, "100 0000 0006 000", 0, ""},  // the routine gives 001
      {__LINE__, CONFERE_CNS, "700 0000 0000 003", 0, ""},  // 111: it would take 10
      {__LINE__, CONFERE_CNS, "398 0000 0004 320", 0, ""},
      {__LINE__, CONFERE_RENAVAM, "0063988496", 1, "2"},
      {__LINE__, CONFERE_RENAVAM, "63988496", 1, "2"},
      {__LINE__, CONFERE_RENAVAM, "6398849", 0, ""},
      {__LINE__, CONFERE_PROCESSO, "0058967.2016.8.19.0000", 1, "77"},
      {__LINE__, CONFERE_PROCESSO, "0000003.2020.5.01.0000", 1, "05"},
      {__LINE__, CONFERE_PROCESSO, "0058967-77.2016.8.19.0000", 0, ""},
      {__LINE__, CONFERE_CHAVE_ACESSO, "5206043300991100250655012000000780026730161", 1, "5"},
      {__LINE__, CONFERE_CHAVE_ACESSO, "35260712abc34501de3555001000000001112345678", 1, "4"},
      {__LINE__, CONFERE_CHAVE_ACESSO, "3526071zabc34501de3555001000000001112345678", 1, "2"},
      {__LINE__, CONFERE_CHAVE_ACESSO, "X5260712ABC34501DE3555001000000001112345678", 0, ""},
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
      {__LINE__, CONFERE_CNS, "898000000043208", "898000000043208", "898 0000 0004 3208"},
      {__LINE__, CONFERE_RENAVAM, "639884962", "00639884962", "00639884962"},
      {__LINE__, CONFERE_RENAVAM, "63988496", "", ""},
      {__LINE__, CONFERE_PROCESSO, "00589677720168190000", "00589677720168190000",
       "0058967-77.2016.8.19.0000"},
      {__LINE__, CONFERE_CHAVE_ACESSO, "35260712abc34501de3555001000000001112345678 4",
       "35260712ABC34501DE35550010000000011123456784",
       "3526 0712 ABC3 4501 DE35 5500 1000 0000 0111 2345 6784"},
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
      {__LINE__, CONFERE_CNS, 0, "280351010610005"},
      {__LINE__, CONFERE_CNS, 1, "800090826281142"},
      {__LINE__, CONFERE_CNS, 4294967295UL, "152010383900009"},
      {__LINE__, CONFERE_RENAVAM, 0, "40974856419"},
      {__LINE__, CONFERE_RENAVAM, 1, "30530677263"},
      {__LINE__, CONFERE_RENAVAM, 4294967295UL, "30624424059"},
      {__LINE__, CONFERE_PROCESSO, 0, "81231339120188048903"},
      {__LINE__, CONFERE_PROCESSO, 1, "88247400720165139441"},
      {__LINE__, CONFERE_PROCESSO, 4294967295UL, "55210216620165120648"},
      {__LINE__, CONFERE_CHAVE_ACESSO, 0, "22230241326438000141578383451896661189013118"},
      {__LINE__, CONFERE_CHAVE_ACESSO, 1, "16070404674546000189550573470515941758868283"},
      {__LINE__, CONFERE_CHAVE_ACESSO, 4294967295UL,
       "53240880987778000175557781418129941023005761"},
  };
  for (const CasoGera &c : casos_gera) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    Saida<CONFERE_SAIDA_DOCUMENTO> numero;
    EXPECT_EQ(gera_documento(c.tipo, c.semente, numero.dados()), 1);
    confere_saida(numero, c.numero);
  }
}

// A made-up lawsuit names a court there is: the segment J and the court
// TR of the CNJ's Resolution 65/2008 (00 a superior court, 90 a council,
// the federal regions 01 to 06, the labour regions 01 to 24, the states 01
// to 27, the military circumscriptions 01 to 12, the state military courts
// of MG 13, RS 21 and SP 26), so that a system that checks them takes it.
TEST(GeraDocumento, MakesLawsuitsOfCourtsThereAre) {
  struct Tribunais {
    int segmento, de, ate;
  };
  const Tribunais existem[] = {{1, 0, 0},   {2, 0, 0},   {3, 0, 0},  {4, 1, 6},  {4, 90, 90},
                               {5, 0, 24},  {5, 90, 90}, {6, 0, 27}, {7, 0, 12}, {8, 1, 27},
                               {9, 13, 13}, {9, 21, 21}, {9, 26, 26}};
  for (unsigned long semente = 0; semente < 3000; ++semente) {
    char numero[CONFERE_SAIDA_DOCUMENTO];
    ASSERT_EQ(gera_documento(CONFERE_PROCESSO, semente, numero), 1);
    const int segmento = numero[13] - '0';
    const int tribunal = (numero[14] - '0') * 10 + (numero[15] - '0');
    const bool existe =
        std::any_of(std::begin(existem), std::end(existem), [&](const Tribunais &t) {
          return t.segmento == segmento && tribunal >= t.de && tribunal <= t.ate;
        });
    EXPECT_TRUE(existe) << semente << ": " << numero;
  }
}

// Every kind a text is valid as, in the table's order.
TEST(TiposValidos, GivesEveryKindATextIsValidAs) {
  struct CasoTipos {
    int line;
    const char *texto;
    std::vector<int> tipos;
  };
  const CasoTipos casos_tipos[] = {
      {__LINE__, "123.456.789-09", {CONFERE_CPF}},
      {__LINE__, "12.ABC.345/01DE-35", {CONFERE_CNPJ}},
      // 47133146177: a CPF (remainders 4 and 4 -> 7 and 7), a PIS and a
      // RENAVAM (147, remainder 4 -> 7), a CNH (remainders 7 and 7), and
      // Mato Grosso's registration, whose eleven digits take the PIS's
      // weights and rule.
      {__LINE__,
       "47133146177",
       {CONFERE_CPF, CONFERE_PIS, CONFERE_CNH, CONFERE_RENAVAM, CONFERE_IE_MT}},
      {__LINE__, "123.45678.91-9", {CONFERE_PIS, CONFERE_RENAVAM, CONFERE_IE_MT}},
      // Nine digits: the older RENAVAM's, read as 00639884962, whose weights
      // on the digits are 9 down to 2, as the registrations of nine digits
      // of these states weigh theirs (and their prefixes are free).
      {__LINE__,
       "639884962",
       {CONFERE_RENAVAM, CONFERE_IE_AM, CONFERE_IE_CE, CONFERE_IE_ES, CONFERE_IE_PB, CONFERE_IE_PE,
        CONFERE_IE_PI, CONFERE_IE_SC, CONFERE_IE_SE, CONFERE_IE_TO}},
      {__LINE__, "0043 5687 09 06", {CONFERE_TITULO}},
      {__LINE__, "0058967-77.2016.8.19.0000", {CONFERE_PROCESSO}},
      // Not the CPF's 09, but a PIS and a RENAVAM (231, remainder 0 -> 0)
      // and a CNH (remainders 0 and 10 -> 0 and 0).
      {__LINE__, "123.456.789-00", {CONFERE_PIS, CONFERE_CNH, CONFERE_RENAVAM, CONFERE_IE_MT}},
      {__LINE__, "123.456.789-01", {}},
      {__LINE__, "", {}},
      {__LINE__, nullptr, {}},
  };
  for (const CasoTipos &c : casos_tipos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    int tipos[CONFERE_TIPOS + 1] = {};
    const int n = tipos_validos(c.texto, tipos, CONFERE_TIPOS);
    EXPECT_EQ(std::vector<int>(tipos, tipos + std::max(n, 0)), c.tipos);
    // Fewer places than kinds: the count all the same, the first written.
    int um[2] = {-1, -1};
    EXPECT_EQ(tipos_validos(c.texto, um, 1), n);
    EXPECT_EQ(um[0], n > 0 ? c.tipos[0] : -1);
    EXPECT_EQ(um[1], -1);
    EXPECT_EQ(tipos_validos(c.texto, nullptr, 0), n);
  }
}

// A reader that counts a text's characters: the RENAVAM's nine are a
// number, its eight are too few.
TEST(DiagnosticaContados, ReadsAKindFromAsFewCharactersAsItTakes) {
  EXPECT_EQ(diagnostica_contados(CONFERE_RENAVAM, "639884962", 9), CONFERE_VALIDO);
  EXPECT_EQ(diagnostica_contados(CONFERE_RENAVAM, "639884963", 9), CONFERE_PRIMEIRO_DIGITO);
  EXPECT_EQ(diagnostica_contados(CONFERE_RENAVAM, "63988496", 8), CONFERE_POUCOS_DIGITOS);
  EXPECT_EQ(diagnostica_contados(CONFERE_RENAVAM, "00639884962", 12), CONFERE_MUITOS_DIGITOS);
  EXPECT_EQ(diagnostica_contados(CONFERE_PIS, "123456789", 9), CONFERE_POUCOS_DIGITOS);
  EXPECT_EQ(diagnostica_contados(CONFERE_TITULO, "004356870006", 12), CONFERE_ESTADO_INVALIDO);
  char s[CONFERE_SAIDA_DOCUMENTO];
  EXPECT_EQ(repoe_zeros(CONFERE_RENAVAM, "639884962", s), CONFERE_ZEROS_REPOSTOS);
  EXPECT_STREQ(s, "00639884962");
  EXPECT_EQ(diagnostica_repondo_zeros(CONFERE_PROCESSO, "589677720168190000,0"), CONFERE_VALIDO);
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
      // Its count of characters (Sao Paulo's rural producer's P is a mark,
      // not a digit).
      const auto n_caracteres =
          static_cast<int>(std::count_if(numero, numero + std::strlen(numero), [&](char c) {
            return f.alfanumerico != 0 || (c >= '0' && c <= '9');
          }));
      ASSERT_GE(n_caracteres, minimo_do_documento(&f)) << numero;
      ASSERT_LE(n_caracteres, f.tamanho) << numero;
      ASSERT_EQ(diagnostica_documento(t, numero), CONFERE_VALIDO) << semente << ": " << numero;
      gerados.insert(numero);
      char forma[CONFERE_SAIDA_DOCUMENTO];
      char de_volta[CONFERE_SAIDA_DOCUMENTO];
      ASSERT_EQ(formata_documento(t, numero, forma), 1);
      ASSERT_EQ(compacta_documento(t, forma, de_volta), 1);
      EXPECT_STREQ(de_volta, numero);
      EXPECT_EQ(diagnostica_documento(t, forma), CONFERE_VALIDO) << forma;
      // A kind of several formats (a state registration) has its check
      // digits where its format puts them: ie_test holds those.
      if (f.compacta != nullptr) continue;
      const std::string n(numero);
      const int onde = onde_os_digitos(t);
      const int quantos = f.tamanho - f.tamanho_base;
      const std::string base =
          n.substr(0, static_cast<std::size_t>(onde)) +
          n.substr(static_cast<std::size_t>(onde) + static_cast<std::size_t>(quantos));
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
