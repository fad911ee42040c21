// The generic functions of documento.h: each finds the kind's row and does
// what the row says, so that they answer as the kind's own functions do.

#include "confere_digitos/documento.h"

#include <cmath>
#include <cstring>

#include "comum.h"
#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "documentos_interno.h"

namespace {

// ASCII's lowercase, which is how the table writes names.
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool mesmo_nome(const char *nome, const char *da_tabela) {
  for (; *da_tabela != '\0'; ++nome, ++da_tabela)
    if (minuscula(*nome) != *da_tabela) return false;
  return *nome == '\0';
}

bool nenhum(const ficha_documento *f, char *saida) {
  if (f == nullptr && saida != nullptr) saida[0] = '\0';
  return f == nullptr;
}

// The values of `n` characters of a kind that reads as few as `minimo`,
// moved up to the end of its `tamanho` with zeros before them (none when n
// is already tamanho).
void poe_zeros_antes(int *valores, int n, int tamanho) {
  const int zeros = tamanho - n;
  for (int k = n - 1; k >= 0; --k) valores[k + zeros] = valores[k];
  for (int k = 0; k < zeros; ++k) valores[k] = 0;
}

// The kind's characters of `texto`, as many as it has (or as few as it
// reads, zeros put before them), into `valores`; when they are not,
// `saida` is made the empty text.
bool junta_exatos(const ficha_documento &f, const char *texto,
                  int (&valores)[CONFERE_TAMANHO_MAXIMO], char *saida) {
  const int n = junta_valores(ou_vazio(texto), f.alfanumerico != 0, valores, f.tamanho);
  if (n >= minimo_do_documento(&f) && n <= f.tamanho) {
    poe_zeros_antes(valores, n, f.tamanho);
    return true;
  }
  saida[0] = '\0';
  return false;
}

}  // namespace

int documento_chamado(const char *nome) {
  if (nome == nullptr) return 0;
  for (int t = 1; t <= CONFERE_TIPOS; ++t)
    if (mesmo_nome(nome, ficha_do_documento(t)->nome)) return t;
  return 0;
}

const char *nome_do_documento(int tipo) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  return f != nullptr ? f->nome : nullptr;
}

int confere_documento(int tipo, const char *texto) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  return f != nullptr ? f->confere(texto) : 0;
}

int diagnostica_documento(int tipo, const char *texto) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  return f != nullptr ? f->diagnostica(texto) : -1;
}

int compacta_documento(int tipo, const char *texto, char *saida) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  int valores[CONFERE_TAMANHO_MAXIMO];
  if (nenhum(f, saida)) return 0;
  if (f->compacta != nullptr) return f->compacta(texto, saida);
  if (!junta_exatos(*f, texto, valores, saida)) return 0;
  escreve_valores(valores, f->tamanho, saida);
  return 1;
}

//   cpf, 12345678909 -> ###.###.###-## -> 123.456.789-09
int formata_documento(int tipo, const char *texto, char *saida) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  int valores[CONFERE_TAMANHO_MAXIMO];
  if (nenhum(f, saida)) return 0;
  if (f->formata != nullptr) return f->formata(texto, saida);
  if (!junta_exatos(*f, texto, valores, saida)) return 0;
  const int *v = valores;
  for (const char *p = f->forma; *p != '\0'; ++p) *saida++ = *p == '#' ? caractere(*v++) : *p;
  *saida = '\0';
  return 1;
}

int calcula_digitos_documento(int tipo, const char *base, char *digitos) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  if (nenhum(f, digitos)) return 0;
  return f->calcula_digitos(base, digitos);
}

int gera_documento(int tipo, unsigned long semente, char *saida) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  if (nenhum(f, saida)) return 0;
  return f->gera(semente, saida);
}

int largura_de_tipo_documento(int digitos) {
  const int cpf = ficha_do_documento(CONFERE_CPF)->largura;
  const int cnpj = ficha_do_documento(CONFERE_CNPJ)->largura;
  return digitos <= cpf ? cpf : digitos <= cnpj ? cnpj : 0;
}

int tipo_documento(const char *texto) {
  if (confere_digitos(texto) == 1) return CONFERE_CPF;
  if (confere_cnpj(texto) == 1) return CONFERE_CNPJ;
  return 0;
}

int tipos_validos(const char *texto, int *tipos, int maximo) {
  int validos = 0;
  for (int t = 1; t <= CONFERE_TIPOS; ++t) {
    if (ficha_do_documento(t)->confere(texto) != 1) continue;
    if (validos < maximo) tipos[validos] = t;
    ++validos;
  }
  return validos;
}

int diagnostica_contados(int tipo, const char *primeiros, unsigned long long quantos) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  if (f == nullptr) return -1;
  if (quantos < static_cast<unsigned long long>(minimo_do_documento(f)))
    return CONFERE_POUCOS_DIGITOS;
  const auto tamanho = static_cast<unsigned long long>(f->tamanho);
  if (quantos > tamanho) return CONFERE_MUITOS_DIGITOS;
  // The kind's own diagnosis reads as few characters as it takes.
  char texto[CONFERE_TAMANHO_MAXIMO + 1];
  std::memcpy(texto, primeiros, quantos);
  texto[quantos] = '\0';
  return f->diagnostica(texto);
}

// ---- State registrations

// "ie_" and the abbreviation, the kind's name, when `uf` is two letters.
int documento_da_uf(const char *uf) {
  if (uf == nullptr || uf[0] == '\0' || uf[1] == '\0' || uf[2] != '\0') return 0;
  const char nome[] = {'i', 'e', '_', minuscula(uf[0]), minuscula(uf[1]), '\0'};
  return documento_chamado(nome);
}

int confere_ie(const char *uf, const char *texto) {
  return confere_documento(documento_da_uf(uf), texto);
}

int diagnostica_ie(const char *uf, const char *texto) {
  const int tipo = documento_da_uf(uf);
  return tipo != 0 ? diagnostica_documento(tipo, texto) : CONFERE_UF_DESCONHECIDA;
}

// ---- Numbers that lost their leading zeros

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }
bool branco(char c) { return c == ' ' || c == '\t'; }

// `n` digits at `de` into `saida`, after zeros up to `largura`; `saida`
// may be where they are.
void completa(const char *de, int n, int largura, char *saida) {
  const int zeros = largura > n ? largura - n : 0;
  std::memmove(saida + zeros, de, static_cast<std::size_t>(n));
  std::memset(saida, '0', static_cast<std::size_t>(zeros));
  saida[zeros + n] = '\0';
}

// Past the digits after a decimal point or comma, if there is one: false
// when it has none ("123." is no number written so); whether any is not a
// zero goes to `fracao`.
bool passa_decimais(const char *&p, bool &fracao) {
  if (*p != '.' && *p != ',') return true;
  const char *const ponto = ++p;
  for (; digito(*p); ++p) fracao = fracao || *p != '0';
  return p != ponto;
}

// Past an exponent, E or e, a sign or none, digits: false when there is
// none, or when it is cut short.
bool passa_expoente(const char *&p) {
  if (*p != 'E' && *p != 'e') return false;
  ++p;
  if (*p == '+' || *p == '-') ++p;
  if (!digito(*p)) return false;
  while (digito(*p)) ++p;
  return true;
}

// Whether only blanks are left at `p`.
bool so_brancos_ate_o_fim(const char *p) {
  while (branco(*p)) ++p;
  return *p == '\0';
}

// repoe_zeros's reading of `texto`, which writes nothing: what it is, and
// where its digits start and how many they are.
int le_numero(const char *&texto, int &n) {
  while (branco(*texto)) ++texto;
  const char *p = texto;
  while (digito(*p)) ++p;
  n = static_cast<int>(p - texto);
  bool fracao = false;
  if (n == 0 || !passa_decimais(p, fracao)) return CONFERE_ZEROS_NAO;
  if (*p == 'E' || *p == 'e')
    return passa_expoente(p) && so_brancos_ate_o_fim(p) ? CONFERE_ZEROS_CIENTIFICO
                                                        : CONFERE_ZEROS_NAO;
  if (!so_brancos_ate_o_fim(p)) return CONFERE_ZEROS_NAO;
  return fracao ? CONFERE_ZEROS_FRACAO : CONFERE_ZEROS_REPOSTOS;
}

}  // namespace

//   "1234567890,00" -> digits 1234567890, a comma and zeros: whole
//   "1,12223E+13"   -> digits, a decimal part, an exponent: scientific
int repoe_zeros(int tipo, const char *texto, char *saida) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  if (nenhum(f, saida)) return CONFERE_ZEROS_NAO;
  const char *numero = ou_vazio(texto);
  int n = 0;
  int lido = le_numero(numero, n);
  if (lido == CONFERE_ZEROS_REPOSTOS && n > f->largura) lido = CONFERE_ZEROS_NAO;
  if (lido == CONFERE_ZEROS_REPOSTOS)
    completa(numero, n, f->largura, saida);
  else
    saida[0] = '\0';
  return lido;
}

int repoe_zeros_real(int tipo, double valor, char *saida) {
  const ficha_documento *const f = ficha_do_documento(tipo);
  if (nenhum(f, saida)) return CONFERE_ZEROS_NAO;
  saida[0] = '\0';
  // 2^53: every whole value up to it is exact, and no larger one need be.
  constexpr double exato = 9007199254740992.0;
  if (!(valor >= 0) || std::isinf(valor)) return CONFERE_ZEROS_NAO;
  if (valor > exato) return CONFERE_ZEROS_CIENTIFICO;
  if (std::floor(valor) != valor) return CONFERE_ZEROS_FRACAO;
  char digitos[20];
  int n = 0;
  auto inteiro = static_cast<unsigned long long>(valor);
  do {
    digitos[sizeof digitos - 1 - static_cast<unsigned>(n++)] =
        static_cast<char>('0' + inteiro % 10);
    inteiro /= 10;
  } while (inteiro > 0);
  completa(digitos + sizeof digitos - n, n, f->largura, saida);
  return CONFERE_ZEROS_REPOSTOS;
}

int diagnostica_repondo_zeros(int tipo, const char *texto) {
  char numero[CONFERE_SAIDA_DOCUMENTO];
  switch (repoe_zeros(tipo, texto, numero)) {
    case CONFERE_ZEROS_REPOSTOS:
      return diagnostica_documento(tipo, numero);
    case CONFERE_ZEROS_CIENTIFICO:
      return CONFERE_NOTACAO_CIENTIFICA;
    default:
      return diagnostica_documento(tipo, texto);
  }
}
