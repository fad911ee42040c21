#pragma once

// The command line. Without arguments the program holds its dialogue; the
// two standard options are answered instead, before any dialogue.

enum class pedido {
  dialogo,   // no arguments
  ajuda,     // -h, --help
  versao,    // -V, --version
  invalido,  // an argument it does not know
};

// What the arguments, from `argv[1]` on, ask for. Every argument must be an option it knows;
// otherwise `*errado` is the first that is not. Help wins over the version.
pedido le_opcoes(int argc, const char *const argv[], const char **errado);

// The texts that answer the options, in the dialogue's Portuguese.
extern const char texto_ajuda[];
