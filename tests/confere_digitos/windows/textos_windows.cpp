// Writes what the Windows program writes for a valid number, the prompt and
// CPF OK! with their line feeds as CR LF, for the key wait's test to compare
// with.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "esperado.h"

int main() {
  const std::string s = esperado::em_crlf(esperado::P + esperado::OK);
  // Binary, or the C runtime would add carriage returns of its own.
  if (_setmode(_fileno(stdout), _O_BINARY) == -1) return 1;
  return std::fwrite(s.data(), 1, s.size(), stdout) == s.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
