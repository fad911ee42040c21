// The check a block of 16 bytes at a time with SSE2. It must give
// confere_simples's verdict on every text; the tests and the fuzzer compare
// the two, and the texts it cannot settle cheaply it hands to that routine.
//
// The arithmetic. With d0..d10 the digits and Ck = d0 + ... + dk their
// running sums, the sum of the eleven running sums weights dk by 11 - k:
//   T = C0 + ... + C10 = 11*d0 + 10*d1 + ... + 2*d9 + 1*d10
// The second check digit's sum weights d0..d9 by 11..2 and d10 by nothing,
// and the first's weights d0..d8 by 10..2; with B = C10 = d0 + ... + d10:
//   s2 = T - d10        s1 = T - B - d9
//   12345678909: C = 1 3 6 10 15 21 28 36 45 45 54, T = 264, B = 54
//                s1 = 264 - 54 - 0 = 210, s2 = 264 - 9 = 255
// Within a block the running sums are a prefix sum across the lanes, and T
// is their sum over the digit lanes; a later block starts from the earlier
// blocks' B.

#include "cpf_formas.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstdint>

namespace {

static_assert(bloco == sizeof(__m128i), "a block is one SSE2 register");

// Sixteen zero lanes, then sixteen of all ones: the 16 lanes read from
// 16 - a are ones from lane a on.
alignas(bloco) constexpr unsigned char zeros_e_uns[2 * bloco] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

// Lanes a to 15 all ones, the others zero; a from 0 to 16.
__m128i desde(unsigned a) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i *>(zeros_e_uns + bloco - a));
}

// Lane i becomes the sum of lanes 0 to i, in four doubling steps.
//   1 2 0 4 0 ... -> 1 3 3 7 7 ...
// A lane wraps past 255 only in texts of many more than eleven digits,
// which the count refuses whatever their sums.
__m128i soma_prefixa(__m128i x) {
  x = _mm_add_epi8(x, _mm_slli_si128(x, 1));
  x = _mm_add_epi8(x, _mm_slli_si128(x, 2));
  x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
  return _mm_add_epi8(x, _mm_slli_si128(x, 8));
}

// Every lane from the first set one on set, in the same four steps.
//   0 0 1 0 1 0 ... -> 0 0 1 1 1 1 ...
__m128i daqui_em_diante(__m128i x) {
  x = _mm_or_si128(x, _mm_slli_si128(x, 1));
  x = _mm_or_si128(x, _mm_slli_si128(x, 2));
  x = _mm_or_si128(x, _mm_slli_si128(x, 4));
  return _mm_or_si128(x, _mm_slli_si128(x, 8));
}

// Every lane set to lane 15.
__m128i espalha_a_ultima(__m128i x) {
  x = _mm_unpackhi_epi8(x, x);        // lanes 8 to 15, each twice
  x = _mm_shufflehi_epi16(x, 0xff);   // lane 15 in the upper half
  return _mm_shuffle_epi32(x, 0xff);  // and in the whole
}

// The sum of the 16 lanes: psadbw adds each half's eight.
unsigned soma(__m128i x) {
  const __m128i metades = _mm_sad_epu8(x, _mm_setzero_si128());
  return static_cast<unsigned>(_mm_cvtsi128_si32(metades) + _mm_extract_epi16(metades, 4));
}

// Bit i set when lane i is all ones.
unsigned mascara(__m128i x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }

// What one block adds to the sums.
struct parte {
  __m128i corridas;  // the running sums of the digits, right up to the terminator
  unsigned t;        // to T
  unsigned b;        // to B, and 128 per digit
  unsigned digitos;  // the digit lanes, as bits
  unsigned zeros;    // the lanes holding '0', as bits; only the digit lanes count
  unsigned nul;      // the NUL lanes from the text's start on, as bits: not 0 if it ends here
};

// The block at `em`, of which the text holds the lanes in `no_texto` up
// to its terminator, after earlier blocks whose digits add up to `b_antes`
// (in every lane).
// The whole aligned block is loaded, as strlen does: a block holding a byte
// of the text is readable to its end, since it cannot cross a page, but its
// bytes past the terminator are not the text's, and AddressSanitizer would
// report them. They are masked off and never judged.
__attribute__((no_sanitize_address)) parte le_bloco(const char *em, __m128i no_texto,
                                                    __m128i b_antes) {
  const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i *>(em));
  // '0'..'9' become 0..9, every other byte 10 or more; those whose
  // saturating subtraction of 9 leaves 0 are the digits.
  const __m128i d = _mm_xor_si128(v, _mm_set1_epi8('0'));
  const __m128i ate_9 = _mm_cmpeq_epi8(_mm_subs_epu8(d, _mm_set1_epi8(9)), _mm_setzero_si128());
  const __m128i e_digito = _mm_and_si128(ate_9, no_texto);
  const __m128i nul = _mm_and_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), no_texto);
  const __m128i so_digitos = _mm_andnot_si128(daqui_em_diante(nul), e_digito);
  // Digits past the terminator change only the running sums after it,
  // which are not added up: the prefix sum need not wait for the mask.
  parte p;
  p.corridas = _mm_add_epi8(soma_prefixa(_mm_and_si128(d, e_digito)), b_antes);
  p.t = soma(_mm_and_si128(p.corridas, so_digitos));
  // 128 more per digit: up to 11 digits add up to at most 99, so B and their
  // count share one sum; more digits only make the count larger.
  const __m128i mais_128 = _mm_and_si128(so_digitos, _mm_set1_epi8(-128));
  p.b = soma(_mm_or_si128(_mm_and_si128(d, so_digitos), mais_128));
  p.digitos = mascara(so_digitos);
  p.zeros = mascara(_mm_cmpeq_epi8(d, _mm_setzero_si128()));
  p.nul = mascara(nul);
  return p;
}

// Remainders modulo 11 of the sums eleven digits can make: T is at most
// 594, eleven nines weighted 11 down to 1.
constexpr unsigned maior_t = 594;
struct restos {
  unsigned char de[maior_t + 1];
};
constexpr restos resto_11 = [] {
  restos r{};
  for (unsigned s = 0; s <= maior_t; ++s) r.de[s] = static_cast<unsigned char>(s % 11);
  return r;
}();

// The index of the highest set bit of `bits`, which is not 0 (xor rather
// than 31 minus, so that it is one bsr).
int mais_alto(unsigned bits) { return __builtin_clz(bits) ^ 31; }

}  // namespace

int confere_sse2(const char *cpfaux) {
  const auto inicio = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(cpfaux) % bloco);
  const char *em = cpfaux - inicio;
  // Most lines end in their first block: it is read apart, with nothing
  // before it to add, and the loop runs only for longer texts.
  parte p = le_bloco(em, desde(inicio), _mm_setzero_si128());
  unsigned st = p.t;  // T
  unsigned bn = p.b;  // B, and 128 per digit
  // The digit lanes of the last block with any, above those of the one
  // before it: the last two digits are the highest two bits.
  unsigned digitos = p.digitos << bloco;
  unsigned zeros = p.zeros << bloco;
  while (p.nul == 0) {
    if (bn >> 7 > unsigned{digitos_cpf}) return 0;
    em += bloco;
    p = le_bloco(em, desde(0), espalha_a_ultima(p.corridas));
    st += p.t;
    bn += p.b;
    if (p.digitos != 0) {
      digitos = digitos >> bloco | p.digitos << bloco;
      zeros = zeros >> bloco | p.zeros << bloco;
    }
  }
  if (bn >> 7 != unsigned{digitos_cpf}) return 0;  // typed lines nearly always have 11
  const unsigned sb = bn & 127;
  // d10 and d9 are the highest two digit lanes; whether each holds '0'.
  const int i10 = mais_alto(digitos | 1);
  const int i9 = mais_alto((digitos ^ 1U << i10) | 1);
  const unsigned d10_zero = zeros >> i10 & 1;
  const unsigned d9_zero = zeros >> i9 & 1;
  // d1 == d9 exactly when s1 + d9 = T - B leaves 0 modulo 11, or leaves 1
  // and d9 is 0 (a remainder of 1 gives 0, not 10); likewise d2 == d10 with
  // s2 + d10 = T. Combined without branches: which test fails changes from
  // text to text, and a mispredicted branch costs more than the whole check.
  const unsigned r1 = resto_11.de[st - sb];
  const unsigned r2 = resto_11.de[st];
  const int ok1 = static_cast<int>(r1 <= d9_zero);
  const int ok2 = static_cast<int>(r2 <= d10_zero);
  // Eleven equal digits c make T = 66c = 6B; few others do, and for those
  // the plain routine settles it.
  if (st == 6 * sb) return confere_simples(cpfaux);
  return ok1 & ok2;
}

#endif
