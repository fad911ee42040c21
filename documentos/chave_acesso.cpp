// The access key of the electronic invoices (NF-e, NFC-e) and transport
// documents (CT-e, MDF-e): forty-four characters, the state's code (2),
// the year and month (4), the emitter's CNPJ (14), the model (2), the
// series (3), the number (9), the form of emission (1), a code (8), and one
// check digit. The CNPJ's first twelve may be letters, as the CNPJ's are;
// every other character is a digit.

#include <cstdint>

#include "comum.h"
#include "confere_digitos/cnpj.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int caracteres_chave = 44;
constexpr int base_chave = 43;
// Where letters may stand: the CNPJ's root and branch.
constexpr int primeira_letra = 6;
constexpr int depois_das_letras = 18;

// A letter's value is 17 ('A') to 42 ('Z').
bool letra(int valor) { return valor > 9; }

// Whether a letter stands among the first n but where the CNPJ's may.
bool letra_fora(const int *chave, int n) {
  for (int k = 0; k < n; ++k)
    if ((k < primeira_letra || k >= depois_das_letras) && letra(chave[k])) return true;
  return false;
}

// The forty-three weighted 2 to 9 from the right, and 2 again; of the
// remainder modulo 11, 0 or 1 gives 0 and r gives 11 - r.
//   5206043300991100250655012000000780026730161 -> 644, remainder 6 -> 5
int digito_chave(const int *chave) {
  int soma = 0;
  for (int k = 0; k < base_chave; ++k) soma += chave[k] * (2 + (base_chave - 1 - k) % 8);
  return digito_modulo_11(soma);
}

// The states' codes as the keys write them (IBGE's), and the models: 55
// the NF-e, 65 the NFC-e, 57 the CT-e, 58 the MDF-e.
constexpr int estados[27] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27,
                             28, 29, 31, 32, 33, 35, 41, 42, 43, 50, 51, 52, 53};
constexpr int modelos[4] = {55, 65, 57, 58};

constexpr MisturaChaves mistura_chave{
    {0x4ED8AA4AE3418ACBULL, 0x5B9CCA4F7763E373ULL, 0x682E6FF3D6B2B8A3ULL, 0x748F82EE5DEFB2FCULL},
    0xA0761D6478BD642FULL};

void poe(int *onde, int n, std::uint64_t valor) { digitos_de(valor, onde, n); }

}  // namespace

namespace regras {

int diagnostica_chave_acesso(const char *texto) {
  int chave[caracteres_chave];
  const int contados =
      contados_e_diferentes(texto, true, chave, caracteres_chave, caracteres_chave);
  if (contados != CONFERE_VALIDO) return contados;
  if (letra(chave[base_chave])) return CONFERE_LETRA_NO_VERIFICADOR;
  if (letra_fora(chave, base_chave)) return CONFERE_LETRA_FORA_DO_LUGAR;
  return digito_chave(chave) == chave[base_chave] ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
}

int confere_chave_acesso(const char *texto) {
  return diagnostica_chave_acesso(texto) == CONFERE_VALIDO ? 1 : 0;
}

// No check digit for a base with a letter out of its place.
int calcula_digitos_chave_acesso(const char *base, char *digitos) {
  int chave[caracteres_chave];
  if (!junta_base(base, true, chave, base_chave, digitos)) return 0;
  if (letra_fora(chave, base_chave)) {
    digitos[0] = '\0';
    return 0;
  }
  digitos[0] = caractere(digito_chave(chave));
  digitos[1] = '\0';
  return 1;
}

// The seed, 32 bits of it, permuted, is the number and the code's last
// digit, so that different seeds give different keys; the other parts
// come from a hash of it: the state, the year and month (January 2006 to
// December 2026), the emitter (a CNPJ of gera_cnpj's, with letters from
// July 2026 on, when they began), the model, the series and the code.
int gera_chave_acesso(unsigned long semente, char *saida) {
  caminha(semente, 1ULL << 32, 16, mistura_chave, [&](std::uint64_t p) {
    int chave[caracteres_chave];
    std::uint64_t h = mistura_chave(p, 0) ^ mistura_chave(p >> 7, 1);
    poe(chave, 2, static_cast<std::uint64_t>(estados[h % 27]));
    h /= 27;
    const std::uint64_t mes = h % (std::uint64_t{21} * 12);
    h /= std::uint64_t{21} * 12;
    const std::uint64_t ano = 6 + mes / 12;
    poe(chave + 2, 4, ano * 100 + 1 + mes % 12);
    const int alfanumerico = ano * 100 + 1 + mes % 12 >= 2607 && (h & 1) != 0 ? 1 : 0;
    h >>= 1;
    char cnpj[15];
    gera_cnpj(static_cast<unsigned long>(h % 100000000ULL), alfanumerico, cnpj);
    h /= 100000000ULL;
    for (int k = 0; k < 14; ++k) chave[6 + k] = cnpj[k] - '0';
    poe(chave + 20, 2, static_cast<std::uint64_t>(modelos[h % 4]));
    h /= 4;
    poe(chave + 22, 3, h % 1000);
    h /= 1000;
    poe(chave + 25, 9, p / 10);
    chave[34] = 1;  // the normal emission
    poe(chave + 35, 7, mistura_chave(p, 2) % 10000000ULL);
    chave[42] = static_cast<int>(p % 10);
    chave[base_chave] = digito_chave(chave);
    escreve_valores(chave, caracteres_chave, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
