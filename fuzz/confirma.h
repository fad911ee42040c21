#pragma once

// A fuzz target's assertion: one that fails aborts, which libFuzzer reports
// as a finding, with the input that led to it.

#include <cstdlib>

inline void confirma(bool condicao) {
  if (!condicao) std::abort();
}
