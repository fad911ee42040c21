#pragma once

// The rules of the kinds beyond the CPF and the CNPJ written again from
// their statements, apart from the library and as plainly as they read,
// for the fuzzer to hold the library to: each kind's diagnosis of a text,
// its characters the digits (and for the access key the ASCII letters,
// lowercase as uppercase, each worth its code less 48).

#include <numeric>
#include <string>

#include "cnpj_referencia.h"
#include "confere_digitos/diagnostico.h"
#include "confere_digitos/documento.h"

namespace referencia {

inline std::string digitos_de(const std::string &texto) {
  std::string d;
  for (const char b : texto)
    if (b >= '0' && b <= '9') d += b;
  return d;
}

inline int v(const std::string &d, std::size_t k) { return d[k] - '0'; }

inline bool iguais(const std::string &d) { return d.find_first_not_of(d[0]) == std::string::npos; }

// Fewer, more, or all the same; -1 when none of these.
inline int contagem(const std::string &d, std::size_t minimo, std::size_t tamanho) {
  if (d.size() < minimo) return CONFERE_POUCOS_DIGITOS;
  if (d.size() > tamanho) return CONFERE_MUITOS_DIGITOS;
  if (iguais(d)) return CONFERE_DIGITOS_IGUAIS;
  return -1;
}

// PIS and RENAVAM alike: weights 3 2 9 8 7 6 5 4 3 2, 11 - r, 10 and 11
// giving 0.
inline int onze_menos(const std::string &d) {
  static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (std::size_t k = 0; k < 10; ++k) soma += v(d, k) * pesos[k];
  const int digito = 11 - soma % 11;
  return digito >= 10 ? 0 : digito;
}

inline int pis(const std::string &texto) {
  const std::string d = digitos_de(texto);
  const int c = contagem(d, 11, 11);
  if (c >= 0) return c;
  return v(d, 10) == onze_menos(d) ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
}

inline int renavam(const std::string &texto) {
  std::string d = digitos_de(texto);
  if (d.size() >= 9) d = std::string(d.size() < 11 ? 11 - d.size() : 0, '0') + d;
  const int c = contagem(d, 11, 11);
  if (c >= 0) return c;
  return v(d, 10) == onze_menos(d) ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
}

inline int titulo(const std::string &texto) {
  const std::string d = digitos_de(texto);
  const int c = contagem(d, 12, 12);
  if (c >= 0) return c;
  const int uf = v(d, 8) * 10 + v(d, 9);
  if (uf < 1 || uf > 28) return CONFERE_ESTADO_INVALIDO;
  const bool sp_mg = uf == 1 || uf == 2;
  int soma = 0;
  for (std::size_t k = 0; k < 8; ++k) soma += v(d, k) * static_cast<int>(k + 2);
  int r = soma % 11;
  const int dv1 = r == 10 ? 0 : (r == 0 && sp_mg ? 1 : r);
  if (v(d, 10) != dv1) return CONFERE_PRIMEIRO_DIGITO;
  r = (v(d, 8) * 7 + v(d, 9) * 8 + dv1 * 9) % 11;
  const int dv2 = r == 10 ? 0 : (r == 0 && sp_mg ? 1 : r);
  return v(d, 11) == dv2 ? CONFERE_VALIDO : CONFERE_SEGUNDO_DIGITO;
}

inline int cnh(const std::string &texto) {
  const std::string d = digitos_de(texto);
  const int c = contagem(d, 11, 11);
  if (c >= 0) return c;
  int s1 = 0;
  int s2 = 0;
  for (int k = 0; k < 9; ++k) {
    s1 += v(d, static_cast<std::size_t>(k)) * (9 - k);
    s2 += v(d, static_cast<std::size_t>(k)) * (k + 1);
  }
  int dv1 = s1 % 11;
  int desconto = 0;
  if (dv1 == 10) {
    dv1 = 0;
    desconto = 2;
  }
  int r2 = s2 % 11 - desconto;
  if (r2 < 0) r2 += 11;
  const int dv2 = r2 == 10 ? 0 : r2;
  if (v(d, 9) != dv1) return CONFERE_PRIMEIRO_DIGITO;
  return v(d, 10) == dv2 ? CONFERE_VALIDO : CONFERE_SEGUNDO_DIGITO;
}

inline int cns(const std::string &texto) {
  const std::string d = digitos_de(texto);
  const int c = contagem(d, 15, 15);
  if (c >= 0) return c;
  if (d[0] == '7' || d[0] == '8' || d[0] == '9') {
    int soma = 0;
    for (int k = 0; k < 15; ++k) soma += v(d, static_cast<std::size_t>(k)) * (15 - k);
    return soma % 11 == 0 ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
  }
  if (d[0] != '1' && d[0] != '2') return CONFERE_INICIO_INVALIDO;
  // The Ministry of Health's routine, step by step.
  const std::string p = d.substr(0, 11);
  int soma = 0;
  for (int k = 0; k < 11; ++k) soma += v(p, static_cast<std::size_t>(k)) * (15 - k);
  int dv = 11 - soma % 11;
  if (dv == 11) dv = 0;
  std::string resultado;
  if (dv == 10) {
    soma += 2;
    dv = 11 - soma % 11;
    resultado = p + "001" + std::to_string(dv);
  } else {
    resultado = p + "000" + std::to_string(dv);
  }
  return d == resultado ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
}

inline int processo(const std::string &texto) {
  const std::string d = digitos_de(texto);
  const int c = contagem(d, 20, 20);
  if (c >= 0) return c;
  // NNNNNNN AAAA J TR OOOO 00, the remainder modulo 97 in pieces.
  const std::string n = d.substr(0, 7) + d.substr(9) + "00";
  const int resto = std::accumulate(n.begin(), n.end(), 0,
                                    [](int r, char ch) { return (r * 10 + (ch - '0')) % 97; });
  const int dd = 98 - resto;
  if (v(d, 7) != dd / 10) return CONFERE_PRIMEIRO_DIGITO;
  return v(d, 8) == dd % 10 ? CONFERE_VALIDO : CONFERE_SEGUNDO_DIGITO;
}

inline int chave_acesso(const std::string &texto) {
  const std::string c = caracteres_de(texto);  // the CNPJ's reading
  if (c.size() < 44) return CONFERE_POUCOS_DIGITOS;
  if (c.size() > 44) return CONFERE_MUITOS_DIGITOS;
  if (iguais(c)) return CONFERE_DIGITOS_IGUAIS;
  if (c[43] > '9') return CONFERE_LETRA_NO_VERIFICADOR;
  for (std::size_t k = 0; k < 43; ++k)
    if ((k < 6 || k > 17) && c[k] > '9') return CONFERE_LETRA_FORA_DO_LUGAR;
  int soma = 0;
  int peso = 2;
  for (int k = 42; k >= 0; --k) {
    soma += (c[static_cast<std::size_t>(k)] - 48) * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int r = soma % 11;
  return c[43] - '0' == (r < 2 ? 0 : 11 - r) ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
}

// The reference of the kind `tipo`; -1 for the CPF and the CNPJ, held
// apart.
inline int diagnostico(int tipo, const std::string &texto) {
  switch (tipo) {
    case CONFERE_PIS:
      return pis(texto);
    case CONFERE_TITULO:
      return titulo(texto);
    case CONFERE_CNH:
      return cnh(texto);
    case CONFERE_CNS:
      return cns(texto);
    case CONFERE_RENAVAM:
      return renavam(texto);
    case CONFERE_PROCESSO:
      return processo(texto);
    case CONFERE_CHAVE_ACESSO:
      return chave_acesso(texto);
    default:
      return -1;
  }
}

}  // namespace referencia
