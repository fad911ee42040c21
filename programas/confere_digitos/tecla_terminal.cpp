#include "tecla_terminal.h"

int resto_da_tecla(unsigned char primeiro, int na_fila) {
  constexpr unsigned char esc = 0x1b;
  int resto = silencio;
  if (primeiro < 0x80 && primeiro != esc)
    resto = 0;
  else if (primeiro >= 0xc2 && primeiro <= 0xdf)  // 0xc0 and 0xc1 begin nothing
    resto = 1;
  else if (primeiro >= 0xe0 && primeiro <= 0xef)
    resto = 2;
  else if (primeiro >= 0xf0 && primeiro <= 0xf4)  // past 0xf4, past U+10FFFF
    resto = 3;
  return resto != silencio && na_fila <= resto ? resto : silencio;
}
