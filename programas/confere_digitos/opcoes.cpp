#include "opcoes.h"

#include <cstring>

pedido le_opcoes(int argc, const char *const argv[], const char **errado) {
  pedido p = pedido::dialogo;
  for (int i = 1; i < argc; ++i) {
    const char *const a = argv[i];
    if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
      p = pedido::ajuda;
    } else if (std::strcmp(a, "-V") == 0 || std::strcmp(a, "--version") == 0) {
      if (p != pedido::ajuda) p = pedido::versao;
    } else {
      *errado = a;
      return pedido::invalido;
    }
  }
  return p;
}

const char texto_ajuda[] =
    "Uso: confere_digitos [-h | -V]\n"
    "\n"
    "Pede um numero de CPF, responde \"CPF OK!\" ao valido ou \"CPF Invalido!\",\n"
    "e pede outro ate receber um valido; depois espera uma tecla no terminal.\n"
    "O numero pode vir com ou sem pontuacao: 123.456.789-09 ou 12345678909.\n"
    "\n"
    "Opcoes:\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "  -V, --version  mostra a versao e sai\n"
    "\n"
    "Status de saida:\n"
    "  0   um numero valido foi digitado\n"
    "  1   a entrada acabou, ou nao pode ser lida, antes de um numero valido\n"
    "  2   as respostas nao puderam ser escritas\n"
    "  64  argumento desconhecido na linha de comando\n"
    "\n"
    "Manual completo: man confere_digitos\n";
