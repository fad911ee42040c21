/*
 * Checks, against tables of cases, two rules that end the program's key wait: encerra_espera on an
 * input event and resto_da_tecla on the first byte read from a terminal. Each row carries its own
 * source line, which the trace prints, so a failure points at the row that broke.
 */
#include "evento.h"

#include <gtest/gtest.h>

namespace {

// In these rows a key ends the wait when it is a key going down and its code is none of the
// modifier, lock, Pause, Print Screen or Windows keys; any other code, even zero, ends it.
TEST(EncerraEspera, OnlyAKeyThatDoesSomethingGoingDown) {
  struct Caso {
    int line;
    const char *nome;
    // Filled in brace order: whether the event is a key, whether it goes down, and its code.
    evento e;
    bool encerra;
  };
  const Caso casos[] = {
      {__LINE__, "letter A", {true, true, 0x41}, true},
      {__LINE__, "Enter", {true, true, 0x0D}, true},
      {__LINE__, "Esc", {true, true, 0x1B}, true},
      {__LINE__, "Space", {true, true, 0x20}, true},
      {__LINE__, "up arrow", {true, true, 0x26}, true},
      {__LINE__, "F5", {true, true, 0x74}, true},
      {__LINE__, "Delete", {true, true, 0x2E}, true},
      {__LINE__, "menu key", {true, true, 0x5D}, true},
      {__LINE__, "C, with Ctrl held", {true, true, 0x43}, true},
      {__LINE__, "no code (a character typed otherwise)", {true, true, 0x00}, true},
      // The release of the Enter key that sent the number comes first.
      {__LINE__, "Enter released", {true, false, 0x0D}, false},
      {__LINE__, "letter released", {true, false, 0x41}, false},
      {__LINE__, "mouse, focus or resize", {false, false, 0}, false},
      {__LINE__, "not a key, though marked down", {false, true, 0x41}, false},
      {__LINE__, "Shift", {true, true, 0x10}, false},
      {__LINE__, "left Shift", {true, true, 0xA0}, false},
      {__LINE__, "right Shift", {true, true, 0xA1}, false},
      {__LINE__, "Ctrl", {true, true, 0x11}, false},
      {__LINE__, "left Ctrl", {true, true, 0xA2}, false},
      {__LINE__, "right Ctrl", {true, true, 0xA3}, false},
      {__LINE__, "Alt", {true, true, 0x12}, false},
      {__LINE__, "left Alt", {true, true, 0xA4}, false},
      {__LINE__, "right Alt", {true, true, 0xA5}, false},
      {__LINE__, "Caps Lock", {true, true, 0x14}, false},
      {__LINE__, "Num Lock", {true, true, 0x90}, false},
      {__LINE__, "Scroll Lock", {true, true, 0x91}, false},
      {__LINE__, "Pause", {true, true, 0x13}, false},
      {__LINE__, "Print Screen", {true, true, 0x2C}, false},
      {__LINE__, "left Windows key", {true, true, 0x5B}, false},
      {__LINE__, "right Windows key", {true, true, 0x5C}, false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    EXPECT_EQ(encerra_espera(c.e), c.encerra);
  }
}

// The bytes of a key on a terminal, as the first is read and some wait
// behind it.
TEST(RestoDaTecla, AWholeKeyEndsAtOnceAndOnlyAWholeOne) {
  struct Caso {
    int line;
    const char *nome;
    // Read together with the next two fields: the byte read, how many bytes already wait behind
    // it, and either the bytes still to read to finish the key or silencio when the key is known
    // to be over only once the input goes quiet.
    unsigned char primeiro;
    int na_fila;
    int resto;
  };
  // C cedilla begins with 0xc3 and needs one more byte, so resto is 1 whether that byte already
  // waits or not; with 2 waiting there is more than one character, giving silencio, as 'x' gives 0
  // alone but silencio with 2999 bytes behind it.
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
      {__LINE__, "lowest two-byte lead", 0xc2, 0, 1},
      {__LINE__, "euro sign", 0xe2, 2, 2},
      {__LINE__, "an emoji", 0xf0, 3, 3},
      {__LINE__, "highest four-byte lead", 0xf4, 0, 3},
      {__LINE__, "c cedilla with more behind it", 0xc3, 2, silencio},
      {__LINE__, "a continuation byte first", 0xa7, 0, silencio},
      {__LINE__, "0xc0 begins no character", 0xc0, 1, silencio},
      {__LINE__, "0xc1 begins no character", 0xc1, 1, silencio},
      {__LINE__, "past U+10FFFF", 0xf5, 3, silencio},
      {__LINE__, "0xff", 0xff, 0, silencio},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    EXPECT_EQ(resto_da_tecla(c.primeiro, c.na_fila), c.resto);
  }
}

}  // namespace
