#include "leitor.h"
#include "programa_lote.h"

int main(int argc, char *argv[]) {
  // Large reads for large files, a block more for the fast check's load;
  // static, not on the stack.
  static char leitura[524288 + bloco];
  static char saida[65536];
  return programa_lote(argc, argv, {leitura, sizeof leitura - bloco, saida, sizeof saida});
}
