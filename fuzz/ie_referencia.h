#pragma once

// The state registrations' rules written again from the states' statements,
// apart from the library and as plainly as they read, for the fuzzer to hold
// the library to: the digits are the number (and in Sao Paulo a P standing
// alone before them); each state's counts, prefixes and check digits below,
// weights counted from the right as the statements give them.

#include <algorithm>
#include <iterator>
#include <string>

#include "confere_digitos/diagnostico.h"

namespace ie_ref {

inline bool eh_letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The check digit over the digits s[0..n) with weights from the right
// starting at 2 and going up to `teto`, then again from 2.
inline int soma_direita(const std::string &s, int n, int teto) {
  int total = 0;
  int peso = 2;
  for (int k = n - 1; k >= 0; --k) {
    total += (s[static_cast<std::size_t>(k)] - '0') * peso;
    peso = peso == teto ? 2 : peso + 1;
  }
  return total;
}
inline int onze(int total) {
  const int r = total % 11;
  return r <= 1 ? 0 : 11 - r;
}
inline int dig(const std::string &s, int k) { return s[static_cast<std::size_t>(k)] - '0'; }
inline char ch(int v) { return static_cast<char>('0' + v); }

// Each state's check digits written into the digits `s` (their check places
// as typed); false for a count the state has no format of. `n` is their
// count; `rural`, Sao Paulo's P before them.
inline int conta(const std::string &s) { return static_cast<int>(s.size()); }
inline void poe(std::string &s, int k, int v) { s[static_cast<std::size_t>(k)] = ch(v); }

inline bool refaz_ac_df(std::string &s, bool /*rural*/) {
  if (conta(s) != 13) return false;
  poe(s, 11, onze(soma_direita(s, 11, 9)));
  poe(s, 12, onze(soma_direita(s, 12, 9)));
  return true;
}

inline bool refaz_al_rn(std::string &s, int maior) {
  const int n = conta(s);
  if (n != 9 && n != maior) return false;
  const int r = soma_direita(s, n - 1, 10) * 10 % 11;
  poe(s, n - 1, r == 10 ? 0 : r);
  return true;
}
inline bool refaz_al(std::string &s, bool /*rural*/) { return refaz_al_rn(s, 9); }
// Rio Grande do Norte's also of ten digits.
inline bool refaz_rn(std::string &s, bool /*rural*/) { return refaz_al_rn(s, 10); }

inline bool refaz_ap(std::string &s, bool /*rural*/) {
  if (conta(s) != 9) return false;
  const long base = std::stol(s.substr(0, 8));
  int p = 0;
  int d = 0;
  if (base >= 3000001 && base <= 3017000) p = 5;
  if (base >= 3017001 && base <= 3019022) p = 9, d = 1;
  if (base < 3000001) p = 5;
  int r = 11 - (p + soma_direita(s, 8, 9)) % 11;
  if (r == 10) r = 0;
  if (r == 11) r = d;
  poe(s, 8, r);
  return true;
}

inline bool refaz_ba(std::string &s, bool /*rural*/) {
  const int n = conta(s);
  if (n != 8 && n != 9) return false;
  const int b = n - 2;
  const int seletor = dig(s, n == 8 ? 0 : 1);
  const bool m11 = seletor == 6 || seletor == 7 || seletor == 9;
  auto regra = [&](int total) {
    return m11 ? onze(total) : (total % 10 == 0 ? 0 : 10 - total % 10);
  };
  poe(s, n - 1, regra(soma_direita(s, b, 99)));
  const std::string com_ultimo =
      s.substr(0, static_cast<std::size_t>(b)) + s[static_cast<std::size_t>(n - 1)];
  poe(s, n - 2, regra(soma_direita(com_ultimo, b + 1, 99)));
  return true;
}

inline bool refaz_mg(std::string &s, bool /*rural*/) {
  if (conta(s) != 13) return false;
  const std::string t = s.substr(0, 3) + "0" + s.substr(3, 8);
  int total = 0;
  for (int k = 0; k < 12; ++k) {
    const int p = dig(t, k) * (k % 2 == 0 ? 1 : 2);
    total += p >= 10 ? p - 9 : p;
  }
  poe(s, 11, (10 - total % 10) % 10);
  poe(s, 12, onze(soma_direita(s, 12, 11)));
  return true;
}

inline bool refaz_mt(std::string &s, bool /*rural*/) {
  if (conta(s) != 11) return false;
  poe(s, 10, onze(soma_direita(s, 10, 9)));
  return true;
}

inline bool refaz_pe(std::string &s, bool /*rural*/) {
  if (conta(s) == 9) {
    poe(s, 7, onze(soma_direita(s, 7, 9)));
    poe(s, 8, onze(soma_direita(s, 8, 9)));
    return true;
  }
  if (conta(s) != 14) return false;
  // From the right 2 to 9, then 1 to 5.
  const int pesos[13] = {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2};
  int total = 0;
  for (int k = 0; k < 13; ++k) total += dig(s, k) * pesos[k];
  int r = 11 - total % 11;
  if (r > 9) r -= 10;
  poe(s, 13, r);
  return true;
}

inline bool refaz_pr(std::string &s, bool /*rural*/) {
  if (conta(s) != 10) return false;
  poe(s, 8, onze(soma_direita(s, 8, 7)));
  poe(s, 9, onze(soma_direita(s, 9, 7)));
  return true;
}

inline bool refaz_rj(std::string &s, bool /*rural*/) {
  if (conta(s) != 8) return false;
  poe(s, 7, onze(soma_direita(s, 7, 7)));
  return true;
}

inline bool refaz_ro(std::string &s, bool /*rural*/) {
  const int n = conta(s);
  int total = 0;
  if (n == 9)
    total = soma_direita(s.substr(3), 5, 9);
  else if (n == 14)
    total = soma_direita(s, 13, 9);
  else
    return false;
  int r = 11 - total % 11;
  if (r > 9) r -= 10;
  poe(s, n - 1, r);
  return true;
}

inline bool refaz_rr(std::string &s, bool /*rural*/) {
  if (conta(s) != 9) return false;
  int total = 0;
  for (int k = 0; k < 8; ++k) total += dig(s, k) * (k + 1);
  poe(s, 8, total % 9);
  return true;
}

inline bool refaz_rs(std::string &s, bool /*rural*/) {
  if (conta(s) != 10) return false;
  poe(s, 9, onze(soma_direita(s, 9, 9)));
  return true;
}

inline bool refaz_sp(std::string &s, bool rural) {
  if (conta(s) != 12) return false;
  const int p1[8] = {1, 3, 4, 5, 6, 7, 8, 10};
  int total = 0;
  for (int k = 0; k < 8; ++k) total += dig(s, k) * p1[k];
  poe(s, 8, total % 11 % 10);
  if (!rural) poe(s, 11, soma_direita(s, 11, 10) % 11 % 10);
  return true;
}

inline bool refaz_to(std::string &s, bool /*rural*/) {
  if (conta(s) == 9) {
    poe(s, 8, onze(soma_direita(s, 8, 9)));
    return true;
  }
  if (conta(s) != 11) return false;
  const std::string sem = s.substr(0, 2) + s.substr(4, 6);
  poe(s, 10, onze(soma_direita(sem, 8, 9)));
  return true;
}

// AM, CE, ES, GO, MA, MS, PA, PB, PI, SC, SE: weights 9 to 2.
inline bool refaz_nove(std::string &s, bool /*rural*/) {
  if (conta(s) != 9) return false;
  poe(s, 8, onze(soma_direita(s, 8, 9)));
  return true;
}

// The number with its check digits as the rule writes them, from the digits
// `s`; the empty string for a count the state has no format of.
inline std::string refeito(const std::string &uf, std::string s, bool rural) {
  using Refaz = bool (*)(std::string &, bool);
  static const struct {
    const char *uf;
    Refaz refaz;
  } estados[] = {{"AC", refaz_ac_df}, {"DF", refaz_ac_df}, {"AL", refaz_al}, {"RN", refaz_rn},
                 {"AP", refaz_ap},    {"BA", refaz_ba},    {"MG", refaz_mg}, {"MT", refaz_mt},
                 {"PE", refaz_pe},    {"PR", refaz_pr},    {"RJ", refaz_rj}, {"RO", refaz_ro},
                 {"RR", refaz_rr},    {"RS", refaz_rs},    {"SP", refaz_sp}, {"TO", refaz_to}};
  const auto *const e = std::find_if(std::begin(estados), std::end(estados),
                                     [&uf](const auto &estado) { return uf == estado.uf; });
  const Refaz refaz = e == std::end(estados) ? refaz_nove : e->refaz;
  return refaz(s, rural) ? s : "";
}

// Whether the digits' prefix or range is the state's.
inline bool prefixo(const std::string &uf, const std::string &s) {
  const std::string dois = s.substr(0, 2);
  if (uf == "AC") return dois == "01";
  if (uf == "AL") return dois == "24" && std::string("03578").find(s[2]) != std::string::npos;
  if (uf == "AP") return dois == "03";
  if (uf == "DF") return dois == "07" || dois == "08";
  if (uf == "GO") return dois == "10" || dois == "11" || dois == "15" || s[0] == '2';
  if (uf == "MA") return dois == "12";
  if (uf == "MS") return dois == "28" || dois == "50";
  if (uf == "PA") return dois == "15" || dois == "75";
  if (uf == "RN") return dois == "20";
  if (uf == "RR") return dois == "24";
  if (uf == "TO" && s.size() == 11) {
    const std::string tipo = s.substr(2, 2);
    return tipo == "01" || tipo == "02" || tipo == "03" || tipo == "99";
  }
  return true;
}

// The longest count of each state's formats.
inline int mais_longo(const std::string &uf) {
  if (uf == "AC" || uf == "DF" || uf == "MG") return 13;
  if (uf == "PE" || uf == "RO") return 14;
  if (uf == "MT" || uf == "TO") return 11;
  if (uf == "PR" || uf == "RN" || uf == "RS") return 10;
  if (uf == "SP") return 12;
  if (uf == "RJ") return 8;
  return 9;
}

// Sao Paulo's rural producer: a P standing alone before the digits.
inline bool p_rural(const std::string &texto, std::size_t k, bool antes_dos_digitos) {
  const char c = texto[k];
  return antes_dos_digitos && (c == 'P' || c == 'p') && (k == 0 || !eh_letra(texto[k - 1])) &&
         (k + 1 == texto.size() || !eh_letra(texto[k + 1]));
}

// The place of the first check digit of the states that have two.
inline int primeiro_digito(const std::string &uf, int n) {
  if (uf == "AC" || uf == "DF" || uf == "MG") return 11;
  if (uf == "BA") return n - 2;
  if (uf == "PE" && n == 9) return 7;
  if (uf == "PR" || uf == "SP") return 8;
  return n - 1;
}

inline int diagnostico(const std::string &uf, const std::string &texto) {
  std::string s;
  bool rural = false;
  for (std::size_t k = 0; k < texto.size(); ++k) {
    const char c = texto[k];
    if (c >= '0' && c <= '9') s += c;
    if (uf == "SP" && p_rural(texto, k, s.empty())) rural = true;
  }
  const std::string certo = refeito(uf, s, rural);
  if (certo.empty())
    return conta(s) > mais_longo(uf) ? CONFERE_MUITOS_DIGITOS : CONFERE_POUCOS_DIGITOS;
  if (s.find_first_not_of(s[0]) == std::string::npos) return CONFERE_DIGITOS_IGUAIS;
  if (!prefixo(uf, s)) return CONFERE_INICIO_INVALIDO;
  const int n = conta(s);
  for (int k = 0; k < n; ++k)
    if (certo[static_cast<std::size_t>(k)] != s[static_cast<std::size_t>(k)])
      return k == primeiro_digito(uf, n) ? CONFERE_PRIMEIRO_DIGITO : CONFERE_SEGUNDO_DIGITO;
  return CONFERE_VALIDO;
}

}  // namespace ie_ref
