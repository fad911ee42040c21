// The SQLite extension through SQLite's C API: the module as built, loaded
// into a database in memory by its path alone, its entry point found from
// the file's name.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The kinds, as an unknown one's error lists them.
#define TIPOS                                                                                   \
  "cpf, cnpj, pis, titulo, cnh, cns, renavam, processo, chave_acesso, ie_ac, ie_al, ie_am, "    \
  "ie_ap, ie_ba, ie_ce, ie_df, ie_es, ie_go, ie_ma, ie_mg, ie_ms, ie_mt, ie_pa, ie_pb, ie_pe, " \
  "ie_pi, ie_pr, ie_rj, ie_rn, ie_ro, ie_rr, ie_rs, ie_sc, ie_se, ie_sp, ie_to"

// What a query's single value is: a text, NULL (no value) or an error's
// message.
struct Resposta {
  std::optional<std::string> texto;
  std::string erro;
};

class Extensao : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr), SQLITE_OK);
    char *erro = nullptr;
    const int r = sqlite3_load_extension(db_, CONFERE_MODULO, nullptr, &erro);
    const std::string mensagem = erro != nullptr ? erro : "";
    sqlite3_free(erro);
    ASSERT_EQ(r, SQLITE_OK) << mensagem;
  }
  void TearDown() override { sqlite3_close(db_); }

  // The first column of the first row of `sql`, with `texto` bound to ?1
  // when there is one.
  Resposta consulta(const std::string &sql, const std::string *texto = nullptr) {
    sqlite3_stmt *st = nullptr;
    Resposta resposta;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      resposta.erro = sqlite3_errmsg(db_);
      return resposta;
    }
    if (texto != nullptr)
      sqlite3_bind_text(st, 1, texto->data(), static_cast<int>(texto->size()), SQLITE_STATIC);
    const int r = sqlite3_step(st);
    if (r == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
      resposta.texto = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
    else if (r != SQLITE_ROW && r != SQLITE_DONE)
      resposta.erro = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return resposta;
  }

  // Runs statements that return nothing; SQLite's message when one fails.
  std::string executa(const char *sql) {
    char *erro = nullptr;
    sqlite3_exec(db_, sql, nullptr, nullptr, &erro);
    std::string mensagem = erro != nullptr ? erro : "";
    sqlite3_free(erro);
    return mensagem;
  }

  sqlite3 *db_ = nullptr;
};

// A row of casos.csv, the table the shell test runs too: a text and what
// each function answers for it, empty for NULL.
std::vector<std::vector<std::string>> le_casos() {
  std::ifstream arquivo(CONFERE_CASOS);
  std::vector<std::vector<std::string>> linhas;
  std::string linha;
  std::getline(arquivo, linha);  // the names of the columns
  while (std::getline(arquivo, linha)) {
    std::vector<std::string> campos;
    std::istringstream em(linha);
    std::string campo;
    while (std::getline(em, campo, ',')) campos.push_back(campo);
    if (!linha.empty() && linha.back() == ',') campos.emplace_back();
    linhas.push_back(campos);
  }
  return linhas;
}

TEST_F(Extensao, AnswersTheSharedTable) {
  const char *const funcoes[] = {"confere_digitos", "diagnostica_cpf", "compacta_cpf",
                                 "formata_cpf",     "mascara_cpf",     "calcula_digitos",
                                 "regiao_cpf"};
  const auto casos = le_casos();
  ASSERT_GT(casos.size(), 10U) << CONFERE_CASOS;
  for (const auto &caso : casos) {
    ASSERT_EQ(caso.size(), 8U) << "a row of " << CONFERE_CASOS << ": " << caso[0];
    const std::string &texto = caso[0];
    for (std::size_t k = 0; k < 7; ++k) {
      SCOPED_TRACE(testing::Message() << funcoes[k] << "('" << texto << "')");
      const Resposta r = consulta(std::string("SELECT ") + funcoes[k] + "(?1)", &texto);
      EXPECT_EQ(r.erro, "");
      EXPECT_EQ(r.texto.value_or(""), caso[k + 1]);
      EXPECT_EQ(r.texto.has_value(), !caso[k + 1].empty());
    }
  }
}

TEST_F(Extensao, TakesNullIntegersAndNothingElse) {
  struct Caso {
    int line;
    const char *sql;
    const char *texto;  // null: NULL
    const char *erro;
  };
  const Caso casos[] = {
      // NULL gives NULL.
      {__LINE__, "SELECT confere_digitos(NULL)", nullptr, ""},
      {__LINE__, "SELECT diagnostica_cpf(NULL)", nullptr, ""},
      {__LINE__, "SELECT regiao_cpf(NULL)", nullptr, ""},
      {__LINE__, "SELECT gera_cpf(NULL, 3)", nullptr, ""},
      // An INTEGER's digits padded with zeros to eleven, or nine for a base.
      {__LINE__, "SELECT confere_digitos(191)", "1", ""},
      {__LINE__, "SELECT compacta_cpf(1910)", "00000001910", ""},
      {__LINE__, "SELECT formata_cpf(12345678909)", "123.456.789-09", ""},
      {__LINE__, "SELECT diagnostica_cpf(0)", "digitos_iguais", ""},
      {__LINE__, "SELECT diagnostica_cpf(123456789091)", "muitos_digitos", ""},
      {__LINE__, "SELECT diagnostica_cpf(9223372036854775807)", "muitos_digitos", ""},
      {__LINE__, "SELECT calcula_digitos(1)", "91", ""},
      {__LINE__, "SELECT mascara_cpf(191)", "***.000.001-**", ""},
      // Numbers from seeds, whatever their size; none for a region
      // outside 0 to 10.
      {__LINE__, "SELECT gera_cpf(0)", "93765365335", ""},
      {__LINE__, "SELECT gera_cpf(999999990)", "93765365335", ""},
      {__LINE__, "SELECT gera_cpf(999999990 * 4000000000)", "93765365335", ""},
      {__LINE__, "SELECT gera_cpf(1, 8)", "87638965833", ""},
      {__LINE__, "SELECT gera_cpf(0, 11)", nullptr, ""},
      {__LINE__, "SELECT gera_cpf(0, -1)", nullptr, ""},
      // What is no number is refused, with the function's name.
      {__LINE__, "SELECT regiao_cpf(x'3132')", nullptr,
       "regiao_cpf(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, nao "
       "um BLOB"},
      {__LINE__, "SELECT compacta_cpf(-12345678909)", nullptr,
       "compacta_cpf(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, nao "
       "um INTEGER negativo"},
      {__LINE__, "SELECT gera_cpf(1.0)", nullptr,
       "gera_cpf(): a semente deve ser um INTEGER nao negativo"},
      {__LINE__, "SELECT gera_cpf(-1)", nullptr,
       "gera_cpf(): a semente deve ser um INTEGER nao negativo"},
      {__LINE__, "SELECT gera_cpf('1')", nullptr,
       "gera_cpf(): a semente deve ser um INTEGER nao negativo"},
      {__LINE__, "SELECT gera_cpf(1, '8')", nullptr,
       "gera_cpf(): a regiao e um INTEGER, de 0 a 10"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.sql);
    const Resposta r = consulta(c.sql);
    EXPECT_EQ(r.erro, c.erro);
    if (c.texto == nullptr)
      EXPECT_FALSE(r.texto.has_value()) << *r.texto;
    else
      EXPECT_EQ(r.texto.value_or("(NULL)"), c.texto);
  }
}

// A number that lost its leading zeros, as every function reads it: an
// INTEGER or a whole REAL padded to the kind's width (its base's for
// calcula_digitos*, the narrowest kind's that holds it for tipo_documento),
// a REAL past 2^53 the reason notacao_cientifica, and no guess at the rest.
TEST_F(Extensao, ReadsNumbersThatLostTheirZeros) {
  struct Caso {
    int line;
    const char *sql;
    const char *texto;  // null: NULL, or the error's
    const char *erro;
  };
  const char *const fracao =
      "confere_digitos(): o numero e um REAL com fracao, e nenhum documento tem fracao: 1.5";
  const Caso casos[] = {
      {__LINE__, "SELECT confere_digitos(12345678909)", "1", ""},
      {__LINE__, "SELECT confere_digitos('12345678909')", "1", ""},
      {__LINE__, "SELECT confere_digitos(12345678909.0)", "1", ""},
      {__LINE__, "SELECT confere_digitos(191)", "1", ""},
      {__LINE__, "SELECT confere_digitos(191.0)", "1", ""},
      {__LINE__, "SELECT confere_digitos(1.5)", nullptr, fracao},
      {__LINE__, "SELECT confere_digitos(1.12223e13)", "0", ""},
      {__LINE__, "SELECT confere_digitos(1e300)", "0", ""},
      {__LINE__, "SELECT confere_digitos(-5)", nullptr,
       "confere_digitos(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, "
       "nao um INTEGER negativo"},
      {__LINE__, "SELECT confere_digitos(-5.0)", nullptr,
       "confere_digitos(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, "
       "nao um REAL negativo"},
      {__LINE__, "SELECT confere_digitos(1e999)", nullptr,
       "confere_digitos(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, "
       "nao um REAL infinito"},
      // Each function with the same padding, whatever the number's class.
      {__LINE__, "SELECT diagnostica_cpf(12345678909.0)", "valido", ""},
      {__LINE__, "SELECT diagnostica_cpf(1.12223e13)", "muitos_digitos", ""},
      {__LINE__, "SELECT diagnostica_cpf(1e300)", "notacao_cientifica", ""},
      {__LINE__, "SELECT diagnostica_cpf(9007199254740992.0)", "muitos_digitos", ""},
      {__LINE__, "SELECT diagnostica_cpf(9007199254740994.0)", "notacao_cientifica", ""},
      {__LINE__, "SELECT formata_cpf(1234567890.0)", "012.345.678-90", ""},
      {__LINE__, "SELECT calcula_digitos(1.0)", "91", ""},
      {__LINE__, "SELECT compacta_cpf(1e300)", nullptr, ""},
      {__LINE__, "SELECT regiao_cpf(1e300)", nullptr, ""},
      {__LINE__, "SELECT confere_cnpj(191)", "1", ""},
      {__LINE__, "SELECT diagnostica_cnpj(191)", "valido", ""},
      {__LINE__, "SELECT diagnostica_cnpj(191.0)", "valido", ""},
      {__LINE__, "SELECT diagnostica_cnpj(1.12223e13)", "primeiro_digito", ""},
      {__LINE__, "SELECT diagnostica_cnpj(1e300)", "notacao_cientifica", ""},
      {__LINE__, "SELECT calcula_digitos_cnpj(17507670001.0)", "09", ""},
      {__LINE__, "SELECT tipo_documento(12345678909)", "cpf", ""},
      {__LINE__, "SELECT tipo_documento(12345678909.0)", "cpf", ""},
      {__LINE__, "SELECT tipo_documento(1750767000109.0)", "cnpj", ""},
      {__LINE__, "SELECT tipo_documento(1e300)", nullptr, ""},
      {__LINE__, "SELECT confere_documento('cnpj', 191)", "1", ""},
      {__LINE__, "SELECT confere_documento('cpf', 12345678909.0)", "1", ""},
      {__LINE__, "SELECT confere_documento('cpf', 1e300)", "0", ""},
      {__LINE__, "SELECT diagnostica_documento('cpf', 1e300)", "notacao_cientifica", ""},
      {__LINE__, "SELECT diagnostica_documento('cnpj', 191)", "valido", ""},
      {__LINE__, "SELECT calcula_digitos_documento('cpf', 1)", "91", ""},
      {__LINE__, "SELECT calcula_digitos_documento('cnpj', 17507670001)", "09", ""},
      {__LINE__, "SELECT formata_documento('cnpj', 1750767000109.0)", "01.750.767/0001-09", ""},
      {__LINE__, "SELECT compacta_documento('cpf', 191)", "00000000191", ""},
      {__LINE__, "SELECT diagnostica_documento('cpf', 1.5)", nullptr,
       "diagnostica_documento(): o numero e um REAL com fracao, e nenhum documento tem fracao: "
       "1.5"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.sql);
    const Resposta r = consulta(c.sql);
    EXPECT_EQ(r.erro, c.erro);
    if (c.texto == nullptr)
      EXPECT_FALSE(r.texto.has_value()) << *r.texto;
    else
      EXPECT_EQ(r.texto.value_or("(NULL)"), c.texto);
  }
}

// documento.h's functions, the kind by its name in any case: the same
// answers as the kind's own, NULL for NULL, and a name of no kind refused
// with the kinds' names.
TEST_F(Extensao, TakesKindsByName) {
  struct Caso {
    int line;
    const char *sql;
    const char *texto;  // null: NULL
    const char *erro;
  };
  const Caso casos[] = {
      {__LINE__, "SELECT confere_documento('cpf', '123.456.789-09')", "1", ""},
      {__LINE__, "SELECT confere_documento('CNPJ', '12.ABC.345/01DE-35')", "1", ""},
      {__LINE__, "SELECT confere_documento('cpf', '12.ABC.345/01DE-35')", "0", ""},
      {__LINE__, "SELECT diagnostica_documento('Cpf', '123.456.789-00')", "segundo_digito", ""},
      {__LINE__, "SELECT diagnostica_documento('cnpj', '12.ABC.345/01DE-3X')",
       "letra_no_verificador", ""},
      {__LINE__, "SELECT compacta_documento('cnpj', '12.abc.345/01de-35')", "12ABC34501DE35", ""},
      {__LINE__, "SELECT compacta_documento('cpf', '1234')", nullptr, ""},
      {__LINE__, "SELECT formata_documento('cpf', '12345678909')", "123.456.789-09", ""},
      {__LINE__, "SELECT formata_documento('cnpj', '12345678909')", nullptr, ""},
      {__LINE__, "SELECT calcula_digitos_documento('cnpj', '12.ABC.345/01DE')", "35", ""},
      {__LINE__, "SELECT calcula_digitos_documento('cpf', '123.456.789')", "09", ""},
      {__LINE__, "SELECT gera_documento('cpf', 0)", "93765365335", ""},
      {__LINE__, "SELECT gera_documento('cnpj', 0)", "48806446000134", ""},
      {__LINE__, "SELECT gera_documento('cpf', 4294967296)", "93765365335", ""},
      {__LINE__, "SELECT gera_documento('cpf', 8) = gera_cpf(8)", "1", ""},
      {__LINE__, "SELECT confere_documento(NULL, '123.456.789-09')", nullptr, ""},
      {__LINE__, "SELECT diagnostica_documento('cpf', NULL)", nullptr, ""},
      {__LINE__, "SELECT gera_documento('cpf', NULL)", nullptr, ""},
      {__LINE__, "SELECT confere_documento('rg', '1')", nullptr,
       "confere_documento(): tipo de documento desconhecido: 'rg'; os tipos sao " TIPOS},
      {__LINE__, "SELECT formata_documento('cp', '12345678909')", nullptr,
       "formata_documento(): tipo de documento desconhecido: 'cp'; os tipos sao " TIPOS},
      {__LINE__, "SELECT gera_documento('cpf ', 1)", nullptr,
       "gera_documento(): tipo de documento desconhecido: 'cpf '; os tipos sao " TIPOS},
      {__LINE__, "SELECT gera_documento('cpf', -1)", nullptr,
       "gera_documento(): a semente deve ser um INTEGER nao negativo"},
      {__LINE__, "SELECT gera_documento('cnpj', 1.0)", nullptr,
       "gera_documento(): a semente deve ser um INTEGER nao negativo"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.sql);
    const Resposta r = consulta(c.sql);
    EXPECT_EQ(r.erro, c.erro);
    if (c.texto == nullptr)
      EXPECT_FALSE(r.texto.has_value()) << *r.texto;
    else
      EXPECT_EQ(r.texto.value_or("(NULL)"), c.texto);
  }
}

// confere_ie(uf, x) and diagnostica_ie(uf, x): the state by its
// abbreviation in either case, an INTEGER padded to the state's width, a
// state the library does not know answered for as the library answers.
TEST_F(Extensao, TakesStateRegistrationsByState) {
  struct Caso {
    int line;
    const char *sql;
    const char *texto;  // null: NULL
    const char *erro;
  };
  const Caso casos[] = {
      {__LINE__, "SELECT confere_ie('SP', '110.042.490.114')", "1", ""},
      {__LINE__, "SELECT confere_ie('sp', 'P-01100424.3/002')", "1", ""},
      {__LINE__, "SELECT confere_ie('MG', '062.307.904/0081')", "1", ""},
      {__LINE__, "SELECT confere_ie('SP', '062.307.904/0081')", "0", ""},
      {__LINE__, "SELECT confere_ie('Ba', '123456-63')", "1", ""},
      {__LINE__, "SELECT diagnostica_ie('BA', '123456-63')", "valido", ""},
      {__LINE__, "SELECT diagnostica_ie('rr', '25006628-1')", "inicio_invalido", ""},
      {__LINE__, "SELECT diagnostica_ie('PR', '123.45678-51')", "segundo_digito", ""},
      {__LINE__, "SELECT diagnostica_ie('SP', '110.042.490')", "poucos_digitos", ""},
      // A state of no abbreviation: not valid, and why.
      {__LINE__, "SELECT confere_ie('XX', '062.307.904/0081')", "0", ""},
      {__LINE__, "SELECT diagnostica_ie('BR', '123456-63')", "uf_desconhecida", ""},
      {__LINE__, "SELECT diagnostica_ie('ie_ba', '123456-63')", "uf_desconhecida", ""},
      {__LINE__, "SELECT diagnostica_ie('', '123456-63')", "uf_desconhecida", ""},
      {__LINE__, "SELECT diagnostica_ie('BR', 1e300)", "uf_desconhecida", ""},
      // An INTEGER that lost its zeros, padded to the state's width.
      {__LINE__, "SELECT confere_ie('mg', 623079040081)", "1", ""},
      {__LINE__, "SELECT diagnostica_ie('MG', 623079040081.0)", "valido", ""},
      {__LINE__, "SELECT confere_ie('AC', 100482300112)", "1", ""},
      {__LINE__, "SELECT confere_ie('SP', 110042490114)", "1", ""},
      {__LINE__, "SELECT diagnostica_ie('SP', 1e300)", "notacao_cientifica", ""},
      // NULL in either gives NULL; no number is refused, whatever the state.
      {__LINE__, "SELECT confere_ie(NULL, '123456-63')", nullptr, ""},
      {__LINE__, "SELECT diagnostica_ie('BA', NULL)", nullptr, ""},
      {__LINE__, "SELECT diagnostica_ie('XX', NULL)", nullptr, ""},
      {__LINE__, "SELECT confere_ie('BA', -12345663)", nullptr,
       "confere_ie(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, nao "
       "um INTEGER negativo"},
      {__LINE__, "SELECT diagnostica_ie('XX', 1.5)", nullptr,
       "diagnostica_ie(): o numero e um REAL com fracao, e nenhum documento tem fracao: 1.5"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.sql);
    const Resposta r = consulta(c.sql);
    EXPECT_EQ(r.erro, c.erro);
    if (c.texto == nullptr)
      EXPECT_FALSE(r.texto.has_value()) << *r.texto;
    else
      EXPECT_EQ(r.texto.value_or("(NULL)"), c.texto);
  }
  // Deterministic and innocuous: in a CHECK, with the schema not trusted.
  ASSERT_EQ(executa("PRAGMA trusted_schema = OFF;"
                    "CREATE TABLE empresas (uf TEXT, ie CHECK (confere_ie(uf, ie)));"
                    "INSERT INTO empresas VALUES ('SP', '110.042.490.114'), ('mg', 623079040081);"),
            "");
  EXPECT_EQ(executa("INSERT INTO empresas VALUES ('MG', '110.042.490.114')"),
            "CHECK constraint failed: confere_ie(uf, ie)");
}

// repoe_zeros(tipo, x): a number stored as a number as the text of its
// digits, its zeros put back up to the kind's width; anything else as it
// was, of its own class (quote() shows which), scientific notation too.
TEST_F(Extensao, MendsLostZeros) {
  struct Caso {
    int line;
    const char *sql;
    const char *texto;  // null: NULL
    const char *erro;
  };
  const Caso casos[] = {
      {__LINE__, "SELECT quote(repoe_zeros('cpf', '191'))", "'00000000191'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('CPF', '1234567890,0'))", "'01234567890'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', ' 1234567890.00 '))", "'01234567890'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cnpj', '191'))", "'00000000000191'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', '12345678909'))", "'12345678909'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', '123.456.789-09'))", "'123.456.789-09'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', '1,12223E+13'))", "'1,12223E+13'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', '191.5'))", "'191.5'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', '123456789012'))", "'123456789012'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', ''))", "''", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', 191))", "'00000000191'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cnpj', 11222333000181))", "'11222333000181'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', 191.0))", "'00000000191'", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', 1.5))", "1.5", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', 1e300))", "1.0e+300", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', -5))", "-5", ""},
      {__LINE__, "SELECT quote(repoe_zeros('cpf', x'313931'))", "X'313931'", ""},
      {__LINE__, "SELECT confere_digitos(repoe_zeros('cpf', '1234567890,0'))", "1", ""},
      {__LINE__, "SELECT repoe_zeros(NULL, '191')", nullptr, ""},
      {__LINE__, "SELECT repoe_zeros('cpf', NULL)", nullptr, ""},
      {__LINE__, "SELECT repoe_zeros('rg', '191')", nullptr,
       "repoe_zeros(): tipo de documento desconhecido: 'rg'; os tipos sao " TIPOS},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.sql);
    const Resposta r = consulta(c.sql);
    EXPECT_EQ(r.erro, c.erro);
    if (c.texto == nullptr)
      EXPECT_FALSE(r.texto.has_value()) << *r.texto;
    else
      EXPECT_EQ(r.texto.value_or("(NULL)"), c.texto);
  }
}

// Texts of any length, up to their end.
TEST_F(Extensao, ReadsLongTexts) {
  const std::string longo =
      std::string(1 << 20, '.') + "123.456.789-09" + std::string(1 << 20, ' ');
  EXPECT_EQ(consulta("SELECT confere_digitos(?1)", &longo).texto, "1");
  EXPECT_EQ(consulta("SELECT formata_cpf(?1)", &longo).texto, "123.456.789-09");
  const std::string digitos(1 << 20, '7');
  EXPECT_EQ(consulta("SELECT diagnostica_cpf(?1)", &digitos).texto, "muitos_digitos");
  EXPECT_FALSE(consulta("SELECT compacta_cpf(?1)", &digitos).texto.has_value());
}

// Around the length of the block that a short text is copied into, 15 to
// 17 bytes: each judged whole, and nothing written past the block.
TEST_F(Extensao, JudgesTextsAroundTheBlocksLength) {
  struct CasoBloco {
    int line;
    std::string texto;
    const char *confere;
  };
  const CasoBloco casos_bloco[] = {
      {__LINE__, " 123.456.789-09", "1"},   {__LINE__, "  123.456.789-09", "1"},
      {__LINE__, "   123.456.789-09", "1"}, {__LINE__, " 123.456.789-00", "0"},
      {__LINE__, "  123.456.789-00", "0"},  {__LINE__, "   123.456.789-00", "0"},
  };
  for (const CasoBloco &c : casos_bloco) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.texto.size() << " bytes");
    EXPECT_EQ(consulta("SELECT confere_digitos(?1)", &c.texto).texto, c.confere);
  }
}

// Deterministic and innocuous: in a CHECK, a generated column and an
// index, with the schema not trusted.
TEST_F(Extensao, StandsInTheSchema) {
  ASSERT_EQ(executa("PRAGMA trusted_schema = OFF;"
                    "CREATE TABLE pessoas (cpf TEXT CHECK (confere_digitos(cpf)),"
                    "                      regiao TEXT AS (regiao_cpf(cpf)),"
                    "                      reposto TEXT AS (repoe_zeros('cpf', cpf)));"
                    "CREATE INDEX pessoas_cpf ON pessoas (compacta_cpf(cpf));"
                    "CREATE INDEX pessoas_doc ON pessoas (compacta_documento('cpf', cpf))"
                    " WHERE confere_documento('cpf', cpf);"
                    "INSERT INTO pessoas (cpf) VALUES ('123.456.789-09'), (gera_cpf(3, 8));"),
            "");
  EXPECT_EQ(executa("INSERT INTO pessoas (cpf) VALUES ('123.456.789-00')"),
            "CHECK constraint failed: confere_digitos(cpf)");
  EXPECT_EQ(consulta("SELECT count(*) FROM pessoas WHERE regiao = 'SP'").texto, "1");
  // The query plan's one step: its detail is the fourth column.
  sqlite3_stmt *st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db_,
                               "EXPLAIN QUERY PLAN SELECT cpf FROM pessoas "
                               "WHERE compacta_cpf(cpf) = '12345678909'",
                               -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 3)),
               "SEARCH pessoas USING INDEX pessoas_cpf (<expr>=?)");
  sqlite3_finalize(st);
}

}  // namespace
