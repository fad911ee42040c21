#pragma once

// Eleven digits written as people punctuate them, by default as in
// 12345678909 -> 123.456.789-09.

#include <string>

inline std::string pontuado(const std::string &d, char ponto = '.', char traco = '-') {
  return d.substr(0, 3) + ponto + d.substr(3, 3) + ponto + d.substr(6, 3) + traco + d.substr(9);
}
