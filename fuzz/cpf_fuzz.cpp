// The check on any bytes. Beside memory safety (the build adds ASan and
// UBSan), its forms must agree, and the verdict must depend on the digits
// alone: on neither the non-digits nor where they stand. The header's other
// functions must agree with it and with each other, and every number
// generated from the bytes must pass it. The CNPJ's functions, on the same
// bytes, are held to the rule written again apart (cnpj_referencia.h), and
// every other kind of the table to its own (documentos_referencia.h).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cnpj_referencia.h"
#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "confirma.h"
#include "cpf_formas.h"
#include "documentos_referencia.h"
#include "ie_referencia.h"
#include "pontuado.h"

namespace {

bool e_digito(char c) { return c >= '0' && c <= '9'; }

std::string so_digitos(const std::string &texto) {
  std::string d;
  for (const char c : texto)
    if (e_digito(c)) d += c;
  return d;
}

// The digits with other bytes between and around them, bytes above 127 and
// the neighbours of '0' and '9' among them.
std::string espalhado(const std::string &digitos) {
  static const char separadores[] = {' ', '.', '-', '/', ':', 'a', '\x80', '\xff', '\t'};
  std::string t;
  std::size_t i = 0;
  for (const char c : digitos) {
    t += separadores[i++ % sizeof separadores];
    t += c;
  }
  return t + separadores[i % sizeof separadores];
}

// An output of `N` bytes inside a larger buffer of a sentinel, which must
// stay there: no function writes past its output's size.
template <std::size_t N>
struct Saida {
  static constexpr char sentinela = '#';
  char bytes[N + 16];
  Saida() { std::memset(bytes, sentinela, sizeof bytes); }
  bool inteira() const {
    if (std::memchr(bytes, '\0', N) == nullptr) return false;
    for (std::size_t i = N; i < sizeof bytes; ++i)
      if (bytes[i] != sentinela) return false;
    return true;
  }
};

// The header's other functions on the text, held to the check and to each
// other.
void confere_auxiliares(const char *texto, int veredito) {
  const std::string digitos = so_digitos(texto);
  const int diagnostico = diagnostica_cpf(texto);
  confirma(diagnostico >= CONFERE_VALIDO && diagnostico <= CONFERE_SEGUNDO_DIGITO);
  confirma((diagnostico == CONFERE_VALIDO) == (veredito == 1));
  confirma((diagnostico == CONFERE_POUCOS_DIGITOS) == (digitos.size() < 11));
  confirma((diagnostico == CONFERE_MUITOS_DIGITOS) == (digitos.size() > 11));

  // Written exactly when there are eleven digits, as the digits are, and
  // judged as the text is.
  Saida<12> compacto;
  Saida<15> formatado;
  const int compactou = compacta_cpf(texto, compacto.bytes);
  const int formatou = formata_cpf(texto, formatado.bytes);
  confirma(compacto.inteira() && formatado.inteira());
  const bool onze = digitos.size() == 11;
  confirma(compactou == (onze ? 1 : 0) && formatou == compactou);
  if (onze) {
    confirma(compacto.bytes == digitos && formatado.bytes == pontuado(digitos));
    confirma(confere_digitos(compacto.bytes) == veredito);
    confirma(confere_digitos(formatado.bytes) == veredito);
    confirma(diagnostica_cpf(compacto.bytes) == diagnostico);
    confirma(diagnostica_cpf(formatado.bytes) == diagnostico);
  } else {
    confirma(compacto.bytes[0] == '\0' && formatado.bytes[0] == '\0');
  }

  // The mask: the middle six digits exactly, the rest hidden, in the
  // punctuated form; and the region of the ninth digit, for eleven digits
  // alone.
  Saida<15> mascarado;
  confirma(mascara_cpf(texto, mascarado.bytes) == compactou && mascarado.inteira());
  const char *regiao = regiao_cpf(texto);
  if (onze) {
    confirma(mascarado.bytes == "***." + digitos.substr(3, 3) + '.' + digitos.substr(6, 3) + "-**");
    // The ninth digit alone decides it.
    const std::string so_o_nono = std::string(8, '0') + digitos[8] + "00";
    confirma(regiao != nullptr && regiao == regiao_cpf(so_o_nono.c_str()));
  } else {
    confirma(mascarado.bytes[0] == '\0' && regiao == nullptr);
  }

  // Check digits for nine digits and for nothing else.
  Saida<3> do_texto;
  const int calculou = calcula_digitos(texto, do_texto.bytes);
  confirma(do_texto.inteira());
  confirma(calculou == (digitos.size() == 9 ? 1 : 0));
  if (calculou == 0) confirma(do_texto.bytes[0] == '\0');
  if (digitos.size() < 9) return;
  // The first nine digits with their check digits make a valid number
  // unless they are equal.
  const std::string nove = digitos.substr(0, 9);
  Saida<3> dv;
  confirma(calcula_digitos(nove.c_str(), dv.bytes) == 1 && dv.inteira());
  confirma(std::strlen(dv.bytes) == 2 && so_digitos(dv.bytes) == dv.bytes);
  Saida<3> dv_espalhado;
  confirma(calcula_digitos(espalhado(nove).c_str(), dv_espalhado.bytes) == 1);
  confirma(std::strcmp(dv_espalhado.bytes, dv.bytes) == 0);
  const bool iguais = nove.find_first_not_of(nove[0]) == std::string::npos;
  confirma(confere_digitos((nove + dv.bytes).c_str()) == (iguais ? 0 : 1));
  // Eleven digits are refused for the first reason that holds, and are
  // valid when none does.
  if (!onze) return;
  int esperado = CONFERE_VALIDO;
  if (digitos.find_first_not_of(digitos[0]) == std::string::npos)
    esperado = CONFERE_DIGITOS_IGUAIS;
  else if (digitos[9] != dv.bytes[0])
    esperado = CONFERE_PRIMEIRO_DIGITO;
  else if (digitos[10] != dv.bytes[1])
    esperado = CONFERE_SEGUNDO_DIGITO;
  confirma(diagnostico == esperado);
}

// The seed that the first four bytes make, big-endian: below 2^32, so the
// same on every platform, whatever an unsigned long holds there.
unsigned long semente_de(const std::uint8_t *dados, std::size_t tamanho) {
  unsigned long semente = 0;
  for (std::size_t i = 0; i < tamanho && i < 4; ++i) semente = semente << 8 | dados[i];
  return semente;
}

// A number generated from a seed and a region that the bytes make: valid,
// of the region asked, and the same when generated again; no number for a
// region out of range.
void confere_gerado(const std::uint8_t *dados, std::size_t tamanho) {
  const unsigned long semente = semente_de(dados, tamanho);
  const int regiao = tamanho > 4 ? static_cast<int>(static_cast<std::int8_t>(dados[4])) : 0;
  Saida<12> numero;
  const int gerou = gera_cpf(semente, regiao, numero.bytes);
  confirma(numero.inteira());
  if (regiao < 0 || regiao > 10) {
    confirma(gerou == 0 && numero.bytes[0] == '\0');
    return;
  }
  confirma(gerou == 1 && std::strlen(numero.bytes) == 11 && confere_digitos(numero.bytes) == 1);
  const std::string nove(numero.bytes, 9);
  confirma(nove.find_first_not_of(nove[0]) != std::string::npos);
  if (regiao != 0) confirma(numero.bytes[8] == '0' + regiao % 10);
  Saida<12> de_novo;
  confirma(gera_cpf(semente, regiao, de_novo.bytes) == 1);
  confirma(std::strcmp(de_novo.bytes, numero.bytes) == 0);
}

// The CNPJ's functions on the text, against the reference and each other;
// and a number generated from the bytes' seed, valid.
void confere_cnpjs(const char *texto, const std::uint8_t *dados, std::size_t tamanho) {
  const int diagnostico = diagnostica_cnpj(texto);
  confirma(diagnostico == diagnostico_referencia(texto));
  confirma(confere_cnpj(texto) == (diagnostico == CONFERE_VALIDO ? 1 : 0));
  const std::string c = caracteres_de(texto);
  Saida<15> compacto;
  Saida<19> formatado;
  const int compactou = compacta_cnpj(texto, compacto.bytes);
  confirma(formata_cnpj(texto, formatado.bytes) == compactou);
  confirma(compacto.inteira() && formatado.inteira());
  confirma(compactou == (c.size() == 14 ? 1 : 0));
  if (compactou == 1) {
    confirma(compacto.bytes == c);
    confirma(formatado.bytes == c.substr(0, 2) + '.' + c.substr(2, 3) + '.' + c.substr(5, 3) + '/' +
                                    c.substr(8, 4) + '-' + c.substr(12));
    confirma(diagnostica_cnpj(formatado.bytes) == diagnostico);
  }
  Saida<3> dv;
  const int calculou = calcula_digitos_cnpj(texto, dv.bytes);
  confirma(dv.inteira() && calculou == (c.size() == 12 ? 1 : 0));
  if (calculou == 1)
    confirma(dv.bytes[0] - '0' == dv_referencia(c, 12) &&
             dv.bytes[1] - '0' == dv_referencia(c + dv.bytes[0], 13));
  const int tipo = tipo_documento(texto);
  confirma(tipo == (confere_digitos(texto) == 1     ? CONFERE_CPF
                    : diagnostico == CONFERE_VALIDO ? CONFERE_CNPJ
                                                    : 0));

  const unsigned long semente = semente_de(dados, tamanho);
  const int alfanumerico = tamanho > 4 ? dados[4] & 1 : 0;
  Saida<15> gerado;
  confirma(gera_cnpj(semente, alfanumerico, gerado.bytes) == 1 && gerado.inteira());
  confirma(diagnostico_referencia(gerado.bytes) == CONFERE_VALIDO);
  const std::string raiz(gerado.bytes, 8);
  confirma((raiz.find_first_not_of("0123456789") != std::string::npos) == (alfanumerico == 1));
}

// The text's own digits as a base of the kind `t`: with its check digits
// (after it, or the processo's after its seventh), valid unless all the
// same; none written when the text is no base.
void confere_calculados(int t, const char *texto) {
  Saida<CONFERE_SAIDA_DOCUMENTO> dv;
  if (calcula_digitos_documento(t, texto, dv.bytes) != 1) {
    confirma(dv.bytes[0] == '\0');
    return;
  }
  confirma(dv.inteira());
  const std::string base =
      t == CONFERE_CHAVE_ACESSO ? caracteres_de(texto) : referencia::digitos_de(texto);
  const std::string numero =
      t == CONFERE_PROCESSO ? base.substr(0, 7) + dv.bytes + base.substr(7) : base + dv.bytes;
  const int julgado = referencia::diagnostico(t, numero);
  confirma(julgado == CONFERE_VALIDO || julgado == CONFERE_DIGITOS_IGUAIS);
}

// The kind `t` on the text, whose diagnosis is the reference's: written bare
// and in its form exactly when its count is right, and judged the same so;
// its base's digits making it valid; a number generated from the seed valid
// by the reference.
void confere_tipo(int t, const char *texto, int diagnostico, unsigned long semente) {
  confirma(confere_documento(t, texto) == (diagnostico == CONFERE_VALIDO ? 1 : 0));
  Saida<CONFERE_SAIDA_DOCUMENTO> compacto;
  Saida<CONFERE_SAIDA_DOCUMENTO> formatado;
  const int compactou = compacta_documento(t, texto, compacto.bytes);
  confirma(formata_documento(t, texto, formatado.bytes) == compactou);
  confirma(compacto.inteira() && formatado.inteira());
  const bool contado =
      diagnostico != CONFERE_POUCOS_DIGITOS && diagnostico != CONFERE_MUITOS_DIGITOS;
  confirma(compactou == (contado ? 1 : 0));
  if (compactou == 1) {
    confirma(referencia::diagnostico(t, compacto.bytes) == diagnostico);
    confirma(referencia::diagnostico(t, formatado.bytes) == diagnostico);
  }
  Saida<CONFERE_SAIDA_DOCUMENTO> gerado;
  confirma(gera_documento(t, semente, gerado.bytes) == 1 && gerado.inteira());
  confirma(referencia::diagnostico(t, gerado.bytes) == CONFERE_VALIDO);
  confere_calculados(t, texto);
}

// Every other kind on the text, through documento.h: its diagnosis the
// reference's, and the rest as confere_tipo says; and tipos_validos listing
// exactly the kinds it is valid as.
void confere_tipos(const char *texto, const std::uint8_t *dados, std::size_t tamanho) {
  const unsigned long semente = semente_de(dados, tamanho);
  int validos[CONFERE_SAIDA_DOCUMENTO];
  int quantos = 0;
  for (int t = 1; nome_do_documento(t) != nullptr; ++t) {
    const int diagnostico = diagnostica_documento(t, texto);
    if (diagnostico == CONFERE_VALIDO) validos[quantos++] = t;
    const int esperado = referencia::diagnostico(t, texto);
    if (esperado < 0) continue;
    confirma(diagnostico == esperado);
    confere_tipo(t, texto, diagnostico, semente);
  }
  int tipos[CONFERE_SAIDA_DOCUMENTO];
  confirma(tipos_validos(texto, tipos, CONFERE_SAIDA_DOCUMENTO) == quantos);
  for (int k = 0; k < quantos; ++k) confirma(tipos[k] == validos[k]);
}

// Every state's registration on the text, against the reference (written
// apart, ie_referencia.h); its written form read back the same; and a number
// generated from the bytes' seed, valid by the reference.
void confere_ies(const char *texto, const std::uint8_t *dados, std::size_t tamanho) {
  static const char *const ufs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                    "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                    "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
  const unsigned long semente = semente_de(dados, tamanho);
  for (const char *uf : ufs) {
    const int diagnostico = diagnostica_ie(uf, texto);
    confirma(diagnostico == ie_ref::diagnostico(uf, texto));
    confirma(confere_ie(uf, texto) == (diagnostico == CONFERE_VALIDO ? 1 : 0));
    const int tipo = documento_da_uf(uf);
    Saida<CONFERE_SAIDA_DOCUMENTO> formatado;
    if (formata_documento(tipo, texto, formatado.bytes) == 1)
      confirma(diagnostica_ie(uf, formatado.bytes) == diagnostico);
    Saida<CONFERE_SAIDA_DOCUMENTO> gerado;
    confirma(gera_documento(tipo, semente, gerado.bytes) == 1 && gerado.inteira());
    confirma(ie_ref::diagnostico(uf, gerado.bytes) == CONFERE_VALIDO);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
  // An exact-size copy, so that a read past the terminator is caught.
  char *texto = static_cast<char *>(std::malloc(tamanho + 1));
  if (texto == nullptr) return 0;
  if (tamanho > 0) std::memcpy(texto, dados, tamanho);
  texto[tamanho] = '\0';

  const int veredito = confere_digitos(texto);
  // The plain routine, which the sanitizers watch, against the SSE2 form, on
  // the text and on its tails, which start at every place in a block and end
  // where the copy ends.
  for (std::size_t i = 0; i <= tamanho && i < 16; ++i) {
    const int simples = confere_simples(texto + i);
    if (i == 0) confirma(simples == veredito);
#if defined(__SSE2__)
    confirma(confere_sse2(texto + i) == simples);
#endif
  }
  // The other functions on the exact-size copy too.
  confere_auxiliares(texto, veredito);
  confere_gerado(dados, tamanho);
  confere_cnpjs(texto, dados, tamanho);
  confere_tipos(texto, dados, tamanho);
  confere_ies(texto, dados, tamanho);
  const std::string lido(texto);  // what the check sees: up to the first NUL
  std::free(texto);

  confirma(veredito == 0 || veredito == 1);
  const std::string digitos = so_digitos(lido);
  confirma(confere_digitos(digitos.c_str()) == veredito);
  confirma(confere_digitos(espalhado(digitos).c_str()) == veredito);
  if (veredito == 1) {
    confirma(digitos.size() == 11);
    confirma(digitos.find_first_not_of(digitos[0]) != std::string::npos);
    confirma(confere_digitos(pontuado(digitos).c_str()) == 1);
  }
  return 0;
}
