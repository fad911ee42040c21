#include "confere_digitos/cpf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ConfereDigitos, JudgesTexts) {
  struct Caso {
    int line;
    std::string texto;
    int veredito;
  };
  const Caso casos[] = {
      // Valid, bare and punctuated; 987... has both remainders below 2.
      {__LINE__, "12345678909", 1},
      {__LINE__, "123.456.789-09", 1},
      {__LINE__, "111.444.777-35", 1},
      {__LINE__, "98765432100", 1},
      {__LINE__, "529.982.247-25", 1},
      {__LINE__, "00000000191", 1},
      // A wrong check digit, second or first.
      {__LINE__, "12345678900", 0},
      {__LINE__, "12345678919", 0},
      {__LINE__, "123.456.789-90", 0},
      // Non-digits are skipped wherever they stand, whatever they are.
      {__LINE__, "1234.5678.909.", 1},
      {__LINE__, "123456789-09", 1},
      {__LINE__, "CPF: 123.456.789-09 ", 1},
      {__LINE__, "/12345678909:", 1},               // the neighbours of '0' and '9'
      {__LINE__, "123\xff.456\x80.789\xb9-09", 1},  // bytes above 127
      // Every digit repeated eleven times, zero included.
      {__LINE__, "00000000000", 0},
      {__LINE__, "000.000.000-00", 0},
      {__LINE__, "555.555.555-55", 0},
      {__LINE__, "999.999.999-99", 0},
      // Not exactly eleven digits.
      {__LINE__, "", 0},
      {__LINE__, "abc.def.ghi-jk", 0},
      {__LINE__, "1234567890", 0},
      {__LINE__, "123456789091", 0},  // a valid number and one digit more
      {__LINE__, "12345678909123", 0},
      {__LINE__, std::string(300, '7'), 0},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": \"" << c.texto << '"');
    EXPECT_EQ(confere_digitos(c.texto.c_str()), c.veredito);
  }
}

TEST(ConfereDigitos, RefusesEveryRepeatedDigit) {
  // Their check digits agree with the sums, so only the repetition rule
  // refuses them.
  for (char d = '0'; d <= '9'; ++d) {
    const std::string bare(11, d);
    SCOPED_TRACE(bare);
    EXPECT_EQ(confere_digitos(bare.c_str()), 0);
  }
}

}  // namespace
