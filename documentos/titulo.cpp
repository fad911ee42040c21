// The titulo de eleitor: twelve digits, eight of the sequence, two of the
// state that gave it (the electoral courts' table, 01 to 28), then two
// check digits: the first of the sequence, the second of the state and the
// first.

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int digitos_titulo = 12;
constexpr int base_titulo = 10;
constexpr int estados = 28;  // 01 SP to 27 TO, and 28 for abroad (ZZ)

// Of a remainder modulo 11, 10 gives 0; for Sao Paulo (01) and Minas
// Gerais (02), 0 gives 1.
int digito_do_resto(int resto, int estado) {
  if (resto == 10) return 0;
  if (resto == 0 && (estado == 1 || estado == 2)) return 1;
  return resto;
}

// The two check digits of the ten: the sequence weighted 2 to 9, then the
// state's two digits and the first check digit weighted 7, 8, 9.
//   00435687 09 -> 230, remainder 10 -> 0; 0*7 + 9*8 + 0*9 = 72,
//   remainder 6 -> 6
void digitos_titulo_de(int (&titulo)[digitos_titulo]) {
  static const int pesos[8] = {2, 3, 4, 5, 6, 7, 8, 9};
  const int estado = titulo[8] * 10 + titulo[9];
  titulo[10] = digito_do_resto(soma_ponderada(titulo, pesos, 8) % 11, estado);
  titulo[11] = digito_do_resto((titulo[8] * 7 + titulo[9] * 8 + titulo[10] * 9) % 11, estado);
}

bool estado_valido(const int *titulo) {
  const int estado = titulo[8] * 10 + titulo[9];
  return estado >= 1 && estado <= estados;
}

// 10^8 sequences in each of the 28 states, permuted over 2^32.
constexpr std::uint64_t bases_titulo = 100000000ULL * estados;
constexpr MisturaChaves mistura_titulo{
    {0x9216D5D98979FB1BULL, 0xD1310BA698DFB5ACULL, 0x2FFD72DBD01ADFB7ULL, 0xB8E1AFED6A267E96ULL},
    0xD6E8FEB86659FD93ULL};

}  // namespace

namespace regras {

int diagnostica_titulo(const char *texto) {
  int titulo[digitos_titulo];
  const int contados = contados_e_diferentes(texto, false, titulo, digitos_titulo, digitos_titulo);
  if (contados != CONFERE_VALIDO) return contados;
  if (!estado_valido(titulo)) return CONFERE_ESTADO_INVALIDO;
  const int primeiro = titulo[10];
  const int segundo = titulo[11];
  digitos_titulo_de(titulo);
  if (titulo[10] != primeiro) return CONFERE_PRIMEIRO_DIGITO;
  return titulo[11] == segundo ? CONFERE_VALIDO : CONFERE_SEGUNDO_DIGITO;
}

int confere_titulo(const char *texto) {
  return diagnostica_titulo(texto) == CONFERE_VALIDO ? 1 : 0;
}

// A state outside the table has no check digits.
int calcula_digitos_titulo(const char *base, char *digitos) {
  int titulo[digitos_titulo];
  if (!junta_base(base, false, titulo, base_titulo, digitos)) return 0;
  if (!estado_valido(titulo)) {
    digitos[0] = '\0';
    return 0;
  }
  digitos_titulo_de(titulo);
  escreve_valores(titulo + base_titulo, 2, digitos);
  return 1;
}

// The candidate's place among the states varies fastest, so that
// neighbouring candidates are of different states.
int gera_titulo(unsigned long semente, char *saida) {
  caminha(semente, bases_titulo, 16, mistura_titulo, [&](std::uint64_t candidato) {
    int titulo[digitos_titulo];
    digitos_de(candidato / estados, titulo, 8);
    const int estado = static_cast<int>(candidato % estados) + 1;
    titulo[8] = estado / 10;
    titulo[9] = estado % 10;
    digitos_titulo_de(titulo);
    if (todos_iguais(titulo, digitos_titulo)) return false;
    escreve_valores(titulo, digitos_titulo, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
