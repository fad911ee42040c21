#pragma once

// When the key wait ends: rules as plain data, so that they are tested on
// every platform.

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

// On a terminal a key arrives as bytes. Once the first has been read, with
// `na_fila` more already waiting behind it, how many bytes the key still has:
// - 0: none, it is whole. A byte below 0x80 alone, but Esc.
// - n > 0: the rest of a UTF-8 character, n bytes after the first, of which
//   those waiting count.
// - silencio: it may go on for as long as bytes keep coming. Esc, which
//   begins the sequences of arrows and function keys; any byte with more
//   behind it than a character holds (a paste, a held key); and bytes that
//   begin no character.
inline constexpr int silencio = -1;
int resto_da_tecla(unsigned char primeiro, int na_fila);
