// confere_lote end to end: the real program on files and pipes, its output,
// messages and status compared byte for byte, on the build that reads in
// large blocks and on the same given buffers of 16 bytes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "processo.h"

namespace {

using namespace std::string_literals;

const char *const programas[] = {PROGRAMA_LOTE, PROGRAMA_LOTE_PEQUENO};

// The answers to -h and -V, on standard output.
const std::string ajuda =
    "Uso: confere_lote [OPCAO...] [ARQUIVO...]\n"
    "\n"
    "Confere o numero de CPF (ou de CNPJ, com --tipo) de cada linha dos ARQUIVOs,\n"
    "ou de um campo de cada registro CSV, e mostra cada registro invalido, com a\n"
    "linha e o motivo:\n"
    "  ARQUIVO:LINHA: MOTIVO: TEXTO\n"
    "Sem ARQUIVO, ou com -, le a entrada padrao.\n"
    "\n"
    "Opcoes:\n"
    "      --campo N        confere o N-esimo campo (de 1 em diante) de cada\n"
    "                       registro CSV\n"
    "      --separador C    os campos sao separados pelo byte C (padrao: ,)\n"
    "      --cabecalho      pula o primeiro registro de cada arquivo\n"
    "      --tipo T         o que sao os numeros: cpf (padrao), cnpj, ou ambos (cada\n"
    "                       registro pode ser um CPF ou um CNPJ)\n"
    "      --todos          mostra tambem os validos, com o motivo valido\n"
    "      --json           uma linha JSON por registro\n"
    "      --mascara        mostra so do quarto ao nono digito de um CPF:\n"
    "                       ***.456.789-**\n"
    "      --resumo         no fim, conta os registros de cada motivo na saida\n"
    "                       de erros\n"
    "  -h, --help           mostra esta ajuda e sai\n"
    "  -V, --version        mostra a versao e sai\n"
    "\n"
    "Motivos: poucos_digitos, muitos_digitos, digitos_iguais, primeiro_digito,\n"
    "segundo_digito, letra_no_verificador.\n"
    "\n"
    "Status de saida:\n"
    "  0   todos os registros sao validos\n"
    "  1   ha algum registro invalido\n"
    "  2   um arquivo nao pode ser aberto ou lido, ou a saida nao pode ser escrita\n"
    "  64  erro na linha de comando\n"
    "\n"
    "Manual completo: man confere_lote\n";
const std::string versao =
    "confere_lote " VERSAO
    "\n"
    "Licenca MIT: pode ser usado, mudado e redistribuido livremente; sem garantia.\n";

// Every test in a folder of its own, made the current one, so that the
// files are named in the output as a person would name them.
class Lote : public testing::Test {
 protected:
  void SetUp() override {
    char pasta[] = "/tmp/confere_lote_XXXXXX";
    ASSERT_NE(mkdtemp(pasta), nullptr);
    pasta_ = pasta;
    ASSERT_EQ(chdir(pasta), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir("/"), 0);
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
    EXPECT_FALSE(erro) << erro.message();
  }

 private:
  std::string pasta_;
};

void grava(const std::string &nome, const std::string &conteudo) {
  FILE *f = std::fopen(nome.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(conteudo.data(), 1, conteudo.size(), f), conteudo.size());
  ASSERT_EQ(std::fclose(f), 0);
}

struct Caso {
  int line;
  std::vector<std::pair<std::string, std::string>> arquivos;  // name, bytes
  std::vector<std::string> argumentos;
  std::string entrada;  // standard input
  std::string saida;
  int status;
  std::string erros{};
};

void roda_casos(const std::vector<Caso> &casos) {
  for (const Caso &c : casos) {
    for (const auto &[nome, conteudo] : c.arquivos) ASSERT_NO_FATAL_FAILURE(grava(nome, conteudo));
    for (const char *programa : programas) {
      SCOPED_TRACE(testing::Message() << "line " << c.line << ", " << programa);
      processo::Opcoes o;
      o.programa = programa;
      o.argumentos = c.argumentos;
      const processo::Resultado r = processo::roda(c.entrada, o);
      ASSERT_TRUE(r.terminou);
      EXPECT_EQ(r.saida, c.saida);
      EXPECT_EQ(r.erros, c.erros);
      EXPECT_EQ(r.status, c.status);
    }
  }
}

const std::pair<std::string, std::string> cada_motivo = {
    "a.txt",
    "123.456.789-09\n"   // valid
    "123.456.789-00\n"   // the second check digit
    "12345678919\n"      // the first
    "111.111.111-11\n"   // eleven equal digits
    "123.456.789-0\n"    // ten digits
    "123.456.789-091\n"  // twelve
    "CPF: 529.982.247-25\n"};

TEST_F(Lote, EachReasonWithItsLine) {
  roda_casos({
      {__LINE__,
       {cada_motivo},
       {"a.txt"},
       "",
       "a.txt:2: segundo_digito: 123.456.789-00\n"
       "a.txt:3: primeiro_digito: 12345678919\n"
       "a.txt:4: digitos_iguais: 111.111.111-11\n"
       "a.txt:5: poucos_digitos: 123.456.789-0\n"
       "a.txt:6: muitos_digitos: 123.456.789-091\n",
       1},
      {__LINE__,
       {cada_motivo},
       {"--todos", "a.txt"},
       "",
       "a.txt:1: valido: 123.456.789-09\n"
       "a.txt:2: segundo_digito: 123.456.789-00\n"
       "a.txt:3: primeiro_digito: 12345678919\n"
       "a.txt:4: digitos_iguais: 111.111.111-11\n"
       "a.txt:5: poucos_digitos: 123.456.789-0\n"
       "a.txt:6: muitos_digitos: 123.456.789-091\n"
       "a.txt:7: valido: CPF: 529.982.247-25\n",
       1},
      // Every record valid: nothing shown, status 0.
      {__LINE__, {{"b.txt", "12345678909\n529.982.247-25"}}, {"b.txt"}, "", "", 0},
      {__LINE__,
       {{"b.txt", "12345678909\n529.982.247-25"}},
       {"--todos", "b.txt"},
       "",
       "b.txt:1: valido: 12345678909\nb.txt:2: valido: 529.982.247-25\n",
       0},
      // Empty lines are records too; an empty file has none.
      {__LINE__,
       {{"c.txt", "\n12345678909\n\n"}, {"vazio", ""}},
       {"c.txt", "vazio"},
       "",
       "c.txt:1: poucos_digitos: \nc.txt:3: poucos_digitos: \n",
       1},
  });
}

TEST_F(Lote, Json) {
  roda_casos({
      {__LINE__,
       {cada_motivo},
       {"--json", "a.txt"},
       "",
       R"({"arquivo":"a.txt","linha":2,"motivo":"segundo_digito","texto":"123.456.789-00"})"
       "\n"
       R"({"arquivo":"a.txt","linha":3,"motivo":"primeiro_digito","texto":"12345678919"})"
       "\n"
       R"({"arquivo":"a.txt","linha":4,"motivo":"digitos_iguais","texto":"111.111.111-11"})"
       "\n"
       R"({"arquivo":"a.txt","linha":5,"motivo":"poucos_digitos","texto":"123.456.789-0"})"
       "\n"
       R"({"arquivo":"a.txt","linha":6,"motivo":"muitos_digitos","texto":"123.456.789-091"})"
       "\n",
       1},
      // Quotes, backslashes, control characters and bytes that are not
      // UTF-8, in the text and in the name.
      {__LINE__,
       {{"a\"\\\x01\xff.txt",
         "\"\\\t\x1f\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xc3\xe2\x82 \xed\xa0\x80\xc0\n"}},
       {"--todos", "--json", "a\"\\\x01\xff.txt"},
       "",
       R"({"arquivo":"a\"\\\u0001)"
       "\xef\xbf\xbd"
       R"(.txt","linha":1,"motivo":"poucos_digitos","texto":"\"\\\t\u001f)"
       "\x7f\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd"
       "\xef\xbf\xbd\xef\xbf\xbd"
       R"("})"
       "\n",
       1},
  });
}

TEST_F(Lote, Mascara) {
  roda_casos({
      {__LINE__,
       {{"m.txt",
         "123.456.789-00\n"
         "12345678909\n"
         "1\n"
         "CPF 12-3\n"
         "1234567890\n"
         "1234 5678 9012 3456\n"}},
       {"--mascara", "--todos", "m.txt"},
       "",
       "m.txt:1: segundo_digito: ***.456.789-**\n"
       "m.txt:2: valido: ***456789**\n"
       "m.txt:3: poucos_digitos: *\n"
       "m.txt:4: poucos_digitos: CPF **-*\n"
       "m.txt:5: poucos_digitos: ***456789*\n"
       "m.txt:6: muitos_digitos: ***4 5678 9*** ****\n",
       1},
      {__LINE__,
       {{"m.txt", "123.456.789-00\n"}},
       {"--mascara", "--json", "m.txt"},
       "",
       R"({"arquivo":"m.txt","linha":1,"motivo":"segundo_digito","texto":"***.456.789-**"})"
       "\n",
       1},
  });
}

TEST_F(Lote, Csv) {
  roda_casos({
      // The separator within quotes, a quote as "", an empty quoted field.
      {__LINE__,
       {{"c.csv",
         "\"Silva, Ana\",123.456.789-00,x\n"
         "\"Ana \"\"A\"\"\",\"123.456.789-09\"\n"
         "b,\"1\"\"23\"\n"
         "c,\"\",x\n"}},
       {"--campo", "2", "--todos", "c.csv"},
       "",
       "c.csv:1: segundo_digito: 123.456.789-00\n"
       "c.csv:2: valido: 123.456.789-09\n"
       "c.csv:3: poucos_digitos: 1\"23\n"
       "c.csv:4: poucos_digitos: \n",
       1},
      // A quoted line end: the field's line is where it starts, and the
      // lines after it count it.
      {__LINE__,
       {{"c.csv",
         "\"Rua A,\n10\",123.456.789-00\n"
         "b,\"123.456.\n789-00\"\n"
         "c,111.111.111-11\n"}},
       {"--campo=2", "c.csv"},
       "",
       "c.csv:2: segundo_digito: 123.456.789-00\n"
       "c.csv:3: segundo_digito: 123.456.\n789-00\n"
       "c.csv:5: digitos_iguais: 111.111.111-11\n",
       1},
      // A record with fewer fields is an empty text, on the line where it
      // ends; a header is skipped in each file; `;` as separator.
      {__LINE__,
       {{"a.csv", "nome;cpf\nAna;123.456.789-00\nsem campo\nBia;12345678909\n"},
        {"b.csv", "nome;cpf\nCeu;1\n"}},
       {"--campo", "2", "--separador", ";", "--cabecalho", "--todos", "a.csv", "b.csv"},
       "",
       "a.csv:2: segundo_digito: 123.456.789-00\n"
       "a.csv:3: poucos_digitos: \n"
       "a.csv:4: valido: 12345678909\n"
       "b.csv:2: poucos_digitos: 1\n",
       1},
      // The last field without a line feed, the first field, CR LF.
      {__LINE__,
       {{"d.csv", "123.456.789-00;x\r\n\"12345678909\";y\r\n111.111.111-11"}},
       {"--separador=;", "--campo", "1", "d.csv"},
       "",
       "d.csv:1: segundo_digito: 123.456.789-00\n"
       "d.csv:3: digitos_iguais: 111.111.111-11\n",
       1},
      // An unclosed quote runs to the end of the file.
      {__LINE__,
       {{"e.csv", "a,\"123.456.789-00\nb"}},
       {"--campo", "2", "e.csv"},
       "",
       "e.csv:1: segundo_digito: 123.456.789-00\nb\n",
       1},
  });
}

TEST_F(Lote, LineEndsAndOddBytes) {
  const std::string longa = std::string(300, ' ') + "123.456.789-09";
  roda_casos({
      // CR LF, and a CR anywhere, are dropped; the last line needs no LF.
      {__LINE__,
       {{"w.txt", "123.456.789-00\r\n12345678909\r\n123.456\r.789-19\r\r\n1\r"}},
       {"w.txt"},
       "",
       "w.txt:1: segundo_digito: 123.456.789-00\n"
       "w.txt:3: primeiro_digito: 123.456.789-19\n"
       "w.txt:4: poucos_digitos: 1\n",
       1},
      // A NUL is one more non-digit, shown as it is.
      {__LINE__,
       {{"n.txt", "123.456\0.789-09\n\0\n"s}},
       {"--todos", "n.txt"},
       "",
       "n.txt:1: valido: 123.456\0.789-09\nn.txt:2: poucos_digitos: \0\n"s,
       1},
      // Long records: judged on all their digits, shown cut after 255 bytes.
      {__LINE__,
       {{"l.txt", std::string(255, 'x') + "\n" + longa + "\n" + longa + "0\n"}},
       {"--todos", "l.txt"},
       "",
       "l.txt:1: poucos_digitos: " + std::string(255, 'x') +
           "\nl.txt:2: valido: " + std::string(255, ' ') +
           "...\nl.txt:3: muitos_digitos: " + std::string(255, ' ') + "...\n",
       1},
  });
}

// A long record whose twelfth digit comes in a later read than its
// eleventh: lines of 321 bytes put it at every offset of a 16-byte read.
// Still too many digits.
TEST_F(Lote, TheTwelfthDigitInAnotherRead) {
  std::string arquivo;
  std::string saida;
  for (int k = 0; k < 16; ++k) {
    arquivo += std::string(300, ' ') + "12345678909" + "0" + std::string(8, ' ') + "\n";
    saida +=
        "l.txt:" + std::to_string(k + 1) + ": muitos_digitos: " + std::string(255, ' ') + "...\n";
  }
  roda_casos({{__LINE__, {{"l.txt", arquivo}}, {"l.txt"}, "", saida, 1}});
}

TEST_F(Lote, FilesAndStandardInput) {
  const std::string sem_arquivo =
      "confere_lote: nao_ha: nao foi possivel abrir: No such file or directory\n";
  roda_casos({
      // A file that cannot be opened between two that can: both checked,
      // status 2 over 1.
      {__LINE__,
       {{"a.txt", "1\n"}, {"b.txt", "2\n"}},
       {"a.txt", "nao_ha", "b.txt"},
       "",
       "a.txt:1: poucos_digitos: 1\nb.txt:1: poucos_digitos: 2\n",
       2,
       sem_arquivo},
      {__LINE__, {{"a.txt", "12345678909\n"}}, {"a.txt", "nao_ha"}, "", "", 2, sem_arquivo},
      // A folder opens but cannot be read.
      {__LINE__, {}, {"/"}, "", "", 2, "confere_lote: /: nao foi possivel ler: Is a directory\n"},
      // Standard input: no operand, or `-`, among files.
      {__LINE__,
       {},
       {},
       "1\n12345678909\n2",
       "-:1: poucos_digitos: 1\n-:3: poucos_digitos: 2\n",
       1},
      {__LINE__,
       {{"a.txt", "1\n"}},
       {"a.txt", "-", "--", "-"},
       "3\r\n",
       "a.txt:1: poucos_digitos: 1\n-:1: poucos_digitos: 3\n",
       1},
      // After --, a name that looks like an option is a file.
      {__LINE__, {{"--todos", "4\n"}}, {"--", "--todos"}, "", "--todos:1: poucos_digitos: 4\n", 1},
      {__LINE__,
       {{"a.txt", "1\n12345678909\n111.111.111-11\n"}},
       {"--resumo", "a.txt"},
       "",
       "a.txt:1: poucos_digitos: 1\na.txt:3: digitos_iguais: 111.111.111-11\n",
       1,
       "registros: 3\nvalido: 1\npoucos_digitos: 1\nmuitos_digitos: 0\ndigitos_iguais: 1\n"
       "primeiro_digito: 0\nsegundo_digito: 0\n"},
  });
}

// A path too long for the head made once per file (about 1,400 bytes) has
// each record's line made apart, the same as any other.
TEST_F(Lote, AVeryLongPath) {
  std::string caminho;
  for (int i = 0; i < 8; ++i) {
    caminho += std::string(200, static_cast<char>('a' + i));
    ASSERT_EQ(mkdir(caminho.c_str(), 0700), 0);
    caminho += '/';
  }
  caminho += "n.txt";
  ASSERT_GT(caminho.size(), 1400U);
  roda_casos({
      {__LINE__,
       {{caminho, "123.456.789-09\n123.456.789-00\n"}},
       {caminho},
       "",
       caminho + ":2: segundo_digito: 123.456.789-00\n",
       1},
      {__LINE__,
       {{caminho, "123.456.789-00\n"}},
       {"--json", caminho},
       "",
       "{\"arquivo\":\"" + caminho +
           "\",\"linha\":1,\"motivo\":\"segundo_digito\",\"texto\":\"123.456.789-00\"}\n",
       1},
  });
}

TEST_F(Lote, UsageErrors) {
  const auto uso = [](const std::string &o_que) {
    return "confere_lote: " + o_que + " (veja confere_lote --help)\n";
  };
  roda_casos({
      {__LINE__, {}, {"--nada"}, "1\n", "", 64, uso("opcao desconhecida: --nada")},
      {__LINE__, {}, {"-x", "a.txt"}, "1\n", "", 64, uso("opcao desconhecida: -x")},
      {__LINE__, {}, {"--campo"}, "1\n", "", 64, uso("--campo pede um numero: --campo")},
      {__LINE__,
       {},
       {"--campo", "0"},
       "1\n",
       "",
       64,
       uso("--campo pede um numero de 1 em diante: 0")},
      {__LINE__,
       {},
       {"--campo=2x"},
       "1\n",
       "",
       64,
       uso("--campo pede um numero de 1 em diante: 2x")},
      {__LINE__,
       {},
       {"--campo", "-1"},
       "1\n",
       "",
       64,
       uso("--campo pede um numero de 1 em diante: -1")},
      {__LINE__,
       {},
       {"--separador", ";;"},
       "1\n",
       "",
       64,
       uso("--separador pede um so byte, nem aspas nem fim de linha: ;;")},
      {__LINE__,
       {},
       {"--separador="},
       "1\n",
       "",
       64,
       uso("--separador pede um so byte, nem aspas nem fim de linha: ")},
      {__LINE__,
       {},
       {"--separador", "\""},
       "1\n",
       "",
       64,
       uso("--separador pede um so byte, nem aspas nem fim de linha: \"")},
      {__LINE__,
       {},
       {"--separador"},
       "1\n",
       "",
       64,
       uso("--separador pede um caractere: --separador")},
      // Only the whole name of an option: a longer one is another option.
      {__LINE__, {}, {"--campos", "2"}, "1\n", "", 64, uso("opcao desconhecida: --campos")},
      {__LINE__, {}, {"--campo2"}, "1\n", "", 64, uso("opcao desconhecida: --campo2")},
      {__LINE__,
       {},
       {"--separadores", ";"},
       "1\n",
       "",
       64,
       uso("opcao desconhecida: --separadores")},
      // A usage error wins over help, wherever it stands; help over the
      // version.
      {__LINE__, {}, {"-h", "--nada"}, "1\n", "", 64, uso("opcao desconhecida: --nada")},
      {__LINE__,
       {},
       {"--campo", "0", "-h"},
       "1\n",
       "",
       64,
       uso("--campo pede um numero de 1 em diante: 0")},
      {__LINE__, {}, {"-V", "--help"}, "1\n", ajuda, 0},
      {__LINE__, {}, {"-h"}, "1\n", ajuda, 0},
      {__LINE__, {}, {"--version"}, "1\n", versao, 0},
      {__LINE__, {}, {"-V", "nao_ha"}, "1\n", versao, 0},
  });
}

// Both programs' help as a person reads it: the usage first, the manual's
// name last, in plain ASCII on lines that fit a terminal of 80 columns.
TEST(Ajuda, AShortUsageInPlainText) {
  for (const char *programa : {PROGRAMA_LOTE, PROGRAMA_DIALOGO}) {
    SCOPED_TRACE(programa);
    processo::Opcoes o;
    o.programa = programa;
    o.argumentos = {"--help"};
    const processo::Resultado r = processo::roda("", o);
    ASSERT_TRUE(r.terminou);
    const std::string nome = std::filesystem::path(programa).filename().string();
    EXPECT_EQ(r.saida.rfind("Uso: " + nome + " [", 0), 0U) << r.saida;
    const std::string fim = "\n\nManual completo: man " + nome + "\n";
    ASSERT_GT(r.saida.size(), fim.size());
    EXPECT_EQ(r.saida.substr(r.saida.size() - fim.size()), fim);
    std::size_t coluna = 0;
    for (const char c : r.saida) {
      EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << static_cast<int>(c);
      coluna = c == '\n' ? 0 : coluna + 1;
      EXPECT_LT(coluna, 80U);
    }
  }
}

// The records, the help and the version alike: status 2 and the message.
TEST_F(Lote, UnwritableOutput) {
  ASSERT_NO_FATAL_FAILURE(grava("a.txt", "1\n"));
  const std::vector<std::string> pedidos[] = {{"a.txt", "-"}, {"--help"}, {"-V"}};
  for (const char *programa : programas)
    for (const auto &argumentos : pedidos) {
      SCOPED_TRACE(testing::Message() << programa << " " << argumentos[0]);
      processo::Opcoes o;
      o.programa = programa;
      o.argumentos = argumentos;
      o.arquivo_saida = "/dev/full";
      o.arquivo_entrada = "/dev/zero";  // endless: once the output fails, no more is read
      const processo::Resultado r = processo::roda("", o);
      ASSERT_TRUE(r.terminou);
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.erros,
                "confere_lote: nao foi possivel escrever a saida: No space left on device\n");
    }
}

// A record of 64 MiB through a pipe: judged whole (it is all digits), shown
// cut, in the memory that a short one takes.
TEST_F(Lote, MemoryStaysFlatOnAnEndlessRecord) {
  for (const char *campo : {"0", "1"}) {
    SCOPED_TRACE(campo);
    processo::Opcoes o;
    o.programa = PROGRAMA_LOTE;
    if (campo[0] == '1') o.argumentos = {"--campo", "1"};
    const processo::Resultado curta = processo::roda("1\n", o);
    o.enchimento = std::size_t{64} << 20;  // '7's, no line feed anywhere
    const processo::Resultado longa = processo::roda("", o);
    ASSERT_TRUE(curta.terminou);
    ASSERT_TRUE(longa.terminou);
    EXPECT_EQ(longa.saida, "-:1: muitos_digitos: " + std::string(255, '7') + "...\n");
    EXPECT_LT(longa.max_rss_kib, curta.max_rss_kib + 1024)
        << "short record: " << curta.max_rss_kib << " KiB";
  }
}

}  // namespace

// ---- --tipo: CNPJs, or either kind

const std::pair<std::string, std::string> documentos = {
    "d.txt",
    "12.ABC.345/01DE-35\n"   // a valid CNPJ with letters
    "12.abc.345/01de-35\n"   // the same, lowercase
    "11222333000181\n"       // a valid CNPJ of digits
    "11.222.333/0001-80\n"   // the CNPJ's second check digit
    "12.ABC.345/01DE-3X\n"   // a letter where a check digit must be
    "123.456.789-09\n"       // a valid CPF
    "123.456.789-00\n"       // the CPF's second check digit
    "12ABC34501DE3\n"};      // thirteen characters

TEST_F(Lote, TipoCnpjAndAmbos) {
  roda_casos({
      // As CNPJs: a CPF is too short, and a label's letters count.
      {__LINE__,
       {documentos},
       {"--tipo", "cnpj", "d.txt"},
       "",
       "d.txt:4: segundo_digito: 11.222.333/0001-80\n"
       "d.txt:5: letra_no_verificador: 12.ABC.345/01DE-3X\n"
       "d.txt:6: poucos_digitos: 123.456.789-09\n"
       "d.txt:7: poucos_digitos: 123.456.789-00\n"
       "d.txt:8: poucos_digitos: 12ABC34501DE3\n",
       1},
      // Either kind: the valid ones of both pass; an invalid one is given
      // the reason of the kind whose length it is closer to.
      {__LINE__,
       {documentos},
       {"--tipo=ambos", "d.txt"},
       "",
       "d.txt:4: segundo_digito: 11.222.333/0001-80\n"
       "d.txt:5: letra_no_verificador: 12.ABC.345/01DE-3X\n"
       "d.txt:7: segundo_digito: 123.456.789-00\n"
       "d.txt:8: poucos_digitos: 12ABC34501DE3\n",
       1},
      // Twelve digits are closer to a CPF; a label and a CPF's eleven digits
      // are a CPF (a tie); an empty line too. A valid CNPJ with eleven
      // digits among its characters is valid all the same.
      {__LINE__,
       {{"e.txt", "123456789012\nCPF: 123.456.789-00\n\nAB.C12.345/6789-23\n"}},
       {"--tipo", "ambos", "e.txt"},
       "",
       "e.txt:1: muitos_digitos: 123456789012\n"
       "e.txt:2: segundo_digito: CPF: 123.456.789-00\n"
       "e.txt:3: poucos_digitos: \n",
       1},
      // Valid numbers of both kinds, in a CSV field: status 0.
      {__LINE__,
       {{"f.csv", "nome;doc\nAna;123.456.789-09\n\"Beta; Ltda\";12.abc.345/01de-35\n"}},
       {"--tipo", "ambos", "--campo", "2", "--separador", ";", "--cabecalho", "f.csv"},
       "",
       "",
       0},
      {__LINE__,
       {{"g.csv", "Beta,\"11.222.333/0001-81\"\nGama,Z1.234.567/0001-88\n"}},
       {"--tipo", "cnpj", "--campo", "2", "g.csv"},
       "",
       "",
       0},
      // The kind in each JSON line, none for an invalid record under ambos;
      // CPFs masked, a company's number shown whole.
      {__LINE__,
       {{"h.txt", "12.ABC.345/01DE-35\n123.456.789-09\n123.456.789-00\n"}},
       {"--tipo", "ambos", "--json", "--todos", "--mascara", "h.txt"},
       "",
       R"({"arquivo":"h.txt","linha":1,"motivo":"valido","tipo":"cnpj","texto":"12.ABC.345/01DE-35"})"
       "\n"
       R"({"arquivo":"h.txt","linha":2,"motivo":"valido","tipo":"cpf","texto":"***.456.789-**"})"
       "\n"
       R"({"arquivo":"h.txt","linha":3,"motivo":"segundo_digito","tipo":null,"texto":"***.456.789-**"})"
       "\n",
       1},
      {__LINE__,
       {{"h.txt", "12.ABC.345/01DE-35\n123.456.789-09\n"}},
       {"--tipo", "cnpj", "--json", "--mascara", "h.txt"},
       "",
       R"({"arquivo":"h.txt","linha":2,"motivo":"poucos_digitos","tipo":"cnpj","texto":"123.456.789-09"})"
       "\n",
       1},
      // No such kind.
      {__LINE__,
       {},
       {"--tipo", "cnpjs"},
       "",
       "",
       64,
       "confere_lote: --tipo pede cpf, cnpj ou ambos: cnpjs (veja confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo"},
       "",
       "",
       64,
       "confere_lote: --tipo pede cpf, cnpj ou ambos: --tipo (veja confere_lote --help)\n"},
  });
}
