#pragma once

// An output array for the functions that write one: every byte starts as a
// sentinel, so that a missing terminator and a byte written past the size
// both show.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

template <std::size_t N>
class Saida {
 public:
  Saida() { bytes_.fill(sentinela); }
  char *dados() { return bytes_.data(); }
  // What was written, up to its terminator within the N bytes.
  std::string texto() const {
    const void *nul = std::memchr(bytes_.data(), '\0', N);
    if (nul == nullptr) return "(no NUL within the output)";
    return std::string(bytes_.data(), static_cast<const char *>(nul));
  }
  bool intacta_depois() const {
    return std::all_of(bytes_.begin() + N, bytes_.end(), [](char c) { return c == sentinela; });
  }

 private:
  static constexpr char sentinela = '#';
  std::array<char, N + 16> bytes_{};
};

template <std::size_t N>
void confere_saida(const Saida<N> &saida, const std::string &esperado) {
  EXPECT_EQ(saida.texto(), esperado);
  EXPECT_TRUE(saida.intacta_depois()) << "written past its " << N << " bytes";
}
