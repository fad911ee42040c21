#pragma once

// One console input event, as much of it as decides whether it ends the key
// wait. Plain data, so that the rule is tested on every platform; the Windows
// console layer fills it from each record it reads.
struct evento {
  bool tecla;             // a keyboard event, not mouse, focus, menu or resize
  bool descida;           // the key went down, not up
  unsigned short codigo;  // its Windows virtual-key code
};

// A key going down ends the wait, unless it is a modifier, lock or system key
// pressed alone (Shift, Ctrl, Alt, Caps Lock, Num Lock, Scroll Lock, Pause,
// Print Screen, the Windows keys). Releases, such as that of the Enter key
// that sent the number, and other events never end it.
bool encerra_espera(const evento &e);
