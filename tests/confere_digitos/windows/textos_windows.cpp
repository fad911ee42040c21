// Writes what the Windows program writes for a valid number, the prompt and
// CPF OK! with their line feeds as CR LF, for the key wait's test to compare
// with.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "casos_dialogo.h"

int main() {
  const std::string s = casos_dialogo::em_crlf(casos_dialogo::P + casos_dialogo::OK);
  // Binary, or the C runtime would add carriage returns of its own.
  if (_setmode(_fileno(stdout), _O_BINARY) == -1) return 1;
  return std::fwrite(s.data(), 1, s.size(), stdout) == s.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
