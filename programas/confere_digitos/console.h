#pragma once

// The key wait at the console, which each platform reaches its own way
// (console_posix.cpp, console_windows.cpp) behind this one interface.

// Waits for one key press read straight from the terminal, not from standard
// input, without echo and without Enter; returns at once when the process has
// no terminal. Returns 0, or the platform's code (errno, or a Windows error
// code) for a failure to set the terminal up, read it or put it back, or for
// a process that is not in the terminal's foreground.
int espera_tecla();

// What a code returned by espera_tecla means, in words.
const char *descreve_erro(int erro);
