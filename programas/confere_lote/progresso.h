#pragma once

// A line on standard error, when it is a terminal, that says how far a long
// reading has come: redrawn in place, cleared at the end. Nothing until the
// reading has taken a second, so that a short one shows none.

#include <chrono>
#include <cstdint>
#include <string>

// The line for `nome`: `feitos` bytes read of `total` (negative: unknown),
// and `linhas` lines, in `segundos` so far.
std::string linha_de_progresso(const char *nome, std::uint64_t feitos, long long total,
                               std::uint64_t linhas, double segundos);

struct progresso {
  bool ligado;    // standard error is a terminal and the line was not turned off
  bool mostrado;  // the line is on the screen
  const char *nome;
  long long total;
  std::chrono::steady_clock::time_point inicio;
  std::chrono::steady_clock::time_point ultimo;  // the last redraw
};

// Ready for the input `nome`, of `total` bytes (negative: unknown).
void abre_progresso(progresso &p, bool ligado, const char *nome, long long total);

// So far `feitos` bytes and `linhas` lines: the line redrawn, now and then.
void avanca(progresso &p, std::uint64_t feitos, std::uint64_t linhas);

// The line cleared, if it was shown.
void apaga(progresso &p);
