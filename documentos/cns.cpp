// The Cartao Nacional de Saude: fifteen digits. Those that start with 1 or
// 2 are made from a PIS by the Ministry of Health's routine; those that
// start with 7, 8 or 9 weigh 15 down to 1 to a multiple of 11. No other
// first digit starts a series.

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int digitos_cns = 15;
constexpr int base_cns = 14;

// The fifteen (or the first n) weighted 15, 14, ..., 1.
int soma_cns(const int *cns, int n) {
  int soma = 0;
  for (int k = 0; k < n; ++k) soma += cns[k] * (15 - k);
  return soma;
}

bool de_pis(const int *cns) { return cns[0] == 1 || cns[0] == 2; }
bool provisorio(const int *cns) { return cns[0] >= 7; }

// The routine on the PIS, the first eleven: their sum weighted 15 to 5,
// 11 - (sum mod 11), 11 giving 0; 10 instead gives 001 and the digit of the
// sum with 2 added, any other digit 000 and itself.
//   12345678901 -> 440, remainder 0 -> 11 -> 0: 000 0
//   10000000000 -> 15, remainder 4 -> 7: 000 7
void rotina_pis(int (&cns)[digitos_cns]) {
  int soma = soma_cns(cns, 11);
  int digito = 11 - soma % 11;
  cns[11] = 0;
  cns[12] = 0;
  cns[13] = 0;
  if (digito == 10) {
    soma += 2;
    digito = 11 - soma % 11;
    cns[13] = 1;
  }
  cns[14] = digito == 11 ? 0 : digito;
}

// The last digit that makes the fifteen a multiple of 11; 10 when none.
int ultimo_provisorio(const int *cns) { return (11 - soma_cns(cns, base_cns) % 11) % 11; }

// Candidates: 5 x 10^10, each of the five series (1, 2, 7, 8, 9) with ten
// digits: the PIS's last ten, or those after 000 of a provisional number.
constexpr std::uint64_t por_serie = 10000000000ULL;
constexpr std::uint64_t candidatos_cns = 5 * por_serie;
constexpr int series[5] = {1, 2, 7, 8, 9};
constexpr MisturaChaves mistura_cns{
    {0x7B54A41DC25A59B5ULL, 0x9C30D5392AF26013ULL, 0xC5D1B023286085F0ULL, 0xCA417918B8DB38EFULL},
    0xFF51AFD7ED558CCDULL};

// The diagnosis of fifteen digits, counted and not all the same.
int diagnostica_contado(const int *cns) {
  if (!de_pis(cns) && !provisorio(cns)) return CONFERE_INICIO_INVALIDO;
  if (provisorio(cns))
    return soma_cns(cns, digitos_cns) % 11 == 0 ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
  int esperado[digitos_cns];
  for (int k = 0; k < 11; ++k) esperado[k] = cns[k];
  rotina_pis(esperado);
  for (int k = 11; k < digitos_cns; ++k)
    if (esperado[k] != cns[k]) return CONFERE_PRIMEIRO_DIGITO;
  return CONFERE_VALIDO;
}

}  // namespace

namespace regras {

int diagnostica_cns(const char *texto) {
  int cns[digitos_cns];
  const int contados = contados_e_diferentes(texto, false, cns, digitos_cns, digitos_cns);
  return contados != CONFERE_VALIDO ? contados : diagnostica_contado(cns);
}

// The diagnosis's answer, valid or not, without its reasons.
int confere_cns(const char *texto) {
  int cns[digitos_cns + 1];
  if (junta_digitos_de_uma_vez(texto, cns, digitos_cns) != digitos_cns ||
      todos_iguais(cns, digitos_cns))
    return 0;
  return diagnostica_contado(cns) == CONFERE_VALIDO ? 1 : 0;
}

// The fifteenth digit of fourteen; none when the first starts no series,
// when a PIS's 000 or 001 are not those the routine gives, or when no
// digit makes a provisional number a multiple of 11.
int calcula_digitos_cns(const char *base, char *digitos) {
  int cns[digitos_cns];
  if (!junta_base(base, false, cns, base_cns, digitos)) return 0;
  int digito = 10;
  if (provisorio(cns)) {
    digito = ultimo_provisorio(cns);
  } else if (de_pis(cns)) {
    int esperado[digitos_cns];
    for (int k = 0; k < 11; ++k) esperado[k] = cns[k];
    rotina_pis(esperado);
    if (esperado[11] == cns[11] && esperado[12] == cns[12] && esperado[13] == cns[13])
      digito = esperado[14];
  }
  if (digito == 10) {
    digitos[0] = '\0';
    return 0;
  }
  digitos[0] = caractere(digito);
  digitos[1] = '\0';
  return 1;
}

// The series varies fastest among the candidates; a provisional number
// that no last digit completes is walked past.
int gera_cns(unsigned long semente, char *saida) {
  caminha(semente, candidatos_cns, 18, mistura_cns, [&](std::uint64_t candidato) {
    int cns[digitos_cns];
    cns[0] = series[candidato % 5];
    if (de_pis(cns)) {
      digitos_de(candidato / 5, cns + 1, 10);
      rotina_pis(cns);
    } else {
      cns[1] = cns[2] = cns[3] = 0;
      digitos_de(candidato / 5, cns + 4, 10);
      cns[14] = ultimo_provisorio(cns);
      if (cns[14] == 10) return false;
    }
    escreve_valores(cns, digitos_cns, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
