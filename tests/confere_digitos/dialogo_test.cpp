// The dialogue end to end, and the options answered in its place: the real
// program, through pipes, with no controlling terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "casos_dialogo.h"
#include "esperado.h"
#include "previsto.h"
#include "processo.h"

namespace {

using esperado::NAO;
using esperado::OK;
using esperado::P;
using processo::roda;

// The program, and the same given buffers so small that lines cross their edge.
const char *const programas[] = {processo::programa(), processo::programa_pequeno()};

TEST(Dialogo, AnswersEachLine) {
  for (const char *programa : programas)
    for (const casos_dialogo::caso &c : casos_dialogo::comuns) {
      SCOPED_TRACE(testing::Message() << programa << ", casos_dialogo.h line " << c.line);
      processo::Opcoes o;
      o.programa = programa;
      const processo::Resultado r = roda(c.entrada, o);
      ASSERT_TRUE(r.terminou);
      EXPECT_EQ(r.saida, c.saida);
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(r.erros, "");
    }
}

// ---- Lines across the buffer's edge ----

std::string numero(unsigned sorteado) {
  // One in eight valid, so that most inputs go on for many lines.
  static const char *const numeros[] = {"123.456.789-00", "12345678900",        "111.444.777-34",
                                        "98765432101",    "CPF 529.982.247-26", "00000000000",
                                        "5299822472",     "123.456.789-09"};
  return numeros[sorteado % std::size(numeros)];
}

// A line built to sit on one of the rules' edges: carriage returns at any
// offset, 254 to 257 bytes with and without carriage returns, NULs, an
// over-long line that holds a valid number.
// cppcheck-suppress constParameter ; drawing a number changes the generator
std::string linha_ao_acaso(std::mt19937 &g) {
  std::string l = numero(g());
  switch (g() % 5) {
    case 0:  // blanks up to the limit and just past it
      l = std::string(254 + g() % 4 - l.size(), ' ') + l;
      break;
    case 1:  // a valid number, then enough to make the line too long
      l = "123.456.789-09" + std::string(242 + g() % 600, ' ');
      break;
    case 2:
      l.insert(g() % (l.size() + 1), 1, '\0');
      break;
    default:
      break;
  }
  for (unsigned cr = g() % 4; cr > 0; --cr) l.insert(g() % (l.size() + 1), 1, '\r');
  return l;
}

// cppcheck-suppress constParameter ; drawing a number changes the generator
std::string entrada_ao_acaso(std::mt19937 &g) {
  std::string e;
  for (unsigned n = 1 + g() % 40; n > 0; --n) e += linha_ao_acaso(g) + '\n';
  if (g() % 2 == 0) e.pop_back();  // no final line feed
  return e;
}

TEST(Dialogo, ExactAcrossTheBufferEdge) {
  char nome[] = "/tmp/cpf_entrada_XXXXXX";
  const int fd = mkstemp(nome);
  ASSERT_GE(fd, 0);
  close(fd);
  std::mt19937 g(20261214);
  for (int i = 0; i < 30; ++i) {
    const std::string entrada = entrada_ao_acaso(g);
    const previsto p = dialogo_previsto(entrada);
    FILE *f = std::fopen(nome, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(entrada.data(), 1, entrada.size(), f);
    std::fclose(f);
    for (const char *programa : programas)
      for (const bool de_arquivo : {false, true}) {
        SCOPED_TRACE(testing::Message() << "input " << i << ", " << programa
                                        << (de_arquivo ? ", from a file" : ", through a pipe"));
        processo::Opcoes o;
        o.programa = programa;
        o.pedaco = 40;  // random writes of 1 to 40 bytes
        if (de_arquivo) o.arquivo_entrada = nome;
        const processo::Resultado r = roda(entrada, o);
        ASSERT_TRUE(r.terminou);
        EXPECT_EQ(r.saida, p.saida);
        EXPECT_EQ(r.status, p.status);
      }
  }
  unlink(nome);
}

TEST(Dialogo, UnwritableOutputIsNeverSuccess) {
  struct Caso {
    int line;
    std::string entrada;
    const char *arquivo_entrada;
  };
  const Caso casos[] = {
      {__LINE__, "123.456.789-09\n", nullptr},
      {__LINE__, "1\n2\n3\n", nullptr},
      // An endless input: once nobody can see the answers, no more is read.
      {__LINE__, "", "/dev/zero"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    processo::Opcoes o;
    o.arquivo_entrada = c.arquivo_entrada;
    o.arquivo_saida = "/dev/full";
    const processo::Resultado r = roda(c.entrada, o);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.erros, esperado::nao_escreveu("No space left on device"));
  }
}

TEST(Dialogo, ReadErrorEndsWithoutAValidNumber) {
  processo::Opcoes o;
  o.arquivo_entrada = "/";  // reading a directory fails with EISDIR
  const processo::Resultado r = roda("", o);
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.saida, P);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.erros, esperado::nao_leu("Is a directory"));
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

// ---- The command line ----

// Answered in place of the dialogue: one stream gets the text, the other
// nothing, and the number sent is never asked for nor read. Help wins over the
// version, and an argument it does not know over both, in any order.
TEST(Opcoes, AnsweredWithoutADialogue) {
  struct Caso {
    int line;
    std::vector<std::string> argumentos;
    std::string saida;
    std::string erros;
    int status;
    const char *arquivo_saida = nullptr;  // standard output to this file, not captured
  };
  const std::string versao = esperado::versao(VERSAO);
  const std::string sem_espaco = esperado::nao_escreveu("No space left on device");
  const Caso casos[] = {
      {__LINE__, {"--help"}, esperado::ajuda, "", 0},
      {__LINE__, {"-h"}, esperado::ajuda, "", 0},
      {__LINE__, {"--version"}, versao, "", 0},
      {__LINE__, {"-V"}, versao, "", 0},
      {__LINE__, {"-h", "-V"}, esperado::ajuda, "", 0},
      {__LINE__, {"-V", "-h"}, esperado::ajuda, "", 0},
      {__LINE__, {"--version", "--help", "-V"}, esperado::ajuda, "", 0},
      {__LINE__, {"-V", "-V"}, versao, "", 0},
      {__LINE__, {"--bogus"}, "", esperado::desconhecido("--bogus"), 64},
      {__LINE__, {"x"}, "", esperado::desconhecido("x"), 64},
      // Beside an option it knows, an argument it does not is still an error,
      // and the first such is named.
      {__LINE__, {"-h", "--bogus"}, "", esperado::desconhecido("--bogus"), 64},
      {__LINE__, {"--bogus", "-h"}, "", esperado::desconhecido("--bogus"), 64},
      {__LINE__, {"-V", "--bogus"}, "", esperado::desconhecido("--bogus"), 64},
      {__LINE__, {"-V", "-x", "-y"}, "", esperado::desconhecido("-x"), 64},
      // An answer that cannot be written is no success.
      {__LINE__, {"--help"}, "", sem_espaco, 2, "/dev/full"},
      {__LINE__, {"-V"}, "", sem_espaco, 2, "/dev/full"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.argumentos.front());
    processo::Opcoes o;
    o.argumentos = c.argumentos;
    o.arquivo_saida = c.arquivo_saida;
    const processo::Resultado r = roda("123.456.789-09\n", o);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.saida, c.saida);
    EXPECT_EQ(r.erros, c.erros);
    EXPECT_EQ(r.status, c.status);
  }
}

}  // namespace
