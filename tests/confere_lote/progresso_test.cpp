// The progress line's words, as a terminal shows them.

#include "progresso.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LoteProgresso, TheLineAsItReads) {
  const struct {
    int line;
    const char *nome;
    std::uint64_t feitos;
    long long total;
    std::uint64_t linhas;
    double segundos;
    std::string linha;
  } casos[] = {
      // A file: its share and the time left at the rate so far.
      {__LINE__, "a.csv", 45'200'000, 132'700'000, 680'000, 2.0,
       "a.csv: 45.2 MB de 132.7 MB (34%), 680000 linhas, 22.6 MB/s, faltam 4 s"},
      {__LINE__, "a.csv", 1'000'000'000, 9'000'000'000, 1, 10.0,
       "a.csv: 1.0 GB de 9.0 GB (11%), 1 linha, 100.0 MB/s, faltam 1 min 20 s"},
      {__LINE__, "b.csv", 3'600'000, 3'603'600'000, 10, 1.0,
       "b.csv: 3.6 MB de 3.6 GB (0%), 10 linhas, 3.6 MB/s, faltam 16 min 40 s"},
      {__LINE__, "b.csv", 3'600'000, 36'000'000'000, 10, 1.0,
       "b.csv: 3.6 MB de 36.0 GB (0%), 10 linhas, 3.6 MB/s, faltam 2 h 46 min"},
      // A pipe: no size, no share, no time left.
      {__LINE__, "-", 999, -1, 20, 1.5, "-: 999 B, 20 linhas, 666 B/s"},
      {__LINE__, "-", 65'536, -1, 1044, 1.0, "-: 65.5 kB, 1044 linhas, 65.5 kB/s"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    EXPECT_EQ(linha_de_progresso(c.nome, c.feitos, c.total, c.linhas, c.segundos), c.linha);
  }
}

}  // namespace
