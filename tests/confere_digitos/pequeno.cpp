// The program with buffers of 16 bytes, for the end-to-end tests: line
// feeds, carriage returns and long lines fall on and across the buffers'
// edges. The program's own library; only the sizes it is given differ.

#include "programa.h"

int main(int argc, char *argv[]) {
  static char entrada[16];
  static char saida[16];
  return confere(argc, argv, {entrada, sizeof entrada, saida, sizeof saida});
}
