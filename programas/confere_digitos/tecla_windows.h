#pragma once

// Which Windows console input event ends the key wait: a rule on plain data,
// so that it is tested on every platform; the Windows console layer fills an
// `evento` from each record it reads.

// One console input event, as much of it as decides.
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
