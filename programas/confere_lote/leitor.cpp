#include "leitor.h"

#include <algorithm>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void poe_tipo(regras_leitor &regras, int tipo) {
  for (int i = 0; i < regras.n_tipos; ++i)
    if (regras.tipos[i] == tipo) return;
  regras.tipos[regras.n_tipos] = tipo;
  regras.fichas[regras.n_tipos] = ficha_do_documento(tipo);
  ++regras.n_tipos;
}

int largura_comum(const regras_leitor &regras) {
  const int largura = regras.fichas[0]->largura;
  for (int i = 1; i < regras.n_tipos; ++i)
    if (regras.fichas[i]->largura != largura) return 0;
  return largura;
}

namespace {

// What the reader draws from the kinds in l.regras.
void prepara_tipos(leitor &l) {
  const regras_leitor &regras = l.regras;
  for (bool &le : l.le_alfabeto) le = false;
  for (int i = 0; i < regras.n_tipos; ++i) l.le_alfabeto[alfabeto(*regras.fichas[i])] = true;
  l.so_alfabeto = regras.n_tipos == 1 ? alfabeto(*regras.fichas[0]) : -1;
  l.so_tamanho = static_cast<std::uint64_t>(regras.fichas[0]->tamanho);
  l.largura = largura_comum(regras);
  l.largura_e_tamanho = true;
  for (int i = 0; i < regras.n_tipos; ++i)
    l.largura_e_tamanho =
        l.largura_e_tamanho && regras.fichas[i]->largura == regras.fichas[i]->tamanho;
}

}  // namespace

void abre_leitor(leitor &l, const regras_leitor &regras) {
  l.regras = regras;
  l.linha = 1;
  l.pula = regras.cabecalho;
  l.vazios = 0;
  prepara_tipos(l);
  l.aberto = false;
  l.inicio = 1;
  l.tamanho = 0;
  l.outros = false;
  std::fill(std::begin(l.quantos), std::end(l.quantos), 0);
  l.onde = leitor::estado::inicio;
  l.no_registro = false;
  l.n_uf = 0;
  l.retido = false;
  l.campo_retido = 0;
  // One field by its number alone: the column, of the kinds given.
  if (regras.n_colunas == 0 && regras.campo != 0) {
    tipos_lidos t{{}, {}, regras.n_tipos};
    std::copy(regras.tipos, regras.tipos + regras.n_tipos, t.tipos);
    std::copy(regras.fichas, regras.fichas + regras.n_tipos, t.fichas);
    poe_colunas(l, 1, &regras.campo, &t);
  } else {
    poe_colunas(l, regras.n_colunas, regras.campos, regras.tipos_coluna);
  }
  l.todos = regras.todos_os_campos || (regras.cabecalho && regras.le_cabecalho);
  l.campo = 1;
  l.proxima = 0;
  leitor_detalhe::proximo_alvo(l);
}

void poe_colunas(leitor &l, int n, const std::uint64_t *campos, const tipos_lidos *tipos) {
  l.n_colunas = n;
  std::copy(campos, campos + n, l.campos);
  std::copy(tipos, tipos + n, l.tipos_coluna);
  l.ativa = -1;
}

void leitor_detalhe::ativa(leitor &l, int k) {
  const tipos_lidos &t = l.tipos_coluna[k];
  std::copy(t.tipos, t.tipos + t.n_tipos, l.regras.tipos);
  std::copy(t.fichas, t.fichas + t.n_tipos, l.regras.fichas);
  l.regras.n_tipos = t.n_tipos;
  prepara_tipos(l);
  l.ativa = k;
}

bool leitor_detalhe::ativa_uf(leitor &l) {
  const char uf[3] = {l.uf[0], l.uf[1], '\0'};
  const int tipo = l.n_uf == 2 ? documento_da_uf(uf) : 0;
  if (tipo == 0) return false;
  l.regras.tipos[0] = tipo;
  l.regras.fichas[0] = ficha_do_documento(tipo);
  l.regras.n_tipos = 1;
  prepara_tipos(l);
  return true;
}

void leitor_detalhe::proximo_alvo(leitor &l) {
  if (l.todos) {
    l.alvo = l.campo;
    return;
  }
  while (l.proxima < l.n_colunas && l.campos[l.proxima] < l.campo) ++l.proxima;
  l.alvo = l.proxima < l.n_colunas ? l.campos[l.proxima] : UINT64_MAX;
  if (l.proxima < l.n_colunas && l.ativa != l.proxima) ativa(l, l.proxima);
}

void leitor_detalhe::fim_do_cabecalho(leitor &l) {
  l.pula = false;
  l.todos = l.regras.todos_os_campos;
}

namespace {

// A byte as a character of the alphabet `a` (letters uppercase); 0 for none.
unsigned char caractere(int a, unsigned char c) {
  if (a == 0) return c >= '0' && c <= '9' ? c : 0;
  return caractere_alfanumerico(c);
}

std::uint64_t distancia(std::uint64_t n, int tamanho) {
  const auto alvo = static_cast<std::uint64_t>(tamanho);
  return n > alvo ? n - alvo : alvo - n;
}

// Among the kinds of `regras`, the first that `valido(i)` holds for; else
// the one whose length `quantos(i)` is closest to, the first on a tie, and
// `motivo(i)` its reason.
template <typename Valido, typename Quantos, typename Motivo>
void escolhe(const regras_leitor &regras, Valido &&valido, Quantos &&quantos, Motivo &&motivo_de,
             int &motivo, int &tipo) {
  for (int i = 0; i < regras.n_tipos; ++i)
    if (valido(i)) {
      motivo = CONFERE_VALIDO;
      tipo = regras.tipos[i];
      return;
    }
  int perto = 0;
  for (int i = 1; i < regras.n_tipos; ++i)
    if (distancia(quantos(i), regras.fichas[i]->tamanho) <
        distancia(quantos(perto), regras.fichas[perto]->tamanho))
      perto = i;
  motivo = motivo_de(perto);
  tipo = regras.tipos[perto];
}

bool branco(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void julga_texto(const regras_leitor &regras, const char *texto, int &motivo, int &tipo) {
  // One kind: its own functions; the quick check first, as most records
  // are valid.
  if (regras.n_tipos == 1) {
    const ficha_documento &f = *regras.fichas[0];
    tipo = regras.tipos[0];
    motivo = f.confere(texto) != 0 ? CONFERE_VALIDO : f.diagnostica(texto);
    return;
  }
  std::uint64_t quantos[alfabetos] = {};
  for (const char *c = texto; *c != '\0'; ++c)
    for (int a = 0; a < alfabetos; ++a)
      quantos[a] += caractere(a, static_cast<unsigned char>(*c)) != 0 ? 1 : 0;
  escolhe(
      regras, [&](int i) { return regras.fichas[i]->confere(texto) != 0; },
      [&](int i) { return quantos[alfabeto(*regras.fichas[i])]; },
      [&](int i) { return regras.fichas[i]->diagnostica(texto); }, motivo, tipo);
}

bool so_brancos(const char *de, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!branco(de[i])) return false;
  return true;
}

void le_com_zeros(const regras_leitor &regras, registro &r) {
  // The text as the library reads it: whole, and without a NUL, which
  // would end it early.
  if (r.cortado || std::memchr(r.texto, '\0', r.n) != nullptr) return;
  char texto[max_mostrado + 1];
  std::memcpy(texto, r.texto, r.n);
  texto[r.n] = '\0';
  // Every kind pads to the same width: the first's reading is theirs.
  char numero[CONFERE_SAIDA_DOCUMENTO];
  int motivo = 0;
  int tipo = r.tipo;
  switch (repoe_zeros(regras.tipos[0], texto, numero)) {
    case CONFERE_ZEROS_REPOSTOS:
      julga_texto(regras, numero, motivo, tipo);
      break;
    case CONFERE_ZEROS_CIENTIFICO:
      motivo = CONFERE_NOTACAO_CIENTIFICA;
      break;
    default:  // no number, or a fraction: read as it stands
      return;
  }
  if (regras.zeros) {
    r.motivo = motivo;
    r.tipo = tipo;
  } else {
    r.com_zeros = motivo == CONFERE_VALIDO;
  }
}

namespace {

// Whether [de, de + n) holds a decimal mark or an exponent's E.
bool marca_ou_expoente(const char *de, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (de[i] == '.' || de[i] == ',' || de[i] == 'E' || de[i] == 'e') return true;
  return false;
}

}  // namespace

bool leitor_detalhe::revisa(leitor &l, registro &r) {
  // A CSV header is one record of any number of fields, whose end stops the
  // skipping.
  if (l.pula) {
    if (l.regras.campo == 0) l.pula = false;
    r.cabecalho = true;
    return l.regras.campo != 0 && l.regras.le_cabecalho;
  }
  if (r.vazio && l.regras.pula_vazios) {
    ++l.vazios;
    return false;
  }
  // Kinds of different widths: how many zeros a short number lost is
  // unknown. Kinds whose width is their length read a record of the right
  // length without a decimal mark or an exponent the same with its zeros:
  // the bare or punctuated invalid numbers of a long file are spared the
  // look.
  const bool de_tamanho_certo =
      r.motivo != CONFERE_POUCOS_DIGITOS && r.motivo != CONFERE_MUITOS_DIGITOS;
  if (l.largura == 0 ||
      (l.largura_e_tamanho && de_tamanho_certo && !marca_ou_expoente(r.texto, r.n)))
    return true;
  le_com_zeros(l.regras, r);
  return true;
}

namespace {

// The characters of [de, ate) of the alphabet `a`, counted, the first kept.
template <int a>
void conta(leitor &l, const char *de, const char *ate) {
  std::uint64_t quantos = l.quantos[a];  // in a register, as in junta
  for (; de != ate; ++de) {
    const unsigned char c = caractere(a, static_cast<unsigned char>(*de));
    if (c == 0) continue;
    if (quantos < tamanho_maximo) l.primeiros[a][quantos] = static_cast<char>(c);
    ++quantos;
  }
  l.quantos[a] = quantos;
}

}  // namespace

void junta(leitor &l, const char *de, const char *ate) {
  // Past its shown bytes, and with one kind past one character more than
  // it has, nothing of a record changes its line in the output: the rest
  // is only skipped. With several, every character counts to choose a
  // kind's reason.
  if (l.tamanho > max_mostrado && l.so_alfabeto >= 0 && l.quantos[l.so_alfabeto] > l.so_tamanho)
    return;
  if (l.le_alfabeto[0]) conta<0>(l, de, ate);
  if (l.le_alfabeto[1]) conta<1>(l, de, ate);
  // In registers while the bytes are stored: a store through a char may
  // alias any of the reader's fields.
  std::uint64_t tamanho = l.tamanho;
  bool outros = l.outros;
  for (; de != ate; ++de) {
    const char c = *de;
    if (c == '\r') continue;
    if (tamanho < max_mostrado) l.texto[tamanho] = c;
    ++tamanho;
    outros = outros || !branco(c);
  }
  l.tamanho = tamanho;
  l.outros = outros;
}

registro fecha_registro(leitor &l, std::uint64_t linha) {
  // The library judges what is kept: the counts and the first characters.
  const regras_leitor &regras = l.regras;
  const auto contados = [&](int i) {
    const int a = alfabeto(*regras.fichas[i]);
    return diagnostica_contados(regras.tipos[i], l.primeiros[a], l.quantos[a]);
  };
  int motivo = 0;
  int tipo = 0;
  escolhe(
      regras, [&](int i) { return contados(i) == CONFERE_VALIDO; },
      [&](int i) { return l.quantos[alfabeto(*regras.fichas[i])]; }, contados, motivo, tipo);
  const registro r{linha,
                   l.texto,
                   l.tamanho < max_mostrado ? l.tamanho : max_mostrado,
                   l.tamanho > max_mostrado,
                   motivo,
                   tipo,
                   !l.outros};
  l.aberto = false;
  l.tamanho = 0;
  l.outros = false;
  std::fill(std::begin(l.quantos), std::end(l.quantos), 0);
  return r;
}

bool julga_linha(const regras_leitor &regras, const char *de, std::size_t n, int &motivo,
                 int &tipo) {
  // A NUL would end the check's text early, a CR is no part of it.
  alignas(bloco) char texto[max_linha_julgada + 1];
  if (n < bloco) {
#if defined(__SSE2__)
    const __m128i linha = _mm_loadu_si128(reinterpret_cast<const __m128i *>(de));
    const __m128i estranhos = _mm_or_si128(_mm_cmpeq_epi8(linha, _mm_setzero_si128()),
                                           _mm_cmpeq_epi8(linha, _mm_set1_epi8('\r')));
    if (_mm_movemask_epi8(_mm_and_si128(estranhos, faixas_ate(n))) != 0) return false;
#else
    for (std::size_t i = 0; i < n; ++i)
      if (de[i] == '\0' || de[i] == '\r') return false;
#endif
    copia_curta(de, n, texto);
  } else {
    if (std::memchr(de, '\r', n) != nullptr || std::memchr(de, '\0', n) != nullptr) return false;
    std::memcpy(texto, de, n);
    texto[n] = '\0';
  }
  // One kind, what nearly every run is: its check called from here.
  if (regras.n_tipos == 1) {
    const ficha_documento &f = *regras.fichas[0];
    tipo = regras.tipos[0];
    motivo = f.confere(texto) != 0 ? CONFERE_VALIDO : f.diagnostica(texto);
    return true;
  }
  julga_texto(regras, texto, motivo, tipo);
  return true;
}
