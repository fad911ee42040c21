#include "opcoes_lote.h"

#include <cstring>

#include "confere_digitos/cpf.h"

namespace {

// `ambos`, as before there could be more kinds: the CPF and the CNPJ.
constexpr char ambos[] = "ambos";
constexpr char ambos_tipos[] = "cpf,cnpj";

// The kinds' names as the table has them, parted by `entre`.
std::string nomes_dos_tipos(const char *entre) {
  std::string nomes;
  for (int t = 1; nome_do_documento(t) != nullptr; ++t) {
    if (t > 1) nomes += entre;
    nomes += nome_do_documento(t);
  }
  return nomes;
}

// What --tipo takes, for its errors.
const char *pede_tipos() {
  static const std::string texto =
      "--tipo pede tipos (" + nomes_dos_tipos(", ") + "), separados por virgulas, ou " + ambos;
  return texto.c_str();
}

// --tipo's value: whole names of kinds, as the library takes them, parted
// by commas; none empty. False for any other.
bool le_tipos(const char *valor, regras_leitor &regras) {
  if (std::strcmp(valor, ambos) == 0) valor = ambos_tipos;
  regras_leitor lidas = regras;
  lidas.n_tipos = 0;
  for (const char *de = valor;; ++de) {
    const char *const virgula = std::strchr(de, ',');
    const std::string nome(de, virgula != nullptr ? virgula : de + std::strlen(de));
    const int tipo = documento_chamado(nome.c_str());
    if (tipo == 0) return false;
    poe_tipo(lidas, tipo);
    if (virgula == nullptr) break;
    de = virgula;
  }
  regras = lidas;
  return true;
}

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

// The switch that `a` turns on, if it is one.
bool *chave(opcoes_lote &o, const char *a) {
  struct {
    const char *nome;
    bool *chave;
  } const chaves[] = {{"--todos", &o.todos},
                      {"--json", &o.json},
                      {"--mascara", &o.mascara},
                      {"--resumo", &o.resumo},
                      {"--cabecalho", &o.regras.cabecalho},
                      {"--zeros", &o.regras.zeros},
                      {"--pula-vazios", &o.regras.pula_vazios}};
  for (const auto &c : chaves)
    if (std::strcmp(a, c.nome) == 0) return c.chave;
  return nullptr;
}

// Whether `a` is the long option `nome`, alone or as nome=VALOR; its value
// is then VALOR or the next argument, which it takes (null when there is
// none).
bool e_opcao(const char *nome, int argc, char *argv[], int &i, const char *&valor) {
  const char *const a = argv[i];
  const std::size_t n = std::strlen(nome);
  if (std::strncmp(a, nome, n) != 0 || (a[n] != '\0' && a[n] != '=')) return false;
  if (a[n] == '=')
    valor = a + n + 1;
  else
    valor = i + 1 < argc ? argv[++i] : nullptr;
  return true;
}

pedido_lote errado(opcoes_lote &o, const char *erro, const char *argumento) {
  o.erro = erro;
  o.errado = argumento;
  return pedido_lote::invalido;
}

// The option's value, if it is one of the two that take one; false when it
// is not, or when its value is wrong (then `p` says so).
bool com_valor(opcoes_lote &o, int argc, char *argv[], int &i, pedido_lote &p) {
  const char *const a = argv[i];
  const char *valor = nullptr;
  if (e_opcao("--campo", argc, argv, i, valor)) {
    o.regras.campo = valor != nullptr ? numero(valor) : 0;
    if (valor == nullptr)
      p = errado(o, "--campo pede um numero", a);
    else if (o.regras.campo == 0)
      p = errado(o, "--campo pede um numero de 1 em diante", valor);
    return true;
  }
  if (e_opcao("--tipo", argc, argv, i, valor)) {
    o.tipos = valor;
    if (valor == nullptr)
      p = errado(o, pede_tipos(), a);
    else if (!le_tipos(valor, o.regras))
      p = errado(o, pede_tipos(), valor);
    return true;
  }
  if (e_opcao("--separador", argc, argv, i, valor)) {
    // A line end cannot part fields, and a quote opens a quoted field.
    if (valor == nullptr)
      p = errado(o, "--separador pede um caractere", a);
    else if (valor[0] == '\0' || valor[1] != '\0' || valor[0] == '"' || valor[0] == '\n' ||
             valor[0] == '\r')
      p = errado(o, "--separador pede um so byte, nem aspas nem fim de linha", valor);
    else
      o.regras.separador = valor[0];
    return true;
  }
  return false;
}

}  // namespace

pedido_lote le_opcoes_lote(int argc, char *argv[], opcoes_lote &o) {
  pedido_lote p = pedido_lote::confere;
  bool so_arquivos = false;
  for (int i = 1; i < argc; ++i) {
    char *const a = argv[i];
    bool *ligada = nullptr;
    if (so_arquivos || a[0] != '-' || a[1] == '\0') {
      argv[++o.n_arquivos] = a;
    } else if (std::strcmp(a, "--") == 0) {
      so_arquivos = true;
    } else if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
      p = pedido_lote::ajuda;
    } else if (std::strcmp(a, "-V") == 0 || std::strcmp(a, "--version") == 0) {
      if (p != pedido_lote::ajuda) p = pedido_lote::versao;
    } else if ((ligada = chave(o, a)) != nullptr) {
      *ligada = true;
    } else if (!com_valor(o, argc, argv, i, p)) {
      return errado(o, "opcao desconhecida", a);
    }
    if (p == pedido_lote::invalido) return p;
  }
  // A short number of kinds of different widths: how many zeros it lost
  // is unknown.
  if (o.regras.zeros && largura_comum(o.regras) == 0)
    return errado(o,
                  "--zeros pede tipos de mesma largura (quantos zeros um numero perdeu "
                  "depende do tipo)",
                  o.tipos);
  return p;
}

namespace {

constexpr char antes_das_listas[] =
    "Uso: confere_lote [OPCAO...] [ARQUIVO...]\n"
    "\n"
    "Confere o numero de CPF (ou de CNPJ, com --tipo) de cada linha dos ARQUIVOs,\n"
    "ou de um campo de cada registro CSV, e mostra cada registro invalido, com a\n"
    "linha e o motivo:\n"
    "  ARQUIVO:LINHA: MOTIVO: TEXTO\n"
    "Sem ARQUIVO, ou com -, le a entrada padrao.\n"
    "\n"
    "Opcoes:\n"
    "      --campo N        confere o N-esimo campo (de 1 em diante) de cada\n"
    "                       registro CSV\n"
    "      --separador C    os campos sao separados pelo byte C (padrao: ,)\n"
    "      --cabecalho      pula o primeiro registro de cada arquivo\n"
    "      --zeros          le um numero que perdeu os zeros a esquerda (so digitos,\n"
    "                       ou com .0 ou ,0 no fim) com os zeros de volta; um em\n"
    "                       notacao cientifica (1,2E+10) perdeu digitos:\n"
    "                       notacao_cientifica\n"
    "      --pula-vazios    pula os registros vazios ou so de brancos\n"
    "      --tipo T[,T...]  o tipo dos numeros (padrao: cpf); com varios, separados\n"
    "                       por virgulas, cada registro pode ser de qualquer deles;\n"
    "                       ambos: cpf,cnpj\n"
    "      --todos          mostra tambem os validos, com o motivo valido\n"
    "      --json           uma linha JSON por registro\n"
    "      --mascara        mostra so do quarto ao nono digito de um CPF:\n"
    "                       ***.456.789-**\n"
    "      --resumo         no fim, conta os registros de cada motivo na saida\n"
    "                       de erros\n"
    "  -h, --help           mostra esta ajuda e sai\n"
    "  -V, --version        mostra a versao e sai\n"
    "\n";

constexpr char depois_das_listas[] =
    "\n"
    "Status de saida:\n"
    "  0   todos os registros sao validos\n"
    "  1   ha algum registro invalido\n"
    "  2   um arquivo nao pode ser aberto ou lido, ou a saida nao pode ser escrita\n"
    "  64  erro na linha de comando\n"
    "\n"
    "Manual completo: man confere_lote\n";

}  // namespace

namespace {

// `nome(1)`, `nome(2)`... until a null pointer, after `titulo`, parted by
// commas and ended by a point, wrapped before the 80th column.
template <typename Nome>
std::string lista(const char *titulo, int primeiro, Nome &&nome) {
  std::string texto = titulo;
  std::size_t coluna = texto.size();
  for (int k = primeiro; nome(k) != nullptr; ++k) {
    const std::string palavra = std::string(nome(k)) + (nome(k + 1) != nullptr ? "," : ".");
    if (coluna + 1 + palavra.size() >= 80) {
      texto += '\n';
      coluna = 0;
    } else {
      texto += ' ';
      ++coluna;
    }
    texto += palavra;
    coluna += palavra.size();
  }
  return texto + "\n";
}

}  // namespace

std::string ajuda_lote() {
  // The kinds as the table has them and the reasons in the library's words,
  // in the order of their values.
  return antes_das_listas + lista("Tipos:", 1, nome_do_documento) + "\n" +
         lista("Motivos:", CONFERE_VALIDO + 1, nome_diagnostico) + depois_das_listas;
}
