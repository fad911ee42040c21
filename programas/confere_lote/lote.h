#pragma once

#include <cstddef>

#include "opcoes_lote.h"

// The program's exit statuses.
enum status_lote : int {
  lote_validos = 0,    // every record valid
  lote_invalidos = 1,  // at least one not
  lote_erro = 2,       // a file could not be opened or read, or the output not written
  lote_uso = 64,       // a usage error (EX_USAGE)
};

// The buffers of the input and of standard output, which the caller owns:
// static storage keeps them off the stack. Past its `tamanho_leitura`
// bytes, `leitura` has room for a block more, which the fast check of a
// short line may load.
struct memoria_lote {
  char *leitura;
  std::size_t tamanho_leitura;
  char *saida;
  std::size_t tamanho_saida;
};

// Checks the `n` files named in `arquivos` (none: standard input; `-` is
// standard input too), writing each record's line to standard output as `o`
// asks. Failures are reported on standard error; the other files are still
// checked, unless the output has failed.
status_lote confere_lote(const opcoes_lote &o, const char *const *arquivos, int n,
                         const memoria_lote &m);
