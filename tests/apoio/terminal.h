#pragma once

// A pseudo-terminal for the end-to-end tests: the program's standard streams
// on it, as its controlling terminal (Partida::terminal) or not.

#include <termios.h>

#include <string>

#include "processo.h"

namespace processo {

class Pseudoterminal {
 public:
  Pseudoterminal();
  ~Pseudoterminal();
  Pseudoterminal(const Pseudoterminal &) = delete;
  Pseudoterminal &operator=(const Pseudoterminal &) = delete;

  // The slave side's path, for Partida::terminal.
  const char *nome() const { return nome_.c_str(); }
  // The slave side, held open here too: a child's standard stream that is
  // not its controlling terminal, and where the test reads the terminal's
  // mode and input queue.
  int escravo() const { return escravo_; }
  int mestre() const { return mestre_; }

  // What the terminal showed: its master side, read.
  Leitura &tela() { return tela_; }
  // Keys typed: bytes written to the master side.
  void digita(const std::string &bytes) { escreve(mestre_, bytes); }
  termios modo() const;
  void poe_modo(const termios &modo);
  // Hangs up: closes the master side.
  void desliga();

 private:
  int mestre_ = -1;
  int escravo_ = -1;
  std::string nome_;
  Leitura tela_;
};

// As a terminal shows `texto`: each line feed as CR LF, the same bytes that
// Windows' text mode writes.
inline std::string na_tela(const std::string &texto) { return casos_dialogo::em_crlf(texto); }

}  // namespace processo
