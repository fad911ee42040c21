#pragma once

// The command line: options anywhere among the files until `--`, then files
// only.

#include <string>
#include <vector>

#include "leitor.h"

// A column asked for with --campo: by its number or by its header's name,
// of its own kinds or of --tipo's.
struct coluna_pedida {
  std::uint64_t campo = 0;  // 0: by name
  std::string nome;         // as given, when by name
  tipos_lidos tipos{};      // n_tipos 0 until the options are read: --tipo's
};

// How the records go out.
enum class forma_saida { relatorio, csv, perfil };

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
  bool sem_progresso = false;
  // A progress line is drawn: standard error is a terminal, standard output
  // is not (the reports would mix with it) or holds a profile at the end.
  bool progresso = false;
  forma_saida forma = forma_saida::relatorio;
  std::uint64_t primeiros = 0;  // --perfil: the records looked at in each input; 0: all
  // The columns, as asked; and whether each report names its own (several,
  // or one by name).
  std::vector<coluna_pedida> colunas;
  bool com_coluna = false;
  // How many files: argv's operands, those that are not options. None:
  // standard input.
  int n_arquivos = 0;
  const char *tipos = nullptr;  // --tipo's value as given, if any
  // --tipo ie: a state registration, of the state --uf names, or of that
  // in each record's field campo_uf (0: none).
  bool tipo_ie = false;
  const char *uf = nullptr;
  std::uint64_t campo_uf = 0;
  const char *erro = nullptr;    // what is wrong, for the message
  const char *errado = nullptr;  // the argument it is about
};

// Reads argv. The operands are gathered in order at its start, from argv[1]
// to argv[n_arquivos], over the slots already read. Help wins over the
// version, and a usage error over both.
pedido_lote le_opcoes_lote(int argc, char *argv[], opcoes_lote &o);

// The columns of `o` found in a header's `nomes` (none: no header), in
// increasing order, each the index of the one asked for in `pedida`: -1;
// else the index of one asked for by a name that is not in the header, or
// (`repetida`) of one that is a field asked for already.
struct colunas_achadas {
  int n = 0;
  std::uint64_t campos[max_colunas];
  tipos_lidos tipos[max_colunas];
  int pedida[max_colunas];
};
int acha_colunas(const opcoes_lote &o, const std::vector<std::string> *nomes, colunas_achadas &c,
                 bool &repetida);

// Whether `nome` names the column `cabecalho`, a header's field: the same
// letters, whatever their case, blanks around either aside.
bool mesmo_nome(const std::string &nome, const std::string &cabecalho);

// The answer to -h, the reasons named as the library names them.
std::string ajuda_lote();
