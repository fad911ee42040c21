#include "leitor.h"

#include "confere_digitos/cpf.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void abre_leitor(leitor &l, const regras_leitor &regras) {
  l.regras = regras;
  l.linha = 1;
  l.pula = regras.cabecalho;
  l.vazios = 0;
  l.aberto = false;
  l.inicio = 1;
  l.tamanho = 0;
  l.digitos = 0;
  l.outros = false;
  l.caracteres = 0;
  l.campo = 1;
  l.onde = leitor::estado::inicio;
  l.no_registro = false;
}

namespace {

// Gathers a CNPJ's characters too, where the records may be one.
void junta_cnpj(leitor &l, const char *de, const char *ate) {
  if (l.caracteres > caracteres_cnpj) return;  // refused already: too many
  std::uint64_t caracteres = l.caracteres;     // in a register, as in junta
  for (; de != ate; ++de) {
    const unsigned char c = caractere_alfanumerico(static_cast<unsigned char>(*de));
    if (c == 0) continue;
    if (caracteres < caracteres_cnpj) l.primeiros_cnpj[caracteres] = static_cast<char>(c);
    ++caracteres;
  }
  l.caracteres = caracteres;
}

// Under --tipo ambos, a record valid as either kind is that kind (a CPF
// first, as tipo_documento says); an invalid one gets the reason of the kind
// whose length it comes closer to, its digits against a CPF's eleven or its
// letters and digits against a CNPJ's fourteen, a tie going to the CPF.
void escolhe(int como_cpf, int como_cnpj, std::uint64_t digitos, std::uint64_t caracteres,
             int &motivo, int &tipo) {
  const auto distancia = [](std::uint64_t n, std::uint64_t alvo) {
    return n > alvo ? n - alvo : alvo - n;
  };
  const bool cnpj = como_cpf != CONFERE_VALIDO &&
                    (como_cnpj == CONFERE_VALIDO ||
                     distancia(caracteres, caracteres_cnpj) < distancia(digitos, digitos_cpf));
  motivo = cnpj ? como_cnpj : como_cpf;
  tipo = cnpj ? CONFERE_CNPJ : CONFERE_CPF;
}

void julga_ambos(const leitor &l, int &motivo, int &tipo) {
  escolhe(diagnostica_contados(CONFERE_CPF, l.primeiros, l.digitos),
          diagnostica_contados(CONFERE_CNPJ, l.primeiros_cnpj, l.caracteres), l.digitos,
          l.caracteres, motivo, tipo);
}

bool branco(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool so_brancos(const char *de, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!branco(de[i])) return false;
  return true;
}

void le_com_zeros(const regras_leitor &regras, registro &r) {
  // Blanks, digits, perhaps a point and zeros, blanks: what a spreadsheet
  // or a float's export makes of a number.
  const std::size_t precisa = regras.tipo == tipo_lote::cnpj ? caracteres_cnpj : digitos_cpf;
  const char *const t = r.texto;
  std::size_t i = 0;
  while (i < r.n && branco(t[i])) ++i;
  const std::size_t primeiro = i;
  while (i < r.n && t[i] >= '0' && t[i] <= '9') ++i;
  const std::size_t k = i - primeiro;
  const bool decimal = i < r.n && t[i] == '.';
  if (decimal) {
    const std::size_t ponto = ++i;
    while (i < r.n && t[i] == '0') ++i;
    if (i == ponto) return;
  }
  while (i < r.n && branco(t[i])) ++i;
  // A number whole as it stands has its verdict already.
  if (i != r.n || k == 0 || k > precisa || (k == precisa && !decimal)) return;
  char numero[caracteres_cnpj];
  std::memset(numero, '0', precisa - k);
  std::memcpy(numero + (precisa - k), t + primeiro, k);
  const int motivo = precisa == digitos_cpf ? diagnostica_contados(CONFERE_CPF, numero, precisa)
                                            : diagnostica_contados(CONFERE_CNPJ, numero, precisa);
  if (regras.zeros)
    r.motivo = motivo;
  else
    r.com_zeros = motivo == CONFERE_VALIDO;
}

bool leitor_detalhe::revisa(leitor &l, registro &r) {
  if (l.pula) {
    l.pula = false;
    return false;
  }
  if (r.vazio && l.regras.pula_vazios) {
    ++l.vazios;
    return false;
  }
  // A number that lost its zeros is one without punctuation, and never
  // longer than what is kept of it; under ambos its kind is unknown.
  // Of the length the kind needs, a record without a decimal point is read
  // the same with --zeros: the bare or punctuated invalid numbers of a long
  // file are spared the look.
  const bool de_tamanho_certo =
      r.motivo != CONFERE_POUCOS_DIGITOS && r.motivo != CONFERE_MUITOS_DIGITOS;
  if (!r.cortado && l.regras.tipo != tipo_lote::ambos &&
      !(de_tamanho_certo && std::memchr(r.texto, '.', r.n) == nullptr))
    le_com_zeros(l.regras, r);
  return true;
}

void junta(leitor &l, const char *de, const char *ate) {
  if (l.regras.tipo != tipo_lote::cpf) junta_cnpj(l, de, ate);
  // Past its shown bytes and its twelfth digit nothing of a record changes
  // its line in the output: the rest is only skipped.
  if (l.tamanho > max_mostrado && l.digitos > digitos_cpf) return;
  // In registers while the bytes are stored: a store through a char may
  // alias any of the reader's fields.
  std::uint64_t tamanho = l.tamanho;
  std::uint64_t digitos = l.digitos;
  bool outros = l.outros;
  for (; de != ate; ++de) {
    const char c = *de;
    if (c == '\r') continue;
    if (tamanho < max_mostrado) l.texto[tamanho] = c;
    ++tamanho;
    outros = outros || (c != ' ' && c != '\t');
    if (c >= '0' && c <= '9') {
      if (digitos < digitos_cpf) l.primeiros[digitos] = c;
      ++digitos;
    }
  }
  l.tamanho = tamanho;
  l.digitos = digitos;
  l.outros = outros;
}

registro fecha_registro(leitor &l, std::uint64_t linha) {
  // The library judges what is kept: the counts and the first characters.
  int motivo = 0;
  int tipo = CONFERE_CPF;
  switch (l.regras.tipo) {
    case tipo_lote::cpf:
      motivo = diagnostica_contados(CONFERE_CPF, l.primeiros, l.digitos);
      break;
    case tipo_lote::cnpj:
      motivo = diagnostica_contados(CONFERE_CNPJ, l.primeiros_cnpj, l.caracteres);
      tipo = CONFERE_CNPJ;
      break;
    case tipo_lote::ambos:
      julga_ambos(l, motivo, tipo);
      break;
  }
  const registro r{linha,
                   l.texto,
                   l.tamanho < max_mostrado ? l.tamanho : max_mostrado,
                   l.tamanho > max_mostrado,
                   motivo,
                   tipo,
                   !l.outros};
  l.aberto = false;
  l.tamanho = 0;
  l.digitos = 0;
  l.outros = false;
  l.caracteres = 0;
  return r;
}

bool julga_curta(const char *de, std::size_t n, char (&cpf)[bloco], int &motivo) {
#if defined(__SSE2__)
  // A NUL would end the check's text early, a CR is no part of it.
  const __m128i linha = _mm_loadu_si128(reinterpret_cast<const __m128i *>(de));
  const __m128i estranhos = _mm_or_si128(_mm_cmpeq_epi8(linha, _mm_setzero_si128()),
                                         _mm_cmpeq_epi8(linha, _mm_set1_epi8('\r')));
  if (_mm_movemask_epi8(_mm_and_si128(estranhos, faixas_ate(n))) != 0) return false;
#else
  for (std::size_t i = 0; i < n; ++i)
    if (de[i] == '\0' || de[i] == '\r') return false;
#endif
  copia_curta(de, n, cpf);
  motivo = confere_digitos(cpf) != 0 ? CONFERE_VALIDO : diagnostica_cpf(cpf);
  return true;
}

bool julga_linha(tipo_lote tipos, const char *de, std::size_t n, int &motivo, int &tipo) {
  char texto[max_linha_julgada + 1];
  if (n > max_linha_julgada || std::memchr(de, '\r', n) != nullptr ||
      std::memchr(de, '\0', n) != nullptr)
    return false;
  std::memcpy(texto, de, n);
  texto[n] = '\0';
  tipo = CONFERE_CNPJ;
  if (tipos == tipo_lote::cnpj) {
    motivo = diagnostica_cnpj(texto);
    return true;
  }
  // Either kind: the CPF's quick check first, as most records are valid.
  if (confere_digitos(texto) != 0) {
    motivo = CONFERE_VALIDO;
    tipo = CONFERE_CPF;
    return true;
  }
  const int como_cnpj = diagnostica_cnpj(texto);
  if (como_cnpj == CONFERE_VALIDO) {
    motivo = como_cnpj;
    return true;
  }
  std::uint64_t digitos = 0;
  std::uint64_t caracteres = 0;
  for (std::size_t i = 0; i < n; ++i) {
    digitos += texto[i] >= '0' && texto[i] <= '9' ? 1 : 0;
    caracteres += caractere_alfanumerico(static_cast<unsigned char>(texto[i])) != 0 ? 1 : 0;
  }
  escolhe(diagnostica_cpf(texto), como_cnpj, digitos, caracteres, motivo, tipo);
  return true;
}
