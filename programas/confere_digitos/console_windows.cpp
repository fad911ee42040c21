#include <windows.h>

#include <cstdio>

#include "console.h"
#include "tecla_windows.h"

namespace {

// The console's own input, not standard input, which may be a file or a
// pipe. Returns INVALID_HANDLE_VALUE when the process has no console.
HANDLE abre_console() {
  return CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

evento evento_de(const INPUT_RECORD &r) {
  if (r.EventType != KEY_EVENT) return {false, false, 0};
  return {true, r.Event.KeyEvent.bKeyDown != FALSE, r.Event.KeyEvent.wVirtualKeyCode};
}

// Reads events until one ends the wait; returns 0 or the error code.
int le_ate_tecla(HANDLE console) {
  for (;;) {
    INPUT_RECORD r{};
    DWORD lidos = 0;
    if (ReadConsoleInputA(console, &r, 1, &lidos) == FALSE) return static_cast<int>(GetLastError());
    if (lidos == 1 && encerra_espera(evento_de(r))) return 0;
  }
}

}  // namespace

int espera_tecla() {
  const HANDLE console = abre_console();
  if (console == INVALID_HANDLE_VALUE) return 0;  // no console: nobody to wait for

  DWORD salvo = 0;
  if (GetConsoleMode(console, &salvo) == FALSE) {
    const auto erro = static_cast<int>(GetLastError());
    CloseHandle(console);
    return erro;
  }
  // No echo, no line editing, and Ctrl+C is a key rather than a signal.
  const DWORD cru = salvo & ~(ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
  // Keys typed ahead, such as the rest of a paste, are dropped: the press must
  // come after the verdict, and what was typed must not reach the shell.
  int erro = 0;
  if (SetConsoleMode(console, cru) == FALSE || FlushConsoleInputBuffer(console) == FALSE)
    erro = static_cast<int>(GetLastError());
  else
    erro = le_ate_tecla(console);
  // The mode as it was, not flags switched back on.
  if (SetConsoleMode(console, salvo) == FALSE && erro == 0) erro = static_cast<int>(GetLastError());
  CloseHandle(console);
  return erro;
}

const char *descreve_erro(int erro) {
  static char texto[256];
  const DWORD n =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     static_cast<DWORD>(erro), 0, texto, sizeof texto, nullptr);
  if (n == 0) {
    std::snprintf(texto, sizeof texto, "Windows error %d", erro);
    return texto;
  }
  // The system's message ends with a line end of its own.
  DWORD fim = n;
  while (fim > 0 && (texto[fim - 1] == '\r' || texto[fim - 1] == '\n' || texto[fim - 1] == ' '))
    --fim;
  texto[fim] = '\0';
  return texto;
}
