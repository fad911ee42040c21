// The state registrations: each state's check digits as its rule states
// them, and one reading, diagnosis, generator and written form over the
// formats of ie.h. Each rule names where it comes from: the state's page of
// SINTEGRA's "roteiro de critica" or its own finance office's page where a
// stored copy was found; where none was, SINTEGRA's table of all states as
// it is commonly transcribed, marked "no page of the state's found".

#include "ie.h"

#include <cstdint>
#include <iterator>
#include <numeric>

#include "comum.h"
#include "documentos_interno.h"

namespace ie {

namespace {

// The weighted sum of the first `n` digits of `d` with `pesos`.
int soma(const int *d, const int *pesos, int n) {
  int s = 0;
  for (int k = 0; k < n; ++k) s += d[k] * pesos[k];
  return s;
}

// Modulo 11 as most states take it: remainders 0 and 1 give 0, any other r
// gives 11 - r (digito_modulo_11).
// Modulo 11 as Rondonia and Pernambuco's old registry take it: 11 - r, less
// 10 when that is 10 or 11 (remainder 0 gives 1).
int menos_dez(int s) {
  const int d = 11 - s % 11;
  return d >= 10 ? d - 10 : d;
}

// Modulo 11 of ten times the sum, 10 giving 0 (Alagoas, Rio Grande do
// Norte).
int vezes_dez(int s) {
  const int d = s * 10 % 11;
  return d == 10 ? 0 : d;
}

// Modulo 10: 10 - r, remainder 0 giving 0 (Bahia).
int modulo_10(int s) { return (10 - s % 10) % 10; }

// Weights 9, 8, ..., 2 on the first eight digits, modulo 11 as most take it:
// the rule of CE, ES, MA, PA, PB, PI, SC, SE and TO's nine digits, each
// from SINTEGRA's table (no page of the state's found but TO's), and of GO
// (sintegra.gov.br/Cad_Estados/cad_GO.html, 10.987.654-7) and MS
// (sintegra.gov.br/Cad_Estados/cad_MS.html, whose "T > 9 gives 0" is the
// same rule). PA's 75 beside 15: the state's finance office, as quoted at
// gsoft.com.br ("inscricao estadual invalida no Para"), issues numbers
// of 75 since 7 October 2024, the 15s running out. GO's 15 and MS's 50: no
// page found; taken so that numbers the states may issue now are not refused.
constexpr int pesos_9_a_2[] = {9, 8, 7, 6, 5, 4, 3, 2};
void nove_a_dois(int *d) { d[8] = digito_modulo_11(soma(d, pesos_9_a_2, 8)); }

// Acre and the Federal District: two digits, weights from the right 2 to 9
// and again (SINTEGRA's table; no page of either found). 01.004.823/001-12,
// 07.300001.001-09.
constexpr int pesos_13a[] = {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int pesos_13b[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
void treze(int *d) {
  d[11] = digito_modulo_11(soma(d, pesos_13a, 11));
  d[12] = digito_modulo_11(soma(d, pesos_13b, 12));
}

}  // namespace

void preenche_ac(int *d) { treze(d); }
void preenche_df(int *d) { treze(d); }

// Alagoas: 24, a kind of firm (0 normal, 3 rural producer, 5 substitute,
// 7 itinerant micro firm, 8 micro firm), then five digits; weights 9 to 2,
// modulo 11 of ten times the sum (SINTEGRA's table; no page found).
// 24000004-8.
void preenche_al(int *d) { d[8] = vezes_dez(soma(d, pesos_9_a_2, 8)); }

// Amazonas: weights 9 to 2; a sum under 11 gives 11 - sum, which for every
// sum a base of digits can make (2 to 10) is what modulo 11 gives, so the
// common rule (SINTEGRA's table; no page found). 99.999.999-0.
void preenche_am(int *d) { nove_a_dois(d); }

// Amapa: 03, then p added to the sum and d the digit that 11 - r = 11
// gives, by the range of the first eight digits: to 03017000 p = 5, d = 0;
// to 03019022 p = 9, d = 1; after it p = 0, d = 0 (SINTEGRA's table; no
// page found). 03.012.345-9.
void preenche_ap(int *d) {
  long numero = 0;
  for (int k = 0; k < 8; ++k) numero = numero * 10 + d[k];
  const int p = numero <= 3017000 ? 5 : numero <= 3019022 ? 9 : 0;
  const int dd = numero > 3017000 && numero <= 3019022 ? 1 : 0;
  const int r = 11 - (p + soma(d, pesos_9_a_2, 8)) % 11;
  d[8] = r == 10 ? 0 : r == 11 ? dd : r;
}

// Bahia (sefaz.ba.gov.br/contribuinte/informacoes_fiscais/doc_fiscal/
// calculodv.htm, nine digits, 1234567-48 and 1623456-51; SINTEGRA's page
// mirrored at apl03.sefaz.al.gov.br/sintegra/sintegra/cad_BA.asp, eight
// digits, 123456-63): the last digit first, weights from 2 on the base,
// then the one before it, weights from 2 on the base and the last; modulo
// 10, or 11 as most take it when the base's first digit (eight digits) or
// second (nine) is 6, 7 or 9.
namespace {
void bahia(int *d, int base, int seletor) {
  const bool onze = d[seletor] == 6 || d[seletor] == 7 || d[seletor] == 9;
  int s = 0;
  for (int k = 0; k < base; ++k) s += d[k] * (base + 1 - k);
  d[base + 1] = onze ? digito_modulo_11(s) : modulo_10(s);
  s = 0;
  for (int k = 0; k < base; ++k) s += d[k] * (base + 2 - k);
  s += d[base + 1] * 2;
  d[base] = onze ? digito_modulo_11(s) : modulo_10(s);
}
}  // namespace
void preenche_ba8(int *d) { bahia(d, 6, 0); }
void preenche_ba9(int *d) { bahia(d, 7, 1); }

void preenche_ce(int *d) { nove_a_dois(d); }  // 06000001-5
void preenche_es(int *d) { nove_a_dois(d); }  // 999999990
// Goias: 10, 11 or 20 to 29 (the page), and 15 (above). The page gives 0 for remainder 1
// throughout; SINTEGRA's older table made it 1 for 10103105 to 10119997,
// numbers of no current range: the page is followed.
void preenche_go(int *d) { nove_a_dois(d); }
void preenche_ma(int *d) { nove_a_dois(d); }  // 12, 12000038-5
void preenche_ms(int *d) { nove_a_dois(d); }  // 28 or 50, 28.312.345-1 (worked by hand)
void preenche_pa(int *d) { nove_a_dois(d); }  // 15 or 75, 15-999999-5
void preenche_pb(int *d) { nove_a_dois(d); }  // 06000001-5
void preenche_pi(int *d) { nove_a_dois(d); }  // 19.301.656-7
void preenche_sc(int *d) { nove_a_dois(d); }  // 251.040.852
void preenche_se(int *d) { nove_a_dois(d); }  // 27123456-3

// Minas Gerais (SINTEGRA's page as cadcobol.com.br/inscricao_estadual_mg.htm
// and informanet.com.br mirror it; 062.307.904/0081): the first digit from
// the eleven with a 0 put after the town's three, weights 1, 2, 1, 2, ...,
// the digits of the products summed, up to the next ten; the second,
// weights 3, 2, 11, 10, ..., 2 on the twelve, modulo 11 as most take it.
void preenche_mg(int *d) {
  const int trabalhado[12] = {d[0], d[1], d[2], 0, d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10]};
  int s = 0;
  for (int k = 0; k < 12; ++k) {
    const int produto = trabalhado[k] * (k % 2 == 0 ? 1 : 2);
    s += produto / 10 + produto % 10;
  }
  d[11] = modulo_10(s);
  static const int pesos[] = {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  d[12] = digito_modulo_11(soma(d, pesos, 12));
}

// Mato Grosso: ten digits, weights 3, 2, 9, ..., 2 (SINTEGRA's table; no
// page found). 0013000001-9.
void preenche_mt(int *d) {
  static const int pesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  d[10] = digito_modulo_11(soma(d, pesos, 10));
}

// Pernambuco (sintegra.gov.br/Cad_Estados/cad_PE.html): the eFisco's nine,
// weights 8 to 2 then 9 to 2, modulo 11 as most take it, 0321418-40; the old
// registry's fourteen (CACEPE, the page mirrored at apl03.sefaz.al.gov.br),
// weights 5, 4, 3, 2, 1, 9, ..., 2, 11 - r less 10, 18.1.001.0000004-9.
void preenche_pe9(int *d) {
  static const int pesos1[] = {8, 7, 6, 5, 4, 3, 2};
  d[7] = digito_modulo_11(soma(d, pesos1, 7));
  d[8] = digito_modulo_11(soma(d, pesos_9_a_2, 8));
}
void preenche_pe14(int *d) {
  static const int pesos[] = {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2};
  d[13] = menos_dez(soma(d, pesos, 13));
}

// Parana (fazenda.pr.gov.br/Pagina/calculo-digito-verificador): weights 2
// to 7 from the right, on eight then nine digits. 123.45678-50.
void preenche_pr(int *d) {
  static const int pesos1[] = {3, 2, 7, 6, 5, 4, 3, 2};
  static const int pesos2[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
  d[8] = digito_modulo_11(soma(d, pesos1, 8));
  d[9] = digito_modulo_11(soma(d, pesos2, 9));
}

// Rio de Janeiro: weights 2, 7, ..., 2 (SINTEGRA's table; no page found).
// 99.999.99-3.
void preenche_rj(int *d) {
  static const int pesos[] = {2, 7, 6, 5, 4, 3, 2};
  d[7] = digito_modulo_11(soma(d, pesos, 7));
}

// Rio Grande do Norte: 20, nine or ten digits, weights from 2 on the right,
// modulo 11 of ten times the sum (SINTEGRA's table; no page found).
// 20.040.040-1 and 20.0.040.040-0.
void preenche_rn9(int *d) { d[8] = vezes_dez(soma(d, pesos_9_a_2, 8)); }
void preenche_rn10(int *d) {
  static const int pesos[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  d[9] = vezes_dez(soma(d, pesos, 9));
}

// Rondonia (sintegra.gov.br/Cad_Estados/cad_RO.html): before August 2000,
// the town's three digits (not weighed) and the firm's five, weights 6 to 2,
// 101.62521-3; since, thirteen digits, weights 6, ..., 2, 9, ..., 2,
// 0000000062521-3; both 11 - r less 10.
void preenche_ro9(int *d) {
  static const int pesos[] = {6, 5, 4, 3, 2};
  d[8] = menos_dez(soma(d + 3, pesos, 5));
}
void preenche_ro14(int *d) {
  static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  d[13] = menos_dez(soma(d, pesos, 13));
}

// Roraima: 24, weights 1 to 8, modulo 9 (SINTEGRA's table; no page found).
// 24006628-1.
void preenche_rr(int *d) {
  static const int pesos[] = {1, 2, 3, 4, 5, 6, 7, 8};
  d[8] = soma(d, pesos, 8) % 9;
}

// Rio Grande do Sul: weights 2, 9, ..., 2 (SINTEGRA's table; no page
// found). 224/3658792.
void preenche_rs(int *d) {
  static const int pesos[] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
  d[9] = digito_modulo_11(soma(d, pesos, 9));
}

// Sao Paulo (SINTEGRA's table; no page found): the ninth digit from the
// eight before it, weights 1, 3, 4, 5, 6, 7, 8, 10, the remainder modulo 11
// and of it the units (10 gives 0); the twelfth from the eleven, weights 3,
// 2, 10, ..., 2, the same way. 110.042.490.114. A rural producer's P and
// twelve digits have the ninth alone: P-01100424.3/002.
namespace {
int sao_paulo(int s) { return s % 11 % 10; }
constexpr int pesos_sp[] = {1, 3, 4, 5, 6, 7, 8, 10};
}  // namespace
void preenche_sp(int *d) {
  static const int pesos2[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  d[8] = sao_paulo(soma(d, pesos_sp, 8));
  d[11] = sao_paulo(soma(d, pesos2, 11));
}
void preenche_sp_rural(int *d) { d[8] = sao_paulo(soma(d, pesos_sp, 8)); }

// Tocantins (SINTEGRA's page as cadcobol.com.br/inscricao_estadual_to.htm
// mirrors it, 29.01.022783-6): eleven digits whose third and fourth (01,
// 02, 03 or 99, the kind of firm) are not weighed; nine digits, the same
// number without them (29.022.783-6, worked by hand from the page's), as
// the state issues now.
void preenche_to9(int *d) { nove_a_dois(d); }
void preenche_to11(int *d) {
  const int sem_tipo[8] = {d[0], d[1], d[4], d[5], d[6], d[7], d[8], d[9]};
  d[10] = digito_modulo_11(soma(sem_tipo, pesos_9_a_2, 8));
}

// ---- Reading, diagnosis, generation and forms, the same for every state.

namespace {

constexpr int maximo = CONFERE_TAMANHO_MAXIMO;

bool digito(char c) { return c >= '0' && c <= '9'; }
bool letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number's digits as read, and whether it is marked as a rural
// producer's. `n` is the count, at most maximo + 1.
struct Lido {
  int d[maximo];
  int n = 0;
  bool rural = false;
};

// The digits of `texto`; with `marca`, a P (either case) standing alone
// before the first digit, no letter on either side, is the rural
// producer's mark: "P-01100424.3/002" is marked, "SP 110..." and
// "Prod. 110..." are not.
Lido le(const char *texto, bool marca) {
  Lido l;
  const char *p = ou_vazio(texto);
  for (const char *q = p; *q != '\0'; ++q) {
    if (digito(*q)) {
      if (l.n == maximo) {
        ++l.n;
        break;
      }
      l.d[l.n++] = *q - '0';
    } else if (marca && l.n == 0 && (*q == 'P' || *q == 'p') && !letra(q[1]) &&
               (q == p || !letra(q[-1]))) {
      l.rural = true;
    }
  }
  return l;
}

// Whether the digits follow `molde` (see ie.h), and walking it, where its
// check digits stand.
bool casa(const char *molde, const int *d, int n) {
  int k = 0;
  for (const char *m = molde; *m != '\0'; ++m, ++k) {
    if (k == n) return false;
    if (*m == '[') {
      bool algum = false;
      for (++m; *m != ']'; ++m) algum = algum || *m - '0' == d[k];
      if (!algum) return false;
    } else if (digito(*m) && *m - '0' != d[k]) {
      return false;
    }
  }
  return k == n;
}

// The positions of the check digits in `molde`, in order; how many.
int posicoes(const char *molde, int (&pos)[2]) {
  int k = 0;
  int v = 0;
  for (const char *m = molde; *m != '\0'; ++m, ++k) {
    if (*m == '[')
      while (*m != ']') ++m;
    else if (*m == 'v')
      pos[v++] = k;
  }
  return v;
}

// The format of the state that has `n` digits (the rural producer's when
// marked); null when none has.
const Formato *formato_de(const Regra &r, int n, bool rural) {
  if (r.rural) return r.formato[rural ? 1 : 0].digitos == n ? &r.formato[rural ? 1 : 0] : nullptr;
  for (int f = 0; f < r.formatos; ++f)
    if (r.formato[f].digitos == n) return &r.formato[f];
  return nullptr;
}

int diagnostica_lido(const Regra &r, const Lido &l) {
  const Formato *const f = formato_de(r, l.n, l.rural);
  if (f == nullptr) return l.n > mais_digitos(r) ? CONFERE_MUITOS_DIGITOS : CONFERE_POUCOS_DIGITOS;
  if (todos_iguais(l.d, l.n)) return CONFERE_DIGITOS_IGUAIS;
  bool algum = false;
  for (const char *m : f->moldes) algum = algum || (m != nullptr && casa(m, l.d, l.n));
  if (!algum) return CONFERE_INICIO_INVALIDO;
  int esperado[maximo];
  for (int k = 0; k < l.n; ++k) esperado[k] = l.d[k];
  f->preenche(esperado);
  int pos[2] = {0, 0};
  const int v = posicoes(f->moldes[0], pos);
  for (int k = 0; k < v; ++k)
    if (esperado[pos[k]] != l.d[pos[k]])
      return k == 0 ? CONFERE_PRIMEIRO_DIGITO : CONFERE_SEGUNDO_DIGITO;
  return CONFERE_VALIDO;
}

// The digits of a format into `saida`, bare: a rural producer's after its P.
void escreve(const Formato &f, bool rural, const int *d, char *saida) {
  if (rural) *saida++ = 'P';
  escreve_valores(d, f.digitos, saida);
}

// The permutation's mixing for the states' generator: a multiply-xorshift
// hash of one half with a key for each round and state, in fixed-width
// arithmetic, so that each state's kind walks its seeds its own way.
std::uint64_t embaralha(std::uint64_t x, int meio, int estado) {
  const std::uint64_t sal = 0x2545F4914F6CDD1DULL * static_cast<std::uint64_t>(estado + 1);
  return feistel(x, meio, [sal](std::uint64_t dir, int ronda) {
    static const std::uint64_t chaves[4] = {0x9E3779B97F4A7C15ULL, 0xD1B54A32D192ED03ULL,
                                            0x8CB92BA72F3D8DD7ULL, 0xABC98388FB8FAC03ULL};
    std::uint64_t f = (dir + (chaves[ronda] ^ sal)) * 0xFF51AFD7ED558CCDULL;
    f ^= f >> 33;
    f *= 0xC4CEB9FE1A85EC53ULL;
    f ^= f >> 29;
    return f;
  });
}

// The digits of a number of `molde` drawn from `x`: each free digit and
// each choice in turn, then the check digits.
void desenha(const Formato &f, const char *molde, std::uint64_t x, int *d) {
  int k = 0;
  for (const char *m = molde; *m != '\0'; ++m, ++k) {
    if (*m == '[') {
      const char *inicio = ++m;
      while (*m != ']') ++m;
      // A choice has one digit at least ("[]" is no pattern).
      const auto opcoes = static_cast<std::uint64_t>(m - inicio > 0 ? m - inicio : 1);
      d[k] = inicio[x % opcoes] - '0';
      x /= opcoes;
    } else if (digito(*m)) {
      d[k] = *m - '0';
    } else if (*m == 'v') {
      d[k] = 0;  // the check digit, written below
    } else {
      d[k] = static_cast<int>(x % 10);
      x /= 10;
    }
  }
  f.preenche(d);
}

// How many numbers `molde` gives: ten for each free digit, one for each
// choice of each "[...]".
//   24[03578]#####v -> 5 * 10^5
std::uint64_t quantos_do_molde(const char *molde) {
  std::uint64_t n = 1;
  for (const char *m = molde; *m != '\0'; ++m) {
    if (*m == '[') {
      const char *inicio = ++m;
      while (*m != ']') ++m;
      n *= static_cast<std::uint64_t>(m - inicio);
    } else if (*m == '#') {
      n *= 10;
    }
  }
  return n;
}

// How many numbers a format gives, none when the state issues it no more.
std::uint64_t quantos_do_formato(const Formato &f) {
  if (!f.emitido) return 0;
  return std::accumulate(
      std::begin(f.moldes), std::end(f.moldes), std::uint64_t{0},
      [](std::uint64_t n, const char *m) { return m == nullptr ? n : n + quantos_do_molde(m); });
}

// The patterns the state issues, in order, as one range: the `x`-th number
// of them is drawn into `d`; its format goes to `f`.
std::uint64_t quantos_emitidos(const Regra &r) {
  return std::accumulate(
      r.formato, r.formato + r.formatos, std::uint64_t{0},
      [](std::uint64_t n, const Formato &f) { return n + quantos_do_formato(f); });
}

const Formato &desenha_emitido(const Regra &r, std::uint64_t x, int *d) {
  for (int k = 0; k < r.formatos; ++k) {
    const Formato &f = r.formato[k];
    for (const char *m : f.moldes) {
      if (!f.emitido || m == nullptr) continue;
      const std::uint64_t q = quantos_do_molde(m);
      if (x < q) {
        desenha(f, m, x, d);
        return f;
      }
      x -= q;
    }
  }
  return r.formato[0];  // x is below quantos_emitidos: never here
}

}  // namespace

int diagnostica(int estado, const char *texto) {
  const Regra &r = regras[estado];
  return diagnostica_lido(r, le(texto, r.rural));
}

int confere(int estado, const char *texto) {
  return diagnostica(estado, texto) == CONFERE_VALIDO ? 1 : 0;
}

namespace {

// The text's digits `l` and their format, when the state has one of their
// count; else `saida` is made the empty text.
const Formato *formato_lido(int estado, const char *texto, Lido &l, char *saida) {
  const Regra &r = regras[estado];
  l = le(texto, r.rural);
  const Formato *const f = formato_de(r, l.n, l.rural);
  if (f == nullptr) saida[0] = '\0';
  return f;
}

}  // namespace

int compacta(int estado, const char *texto, char *saida) {
  Lido l;
  const Formato *const f = formato_lido(estado, texto, l, saida);
  if (f == nullptr) return 0;
  escreve(*f, l.rural, l.d, saida);
  return 1;
}

//   BA, 123456-63 -> ######-## (eight digits) -> 123456-63
//   SP, p011004243002 -> P-########.#/### -> P-01100424.3/002
int formata(int estado, const char *texto, char *saida) {
  Lido l;
  const Formato *const f = formato_lido(estado, texto, l, saida);
  if (f == nullptr) return 0;
  const int *v = l.d;
  for (const char *p = f->forma; *p != '\0'; ++p) *saida++ = *p == '#' ? caractere(*v++) : *p;
  *saida = '\0';
  return 1;
}

// The base is the number's digits but its check digits, in order; its count
// tells the format (a P before it, São Paulo's rural producer's).
//   SP, 11004249011 -> digits 0 and 4;  PE, 0321418 -> 40
int calcula_digitos(int estado, const char *base, char *digitos) {
  const Regra &r = regras[estado];
  const Lido l = le(base, r.rural);
  const Formato *f = nullptr;
  for (int k = 0; k < r.formatos && f == nullptr; ++k) {
    const Formato &c = r.formato[k];
    if (c.digitos - verificadores(c.moldes[0]) == l.n && (!r.rural || (k == 1) == l.rural)) f = &c;
  }
  if (f == nullptr) {
    digitos[0] = '\0';
    return 0;
  }
  int pos[2] = {0, 0};
  const int v = posicoes(f->moldes[0], pos);
  int d[maximo];
  for (int k = 0, b = 0; k < f->digitos; ++k)
    d[k] = k == pos[0] || (v == 2 && k == pos[1]) ? 0 : l.d[b++];
  f->preenche(d);
  for (int k = 0; k < v; ++k) digitos[k] = caractere(d[pos[k]]);
  digitos[v] = '\0';
  return 1;
}

// The seed's place among the numbers the state issues, taken through a
// permutation of them: a Feistel permutation over the smallest power of
// four that holds them, walked on past whatever is none of them or has all
// its digits the same (cycle walking: still a permutation). So different
// seeds below their count give different numbers, spread over every format
// and range.
int gera(int estado, unsigned long semente, char *saida) {
  const Regra &r = regras[estado];
  const std::uint64_t total = quantos_emitidos(r);
  if (total == 0) {  // a state that issues nothing: no number to give
    saida[0] = '\0';
    return 0;
  }
  int meio = 1;
  while (meio < 32 && (std::uint64_t{1} << (2 * meio)) < total) ++meio;
  std::uint64_t x = static_cast<std::uint64_t>(semente) % total;
  int d[maximo];
  for (;;) {
    x = embaralha(x, meio, estado);
    if (x >= total) continue;
    const Formato &f = desenha_emitido(r, x, d);
    if (todos_iguais(d, f.digitos)) continue;
    escreve(f, r.rural && &f == &r.formato[1], d, saida);
    return 1;
  }
}

}  // namespace ie
