#include "programa.h"

int main(int argc, char *argv[]) {
  // Large enough that a batch of lines is read, and answered, in a few
  // calls; static, as the program must run under a small stack.
  static char entrada[65536];
  static char saida[65536];
  return confere(argc, argv, {entrada, sizeof entrada, saida, sizeof saida});
}
