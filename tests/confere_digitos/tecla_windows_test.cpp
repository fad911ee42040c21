/*
 * Checks encerra_espera on console input events, each written as {a key event, pressed down,
 * virtual-key code}. The table expects the wait to end only for a key event going down whose code
 * is not a modifier, a lock key, Pause, Print Screen or a Windows key. Plain and left or right
 * variants of Shift, Ctrl and Alt are all listed, and a code of 0 still ends the wait.
 */
#include "tecla_windows.h"

#include <gtest/gtest.h>

namespace {

TEST(EncerraEspera, OnlyAKeyThatDoesSomethingGoingDown) {
  struct Caso {
    int line;
    const char *nome;
    evento e;
    // A release never ends the wait, so lifting the Enter that sent the number cannot end it at
    // once.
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
    // The same event is checked for each row, with its line and name in the trace.
    EXPECT_EQ(encerra_espera(c.e), c.encerra);
  }
}

}  // namespace
