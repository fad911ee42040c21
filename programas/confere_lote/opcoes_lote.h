#pragma once

// The command line: options anywhere among the files until `--`, then files
// only.

#include <string>

#include "leitor.h"

enum class pedido_lote {
  confere,   // check the files
  ajuda,     // -h, --help
  versao,    // -V, --version
  invalido,  // a usage error; `erro` says which
};

struct opcoes_lote {
  regras_leitor regras;
  bool todos = false;
  bool json = false;
  bool mascara = false;
  bool resumo = false;
  // How many files: argv's operands, those that are not options. None:
  // standard input.
  int n_arquivos = 0;
  const char *tipos = nullptr;   // --tipo's value as given, if any
  const char *erro = nullptr;    // what is wrong, for the message
  const char *errado = nullptr;  // the argument it is about
};

// Reads argv. The operands are gathered in order at its start, from argv[1]
// to argv[n_arquivos], over the slots already read. Help wins over the
// version, and a usage error over both.
pedido_lote le_opcoes_lote(int argc, char *argv[], opcoes_lote &o);

// The answer to -h, the reasons named as the library names them.
std::string ajuda_lote();
