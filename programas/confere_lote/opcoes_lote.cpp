#include "opcoes_lote.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "arquivo.h"
#include "confere_digitos/cpf.h"
#include "es.h"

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

// Each abbreviation the library knows, asked of it letter by letter, in
// alphabetical order: `f(sigla, tipo)`.
template <typename F>
void cada_uf(F &&f) {
  char uf[3] = {};
  for (uf[0] = 'A'; uf[0] <= 'Z'; ++uf[0])
    for (uf[1] = 'A'; uf[1] <= 'Z'; ++uf[1])
      if (documento_da_uf(uf) != 0) f(uf, documento_da_uf(uf));
}

// What --uf takes, for its errors.
const char *pede_uf() {
  static const std::string texto = [] {
    std::string siglas;
    cada_uf([&](const char *uf, int /*tipo*/) {
      siglas += (siglas.empty() ? "" : ", ") + std::string(uf);
    });
    return "--uf pede a sigla de um estado (" + siglas + ")";
  }();
  return texto.c_str();
}

// Whether --tipo's value is `ie`, whatever its case: a state registration
// whose state comes from --uf or --campo-uf.
bool e_ie(const char *valor) {
  return std::tolower(static_cast<unsigned char>(valor[0])) == 'i' &&
         std::tolower(static_cast<unsigned char>(valor[1])) == 'e' && valor[2] == '\0';
}

// What a column's kinds after its number may be, for their errors.
const char *pede_tipos_da_coluna() {
  static const std::string texto =
      "--campo N:T[,T...] pede tipos (" + nomes_dos_tipos(", ") + "), separados por virgulas";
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

// A list of kinds, as le_tipos reads it, into `t`.
bool le_tipos_de(const char *valor, tipos_lidos &t) {
  regras_leitor r;
  if (!le_tipos(valor, r)) return false;
  t.n_tipos = r.n_tipos;
  std::copy(r.tipos, r.tipos + r.n_tipos, t.tipos);
  std::copy(r.fichas, r.fichas + r.n_tipos, t.fichas);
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

// --campo's value: a column by number or by name, then, after a colon, its
// own kinds if it has them (a name with a colon in it stands whole when
// what follows is no list of kinds). Null, or what is wrong.
const char *le_coluna(const char *valor, opcoes_lote &o) {
  coluna_pedida c;
  std::string coluna = valor;
  const char *const dois_pontos = std::strrchr(valor, ':');
  if (dois_pontos != nullptr && le_tipos_de(dois_pontos + 1, c.tipos))
    coluna.assign(valor, dois_pontos);
  else if (dois_pontos != nullptr &&
           std::string(valor, dois_pontos).find_first_not_of("0123456789") == std::string::npos)
    return pede_tipos_da_coluna();
  const bool por_numero =
      !coluna.empty() && coluna.find_first_not_of("0123456789") == std::string::npos;
  if (por_numero) {
    c.campo = numero(coluna.c_str());
    if (c.campo == 0) return "--campo pede um numero de 1 em diante";
  } else if (coluna.empty() || coluna[0] == '-') {
    return "--campo pede um numero de 1 em diante";
  } else {
    c.nome = coluna;
  }
  if (std::any_of(o.colunas.begin(), o.colunas.end(), [&](const coluna_pedida &d) {
        return d.campo == c.campo && (c.campo != 0 || mesmo_nome(c.nome, d.nome));
      }))
    return "--campo repetido";
  if (o.colunas.size() == max_colunas) return "--campo: colunas demais";
  o.colunas.push_back(c);
  return nullptr;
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
                      {"--sem-progresso", &o.sem_progresso},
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

// --separador's value: one byte, `tab` or `\t` for a tab; neither a line
// end, which cannot part fields, nor a quote, which opens a quoted field.
bool le_separador(const char *valor, char &separador) {
  if (std::strcmp(valor, "tab") == 0 || std::strcmp(valor, "\\t") == 0) {
    separador = '\t';
    return true;
  }
  if (valor[0] == '\0' || valor[1] != '\0' || valor[0] == '"' || valor[0] == '\n' ||
      valor[0] == '\r')
    return false;
  separador = valor[0];
  return true;
}

pedido_lote errado(opcoes_lote &o, const char *erro, const char *argumento) {
  o.erro = erro;
  o.errado = argumento;
  return pedido_lote::invalido;
}

bool com_valor_de_saida(opcoes_lote &o, int argc, char *argv[], int &i, pedido_lote &p);
bool com_valor_de_uf(opcoes_lote &o, int argc, char *argv[], int &i, pedido_lote &p);

// The option's value, if it is one of those that take one; false when it
// is not, or when its value is wrong (then `p` says so).
bool com_valor(opcoes_lote &o, int argc, char *argv[], int &i, pedido_lote &p) {
  const char *const a = argv[i];
  const char *valor = nullptr;
  if (e_opcao("--campo", argc, argv, i, valor)) {
    const char *const erro = valor != nullptr ? le_coluna(valor, o) : nullptr;
    if (valor == nullptr)
      p = errado(o, "--campo pede um numero ou um nome", a);
    else if (erro != nullptr)
      p = errado(o, erro, valor);
    return true;
  }
  if (e_opcao("--tipo", argc, argv, i, valor)) {
    o.tipos = valor;
    o.tipo_ie = valor != nullptr && e_ie(valor);
    if (valor == nullptr)
      p = errado(o, pede_tipos(), a);
    else if (!o.tipo_ie && !le_tipos(valor, o.regras))
      p = errado(o, pede_tipos(), valor);
    return true;
  }
  return com_valor_de_uf(o, argc, argv, i, p);
}

// The same, for the options of a state's registrations.
bool com_valor_de_uf(opcoes_lote &o, int argc, char *argv[], int &i, pedido_lote &p) {
  const char *const a = argv[i];
  const char *valor = nullptr;
  if (e_opcao("--campo-uf", argc, argv, i, valor)) {
    o.campo_uf = valor != nullptr ? numero(valor) : 0;
    if (o.campo_uf == 0)
      p = errado(o, "--campo-uf pede um numero de 1 em diante", valor != nullptr ? valor : a);
    return true;
  }
  if (e_opcao("--uf", argc, argv, i, valor)) {
    o.uf = valor;
    if (valor == nullptr || documento_da_uf(valor) == 0)
      p = errado(o, pede_uf(), valor != nullptr ? valor : a);
    return true;
  }
  return com_valor_de_saida(o, argc, argv, i, p);
}

// The same, for the options of the separator and of the output.
bool com_valor_de_saida(opcoes_lote &o, int argc, char *argv[], int &i, pedido_lote &p) {
  const char *const a = argv[i];
  const char *valor = nullptr;
  if (e_opcao("--separador", argc, argv, i, valor)) {
    // A line end cannot part fields, and a quote opens a quoted field.
    if (valor == nullptr)
      p = errado(o, "--separador pede um caractere", a);
    else if (!le_separador(valor, o.regras.separador))
      p = errado(o, "--separador pede um so byte, nem aspas nem fim de linha", valor);
    return true;
  }
  if (e_opcao("--saida", argc, argv, i, valor)) {
    if (valor != nullptr && std::strcmp(valor, "csv") == 0)
      o.forma = forma_saida::csv;
    else
      p = errado(o, "--saida pede csv", valor != nullptr ? valor : a);
    return true;
  }
  if (e_opcao("--primeiros", argc, argv, i, valor)) {
    o.primeiros = valor != nullptr ? numero(valor) : 0;
    if (o.primeiros == 0)
      p = errado(o, "--primeiros pede um numero de 1 em diante", valor != nullptr ? valor : a);
    return true;
  }
  return false;
}

// Each column's kinds, --tipo's when it has none of its own; false, with
// the error, when --zeros cannot read them.
bool tipos_das_colunas(opcoes_lote &o) {
  const regras_leitor &r = o.regras;
  for (coluna_pedida &c : o.colunas) {
    if (c.tipos.n_tipos == 0) {
      c.tipos.n_tipos = r.n_tipos;
      std::copy(r.tipos, r.tipos + r.n_tipos, c.tipos.tipos);
      std::copy(r.fichas, r.fichas + r.n_tipos, c.tipos.fichas);
    }
    regras_leitor so_ela = r;
    so_ela.n_tipos = c.tipos.n_tipos;
    std::copy(c.tipos.fichas, c.tipos.fichas + c.tipos.n_tipos, so_ela.fichas);
    // A short number of kinds of different widths: how many zeros it lost
    // is unknown.
    if (r.zeros && largura_comum(so_ela) == 0) {
      errado(o,
             "--zeros pede tipos de mesma largura (quantos zeros um numero perdeu "
             "depende do tipo)",
             o.tipos != nullptr ? o.tipos : "--campo");
      return false;
    }
  }
  return true;
}

// The reader's rules for the columns asked for.
void regras_das_colunas(opcoes_lote &o, bool por_nome) {
  regras_leitor &r = o.regras;
  // One column by its number: as it always was read. A name implies the
  // header it is found in.
  o.com_coluna = o.colunas.size() > 1 || por_nome;
  if (o.colunas.size() == 1 && !por_nome) {
    r.campo = o.colunas[0].campo;
    r.n_tipos = o.colunas[0].tipos.n_tipos;
    std::copy(o.colunas[0].tipos.tipos, o.colunas[0].tipos.tipos + r.n_tipos, r.tipos);
    std::copy(o.colunas[0].tipos.fichas, o.colunas[0].tipos.fichas + r.n_tipos, r.fichas);
  } else if (!o.colunas.empty()) {
    r.campo = 1;
    r.cabecalho = r.cabecalho || por_nome;
    colunas_achadas c;
    bool repetida = false;
    if (!por_nome && acha_colunas(o, nullptr, c, repetida) < 0) {
      r.n_colunas = c.n;
      std::copy(c.campos, c.campos + c.n, r.campos);
      std::copy(c.tipos, c.tipos + c.n, r.tipos_coluna);
    }
  }
}

// --campo-uf: the one column by number whose state is in another field,
// read for the report alone; its kinds every state's, each record judged as
// its own state's by the reader.
pedido_lote arruma_campo_uf(opcoes_lote &o) {
  regras_leitor &r = o.regras;
  if (o.tipos != nullptr && !o.tipo_ie)
    return errado(o, "--campo-uf so vai com --tipo ie, nao com", o.tipos);
  if (o.uf != nullptr) return errado(o, "--campo-uf nao vai com", "--uf");
  if (o.forma != forma_saida::relatorio)
    return errado(o, "--campo-uf nao vai com",
                  o.forma == forma_saida::csv ? "--saida csv" : "--perfil");
  if (o.colunas.size() != 1 || o.colunas[0].campo == 0)
    return errado(o, "--campo-uf pede um so --campo, pelo numero", "--campo-uf");
  if (o.colunas[0].campo == o.campo_uf)
    return errado(o, "--campo-uf pede um campo que nao e o do numero", "--campo-uf");
  r.n_tipos = 0;
  cada_uf([&](const char * /*uf*/, int tipo) { poe_tipo(r, tipo); });
  o.colunas[0].tipos.n_tipos = 0;  // the states' kinds, not a kind of its own
  r.campo_uf = o.campo_uf;
  return pedido_lote::confere;
}

// The options that depend on others, once all are read: the columns' kinds,
// the reader's rules for them, what clashes.
pedido_lote arruma(opcoes_lote &o) {
  regras_leitor &r = o.regras;
  if (o.uf != nullptr && o.tipos != nullptr && !o.tipo_ie)
    return errado(o, "--uf so vai com --tipo ie, nao com", o.tipos);
  if (o.tipo_ie && o.uf == nullptr && o.campo_uf == 0)
    return errado(o, "--tipo ie pede --uf ou --campo-uf", o.tipos);
  if (o.campo_uf != 0 && arruma_campo_uf(o) == pedido_lote::invalido) return pedido_lote::invalido;
  if (o.uf != nullptr) {  // one state's registrations, as if named with --tipo
    r.n_tipos = 0;
    poe_tipo(r, documento_da_uf(o.uf));
  }
  if (!tipos_das_colunas(o)) return pedido_lote::invalido;
  bool por_nome = false;
  for (const coluna_pedida &c : o.colunas) por_nome = por_nome || c.campo == 0;
  if (o.colunas.empty() && r.zeros && largura_comum(r) == 0)
    return errado(o,
                  "--zeros pede tipos de mesma largura (quantos zeros um numero perdeu "
                  "depende do tipo)",
                  o.tipos);
  if (o.forma == forma_saida::csv && o.colunas.empty())
    return errado(o, "--saida csv pede --campo", "--saida");
  if (o.forma == forma_saida::csv && o.json) return errado(o, "--saida csv nao vai com", "--json");
  if (o.forma == forma_saida::perfil && !o.colunas.empty())
    return errado(o, "--perfil olha todas as colunas, nao vai com", "--campo");
  regras_das_colunas(o, por_nome);
  if (o.forma == forma_saida::perfil) {
    r.campo = 1;
    r.todos_os_campos = true;
  }
  o.progresso =
      !o.sem_progresso && progresso_em(2) && (o.forma == forma_saida::perfil || !e_terminal(1));
  r.le_cabecalho =
      r.campo != 0 && r.cabecalho && (o.com_coluna || o.forma != forma_saida::relatorio);
  return pedido_lote::confere;
}

}  // namespace

bool mesmo_nome(const std::string &nome, const std::string &cabecalho) {
  const auto aparado = [](const std::string &t) {
    const std::size_t de = t.find_first_not_of(" \t");
    const std::size_t ate = t.find_last_not_of(" \t");
    return de == std::string::npos ? std::string() : t.substr(de, ate - de + 1);
  };
  const std::string a = aparado(nome);
  const std::string b = aparado(cabecalho);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int acha_colunas(const opcoes_lote &o, const std::vector<std::string> *nomes, colunas_achadas &c,
                 bool &repetida) {
  c.n = 0;
  repetida = false;
  for (std::size_t k = 0; k < o.colunas.size(); ++k) {
    const coluna_pedida &p = o.colunas[k];
    std::uint64_t campo = p.campo;
    for (std::size_t j = 0; campo == 0 && nomes != nullptr && j < nomes->size(); ++j)
      if (mesmo_nome(p.nome, (*nomes)[j])) campo = j + 1;
    if (campo == 0) return static_cast<int>(k);
    // In order of their fields, as they are met.
    int i = c.n;
    for (; i > 0 && c.campos[i - 1] >= campo; --i) {
      if (c.campos[i - 1] == campo) {
        repetida = true;
        return static_cast<int>(k);
      }
      c.campos[i] = c.campos[i - 1];
      c.tipos[i] = c.tipos[i - 1];
      c.pedida[i] = c.pedida[i - 1];
    }
    c.campos[i] = campo;
    c.tipos[i] = p.tipos;
    c.pedida[i] = static_cast<int>(k);
    ++c.n;
  }
  return -1;
}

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
    } else if (std::strcmp(a, "--perfil") == 0) {
      o.forma = forma_saida::perfil;
    } else if ((ligada = chave(o, a)) != nullptr) {
      *ligada = true;
    } else if (!com_valor(o, argc, argv, i, p)) {
      return errado(o, "opcao desconhecida", a);
    }
    if (p == pedido_lote::invalido) return p;
  }
  return p == pedido_lote::confere ? arruma(o) : p;
}

namespace {

constexpr char antes_das_listas[] =
    "Uso: confere_lote [OPCAO...] [ARQUIVO...]\n"
    "\n"
    "Confere o numero de CPF (ou de outro tipo, com --tipo) de cada linha dos\n"
    "ARQUIVOs, ou de um campo de cada registro CSV, e mostra cada registro\n"
    "invalido, com a linha e o motivo:\n"
    "  ARQUIVO:LINHA: MOTIVO: TEXTO\n"
    "e, com varias colunas ou uma pelo nome, ARQUIVO:LINHA:COLUNA: MOTIVO: TEXTO.\n"
    "Sem ARQUIVO, ou com -, le a entrada padrao.\n"
    "\n"
    "Opcoes:\n"
    "      --campo N[:T[,T...]], --campo NOME[:T[,T...]]\n"
    "                       confere o N-esimo campo (de 1 em diante) de cada\n"
    "                       registro CSV, ou a coluna NOME do cabecalho; com :T,\n"
    "                       dos tipos T; repetida, confere varias colunas\n"
    "      --separador C    os campos sao separados pelo byte C (padrao: ,); tab\n"
    "                       ou \\t: a tabulacao\n"
    "      --cabecalho      pula o primeiro registro de cada arquivo (um NOME em\n"
    "                       --campo o pede)\n"
    "      --zeros          le um numero que perdeu os zeros a esquerda (so digitos,\n"
    "                       ou com .0 ou ,0 no fim) com os zeros de volta; um em\n"
    "                       notacao cientifica (1,2E+10) perdeu digitos:\n"
    "                       notacao_cientifica\n"
    "      --pula-vazios    pula os registros vazios ou so de brancos\n"
    "      --tipo T[,T...]  o tipo dos numeros (padrao: cpf); com varios, separados\n"
    "                       por virgulas, cada registro pode ser de qualquer deles;\n"
    "                       ambos: cpf,cnpj\n"
    "      --uf UF          com --tipo ie, ou so, inscricoes estaduais do estado UF\n"
    "                       (SP, sp...): do tipo ie_sp\n"
    "      --campo-uf N     com --tipo ie e um --campo M, cada numero e a inscricao\n"
    "                       estadual do estado no campo N do registro; um campo N\n"
    "                       que nao e uma sigla: uf_desconhecida\n"
    "      --todos          mostra tambem os validos, com o motivo valido\n"
    "      --json           uma linha JSON por registro\n"
    "      --mascara        mostra so do quarto ao nono digito de um CPF:\n"
    "                       ***.456.789-**\n"
    "      --resumo         no fim, conta os registros de cada motivo na saida\n"
    "                       de erros\n"
    "      --saida csv      escreve a entrada como veio, com tres colunas depois de\n"
    "                       cada conferida: COLUNA_ok (sim ou nao), COLUNA_motivo e\n"
    "                       COLUNA_formatado\n"
    "      --perfil         diz, de cada coluna do CSV, de que tipos os valores\n"
    "                       sao validos, e quantos sao vazios ou invalidos\n"
    "      --primeiros N    com --perfil, olha so os N primeiros registros\n"
    "      --sem-progresso  nao mostra o progresso de uma leitura longa na saida\n"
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
