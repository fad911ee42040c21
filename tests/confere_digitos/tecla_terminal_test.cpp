/*
 * Checks resto_da_tecla against a table of first bytes read from a terminal and counts of bytes
 * already queued behind them. The expected answer is either how many bytes follow the first in
 * that key, or silencio: when the first byte is Esc, cannot begin a UTF-8 character, or has more
 * bytes queued behind it than its key would use.
 */
#include "tecla_terminal.h"

#include <gtest/gtest.h>

namespace {

// The bytes of a key on a terminal, as the first is read and some wait
// behind it.
TEST(RestoDaTecla, AWholeKeyEndsAtOnceAndOnlyAWholeOne) {
  struct Caso {
    int line;
    const char *nome;
    // Unsigned, so that lead bytes from 0x80 up compare as the table writes them.
    unsigned char primeiro;
    // Bytes waiting after the first. With 0xef and 1 waiting the answer is still 2, so it counts
    // the key's bytes, not those still missing.
    int na_fila;
    int resto;
  };
  const Caso casos[] = {
      {__LINE__, "letter", 'x', 0, 0},
      {__LINE__, "Enter", '\n', 0, 0},
      {__LINE__, "Ctrl+C", 0x03, 0, 0},
      {__LINE__, "DEL, the last byte below 0x80", 0x7f, 0, 0},
      {__LINE__, "NUL (Ctrl+Space)", 0x00, 0, 0},
      {__LINE__, "Esc alone may begin an arrow", 0x1b, 0, silencio},
      {__LINE__, "an arrow", 0x1b, 2, silencio},
      {__LINE__, "a letter with a paste behind it", 'x', 2999, silencio},
      {__LINE__, "c cedilla, whole", 0xc3, 1, 1},
      {__LINE__, "c cedilla, its second byte on the way", 0xc3, 0, 1},
      {__LINE__, "c cedilla with more behind it", 0xc3, 2, silencio},
      // Each range of lead bytes at both its edges, and the bytes beside them.
      {__LINE__, "the lowest continuation byte first", 0x80, 0, silencio},
      {__LINE__, "a continuation byte first", 0xa7, 0, silencio},
      {__LINE__, "the highest continuation byte first", 0xbf, 1, silencio},
      {__LINE__, "0xc0 begins no character", 0xc0, 1, silencio},
      {__LINE__, "0xc1 begins no character", 0xc1, 1, silencio},
      {__LINE__, "lowest two-byte lead", 0xc2, 0, 1},
      {__LINE__, "highest two-byte lead", 0xdf, 1, 1},
      {__LINE__, "lowest three-byte lead", 0xe0, 2, 2},
      {__LINE__, "euro sign", 0xe2, 2, 2},
      {__LINE__, "highest three-byte lead: fullwidth forms, U+FFFD", 0xef, 2, 2},
      {__LINE__, "highest three-byte lead, its last byte on the way", 0xef, 1, 2},
      {__LINE__, "highest three-byte lead with more behind it", 0xef, 3, silencio},
      {__LINE__, "lowest four-byte lead: an emoji", 0xf0, 3, 3},
      {__LINE__, "highest four-byte lead", 0xf4, 0, 3},
      {__LINE__, "highest four-byte lead with more behind it", 0xf4, 4, silencio},
      {__LINE__, "past U+10FFFF", 0xf5, 3, silencio},
      {__LINE__, "0xff", 0xff, 0, silencio},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    // Each row runs under its own trace, so a failure names the source line and the case that
    // broke.
    EXPECT_EQ(resto_da_tecla(c.primeiro, c.na_fila), c.resto);
  }
}

}  // namespace
