// confere_lote end to end: the real program on files and pipes, its output,
// messages and status compared byte for byte, on the build that reads in
// large blocks and on the same given buffers of 16 bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "processo.h"
#include "terminal.h"

namespace {

// The kinds, as the usage errors list them.
#define TIPOS                                                                                   \
  "cpf, cnpj, pis, titulo, cnh, cns, renavam, processo, chave_acesso, ie_ac, ie_al, ie_am, "    \
  "ie_ap, ie_ba, ie_ce, ie_df, ie_es, ie_go, ie_ma, ie_mg, ie_ms, ie_mt, ie_pa, ie_pb, ie_pe, " \
  "ie_pi, ie_pr, ie_rj, ie_rn, ie_ro, ie_rr, ie_rs, ie_sc, ie_se, ie_sp, ie_to"

using namespace std::string_literals;

const char *const programas[] = {PROGRAMA_LOTE, PROGRAMA_LOTE_PEQUENO};

// The answers to -h and -V, on standard output.
const std::string ajuda =
    "Uso: confere_lote [OPCAO...] [ARQUIVO...]\n"
    "\n"
    "Confere o numero de CPF (ou de outro tipo, com --tipo) de cada linha dos\n"
    "ARQUIVOs, ou de um campo de cada registro CSV, e mostra cada registro\n"
    "invalido, com a linha e o motivo:\n"
    "  ARQUIVO:LINHA: MOTIVO: TEXTO\n"
    "e, com varias colunas ou uma pelo nome, ARQUIVO:LINHA:COLUNA: MOTIVO: TEXTO.\n"
    "Sem ARQUIVO, ou com -, le a entrada padrao.\n"
    "\n"
    "Opcoes:\n"
    "      --campo N[:T[,T...]], --campo NOME[:T[,T...]]\n"
    "                       confere o N-esimo campo (de 1 em diante) de cada\n"
    "                       registro CSV, ou a coluna NOME do cabecalho; com :T,\n"
    "                       dos tipos T; repetida, confere varias colunas\n"
    "      --separador C    os campos sao separados pelo byte C (padrao: ,); tab\n"
    "                       ou \\t: a tabulacao\n"
    "      --cabecalho      pula o primeiro registro de cada arquivo (um NOME em\n"
    "                       --campo o pede)\n"
    "      --zeros          le um numero que perdeu os zeros a esquerda (so digitos,\n"
    "                       ou com .0 ou ,0 no fim) com os zeros de volta; um em\n"
    "                       notacao cientifica (1,2E+10) perdeu digitos:\n"
    "                       notacao_cientifica\n"
    "      --pula-vazios    pula os registros vazios ou so de brancos\n"
    "      --tipo T[,T...]  o tipo dos numeros (padrao: cpf); com varios, separados\n"
    "                       por virgulas, cada registro pode ser de qualquer deles;\n"
    "                       ambos: cpf,cnpj\n"
    "      --uf UF          com --tipo ie, ou so, inscricoes estaduais do estado UF\n"
    "                       (SP, sp...): do tipo ie_sp\n"
    "      --campo-uf N     com --tipo ie e um --campo M, cada numero e a inscricao\n"
    "                       estadual do estado no campo N do registro; um campo N\n"
    "                       que nao e uma sigla: uf_desconhecida\n"
    "      --todos          mostra tambem os validos, com o motivo valido\n"
    "      --json           uma linha JSON por registro\n"
    "      --mascara        mostra so do quarto ao nono digito de um CPF:\n"
    "                       ***.456.789-**\n"
    "      --resumo         no fim, conta os registros de cada motivo na saida\n"
    "                       de erros\n"
    "      --saida csv      escreve a entrada como veio, com tres colunas depois de\n"
    "                       cada conferida: COLUNA_ok (sim ou nao), COLUNA_motivo e\n"
    "                       COLUNA_formatado\n"
    "      --perfil         diz, de cada coluna do CSV, de que tipos os valores\n"
    "                       sao validos, e quantos sao vazios ou invalidos\n"
    "      --primeiros N    com --perfil, olha so os N primeiros registros\n"
    "      --sem-progresso  nao mostra o progresso de uma leitura longa na saida\n"
    "                       de erros\n"
    "  -h, --help           mostra esta ajuda e sai\n"
    "  -V, --version        mostra a versao e sai\n"
    "\n"
    "Tipos: cpf, cnpj, pis, titulo, cnh, cns, renavam, processo, chave_acesso,\n"
    "ie_ac, ie_al, ie_am, ie_ap, ie_ba, ie_ce, ie_df, ie_es, ie_go, ie_ma, ie_mg,\n"
    "ie_ms, ie_mt, ie_pa, ie_pb, ie_pe, ie_pi, ie_pr, ie_rj, ie_rn, ie_ro, ie_rr,\n"
    "ie_rs, ie_sc, ie_se, ie_sp, ie_to.\n"
    "\n"
    "Motivos: poucos_digitos, muitos_digitos, digitos_iguais, primeiro_digito,\n"
    "segundo_digito, letra_no_verificador, notacao_cientifica, estado_invalido,\n"
    "inicio_invalido, letra_fora_do_lugar, uf_desconhecida.\n"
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
       1,
       "confere_lote: 1 registro invalido seria um CPF valido com os zeros a esquerda que "
       "perdeu: leia com --zeros\n"},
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

// A spreadsheet's export: `;`, a byte order mark, CR LF, a quoted field.
const std::pair<std::string, std::string> planilha = {
    "a.csv",
    "\xEF\xBB\xBFNome;CNPJ;CPF;Valor\r\n"
    "Ana;11.222.333/0001-81;123.456.789-09;10,5\r\n"
    "Bia;11.222.333/0001-80;123.456.789-00;3\r\n"
    "\"Ca; io\";;52998224725\r\n"
    "Du\r\n"};

TEST_F(Lote, SeveralColumnsByNumberOrName) {
  const auto uso = [](const std::string &o_que) {
    return "confere_lote: " + o_que + " (veja confere_lote --help)\n";
  };
  roda_casos({
      // Each column of its own kind, by number or by its header's name; a
      // short record lacks both.
      {__LINE__,
       {planilha},
       {"--separador", ";", "--campo", "2:cnpj", "--campo", "CPF:cpf", "a.csv"},
       "",
       "a.csv:3:CNPJ: segundo_digito: 11.222.333/0001-80\n"
       "a.csv:3:CPF: segundo_digito: 123.456.789-00\n"
       "a.csv:4:CNPJ: poucos_digitos: \n"
       "a.csv:5:CNPJ: poucos_digitos: \n"
       "a.csv:5:CPF: poucos_digitos: \n",
       1},
      {__LINE__,
       {planilha},
       {"--separador=;", "--campo=cpf", "--campo=cnpj:cnpj", "--json", "a.csv"},
       "",
       R"({"arquivo":"a.csv","linha":3,"coluna":"CNPJ","motivo":"segundo_digito","tipo":"cnpj","texto":"11.222.333/0001-80"})"
       "\n"
       R"({"arquivo":"a.csv","linha":3,"coluna":"CPF","motivo":"segundo_digito","tipo":"cpf","texto":"123.456.789-00"})"
       "\n"
       R"({"arquivo":"a.csv","linha":4,"coluna":"CNPJ","motivo":"poucos_digitos","tipo":"cnpj","texto":""})"
       "\n"
       R"({"arquivo":"a.csv","linha":5,"coluna":"CNPJ","motivo":"poucos_digitos","tipo":"cnpj","texto":""})"
       "\n"
       R"({"arquivo":"a.csv","linha":5,"coluna":"CPF","motivo":"poucos_digitos","tipo":"cpf","texto":""})"
       "\n",
       1},
      // By number without a header: the header is a record, and each column
      // is named by its number.
      {__LINE__,
       {planilha},
       {"--separador", ";", "--campo", "3", "--campo", "2:cnpj", "--todos", "a.csv"},
       "",
       "a.csv:1:2: poucos_digitos: CNPJ\n"
       "a.csv:1:3: poucos_digitos: CPF\n"
       "a.csv:2:2: valido: 11.222.333/0001-81\n"
       "a.csv:2:3: valido: 123.456.789-09\n"
       "a.csv:3:2: segundo_digito: 11.222.333/0001-80\n"
       "a.csv:3:3: segundo_digito: 123.456.789-00\n"
       "a.csv:4:2: poucos_digitos: \n"
       "a.csv:4:3: valido: 52998224725\n"
       "a.csv:5:2: poucos_digitos: \n"
       "a.csv:5:3: poucos_digitos: \n",
       1},
      // One column by name is named too; each file's header says where.
      {__LINE__,
       {{"b.csv", "CPF,Nome\n123.456.789-00,Ana\n"}, {"c.csv", "Nome, cpf \nBia,111.111.111-11\n"}},
       {"--campo", "CPF", "b.csv", "c.csv"},
       "",
       "b.csv:2:CPF: segundo_digito: 123.456.789-00\n"
       "c.csv:2: cpf : digitos_iguais: 111.111.111-11\n",
       1},
      // A header shorter than the record: the column past it by its number.
      {__LINE__,
       {{"d.csv", "a,b\nx,y,123.456.789-00\n"}},
       {"--campo", "3", "--campo", "1", "--cabecalho", "d.csv"},
       "",
       "d.csv:2:a: poucos_digitos: x\n"
       "d.csv:2:3: segundo_digito: 123.456.789-00\n",
       1},
      // A tab as the separator, by name or as C writes it.
      {__LINE__,
       {{"t.tsv", "Nome\tCPF\nAna\t123.456.789-00\n"}},
       {"--separador", "tab", "--campo", "CPF", "t.tsv"},
       "",
       "t.tsv:2:CPF: segundo_digito: 123.456.789-00\n",
       1},
      {__LINE__,
       {{"t.tsv", "Nome\tCPF\nAna\t123.456.789-00\n"}},
       {"--separador=\\t", "--campo=2", "t.tsv"},
       "",
       "t.tsv:1: poucos_digitos: CPF\n"
       "t.tsv:2: segundo_digito: 123.456.789-00\n",
       1},
      // A name not in the header: the header's columns listed, nothing read.
      {__LINE__,
       {planilha},
       {"--separador", ";", "--campo", "2:cnpj", "--campo", "CPFX", "a.csv"},
       "",
       "",
       64,
       uso("a.csv: coluna desconhecida: CPFX (colunas: Nome, CNPJ, CPF, Valor)")},
      // A column asked for twice is never dropped: an error.
      {__LINE__,
       {},
       {"--campo", "2", "--campo", "2:cnpj"},
       "",
       "",
       64,
       uso("--campo repetido: 2:cnpj")},
      {__LINE__,
       {},
       {"--campo", "CPF", "--campo", "cpf"},
       "",
       "",
       64,
       uso("--campo repetido: cpf")},
      {__LINE__,
       {planilha},
       {"--separador", ";", "--campo", "3", "--campo", "cpf", "a.csv"},
       "",
       "",
       64,
       uso("a.csv: coluna pedida duas vezes: cpf")},
      {__LINE__,
       {},
       {"--campo", "2:rg"},
       "",
       "",
       64,
       uso("--campo N:T[,T...] pede tipos (" TIPOS "), separados por virgulas: 2:rg")},
  });
}

TEST_F(Lote, SaidaCsv) {
  const auto uso = [](const std::string &o_que) {
    return "confere_lote: " + o_que + " (veja confere_lote --help)\n";
  };
  roda_casos({
      // The export back as it was, its mark, quotes and CR LF, three columns
      // after each checked one; a short record padded to reach them.
      {__LINE__,
       {planilha},
       {"--separador", ";", "--campo", "2:cnpj", "--campo", "CPF:cpf", "--saida", "csv", "a.csv"},
       "",
       "\xEF\xBB\xBFNome;CNPJ;CNPJ_ok;CNPJ_motivo;CNPJ_formatado;"
       "CPF;CPF_ok;CPF_motivo;CPF_formatado;Valor\r\n"
       "Ana;11.222.333/0001-81;sim;valido;11.222.333/0001-81;"
       "123.456.789-09;sim;valido;123.456.789-09;10,5\r\n"
       "Bia;11.222.333/0001-80;nao;segundo_digito;11.222.333/0001-80;"
       "123.456.789-00;nao;segundo_digito;123.456.789-00;3\r\n"
       "\"Ca; io\";;nao;poucos_digitos;;52998224725;sim;valido;529.982.247-25\r\n"
       "Du;;nao;poucos_digitos;;;nao;poucos_digitos;\r\n",
       1},
      // The manual's spreadsheet recipe, as it stands there.
      {__LINE__,
       {{"clientes.csv", "Nome;CNPJ;CPF;Valor\nBia;11.222.333/0001-80;12345678909;3\n"}},
       {"--separador", ";", "--campo", "CNPJ:cnpj", "--campo", "CPF:cpf", "--zeros", "--saida",
        "csv", "clientes.csv"},
       "",
       "Nome;CNPJ;CNPJ_ok;CNPJ_motivo;CNPJ_formatado;CPF;CPF_ok;CPF_motivo;CPF_formatado;Valor\n"
       "Bia;11.222.333/0001-80;nao;segundo_digito;11.222.333/0001-80;12345678909;sim;valido;"
       "123.456.789-09;3\n",
       1},
      // Under --zeros the written form has its zeros back; a name with the
      // separator in it is quoted; a last record without a line end has
      // none added.
      {__LINE__,
       {{"z.csv", "\"CPF, do cliente\",x\n1234567890.0,a\n\"1,2E+10\",b"}},
       {"--campo", "1", "--zeros", "--cabecalho", "--saida=csv", "z.csv"},
       "",
       "\"CPF, do cliente\",\"CPF, do cliente_ok\",\"CPF, do cliente_motivo\","
       "\"CPF, do cliente_formatado\",x\n"
       "1234567890.0,sim,valido,012.345.678-90,a\n"
       "\"1,2E+10\",nao,notacao_cientifica,,b",
       1},
      // Without a header, nothing to name; a field's quoted line end kept.
      {__LINE__,
       {},
       {"--campo", "2", "--saida", "csv"},
       "a,\"123.456.789-09\"\nb,\"123.456.\r\n789-00\",c\n",
       "a,\"123.456.789-09\",sim,valido,123.456.789-09\n"
       "b,\"123.456.\r\n789-00\",nao,segundo_digito,123.456.789-00,c\n",
       1},
      // A company's number in letters and digits, written out uppercase; a
      // NUL is one more byte that is not a character.
      {__LINE__,
       {},
       {"--campo", "1", "--tipo", "cnpj", "--saida", "csv"},
       "12abc34501de35\n1234\n11222333\0"
       "000181,x\n"s,
       "12abc34501de35,sim,valido,12.ABC.345/01DE-35\n"
       "1234,nao,poucos_digitos,\n"
       "11222333\0"
       "000181,sim,valido,11.222.333/0001-81,x\n"s,
       1},
      {__LINE__, {}, {"--saida", "csv"}, "", "", 64, uso("--saida csv pede --campo: --saida")},
      {__LINE__, {}, {"--saida", "xml"}, "", "", 64, uso("--saida pede csv: xml")},
      {__LINE__,
       {},
       {"--saida", "csv", "--campo", "1", "--json"},
       "",
       "",
       64,
       uso("--saida csv nao vai com: --json")},
  });
}

TEST_F(Lote, Perfil) {
  const auto uso = [](const std::string &o_que) {
    return "confere_lote: " + o_que + " (veja confere_lote --help)\n";
  };
  // Five columns: a name, a CNPJ, a CPF, a value and numbers of either
  // kind; an empty field and a short record.
  const std::pair<std::string, std::string> cinco = {
      "cinco.csv",
      "Nome;CNPJ;CPF;Valor;Doc\r\n"
      "Ana;11.222.333/0001-81;123.456.789-09;10,5;52998224725\r\n"
      "Bia;11.222.333/0001-80;123.456.789-00;3;11222333000181\r\n"
      "Cai;;52998224725;;\r\n"
      "Du\r\n"};
  roda_casos({
      {__LINE__,
       {cinco},
       {"--perfil", "--separador", ";", "--cabecalho", "cinco.csv"},
       "",
       "cinco.csv: 4 registros\n"
       "1 Nome: vazios 0; invalidos 4\n"
       // A valid CNPJ's digits weigh as Rondonia's registrations of
       // fourteen do, and 123.456.789-00, no CPF, is a PIS, a CNH, a
       // RENAVAM and Mato Grosso's registration.
       "2 CNPJ: cnpj 1 de 4 (25.0%); ie_ro 1 de 4 (25.0%); vazios 2; invalidos 1\n"
       "3 CPF: cpf 2 de 4 (50.0%); pis 1 de 4 (25.0%); cnh 1 de 4 (25.0%); renavam 1 de 4 "
       "(25.0%); ie_mt 1 de 4 (25.0%); vazios 1; invalidos 0\n"
       "4 Valor: vazios 2; invalidos 2\n"
       "5 Doc: cpf 1 de 4 (25.0%); cnpj 1 de 4 (25.0%); ie_ro 1 de 4 (25.0%); vazios 2; "
       "invalidos 0\n",
       0},
      {__LINE__,
       {cinco},
       {"--perfil", "--json", "--separador=;", "--cabecalho", "cinco.csv"},
       "",
       R"({"arquivo":"cinco.csv","coluna":1,"nome":"Nome","registros":4,"validos":{},"vazios":0,"invalidos":4})"
       "\n"
       R"({"arquivo":"cinco.csv","coluna":2,"nome":"CNPJ","registros":4,"validos":{"cnpj":1,"ie_ro":1},"vazios":2,"invalidos":1})"
       "\n"
       R"({"arquivo":"cinco.csv","coluna":3,"nome":"CPF","registros":4,"validos":{"cpf":2,"pis":1,"cnh":1,"renavam":1,"ie_mt":1},"vazios":1,"invalidos":0})"
       "\n"
       R"({"arquivo":"cinco.csv","coluna":4,"nome":"Valor","registros":4,"validos":{},"vazios":2,"invalidos":2})"
       "\n"
       R"({"arquivo":"cinco.csv","coluna":5,"nome":"Doc","registros":4,"validos":{"cpf":1,"cnpj":1,"ie_ro":1},"vazios":2,"invalidos":0})"
       "\n",
       0},
      // The first records alone; without a header the columns have no name
      // and its line is a record; a third of a share rounds.
      {__LINE__,
       {cinco},
       {"--perfil", "--primeiros", "3", "--separador", ";", "cinco.csv"},
       "",
       "cinco.csv: 3 registros\n"
       "1: vazios 0; invalidos 3\n"
       "2: cnpj 1 de 3 (33.3%); ie_ro 1 de 3 (33.3%); vazios 0; invalidos 2\n"
       "3: cpf 1 de 3 (33.3%); pis 1 de 3 (33.3%); cnh 1 de 3 (33.3%); renavam 1 de 3 (33.3%); "
       "ie_mt 1 de 3 (33.3%); vazios 0; invalidos 1\n"
       "4: vazios 0; invalidos 3\n"
       "5: cpf 1 de 3 (33.3%); cnpj 1 de 3 (33.3%); ie_ro 1 de 3 (33.3%); vazios 0; invalidos 1\n",
       0},
      // Each input on its own; standard input's name is -; two thirds
      // rounded.
      {__LINE__,
       {{"b.csv", "x\n123.456.789-09\n52998224725\n"}},
       {"--perfil", "b.csv", "-"},
       "11.222.333/0001-81,\n",
       "b.csv: 3 registros\n"
       "1: cpf 2 de 3 (66.7%); vazios 0; invalidos 1\n"
       "-: 1 registro\n"
       "1: cnpj 1 de 1 (100.0%); ie_ro 1 de 1 (100.0%); vazios 0; invalidos 0\n"
       "2: vazios 1; invalidos 0\n",
       0},
      {__LINE__,
       {},
       {"--perfil", "--campo", "2"},
       "",
       "",
       64,
       uso("--perfil olha todas as colunas, nao vai com: --campo")},
      {__LINE__,
       {},
       {"--perfil", "--primeiros", "0"},
       "",
       "",
       64,
       uso("--primeiros pede um numero de 1 em diante: 0")},
  });
}

TEST_F(Lote, LineEndsAndOddBytes) {
  const std::string longa = std::string(300, ' ') + "123.456.789-09";
  roda_casos({
      // LF, CR LF and a lone CR each end a line; the last line needs
      // none.
      {__LINE__,
       {{"w.txt", "123.456.789-00\r\n12345678909\r\n123.456\r.789-19\r\r\n1\r2"}},
       {"w.txt"},
       "",
       "w.txt:1: segundo_digito: 123.456.789-00\n"
       "w.txt:3: poucos_digitos: 123.456\n"
       "w.txt:4: poucos_digitos: .789-19\n"
       "w.txt:5: poucos_digitos: \n"
       "w.txt:6: poucos_digitos: 1\n"
       "w.txt:7: poucos_digitos: 2\n",
       1},
      // After a lone CR, an empty last line is a record; so is an empty
      // first line, and the lines after it keep their numbers.
      {__LINE__,
       {{"r.txt", "1\r\r"}, {"s.txt", "\r\r12345678900\r"}},
       {"r.txt", "s.txt"},
       "",
       "r.txt:1: poucos_digitos: 1\nr.txt:2: poucos_digitos: \n"
       "s.txt:1: poucos_digitos: \ns.txt:2: poucos_digitos: \ns.txt:3: segundo_digito: "
       "12345678900\n",
       1},
      {__LINE__,
       {{"r.csv", "1\r\r"}, {"s.csv", "\r\r12345678900\r"}},
       {"--campo", "1", "r.csv", "s.csv"},
       "",
       "r.csv:1: poucos_digitos: 1\nr.csv:2: poucos_digitos: \n"
       "s.csv:1: poucos_digitos: \ns.csv:2: poucos_digitos: \ns.csv:3: segundo_digito: "
       "12345678900\n",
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
       "primeiro_digito: 0\nsegundo_digito: 0\nnotacao_cientifica: 0\n"},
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
      {__LINE__, {}, {"--campo"}, "1\n", "", 64, uso("--campo pede um numero ou um nome: --campo")},
      {__LINE__,
       {},
       {"--campo", "0"},
       "1\n",
       "",
       64,
       uso("--campo pede um numero de 1 em diante: 0")},
      // Not a number: a column's name, looked for in the header.
      {__LINE__, {}, {"--campo=2x"}, "1\n", "", 64, uso("-: coluna desconhecida: 2x (colunas: 1)")},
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
    "12.ABC.345/01DE-35\n"  // a valid CNPJ with letters
    "12.abc.345/01de-35\n"  // the same, lowercase
    "11222333000181\n"      // a valid CNPJ of digits
    "11.222.333/0001-80\n"  // the CNPJ's second check digit
    "12.ABC.345/01DE-3X\n"  // a letter where a check digit must be
    "123.456.789-09\n"      // a valid CPF
    "123.456.789-00\n"      // the CPF's second check digit
    "12ABC34501DE3\n"};     // thirteen characters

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
      // Fifteen characters are too many for a CNPJ however the record is
      // read: a bare field, a quoted one with "" in it, a short line with a
      // NUL after the first line, a line too long to judge in place.
      {__LINE__,
       {{"q.csv", "a,11.222.333/0001-81 X\nb,\"11.222.333/0001-81\"\"X\"\n"}},
       {"--tipo", "cnpj", "--campo", "2", "q.csv"},
       "",
       "q.csv:1: muitos_digitos: 11.222.333/0001-81 X\n"
       "q.csv:2: muitos_digitos: 11.222.333/0001-81\"X\n",
       1},
      {__LINE__,
       {{"q.txt",
         "1\n11.222.333/0001-81\0"
         "5\n"s +
             std::string(60, ' ') + "11.222.333/0001-81 X\n"}},
       {"--tipo", "cnpj", "q.txt"},
       "",
       "q.txt:1: poucos_digitos: 1\n"
       "q.txt:2: muitos_digitos: 11.222.333/0001-81\0"
       "5\n"
       "q.txt:3: muitos_digitos: "s +
           std::string(60, ' ') + "11.222.333/0001-81 X\n",
       1},
      // Valid as both (a label's letters before a CPF make a CNPJ): a CPF,
      // masked, on a short line after the first, a long line, a field read
      // in pieces.
      {__LINE__,
       {{"c.txt", "1\nCIC 411.150.634-80\n" + std::string(60, ' ') + "CIC 411.150.634-80\n"}},
       {"--tipo", "ambos", "--json", "--todos", "--mascara", "c.txt"},
       "",
       R"({"arquivo":"c.txt","linha":1,"motivo":"poucos_digitos","tipo":null,"texto":"*"})"
       "\n"
       R"({"arquivo":"c.txt","linha":2,"motivo":"valido","tipo":"cpf","texto":"CIC ***.150.634-**"})"
       "\n"
       R"({"arquivo":"c.txt","linha":3,"motivo":"valido","tipo":"cpf","texto":")" +
           std::string(60, ' ') + R"(CIC ***.150.634-**"})" + "\n",
       1},
      {__LINE__,
       {{"c.csv", "a;\"CIC 411;150.634-80\"\n"}},
       {"--tipo", "ambos", "--json", "--mascara", "--todos", "--campo", "2", "--separador", ";",
        "c.csv"},
       "",
       R"({"arquivo":"c.csv","linha":1,"motivo":"valido","tipo":"cpf","texto":"CIC ***;150.634-**"})"
       "\n",
       0},
      // Counted to their end however they come: five digits are closer to
      // a CPF's eleven than forty characters to a CNPJ's fourteen.
      {__LINE__,
       {{"p.csv", "x;\"AAAAAAAAAAAAAAA;BBBBBBBBBBBBBBBBBBBB12345\"\n"}},
       {"--tipo", "ambos", "--campo", "2", "--separador", ";", "p.csv"},
       "",
       "p.csv:1: poucos_digitos: AAAAAAAAAAAAAAA;BBBBBBBBBBBBBBBBBBBB12345\n",
       1},
      {__LINE__,
       {{"p.txt", "1\nAAAAAAAAAAAAAAA;BBBBBBBBBBBBBBBBBBBB12345\n" + std::string(30, ' ') +
                      "AAAAAAAAAAAAAAA;BBBBBBBBBBBBBBBBBBBB12345\n"}},
       {"--tipo", "ambos", "p.txt"},
       "",
       "p.txt:1: poucos_digitos: 1\n"
       "p.txt:2: poucos_digitos: AAAAAAAAAAAAAAA;BBBBBBBBBBBBBBBBBBBB12345\n"
       "p.txt:3: poucos_digitos: " +
           std::string(30, ' ') + "AAAAAAAAAAAAAAA;BBBBBBBBBBBBBBBBBBBB12345\n",
       1},
      // The summary names the reason a CNPJ alone can give.
      {__LINE__,
       {{"r.txt", "11222333000181\n12.ABC.345/01DE-3X\n"}},
       {"--resumo", "--tipo", "cnpj", "r.txt"},
       "",
       "r.txt:2: letra_no_verificador: 12.ABC.345/01DE-3X\n",
       1,
       "registros: 2\nvalido: 1\npoucos_digitos: 0\nmuitos_digitos: 0\ndigitos_iguais: 0\n"
       "primeiro_digito: 0\nsegundo_digito: 0\nletra_no_verificador: 1\nnotacao_cientifica: 0\n"},
      // No such kind.
      {__LINE__,
       {},
       {"--tipo", "cnpjs"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: cnpjs (veja "
       "confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: --tipo "
       "(veja confere_lote --help)\n"},
      // Whole names only.
      {__LINE__,
       {},
       {"--tipo", "c"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: c (veja "
       "confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo=cn"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: cn (veja "
       "confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo", "amb"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: amb (veja "
       "confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo", ""},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos:  (veja "
       "confere_lote --help)\n"},
  });
}

// Kinds by their names, in a list: a record valid as any passes as the
// first it is valid as; an invalid one has the reason of the kind whose
// length it comes closest to, the first listed on a tie.
TEST_F(Lote, KindsByNameInAList) {
  const std::pair<std::string, std::string> ambos = {
      "a.txt", "CIC 411.150.634-80\nCPF: 123.456.789-00\n123456789012\n12.ABC.345/01DE-35\n"};
  roda_casos({
      {__LINE__,
       {ambos},
       {"--tipo", "cnpj,cpf", "--json", "--todos", "--mascara", "a.txt"},
       "",
       R"({"arquivo":"a.txt","linha":1,"motivo":"valido","tipo":"cnpj","texto":"CIC 411.150.634-80"})"
       "\n"
       R"({"arquivo":"a.txt","linha":2,"motivo":"primeiro_digito","tipo":null,"texto":"CPF: 123.456.789-00"})"
       "\n"
       R"({"arquivo":"a.txt","linha":3,"motivo":"muitos_digitos","tipo":null,"texto":"***456789***"})"
       "\n"
       R"({"arquivo":"a.txt","linha":4,"motivo":"valido","tipo":"cnpj","texto":"12.ABC.345/01DE-35"})"
       "\n",
       1},
      // The same as ambos; a name in any case, once or twice.
      {__LINE__,
       {ambos},
       {"--tipo", "CPF,cnpj,cpf", "--resumo", "a.txt"},
       "",
       "a.txt:2: segundo_digito: CPF: 123.456.789-00\na.txt:3: muitos_digitos: 123456789012\n",
       1,
       "registros: 4\nvalido: 2\npoucos_digitos: 0\nmuitos_digitos: 1\ndigitos_iguais: 0\n"
       "primeiro_digito: 0\nsegundo_digito: 1\nletra_no_verificador: 0\nnotacao_cientifica: 0\n"},
      // One kind: no "tipo" in JSON for CPFs alone, as ever.
      {__LINE__,
       {{"b.txt", "123.456.789-00\n"}},
       {"--tipo", "cpf,Cpf", "--json", "b.txt"},
       "",
       R"({"arquivo":"b.txt","linha":1,"motivo":"segundo_digito","texto":"123.456.789-00"})"
       "\n",
       1},
      {__LINE__,
       {},
       {"--tipo", "cpf,"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: cpf, "
       "(veja confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo=cpf,cnpjs"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: cpf,cnpjs "
       "(veja confere_lote --help)\n"},
      {__LINE__,
       {},
       {"--tipo", "ambos,cpf"},
       "",
       "",
       64,
       "confere_lote: --tipo pede tipos (" TIPOS "), separados por virgulas, ou ambos: ambos,cpf "
       "(veja confere_lote --help)\n"},
  });
}

// ---- Files as spreadsheets and exports write them

namespace {

// ASCII text as UTF-16, little-endian or big-endian, after its mark.
std::string utf16(const std::string &ascii, bool le = true) {
  std::string bytes = le ? "\xff\xfe" : "\xfe\xff";
  for (const char c : ascii) bytes += le ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

// Excel's "CSV UTF-8" with a semicolon, as a Brazilian locale writes it: a
// byte order mark, quotes where a name holds the separator, CR LF.
const std::pair<std::string, std::string> csv_do_excel = {"excel.csv",
                                                          "\xef\xbb\xbf"
                                                          "nome;cpf\r\n"
                                                          "\"Silva; Ana\";123.456.789-09\r\n"
                                                          "Jos\xc3\xa9;123.456.789-00\r\n"};

// Excel's "Unicode Text": UTF-16LE with a mark, tabs, CR LF.
const std::pair<std::string, std::string> texto_unicode = {
    "unicode.txt", utf16("nome\tcpf\r\nAna\t123.456.789-09\r\nJos") + "\xe9\0\t\0"s +
                       utf16("123.456.789-00\r\n").substr(2)};

}  // namespace

TEST_F(Lote, ByteOrderMarks) {
  roda_casos({
      {__LINE__,
       {csv_do_excel},
       {"--campo", "2", "--separador", ";", "--cabecalho", "excel.csv"},
       "",
       "excel.csv:3: segundo_digito: 123.456.789-00\n",
       1},
      // The mark is no part of a first field, quoted or not, nor of a line.
      {__LINE__,
       {{"b.csv", "\xef\xbb\xbf\"Silva, Ana\",123.456.789-09\r\n"}},
       {"--campo", "2", "b.csv"},
       "",
       "",
       0},
      {__LINE__,
       {{"c.csv", "\xef\xbb\xbf\"123.456.789-09\",x\n"}},
       {"--campo", "1", "--todos", "c.csv"},
       "",
       "c.csv:1: valido: 123.456.789-09\n",
       0},
      {__LINE__,
       {{"a.txt",
         "\xef\xbb\xbf"
         "12345678909\n1\n"},
        {"b.txt",
         "\xef\xbb\xbf"
         "2\n"}},
       {"--todos", "a.txt", "b.txt", "-"},
       "\xef\xbb\xbf"
       "3\n",
       "a.txt:1: valido: 12345678909\na.txt:2: poucos_digitos: 1\n"
       "b.txt:1: poucos_digitos: 2\n-:1: poucos_digitos: 3\n",
       1},
      // Elsewhere it is three bytes of the text; a file too short to hold a
      // mark is its bytes; a mark alone, an empty file.
      {__LINE__,
       {{"a.txt",
         "1\n\xef\xbb\xbf"
         "2\n"},
        {"b.txt", "\xef\xbb"},
        {"c.txt", "\xff"},
        {"d.txt", "\xef\xbb\xbf"}},
       {"a.txt", "b.txt", "c.txt", "d.txt"},
       "",
       "a.txt:1: poucos_digitos: 1\na.txt:2: poucos_digitos: \xef\xbb\xbf"
       "2\n"
       "b.txt:1: poucos_digitos: \xef\xbb\n"
       "c.txt:1: poucos_digitos: \xff\n",
       1},
      // UTF-16 read as UTF-8, its lines counted as its own; no NUL and no
      // phantom record after the last line end.
      {__LINE__,
       {texto_unicode},
       {"--campo", "2", "--separador", "\t", "--cabecalho", "unicode.txt"},
       "",
       "unicode.txt:3: segundo_digito: 123.456.789-00\n",
       1},
      {__LINE__,
       {texto_unicode},
       {"--campo", "1", "--separador", "\t", "--todos", "--json", "unicode.txt"},
       "",
       R"({"arquivo":"unicode.txt","linha":1,"motivo":"poucos_digitos","texto":"nome"})"
       "\n"
       R"({"arquivo":"unicode.txt","linha":2,"motivo":"poucos_digitos","texto":"Ana"})"
       "\n"
       R"({"arquivo":"unicode.txt","linha":3,"motivo":"poucos_digitos","texto":"José"})"
       "\n",
       1},
      {__LINE__,
       {{"be.txt", utf16("12345678909\r1\r\n\r2", false)}},
       {"be.txt"},
       "",
       "be.txt:2: poucos_digitos: 1\nbe.txt:3: poucos_digitos: \nbe.txt:4: poucos_digitos: 2\n",
       1},
      // A surrogate pair is one character; half of one alone, or an odd
      // last byte, is U+FFFD.
      {__LINE__,
       {{"s.txt",
         "\xff\xfe\x3d\xd8\x00\xde\x3d\xd8x\0\x00\xdc"
         "1\0\n\0"
         "2\0\x3d\xd8"s},
        {"t.txt",
         "\xfe\xff\0"
         "3\x41"s}},
       {"s.txt", "t.txt"},
       "",
       "s.txt:1: poucos_digitos: \xf0\x9f\x98\x80\xef\xbf\xbdx\xef\xbf\xbd"
       "1\n"
       "s.txt:2: poucos_digitos: 2\xef\xbf\xbd\n"
       "t.txt:1: poucos_digitos: 3\xef\xbf\xbd\n",
       1},
      {__LINE__, {}, {}, utf16("12345678909\n"), "", 0},
  });
}

TEST_F(Lote, EveryLineEnd) {
  roda_casos({
      // In a CSV, a lone CR ends a record outside quotes; inside, it is the
      // field's line end, and counts as one.
      {__LINE__,
       {{"c.csv", "a,\"123.456.\r789-00\"\rb,1\rc,12345678909\r\nd,2"}},
       {"--campo", "2", "c.csv"},
       "",
       "c.csv:1: segundo_digito: 123.456.\n789-00\nc.csv:3: poucos_digitos: 1\n"
       "c.csv:5: poucos_digitos: 2\n",
       1},
  });
  // Lines of every length up to a read's and more, ended by a lone CR or a
  // CR LF: the CR falls at every offset of a 16-byte read, and on its last
  // byte with the LF in the next.
  for (const std::string fim : {"\r", "\r\n"}) {
    std::string arquivo;
    std::string linhas;
    std::string campos;
    for (int k = 0; k < 40; ++k) {
      const std::string texto =
          std::string(k % 17, ' ') + (k % 3 == 0 ? "123.456.789-00" : "12345678909");
      arquivo += texto + fim;
      if (k % 3 == 0) {
        linhas += "l.txt:" + std::to_string(k + 1) + ": segundo_digito: " + texto + "\n";
        campos += "l.csv:" + std::to_string(k + 1) + ": segundo_digito: " + texto + "\n";
      }
    }
    SCOPED_TRACE(fim == "\r" ? "lone CR" : "CR LF");
    roda_casos({
        {__LINE__, {{"l.txt", arquivo}}, {"l.txt"}, "", linhas, 1},
        {__LINE__, {{"l.csv", arquivo}}, {"--campo", "1", "l.csv"}, "", campos, 1},
    });
  }
}

TEST_F(Lote, Zeros) {
  const std::pair<std::string, std::string> cpfs = {
      "z.txt",
      "1234567890\n"     // 012.345.678-90
      "  123456797\t\n"  // 001.234.567-97, in blanks
      "12345678909.0\n"  // a float's export
      "1234567890.00\n"
      "123.456.789-0\n"  // punctuation: a number cut short, not one that lost zeros
      "1234567890.01\n"
      "\n"
      "191\n"  // 000.000.001-91
      "12345678900\n"
      "1234567891\n"  // 012.345.678-91: read, and still invalid
      "1 234\n"};
  const std::pair<std::string, std::string> cnpjs = {
      "c.txt", "1222333000128\n191\n11222333000181\n1222333000128.0\n1.222.333/0001-28\n"};
  const std::string dica_cpf =
      "confere_lote: 5 registros invalidos seriam CPFs validos com os zeros a esquerda que "
      "perderam: leia com --zeros\n";
  roda_casos({
      {__LINE__,
       {cpfs},
       {"--zeros", "--todos", "z.txt"},
       "",
       "z.txt:1: valido: 1234567890\n"
       "z.txt:2: valido:   123456797\t\n"
       "z.txt:3: valido: 12345678909.0\n"
       "z.txt:4: valido: 1234567890.00\n"
       "z.txt:5: poucos_digitos: 123.456.789-0\n"
       "z.txt:6: muitos_digitos: 1234567890.01\n"
       "z.txt:7: poucos_digitos: \n"
       "z.txt:8: valido: 191\n"
       "z.txt:9: segundo_digito: 12345678900\n"
       "z.txt:10: segundo_digito: 1234567891\n"
       "z.txt:11: poucos_digitos: 1 234\n",
       1},
      // Without it, what it would read as valid is said once, at the end.
      {__LINE__,
       {cpfs},
       {"z.txt"},
       "",
       "z.txt:1: poucos_digitos: 1234567890\n"
       "z.txt:2: poucos_digitos:   123456797\t\n"
       "z.txt:3: muitos_digitos: 12345678909.0\n"
       "z.txt:4: muitos_digitos: 1234567890.00\n"
       "z.txt:5: poucos_digitos: 123.456.789-0\n"
       "z.txt:6: muitos_digitos: 1234567890.01\n"
       "z.txt:7: poucos_digitos: \n"
       "z.txt:8: poucos_digitos: 191\n"
       "z.txt:9: segundo_digito: 12345678900\n"
       "z.txt:10: poucos_digitos: 1234567891\n"
       "z.txt:11: poucos_digitos: 1 234\n",
       1,
       dica_cpf},
      {__LINE__,
       {{"a.csv", "Ana;1234567890\nBia;\"191\"\n"}},
       {"--zeros", "--campo", "2", "--separador", ";", "a.csv"},
       "",
       "",
       0},
      {__LINE__,
       {{"a.csv", "Ana;1234567890\n"}},
       {"--campo", "2", "--separador", ";", "a.csv"},
       "",
       "a.csv:1: poucos_digitos: 1234567890\n",
       1,
       "confere_lote: 1 registro invalido seria um CPF valido com os zeros a esquerda que perdeu: "
       "leia com --zeros\n"},
      // A decimal comma as a spreadsheet in Portuguese writes it; a number in
      // scientific notation has lost digits; a fraction is read as it stands.
      {__LINE__,
       {{"v.txt", "1234567890,0\n1234567890,00\n1,23457E+10\n12345678909.5\n12345678909,\n"}},
       {"--zeros", "--resumo", "v.txt"},
       "",
       "v.txt:3: notacao_cientifica: 1,23457E+10\n"
       "v.txt:4: muitos_digitos: 12345678909.5\n",
       1,
       "registros: 5\nvalido: 3\npoucos_digitos: 0\nmuitos_digitos: 1\ndigitos_iguais: 0\n"
       "primeiro_digito: 0\nsegundo_digito: 0\nnotacao_cientifica: 1\n"},
      {__LINE__,
       {{"v.txt", "1234567890,0\n1,23457E+10\n"}},
       {"v.txt"},
       "",
       "v.txt:1: segundo_digito: 1234567890,0\nv.txt:2: poucos_digitos: 1,23457E+10\n",
       1,
       "confere_lote: 1 registro invalido seria um CPF valido com os zeros a esquerda que perdeu: "
       "leia com --zeros\n"},
      {__LINE__,
       {{"w.csv", "a;\"1,12223E+13\"\nb;\"1222333000128,0\"\n"}},
       {"--tipo", "cnpj", "--zeros", "--campo", "2", "--separador", ";", "w.csv"},
       "",
       "w.csv:1: notacao_cientifica: 1,12223E+13\n",
       1},
      // Kinds of one width, once each.
      {__LINE__, {{"u.txt", "191\n"}}, {"--zeros", "--tipo", "cpf,cpf", "u.txt"}, "", "", 0},
      {__LINE__,
       {},
       {"--tipo", "cnpj,cpf", "--zeros"},
       "",
       "",
       64,
       "confere_lote: --zeros pede tipos de mesma largura (quantos zeros um numero perdeu depende "
       "do tipo): cnpj,cpf (veja confere_lote --help)\n"},
      // A point must have a zero after it.
      {__LINE__,
       {{"p.txt", "1234567890.\n"}},
       {"--zeros", "p.txt"},
       "",
       "p.txt:1: poucos_digitos: 1234567890.\n",
       1},
      // A CNPJ is padded to fourteen.
      {__LINE__,
       {cnpjs},
       {"--tipo", "cnpj", "--zeros", "c.txt"},
       "",
       "c.txt:5: poucos_digitos: 1.222.333/0001-28\n",
       1},
      {__LINE__,
       {cnpjs},
       {"--tipo", "cnpj", "c.txt"},
       "",
       "c.txt:1: poucos_digitos: 1222333000128\n"
       "c.txt:2: poucos_digitos: 191\n"
       "c.txt:4: segundo_digito: 1222333000128.0\n"
       "c.txt:5: poucos_digitos: 1.222.333/0001-28\n",
       1,
       "confere_lote: 3 registros invalidos seriam CNPJs validos com os zeros a esquerda que "
       "perderam: leia com --zeros\n"},
      // Either kind: a short number could be both, so neither a hint nor
      // the option.
      {__LINE__,
       {cnpjs},
       {"--tipo", "ambos", "c.txt"},
       "",
       "c.txt:1: poucos_digitos: 1222333000128\n"
       "c.txt:2: poucos_digitos: 191\n"
       "c.txt:4: segundo_digito: 1222333000128.0\n"
       "c.txt:5: poucos_digitos: 1.222.333/0001-28\n",
       1},
      {__LINE__,
       {},
       {"--zeros", "--tipo", "ambos"},
       "",
       "",
       64,
       "confere_lote: --zeros pede tipos de mesma largura (quantos zeros um numero perdeu depende "
       "do tipo): ambos (veja confere_lote --help)\n"},
  });
}

TEST_F(Lote, PulaVazios) {
  const std::pair<std::string, std::string> linhas = {
      "v.txt", "12345678909\n\n \t\n1\r\n\r\n12345678909\n\n"};
  roda_casos({
      {__LINE__,
       {linhas},
       {"--pula-vazios", "--resumo", "v.txt"},
       "",
       "v.txt:4: poucos_digitos: 1\n",
       1,
       "registros: 3\nvalido: 2\npoucos_digitos: 1\nmuitos_digitos: 0\ndigitos_iguais: 0\n"
       "primeiro_digito: 0\nsegundo_digito: 0\nnotacao_cientifica: 0\nvazios_pulados: 4\n"},
      // The same skipped whatever the kind of number.
      {__LINE__,
       {{"w.txt", "\n11222333000181\n \t\n12345678909\r\n\r\n"}},
       {"--pula-vazios", "--tipo", "cnpj", "w.txt"},
       "",
       "w.txt:4: poucos_digitos: 12345678909\n",
       1},
      {__LINE__,
       {{"w.txt", "\n11222333000181\n \t\n12345678909\r\n\r\n"}},
       {"--pula-vazios", "--tipo", "ambos", "w.txt"},
       "",
       "",
       0},
      // Each file's skipped records counted.
      {__LINE__,
       {linhas, {"u.txt", "\n \n1\n"}},
       {"--pula-vazios", "--resumo", "v.txt", "u.txt"},
       "",
       "v.txt:4: poucos_digitos: 1\nu.txt:3: poucos_digitos: 1\n",
       1,
       "registros: 4\nvalido: 2\npoucos_digitos: 2\nmuitos_digitos: 0\ndigitos_iguais: 0\n"
       "primeiro_digito: 0\nsegundo_digito: 0\nnotacao_cientifica: 0\nvazios_pulados: 6\n"},
      // Without it, as before.
      {__LINE__,
       {linhas},
       {"v.txt"},
       "",
       "v.txt:2: poucos_digitos: \nv.txt:3: poucos_digitos:  \t\nv.txt:4: poucos_digitos: 1\n"
       "v.txt:5: poucos_digitos: \nv.txt:7: poucos_digitos: \n",
       1},
      // An empty field, a quoted blank one, a row without the field: all
      // skipped; a file of valid numbers and empty rows passes.
      {__LINE__,
       {{"v.csv", "a;;b\nc;12345678909\nd\ne;\" \"\r\n;\n"}},
       {"--campo", "2", "--separador", ";", "--pula-vazios", "v.csv"},
       "",
       "",
       0},
  });
}

// At a terminal a record's control bytes show as `?`, so that the data
// cannot retitle the window or clear the screen; a tab stays. JSON escapes
// them as anywhere.
TEST_F(Lote, ControlBytesAtATerminal) {
  ASSERT_NO_FATAL_FAILURE(grava("c.txt", "\x1b]0;titulo\x07\tx\x7f\n\x1b[2J\n"));
  const struct {
    int line;
    std::vector<const char *> argumentos;
    std::string tela;
  } casos[] = {
      {__LINE__,
       {"c.txt"},
       "c.txt:1: poucos_digitos: ?]0;titulo?\tx?\r\nc.txt:2: poucos_digitos: ?[2J\r\n"},
      {__LINE__,
       {"--json", "c.txt"},
       R"({"arquivo":"c.txt","linha":1,"motivo":"poucos_digitos","texto":"\u001b]0;titulo\u0007\tx)"
       "\x7f"
       R"("})"
       "\r\n"
       R"({"arquivo":"c.txt","linha":2,"motivo":"poucos_digitos","texto":"\u001b[2J"})"
       "\r\n"},
  };
  for (const auto &c : casos) {
    for (const char *programa : programas) {
      SCOPED_TRACE(testing::Message() << "line " << c.line << ", " << programa);
      processo::Pseudoterminal t;
      std::vector<const char *> argv = {programa};
      argv.insert(argv.end(), c.argumentos.begin(), c.argumentos.end());
      argv.push_back(nullptr);
      processo::Partida p;
      p.programa = programa;
      p.argv = argv.data();
      p.entrada = t.escravo();
      p.saida = t.escravo();
      p.erros = t.escravo();
      const pid_t pid = processo::inicia(p);
      EXPECT_TRUE(t.tela().ate(c.tela)) << t.tela().lido();
      EXPECT_EQ(t.tela().lido(), c.tela);
      EXPECT_EQ(processo::status(pid), 1);
    }
  }
}

namespace {

// A reading that takes more than a second: records through a pipe, the
// rest after a pause; standard error on a terminal, standard output on it
// too or away from it. What the terminal shows.
std::string tela_de(const std::vector<const char *> &argumentos, bool saida_no_terminal,
                    const std::string &fim, int pausa_ms = 1200) {
  processo::Pseudoterminal t;
  processo::Tubo entrada;
  const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
  std::vector<const char *> argv = {PROGRAMA_LOTE};
  argv.insert(argv.end(), argumentos.begin(), argumentos.end());
  argv.push_back(nullptr);
  processo::Partida p;
  p.programa = PROGRAMA_LOTE;
  p.argv = argv.data();
  p.entrada = entrada.fd[0];
  p.saida = saida_no_terminal ? t.escravo() : nulo;
  p.erros = t.escravo();
  const pid_t pid = processo::inicia(p);
  entrada.fecha(0);
  close(nulo);
  std::string registros;
  for (int i = 0; i < 1000; ++i) registros += "123.456.789-09\n";
  processo::escreve(entrada.fd[1], registros);
  std::this_thread::sleep_for(std::chrono::milliseconds(pausa_ms));
  processo::escreve(entrada.fd[1], registros);
  entrada.fecha(1);
  EXPECT_EQ(processo::status(pid), 0);
  t.tela().ate(fim, std::chrono::milliseconds(fim.empty() ? 0 : 3000));
  if (fim.empty()) t.tela().ate("nada mais", std::chrono::milliseconds(300));
  return t.tela().lido();
}

TEST_F(Lote, ProgressOnATerminal) {
  // Bytes, lines and the rate of a pipe, drawn in place, cleared at the end.
  const std::string tela = tela_de({}, false, "\r\x1b[K");
  const std::string comeco = "\r-: ";
  const std::string linhas = " linhas, ";
  const std::string fim = "B/s\x1b[K\r\x1b[K";
  EXPECT_EQ(tela.substr(0, comeco.size()), comeco) << tela;
  EXPECT_NE(tela.find(linhas), std::string::npos) << tela;
  ASSERT_GE(tela.size(), fim.size()) << tela;
  EXPECT_EQ(tela.substr(tela.size() - fim.size()), fim) << tela;
  // Turned off; and off when the reports go to the same terminal.
  EXPECT_EQ(tela_de({"--sem-progresso"}, false, ""), "");
  EXPECT_EQ(tela_de({}, true, ""), "");
  // A short reading shows none.
  EXPECT_EQ(tela_de({}, false, "", 0), "");
}

}  // namespace

// A state's registrations: --uf names the state, with --tipo ie or alone.
TEST_F(Lote, StateRegistrationsOfOneState) {
  const std::pair<std::string, std::string> sp = {"sp.txt",
                                                  "110.042.490.114\n"
                                                  "110.042.490.115\n"};
  const auto uso = [](const std::string &o_que) {
    return "confere_lote: " + o_que + " (veja confere_lote --help)\n";
  };
  const std::string siglas =
      "AC, AL, AM, AP, BA, CE, DF, ES, GO, MA, MG, MS, MT, PA, PB, PE, PI, PR, RJ, RN, RO, RR, "
      "RS, SC, SE, SP, TO";
  roda_casos({
      {__LINE__,
       {sp},
       {"--tipo", "ie", "--uf", "SP", "sp.txt"},
       "",
       "sp.txt:2: segundo_digito: 110.042.490.115\n",
       1},
      {__LINE__,
       {sp},
       {"--uf=sp", "--json", "--todos", "sp.txt"},
       "",
       R"({"arquivo":"sp.txt","linha":1,"motivo":"valido","tipo":"ie_sp","texto":"110.042.490.114"})"
       "\n"
       R"({"arquivo":"sp.txt","linha":2,"motivo":"segundo_digito","tipo":"ie_sp","texto":"110.042.490.115"})"
       "\n",
       1},
      // Another state's registration is not one of São Paulo's.
      {__LINE__,
       {sp},
       {"--tipo=IE", "--uf", "mg", "--todos", "sp.txt"},
       "",
       "sp.txt:1: poucos_digitos: 110.042.490.114\nsp.txt:2: poucos_digitos: 110.042.490.115\n",
       1},
      {__LINE__,
       {},
       {"--uf", "XX"},
       "1\n",
       "",
       64,
       uso("--uf pede a sigla de um estado (" + siglas + "): XX")},
      {__LINE__,
       {},
       {"--uf", "S"},
       "1\n",
       "",
       64,
       uso("--uf pede a sigla de um estado (" + siglas + "): S")},
      {__LINE__,
       {},
       {"--uf"},
       "1\n",
       "",
       64,
       uso("--uf pede a sigla de um estado (" + siglas + "): --uf")},
      {__LINE__, {}, {"--tipo", "ie"}, "1\n", "", 64, uso("--tipo ie pede --uf ou --campo-uf: ie")},
      {__LINE__,
       {},
       {"--tipo", "cpf", "--uf", "SP"},
       "1\n",
       "",
       64,
       uso("--uf so vai com --tipo ie, nao com: cpf")},
  });
}

// Each record's state in a field of its own, before or after the number's:
// the number is judged when the record ends, as its state's registration.
TEST_F(Lote, StateRegistrationsOfEachRecordsState) {
  const std::pair<std::string, std::string> antes = {"antes.csv",
                                                     "uf,ie,nome\n"
                                                     "SP,110.042.490.114,a\n"
                                                     "sp,110.042.490.115,b\n"
                                                     "MG,062.307.904/0081,c\n"
                                                     "XX,110.042.490.114,d\n"
                                                     "RJ,110.042.490.114,e\n"};
  const std::pair<std::string, std::string> depois = {"depois.csv",
                                                      "110.042.490.114,SP\n"
                                                      "\"062.307.904/0081\", MG \r\n"
                                                      "\"110.042.490.114\",\"S\nP\"\n"
                                                      "110.042.490.114,\n"
                                                      "062.307.904/0081"};
  const auto uso = [](const std::string &o_que) {
    return "confere_lote: " + o_que + " (veja confere_lote --help)\n";
  };
  roda_casos({
      {__LINE__,
       {antes},
       {"--tipo", "ie", "--campo-uf", "1", "--campo", "2", "--cabecalho", "--todos", "antes.csv"},
       "",
       "antes.csv:2: valido: 110.042.490.114\n"
       "antes.csv:3: segundo_digito: 110.042.490.115\n"
       "antes.csv:4: valido: 062.307.904/0081\n"
       "antes.csv:5: uf_desconhecida: 110.042.490.114\n"
       "antes.csv:6: muitos_digitos: 110.042.490.114\n",
       1},
      // Only the invalid, and the state alone asked for.
      {__LINE__,
       {antes},
       {"--campo-uf=1", "--campo=2", "--cabecalho", "antes.csv"},
       "",
       "antes.csv:3: segundo_digito: 110.042.490.115\n"
       "antes.csv:5: uf_desconhecida: 110.042.490.114\n"
       "antes.csv:6: muitos_digitos: 110.042.490.114\n",
       1},
      // The state after the number, quoted, with blanks, or split by a line
      // end; empty; and lacking, at an input's end without a line feed.
      {__LINE__,
       {depois},
       {"--tipo", "ie", "--campo-uf", "2", "--campo", "1", "--json", "--todos", "depois.csv"},
       "",
       R"({"arquivo":"depois.csv","linha":1,"motivo":"valido","tipo":"ie_sp","texto":"110.042.490.114"})"
       "\n"
       R"({"arquivo":"depois.csv","linha":2,"motivo":"valido","tipo":"ie_mg","texto":"062.307.904/0081"})"
       "\n"
       R"({"arquivo":"depois.csv","linha":3,"motivo":"uf_desconhecida","tipo":null,"texto":"110.042.490.114"})"
       "\n"
       R"({"arquivo":"depois.csv","linha":5,"motivo":"uf_desconhecida","tipo":null,"texto":"110.042.490.114"})"
       "\n"
       R"({"arquivo":"depois.csv","linha":6,"motivo":"uf_desconhecida","tipo":null,"texto":"062.307.904/0081"})"
       "\n",
       1},
      // The summary counts the records of no state too.
      {__LINE__,
       {antes},
       {"--campo-uf", "1", "--campo", "2", "--cabecalho", "--resumo", "antes.csv"},
       "",
       "antes.csv:3: segundo_digito: 110.042.490.115\n"
       "antes.csv:5: uf_desconhecida: 110.042.490.114\n"
       "antes.csv:6: muitos_digitos: 110.042.490.114\n",
       1,
       "registros: 5\nvalido: 2\npoucos_digitos: 0\nmuitos_digitos: 1\ndigitos_iguais: 0\n"
       "primeiro_digito: 0\nsegundo_digito: 1\nnotacao_cientifica: 0\ninicio_invalido: 0\n"
       "uf_desconhecida: 1\n"},
      // A long number's last digit counts, whichever state came before.
      {__LINE__,
       {{"longo.csv", "SP,110.042.490.114\nMG,062.307.904/0081" + std::string(250, ' ') + "9\n"}},
       {"--campo-uf", "1", "--campo", "2", "longo.csv"},
       "",
       "longo.csv:2: muitos_digitos: 062.307.904/0081" + std::string(239, ' ') + "...\n",
       1},
      {__LINE__,
       {},
       {"--tipo", "ie", "--campo-uf", "2"},
       "1\n",
       "",
       64,
       uso("--campo-uf pede um so --campo, pelo numero: --campo-uf")},
      {__LINE__,
       {},
       {"--campo-uf", "2", "--campo", "1", "--campo", "3"},
       "1\n",
       "",
       64,
       uso("--campo-uf pede um so --campo, pelo numero: --campo-uf")},
      {__LINE__,
       {},
       {"--campo-uf", "2", "--campo", "ie"},
       "1\n",
       "",
       64,
       uso("--campo-uf pede um so --campo, pelo numero: --campo-uf")},
      {__LINE__,
       {},
       {"--campo-uf", "2", "--campo", "2"},
       "1\n",
       "",
       64,
       uso("--campo-uf pede um campo que nao e o do numero: --campo-uf")},
      {__LINE__,
       {},
       {"--campo-uf", "2", "--campo", "1", "--saida", "csv"},
       "1\n",
       "",
       64,
       uso("--campo-uf nao vai com: --saida csv")},
      {__LINE__,
       {},
       {"--campo-uf", "2", "--perfil"},
       "1\n",
       "",
       64,
       uso("--campo-uf nao vai com: --perfil")},
      {__LINE__,
       {},
       {"--campo-uf", "2", "--campo", "1", "--uf", "SP"},
       "1\n",
       "",
       64,
       uso("--campo-uf nao vai com: --uf")},
      {__LINE__,
       {},
       {"--tipo", "cnpj", "--campo-uf", "2", "--campo", "1"},
       "1\n",
       "",
       64,
       uso("--campo-uf so vai com --tipo ie, nao com: cnpj")},
      {__LINE__,
       {},
       {"--campo-uf", "0"},
       "1\n",
       "",
       64,
       uso("--campo-uf pede um numero de 1 em diante: 0")},
  });
}
