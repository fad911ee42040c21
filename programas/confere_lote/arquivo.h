#pragma once

// The files named on the command line, and the terminal a progress line is
// drawn on: what this program needs of the platform beyond the input/output
// layer (arquivo_posix.cpp, arquivo_windows.cpp).

// Opens `nome` for reading, its bytes as they are; returns a descriptor for
// le_bruto, or minus the cause of the failure (an errno value).
int abre_arquivo(const char *nome);

void fecha_arquivo(int fd);

// The size of the file open as `fd`, or -1 when it has none to tell (a pipe,
// a terminal).
long long tamanho_arquivo(int fd);

// Whether a progress line may be drawn on `fd`: a terminal where the
// platform's side draws one.
bool progresso_em(int fd);
