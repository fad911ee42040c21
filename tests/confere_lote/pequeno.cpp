// The program with buffers of 16 bytes, for the end-to-end tests: records,
// line feeds and carriage returns fall on and across the reads' edges, and
// every record's line is longer than the output's buffer. The program's own
// library; only the sizes it is given differ.

#include "leitor.h"
#include "programa_lote.h"

int main(int argc, char *argv[]) {
  static char leitura[16 + bloco];
  static char saida[16];
  return programa_lote(argc, argv, {leitura, sizeof leitura - bloco, saida, sizeof saida});
}
