// The generic functions over the table of kinds: names, each function held
// to the kind's own on every text tried, unknown kinds, one buffer size, and
// the rule for numbers that lost their leading zeros.
#include "confere_digitos/documento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "saida.h"

namespace {

// Every kind the library knows, as nome_do_documento lists them.
std::vector<int> tipos() {
  std::vector<int> t;
  for (int k = 1; nome_do_documento(k) != nullptr; ++k) t.push_back(k);
  return t;
}

TEST(DocumentoChamado, TakesWholeNamesInAnyCase) {
  struct Caso {
    int line;
    const char *nome;
    int tipo;
  };
  const Caso casos[] = {
      {__LINE__, "cpf", CONFERE_CPF},
      {__LINE__, "cnpj", CONFERE_CNPJ},
      {__LINE__, "CPF", CONFERE_CPF},
      {__LINE__, "Cnpj", CONFERE_CNPJ},
      {__LINE__, "c", 0},
      {__LINE__, "cn", 0},
      {__LINE__, "cnpjs", 0},
      {__LINE__, "cpf ", 0},
      {__LINE__, "", 0},
      {__LINE__, "ambos", 0},
      {__LINE__, nullptr, 0},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(documento_chamado(c.nome), c.tipo);
  }
}

TEST(NomeDoDocumento, NamesEachKindFromOneWithoutGaps) {
  EXPECT_STREQ(nome_do_documento(CONFERE_CPF), "cpf");
  EXPECT_STREQ(nome_do_documento(CONFERE_CNPJ), "cnpj");
  EXPECT_EQ(nome_do_documento(0), nullptr);
  EXPECT_EQ(nome_do_documento(-1), nullptr);
  const std::vector<int> todos = tipos();
  ASSERT_GE(todos.size(), 2U);
  for (const int t : todos) EXPECT_EQ(documento_chamado(nome_do_documento(t)), t) << t;
}

// Texts of both kinds and of neither, valid and not, that each generic
// function must answer as the kind's own does.
const char *const textos[] = {
    "123.456.789-09",     "123.456.789-00",
    "12345678909",        "111.111.111-11",
    "00000000000",        "1234567890",
    "123456789012",       "",
    "11.222.333/0001-81", "12.ABC.345/01DE-35",
    "12.abc.345/01de-35", "12.ABC.345/01DE-3X",
    "CIC 411.150.634-80", "CNPJ: 11.222.333/0001-81",
    "12.345.678",         "123.456.789",
    "12.ABC.345/01DE",    "abc.def.ghi-jk",
};

TEST(ConfereDocumento, AnswersAsEachKindsOwnFunction) {
  for (const char *t : textos) {
    SCOPED_TRACE(t);
    EXPECT_EQ(confere_documento(CONFERE_CPF, t), confere_digitos(t));
    EXPECT_EQ(confere_documento(CONFERE_CNPJ, t), confere_cnpj(t));
    EXPECT_EQ(diagnostica_documento(CONFERE_CPF, t), diagnostica_cpf(t));
    EXPECT_EQ(diagnostica_documento(CONFERE_CNPJ, t), diagnostica_cnpj(t));
    Saida<CONFERE_SAIDA_DOCUMENTO> generica;
    Saida<15> propria;
    EXPECT_EQ(compacta_documento(CONFERE_CPF, t, generica.dados()),
              compacta_cpf(t, propria.dados()));
    confere_saida(generica, propria.texto());
    Saida<CONFERE_SAIDA_DOCUMENTO> g2;
    Saida<19> p2;
    EXPECT_EQ(formata_documento(CONFERE_CNPJ, t, g2.dados()), formata_cnpj(t, p2.dados()));
    confere_saida(g2, p2.texto());
    Saida<CONFERE_SAIDA_DOCUMENTO> g3;
    Saida<15> p3;
    EXPECT_EQ(formata_documento(CONFERE_CPF, t, g3.dados()), formata_cpf(t, p3.dados()));
    confere_saida(g3, p3.texto());
    Saida<CONFERE_SAIDA_DOCUMENTO> g4;
    Saida<15> p4;
    EXPECT_EQ(compacta_documento(CONFERE_CNPJ, t, g4.dados()), compacta_cnpj(t, p4.dados()));
    confere_saida(g4, p4.texto());
    Saida<CONFERE_SAIDA_DOCUMENTO> g5;
    Saida<3> p5;
    EXPECT_EQ(calcula_digitos_documento(CONFERE_CPF, t, g5.dados()),
              calcula_digitos(t, p5.dados()));
    confere_saida(g5, p5.texto());
    Saida<CONFERE_SAIDA_DOCUMENTO> g6;
    Saida<3> p6;
    EXPECT_EQ(calcula_digitos_documento(CONFERE_CNPJ, t, g6.dados()),
              calcula_digitos_cnpj(t, p6.dados()));
    confere_saida(g6, p6.texto());
  }
}

TEST(GeraDocumento, GivesTheKindsOwnNumbers) {
  for (const unsigned long semente : {0UL, 1UL, 12345UL, 4294967295UL}) {
    SCOPED_TRACE(semente);
    Saida<CONFERE_SAIDA_DOCUMENTO> g;
    Saida<12> cpf;
    ASSERT_EQ(gera_documento(CONFERE_CPF, semente, g.dados()), 1);
    gera_cpf(semente, 0, cpf.dados());
    confere_saida(g, cpf.texto());
    Saida<CONFERE_SAIDA_DOCUMENTO> g2;
    Saida<15> cnpj;
    ASSERT_EQ(gera_documento(CONFERE_CNPJ, semente, g2.dados()), 1);
    gera_cnpj(semente, 0, cnpj.dados());
    confere_saida(g2, cnpj.texto());
  }
  Saida<CONFERE_SAIDA_DOCUMENTO> s;
  gera_documento(CONFERE_CPF, 0, s.dados());
  confere_saida(s, "93765365335");
}

// Every kind's generated numbers are valid, and come back the same through
// its bare and written forms and its check digits.
TEST(TodosOsTipos, GenerateNumbersTheirOwnFunctionsAgreeOn) {
  for (const int t : tipos()) {
    SCOPED_TRACE(nome_do_documento(t));
    for (unsigned long semente = 0; semente < 1000; ++semente) {
      char numero[CONFERE_SAIDA_DOCUMENTO];
      char forma[CONFERE_SAIDA_DOCUMENTO];
      char compacto[CONFERE_SAIDA_DOCUMENTO];
      ASSERT_EQ(gera_documento(t, semente, numero), 1);
      ASSERT_EQ(confere_documento(t, numero), 1) << numero;
      ASSERT_EQ(diagnostica_documento(t, numero), CONFERE_VALIDO) << numero;
      ASSERT_EQ(formata_documento(t, numero, forma), 1);
      ASSERT_EQ(confere_documento(t, forma), 1) << forma;
      ASSERT_EQ(compacta_documento(t, forma, compacto), 1);
      ASSERT_STREQ(compacto, numero);
    }
  }
}

TEST(TipoDesconhecido, IsAnInvalidNumberAndWritesAnEmptyText) {
  for (const int t : {0, -1, 1000, static_cast<int>(tipos().size()) + 1}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(confere_documento(t, "123.456.789-09"), 0);
    EXPECT_EQ(diagnostica_documento(t, "123.456.789-09"), -1);
    EXPECT_EQ(diagnostica_repondo_zeros(t, "191"), -1);
    using Escreve = int (*)(int, const char *, char *);
    for (const Escreve f : {Escreve{compacta_documento}, Escreve{formata_documento},
                            Escreve{calcula_digitos_documento}, Escreve{repoe_zeros}}) {
      Saida<CONFERE_SAIDA_DOCUMENTO> s;
      EXPECT_EQ(f(t, "123.456.789-09", s.dados()), 0);
      confere_saida(s, "");
    }
    Saida<CONFERE_SAIDA_DOCUMENTO> s;
    EXPECT_EQ(gera_documento(t, 0, s.dados()), 0);
    confere_saida(s, "");
    Saida<CONFERE_SAIDA_DOCUMENTO> r;
    EXPECT_EQ(repoe_zeros_real(t, 191.0, r.dados()), CONFERE_ZEROS_NAO);
    confere_saida(r, "");
  }
}

// ---- Numbers that lost their leading zeros, as spreadsheets and databases
// leave them.

struct CasoZeros {
  int line;
  int tipo;
  const char *texto;
  int achado;
  const char *saida;
};
const CasoZeros casos_zeros[] = {
    // Whole numbers: padded to the kind's width.
    {__LINE__, CONFERE_CPF, "191", CONFERE_ZEROS_REPOSTOS, "00000000191"},
    {__LINE__, CONFERE_CPF, "12345678909", CONFERE_ZEROS_REPOSTOS, "12345678909"},
    {__LINE__, CONFERE_CNPJ, "11222333000181", CONFERE_ZEROS_REPOSTOS, "11222333000181"},
    {__LINE__, CONFERE_CNPJ, "191", CONFERE_ZEROS_REPOSTOS, "00000000000191"},
    {__LINE__, CONFERE_CPF, " \t191 ", CONFERE_ZEROS_REPOSTOS, "00000000191"},
    // A decimal part of zeros, after a point or a comma.
    {__LINE__, CONFERE_CPF, "1234567890.0", CONFERE_ZEROS_REPOSTOS, "01234567890"},
    {__LINE__, CONFERE_CPF, "1234567890,0", CONFERE_ZEROS_REPOSTOS, "01234567890"},
    {__LINE__, CONFERE_CPF, "191,000", CONFERE_ZEROS_REPOSTOS, "00000000191"},
    // A fraction is no number of any kind.
    {__LINE__, CONFERE_CPF, "1234567890.5", CONFERE_ZEROS_FRACAO, ""},
    {__LINE__, CONFERE_CPF, "1,05", CONFERE_ZEROS_FRACAO, ""},
    // Scientific notation: the export lost digits.
    {__LINE__, CONFERE_CNPJ, "1,12223E+13", CONFERE_ZEROS_CIENTIFICO, ""},
    {__LINE__, CONFERE_CNPJ, "1.12223E13", CONFERE_ZEROS_CIENTIFICO, ""},
    {__LINE__, CONFERE_CPF, "1e10", CONFERE_ZEROS_CIENTIFICO, ""},
    {__LINE__, CONFERE_CPF, "1,91E-2", CONFERE_ZEROS_CIENTIFICO, ""},
    // Anything else is read as it stands.
    {__LINE__, CONFERE_CPF, "1234567890.", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "1234567890,", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, ".0", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "123.456.789-09", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "123456789012", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "1e", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "1e+", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "-191", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, "", CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CPF, nullptr, CONFERE_ZEROS_NAO, ""},
    {__LINE__, CONFERE_CNPJ, "12ABC34501DE35", CONFERE_ZEROS_NAO, ""},
};

TEST(RepoeZeros, ReadsNumbersAsSpreadsheetsWriteThem) {
  for (const CasoZeros &c : casos_zeros) {
    SCOPED_TRACE(c.line);
    Saida<CONFERE_SAIDA_DOCUMENTO> s;
    EXPECT_EQ(repoe_zeros(c.tipo, c.texto, s.dados()), c.achado);
    confere_saida(s, c.saida);
  }
}

TEST(RepoeZeros, MayWriteOverItsText) {
  char linha[CONFERE_SAIDA_DOCUMENTO] = "191,0";
  EXPECT_EQ(repoe_zeros(CONFERE_CPF, linha, linha), CONFERE_ZEROS_REPOSTOS);
  EXPECT_STREQ(linha, "00000000191");
}

TEST(RepoeZerosReal, ReadsWholeValuesExactlyAndNothingElse) {
  struct Caso {
    int line;
    int tipo;
    double valor;
    int achado;
    const char *saida;
  };
  const double infinito = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {__LINE__, CONFERE_CPF, 12345678909.0, CONFERE_ZEROS_REPOSTOS, "12345678909"},
      {__LINE__, CONFERE_CPF, 191.0, CONFERE_ZEROS_REPOSTOS, "00000000191"},
      {__LINE__, CONFERE_CNPJ, 191.0, CONFERE_ZEROS_REPOSTOS, "00000000000191"},
      {__LINE__, CONFERE_CPF, 0.0, CONFERE_ZEROS_REPOSTOS, "00000000000"},
      // 2^53 is the last whole value of which every smaller one is exact.
      {__LINE__, CONFERE_CPF, 9007199254740992.0, CONFERE_ZEROS_REPOSTOS, "9007199254740992"},
      {__LINE__, CONFERE_CPF, 9007199254740994.0, CONFERE_ZEROS_CIENTIFICO, ""},
      {__LINE__, CONFERE_CNPJ, 1e300, CONFERE_ZEROS_CIENTIFICO, ""},
      {__LINE__, CONFERE_CPF, 1.5, CONFERE_ZEROS_FRACAO, ""},
      {__LINE__, CONFERE_CPF, 12345678909.25, CONFERE_ZEROS_FRACAO, ""},
      {__LINE__, CONFERE_CPF, -5.0, CONFERE_ZEROS_NAO, ""},
      {__LINE__, CONFERE_CPF, infinito, CONFERE_ZEROS_NAO, ""},
      {__LINE__, CONFERE_CPF, -infinito, CONFERE_ZEROS_NAO, ""},
      {__LINE__, CONFERE_CPF, std::nan(""), CONFERE_ZEROS_NAO, ""},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.line);
    Saida<CONFERE_SAIDA_DOCUMENTO> s;
    EXPECT_EQ(repoe_zeros_real(c.tipo, c.valor, s.dados()), c.achado);
    confere_saida(s, c.saida);
  }
}

TEST(DiagnosticaRepondoZeros, JudgesTheNumberWithItsZerosBack) {
  struct Caso {
    int line;
    int tipo;
    const char *texto;
    int diagnostico;
  };
  const Caso casos[] = {
      // 01234567890, a valid CPF that lost its first zero.
      {__LINE__, CONFERE_CPF, "1234567890,0", CONFERE_VALIDO},
      {__LINE__, CONFERE_CPF, "1234567890", CONFERE_VALIDO},
      {__LINE__, CONFERE_CPF, "191", CONFERE_VALIDO},
      {__LINE__, CONFERE_CPF, "192", CONFERE_SEGUNDO_DIGITO},
      {__LINE__, CONFERE_CPF, "1,91E+2", CONFERE_NOTACAO_CIENTIFICA},
      {__LINE__, CONFERE_CNPJ, "1,12223E+13", CONFERE_NOTACAO_CIENTIFICA},
      {__LINE__, CONFERE_CNPJ, "11222333000181.0", CONFERE_VALIDO},
      // Read as it stands: a point with no zero after it, a fraction,
      // which may be a number typed with a point in it.
      {__LINE__, CONFERE_CPF, "1234567890.", CONFERE_POUCOS_DIGITOS},
      {__LINE__, CONFERE_CPF, "1234567890.5", CONFERE_SEGUNDO_DIGITO},
      {__LINE__, CONFERE_CPF, "123456789.09", CONFERE_VALIDO},
      {__LINE__, CONFERE_CPF, "123.456.789-09", CONFERE_VALIDO},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(diagnostica_repondo_zeros(c.tipo, c.texto), c.diagnostico);
  }
}

}  // namespace
