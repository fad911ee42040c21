// The decoder's pieces of text: what reaches the reader, and how it is cut.
// A first line that came whole in one read must reach it whole, as the
// other lines do, to be judged where it lies.

#include "decodifica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reads, one after another, and what the decoder hands on for them.
std::vector<std::string> decodifica_tudo(const std::vector<std::string> &lidos) {
  static decodificador d;
  abre_decodificador(d);
  std::vector<std::string> levados;
  const auto leva = [&](const char *de, const char *ate) { levados.emplace_back(de, ate); };
  for (const std::string &lido : lidos) {
    std::vector<char> buffer(lido.begin(), lido.end());
    buffer.resize(lido.size() + bloco);  // the reader's loads
    decodifica(d, buffer.data(), buffer.data() + lido.size(), leva);
  }
  termina_decodificador(d, leva);
  return levados;
}

TEST(LoteDecodifica, TheFirstLineComesWholeAsItWasRead) {
  const struct {
    int line;
    std::vector<std::string> lidos;
    std::vector<std::string> levados;
  } casos[] = {
      {__LINE__, {"12345678909\n1\n"}, {"12345678909\n1\n"}},
      {__LINE__, {"1", "2\n"}, {"1", "2\n"}},
      {__LINE__,
       {"\xef\xbb\xbf"
        "12345678909\n"},
       {"12345678909\n"}},
      // Bytes that began a mark in an earlier read go on before this one.
      {__LINE__, {"\xef\xbb", "x\n"}, {"\xef\xbb", "x\n"}},
      {__LINE__, {"\xff", "1\n"}, {"\xff", "1\n"}},
      // A lone CR is a line end; one at the end of a read waits for the next.
      {__LINE__, {"1\r2\r"}, {"1\n2", "\n"}},
      {__LINE__, {"\r\r1"}, {"\n\n1"}},
      {__LINE__, {}, {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    EXPECT_EQ(decodifica_tudo(c.lidos), c.levados);
  }
}

}  // namespace
