#pragma once

// How many bytes a key sends on a terminal, as far as the first tells: a rule
// on plain data, so that it is tested on every platform.

// Once the first byte of a key has been read, with `na_fila` more already
// waiting behind it, how many bytes the key still has:
// - 0: none, it is whole. A byte below 0x80 alone, but Esc.
// - n > 0: the rest of a UTF-8 character, n bytes after the first, of which
//   those waiting count.
// - silencio: it may go on for as long as bytes keep coming. Esc, which
//   begins the sequences of arrows and function keys; any byte with more
//   behind it than a character holds (a paste, a held key); and bytes that
//   begin no character.
inline constexpr int silencio = -1;
int resto_da_tecla(unsigned char primeiro, int na_fila);
