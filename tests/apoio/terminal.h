#pragma once

// A pseudo-terminal for the end-to-end tests: the program's standard streams
// on it, as its controlling terminal (Partida::terminal) or not; and a
// program or a shell on one as its controlling terminal, as a person runs it.

#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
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

// Whether two terminal modes are the same, setting by setting.
testing::AssertionResult mesmo_modo(const termios &a, const termios &b);

// A pseudo-terminal with the program running on it as a shell would start
// it, or a real shell; odd settings in its mode, which switching the usual
// flags back on would not rebuild.
class Terminal : public Pseudoterminal {
 public:
  Terminal();
  ~Terminal();
  Terminal(const Terminal &) = delete;
  Terminal &operator=(const Terminal &) = delete;

  // The program, with the terminal as its controlling terminal and on every
  // standard stream that `partida` leaves.
  void inicia(Partida partida = {});
  // An interactive shell, `argv`, with the prompt "pronto> " and none of the
  // user's settings; it saves no history.
  void inicia_shell(const char *const argv[]);

  // Whether the program has taken the terminal out of line mode for the key,
  // within `prazo`. ISIG tells it from a shell's line editor, which turns
  // ICANON off too.
  bool espera_modo_cru(std::chrono::milliseconds prazo = 5s);
  // Whether it still runs; looks without reaping it, so that status() still
  // finds it.
  bool rodando();
  // Whether it has been stopped, within `prazo`.
  bool parado(std::chrono::milliseconds prazo = 5s);
  void sinal(int s) const;
  // The job that a shell started: the process group in the foreground.
  pid_t trabalho();
  // The signal that ended it, or 0 when it exited, or did not end within
  // `prazo`.
  int morte(std::chrono::milliseconds prazo = 5s);
  // The exit status, or -1 when it did not exit by itself within `prazo`.
  int status(std::chrono::milliseconds prazo = 5s);

  // Whether the mode is the one it had before the program started.
  testing::AssertionResult modo_restaurado() const { return mesmo_modo(antes_, modo()); }
  // Whether `n` bytes wait in the terminal's input, within `prazo`.
  bool na_fila(int n, std::chrono::milliseconds prazo = 5s) const;
  // What is left unread in the terminal's input: what a shell would get next.
  std::string fila_de_entrada();

 private:
  termios antes_{};
  pid_t pid_ = -1;
  pid_t trabalho_ = -1;
};

}  // namespace processo
