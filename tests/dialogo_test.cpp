// The dialogue end to end: the real program, through pipes, with no
// controlling terminal.

#include <gtest/gtest.h>

#include <string>

#include "processo.h"

namespace {

using processo::roda;

const std::string P = "\nDigite o cpf\t";
const std::string OK = "\nCPF OK!";
const std::string NAO = "\nCPF Invalido!";

std::string linha_de(std::size_t tamanho, const std::string &fim) {
  return std::string(tamanho - fim.size(), ' ') + fim;
}

TEST(Dialogo, AnswersEachLine) {
  struct Caso {
    int line;
    std::string entrada;
    std::string saida;
    int status;
  };
  const std::string n = std::string(1, '\0');
  const Caso casos[] = {
      {__LINE__, "123.456.789-00\n123.456.789-09\n", P + NAO + P + OK, 0},
      {__LINE__, "123.456.789-00\n123.456.789-00\n123.456.789-09\n", P + NAO + P + NAO + P + OK, 0},
      {__LINE__, "\n\n12345678909\n", P + NAO + P + NAO + P + OK, 0},
      // The input ends before a valid number: no endless prompting.
      {__LINE__, "", P, 1},
      {__LINE__, "123.456.789-00\n", P + NAO + P, 1},
      // A last line without a line feed is judged.
      {__LINE__, "123.456.789-09", P + OK, 0},
      {__LINE__, "123.456.789-00", P + NAO + P, 1},
      // Nothing after the valid number is read.
      {__LINE__, "123.456.789-09\n123\n", P + OK, 0},
      // Carriage returns are dropped wherever they stand.
      {__LINE__, "123.456.789-09\r\n", P + OK, 0},
      {__LINE__, "\r1\r23.456.789-09\r\r\n", P + OK, 0},
      // Blanks and a label around the number.
      {__LINE__, "CPF: 123.456.789-09 \n", P + OK, 0},
      // The longest line that is judged, and one more: refused whole, and the
      // next line is a new attempt.
      {__LINE__, linha_de(255, "123.456.789-09") + "\n", P + OK, 0},
      {__LINE__, linha_de(256, "123.456.789-09") + "\n123.456.789-09\n", P + NAO + P + OK, 0},
      // Its first 255 characters hold a valid number, the whole line twelve digits.
      {__LINE__, "123.456.789-09" + std::string(241, ' ') + "1\n", P + NAO + P, 1},
      // Carriage returns do not count toward the limit.
      {__LINE__, std::string(50, '\r') + linha_de(255, "123.456.789-09") + "\r\n", P + OK, 0},
      // A NUL neither ends the line nor hides what follows it.
      {__LINE__, "12345678909" + n + "1\n", P + NAO + P, 1},
      {__LINE__, "123.456" + n + ".789-09\n", P + OK, 0},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    const processo::Resultado r = roda(c.entrada);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.saida, c.saida);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.erros, "");
  }
}

TEST(Dialogo, UnwritableOutputIsNeverSuccess) {
  for (const std::string entrada : {"123.456.789-09\n", "1\n2\n3\n"}) {
    SCOPED_TRACE(entrada);
    processo::Opcoes o;
    o.arquivo_saida = "/dev/full";
    const processo::Resultado r = roda(entrada, o);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erros.find("No space left on device"), std::string::npos) << r.erros;
  }
}

TEST(Dialogo, ReadErrorEndsWithoutAValidNumber) {
  processo::Opcoes o;
  o.arquivo_entrada = "/";  // reading a directory fails with EISDIR
  const processo::Resultado r = roda("", o);
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.saida, P);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.erros.find("Is a directory"), std::string::npos) << r.erros;
}

TEST(Dialogo, MemoryStaysFlatOnAnEndlessLine) {
  const processo::Resultado curta = roda("1\n");
  processo::Opcoes o;
  o.enchimento = std::size_t{64} << 20;  // no line feed anywhere
  const processo::Resultado longa = roda("", o);
  ASSERT_TRUE(curta.terminou);
  ASSERT_TRUE(longa.terminou);
  EXPECT_EQ(longa.saida, P + NAO + P);
  EXPECT_LT(longa.max_rss_kib, curta.max_rss_kib + 1024)
      << "short line: " << curta.max_rss_kib << " KiB";
}

}  // namespace
