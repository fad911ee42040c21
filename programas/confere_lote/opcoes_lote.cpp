#include "opcoes_lote.h"

#include <cstring>

#ifndef CONFERE_VERSAO
#error "CONFERE_VERSAO, the project's version, comes from the build"
#endif

namespace {

// A field number: decimal digits only, at least 1; 0 for anything else. Past
// any line's field count, a huge one only makes every record short.
std::uint64_t numero(const char *texto) {
  std::uint64_t n = 0;
  if (*texto == '\0') return 0;
  for (; *texto != '\0'; ++texto) {
    if (*texto < '0' || *texto > '9') return 0;
    const auto d = static_cast<std::uint64_t>(*texto - '0');
    if (n > (UINT64_MAX - d) / 10) return 0;
    n = n * 10 + d;
  }
  return n;
}

// Whether `a` is the long option `nome`, alone or as nome=VALOR; its value,
// if any, goes to `*valor`.
bool e_opcao(const char *a, const char *nome, const char **valor) {
  const std::size_t n = std::strlen(nome);
  if (std::strncmp(a, nome, n) != 0) return false;
  if (a[n] == '\0') {
    *valor = nullptr;
    return true;
  }
  if (a[n] != '=') return false;
  *valor = a + n + 1;
  return true;
}

pedido_lote errado(opcoes_lote &o, const char *erro, const char *argumento) {
  o.erro = erro;
  o.errado = argumento;
  return pedido_lote::invalido;
}

}  // namespace

pedido_lote le_opcoes_lote(int argc, char *argv[], opcoes_lote &o) {
  pedido_lote p = pedido_lote::confere;
  bool so_arquivos = false;
  for (int i = 1; i < argc; ++i) {
    char *const a = argv[i];
    const char *valor = nullptr;
    if (so_arquivos || a[0] != '-' || a[1] == '\0') {
      argv[++o.n_arquivos] = a;
    } else if (std::strcmp(a, "--") == 0) {
      so_arquivos = true;
    } else if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
      p = pedido_lote::ajuda;
    } else if (std::strcmp(a, "-V") == 0 || std::strcmp(a, "--version") == 0) {
      if (p != pedido_lote::ajuda) p = pedido_lote::versao;
    } else if (std::strcmp(a, "--todos") == 0) {
      o.todos = true;
    } else if (std::strcmp(a, "--json") == 0) {
      o.json = true;
    } else if (std::strcmp(a, "--mascara") == 0) {
      o.mascara = true;
    } else if (std::strcmp(a, "--resumo") == 0) {
      o.resumo = true;
    } else if (std::strcmp(a, "--cabecalho") == 0) {
      o.regras.cabecalho = true;
    } else if (e_opcao(a, "--campo", &valor)) {
      if (valor == nullptr) {
        if (i + 1 == argc) return errado(o, "--campo pede um numero", a);
        valor = argv[++i];
      }
      o.regras.campo = numero(valor);
      if (o.regras.campo == 0) return errado(o, "--campo pede um numero de 1 em diante", valor);
    } else if (e_opcao(a, "--separador", &valor)) {
      if (valor == nullptr) {
        if (i + 1 == argc) return errado(o, "--separador pede um caractere", a);
        valor = argv[++i];
      }
      // A line end cannot part fields, and a quote opens a quoted field.
      if (valor[0] == '\0' || valor[1] != '\0' || valor[0] == '"' || valor[0] == '\n' ||
          valor[0] == '\r')
        return errado(o, "--separador pede um so byte, nem aspas nem fim de linha", valor);
      o.regras.separador = valor[0];
    } else {
      return errado(o, "opcao desconhecida", a);
    }
  }
  return p;
}

const char ajuda_lote[] =
    "Uso: confere_lote [OPCAO...] [ARQUIVO...]\n"
    "\n"
    "Confere o numero de CPF de cada linha dos ARQUIVOs, ou de um campo de cada\n"
    "registro CSV, e mostra cada registro que nao e valido, com a linha e o motivo:\n"
    "  ARQUIVO:LINHA: MOTIVO: TEXTO\n"
    "Sem ARQUIVO, ou com -, le a entrada padrao.\n"
    "\n"
    "Opcoes:\n"
    "      --campo N        confere o N-esimo campo (de 1 em diante) de cada\n"
    "                       registro CSV\n"
    "      --separador C    os campos sao separados pelo byte C (padrao: ,)\n"
    "      --cabecalho      pula o primeiro registro de cada arquivo\n"
    "      --todos          mostra tambem os validos, com o motivo valido\n"
    "      --json           uma linha JSON por registro\n"
    "      --mascara        mostra so do quarto ao nono digito: ***.456.789-**\n"
    "      --resumo         no fim, conta os registros de cada motivo na saida\n"
    "                       de erros\n"
    "  -h, --help           mostra esta ajuda e sai\n"
    "  -V, --version        mostra a versao e sai\n"
    "\n"
    "Motivos: poucos_digitos, muitos_digitos, digitos_iguais, primeiro_digito,\n"
    "segundo_digito.\n"
    "\n"
    "Status de saida:\n"
    "  0   todos os registros sao validos\n"
    "  1   algum registro nao e valido\n"
    "  2   um arquivo nao pode ser aberto ou lido, ou a saida nao pode ser escrita\n"
    "  64  erro na linha de comando\n"
    "\n"
    "Manual completo: man confere_lote\n";

const char versao_lote[] =
    "confere_lote " CONFERE_VERSAO
    "\n"
    "Licenca MIT: pode ser usado, mudado e redistribuido livremente; sem garantia.\n";
