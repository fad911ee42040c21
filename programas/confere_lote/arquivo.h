#pragma once

// The files named on the command line: the one thing this program needs of
// the platform beyond the input/output layer (arquivo_posix.cpp,
// arquivo_windows.cpp).

// Opens `nome` for reading, its bytes as they are; returns a descriptor for
// le_bruto, or minus the cause of the failure (an errno value).
int abre_arquivo(const char *nome);

void fecha_arquivo(int fd);
