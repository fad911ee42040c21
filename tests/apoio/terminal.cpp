/*
 * Opens a pseudo-terminal pair, keeps the slave side open for reading its mode and input queue,
 * and reads the master side as the screen. Terminal sets unusual mode settings before anything
 * runs, so a restored mode can be told apart from a rebuilt one. It starts a program or shell with
 * the slave as controlling terminal. It watches the child without reaping it, until morte or
 * status reaps it and clears pid_, so the destructor only kills and reaps what is left.
 */
#include "terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace processo {

Pseudoterminal::Pseudoterminal() {
  // O_NOCTTY keeps the pair from becoming the test process's own controlling terminal.
  mestre_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char caminho[PATH_MAX];
  if (mestre_ < 0 || grantpt(mestre_) != 0 || unlockpt(mestre_) != 0 ||
      ptsname_r(mestre_, caminho, sizeof caminho) != 0)
    throw std::runtime_error("posix_openpt");
  nome_ = caminho;
  // The slave can only be opened once grantpt and unlockpt have succeeded.
  escravo_ = open(caminho, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (escravo_ < 0) throw std::runtime_error("open");
  tela_ = Leitura(mestre_);
}

Pseudoterminal::~Pseudoterminal() {
  close(escravo_);
  desliga();
}

termios Pseudoterminal::modo() const {
  termios agora{};
  tcgetattr(escravo_, &agora);
  return agora;
}

void Pseudoterminal::poe_modo(const termios &modo) { tcsetattr(escravo_, TCSANOW, &modo); }

void Pseudoterminal::desliga() {
  if (mestre_ >= 0) close(mestre_);
  mestre_ = -1;
}

testing::AssertionResult mesmo_modo(const termios &a, const termios &b) {
  // Only the four flag words and c_cc are compared; line speeds are not.
  if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag ||
      a.c_lflag != b.c_lflag)
    return testing::AssertionFailure()
           << std::hex << "flags i/o/c/l " << a.c_iflag << '/' << a.c_oflag << '/' << a.c_cflag
           << '/' << a.c_lflag << " became " << b.c_iflag << '/' << b.c_oflag << '/' << b.c_cflag
           << '/' << b.c_lflag;
  for (std::size_t i = 0; i < NCCS; ++i)
    if (a.c_cc[i] != b.c_cc[i])
      return testing::AssertionFailure()
             << "c_cc[" << i << "] " << int{a.c_cc[i]} << " became " << int{b.c_cc[i]};
  return testing::AssertionSuccess();
}

Terminal::Terminal() {
  antes_ = modo();
  antes_.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
  // Read back after setting, so the comparison uses what the driver actually stored.
  antes_.c_cc[VTIME] = 7;
  poe_modo(antes_);
  antes_ = modo();
}

Terminal::~Terminal() {
  // A job left behind, while it is still in the shell's session.
  if (trabalho_ > 0 && getsid(trabalho_) == pid_) kill(-trabalho_, SIGKILL);
  // With a zero deadline, espera kills a child that has not exited and then reaps it.
  if (pid_ > 0) espera(pid_, 0ms);
}

void Terminal::inicia(Partida partida) {
  partida.terminal = nome();
  pid_ = processo::inicia(partida);
}

void Terminal::inicia_shell(const char *const argv[]) {
  static const char *const ambiente[] = {
      "PS1=pronto> ", "TERM=dumb", "HISTFILE=", "LC_ALL=C", "PATH=/usr/local/bin:/usr/bin:/bin",
      nullptr};
  Partida partida;
  partida.programa = argv[0];
  partida.argv = argv;
  partida.ambiente = ambiente;
  inicia(partida);
}

bool Terminal::espera_modo_cru(std::chrono::milliseconds prazo) {
  const auto fim = relogio::now() + prazo;
  // A shell's line editor clears ICANON but keeps ISIG, so both must be off.
  while ((modo().c_lflag & (ICANON | ISIG)) != 0) {
    if (relogio::now() >= fim) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

bool Terminal::rodando() {
  siginfo_t info{};
  // WNOWAIT leaves the child waitable; si_pid stays 0 while nothing has ended.
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

bool Terminal::parado(std::chrono::milliseconds prazo) {
  const auto fim = relogio::now() + prazo;
  for (;;) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WSTOPPED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid != 0)
      return info.si_code == CLD_STOPPED;
    if (relogio::now() >= fim) return false;
    std::this_thread::sleep_for(2ms);
  }
}

void Terminal::sinal(int s) const { kill(pid_, s); }

pid_t Terminal::trabalho() {
  // Recorded so the destructor can kill this group if it is left running.
  trabalho_ = tcgetpgrp(mestre());
  return trabalho_;
}

int Terminal::morte(std::chrono::milliseconds prazo) {
  const int ws = espera(pid_, prazo);
  // Cleared because espera has already reaped it, so the destructor must not wait again.
  pid_ = -1;
  return sinal_de(ws);
}

int Terminal::status(std::chrono::milliseconds prazo) {
  const int s = processo::status(pid_, prazo);
  pid_ = -1;
  return s;
}

bool Terminal::na_fila(int n, std::chrono::milliseconds prazo) const {
  const auto fim = relogio::now() + prazo;
  int agora = 0;
  while (ioctl(escravo(), FIONREAD, &agora) == 0 && agora < n) {
    if (relogio::now() >= fim) return false;
    std::this_thread::sleep_for(2ms);
  }
  return agora >= n;
}

std::string Terminal::fila_de_entrada() {
  const termios salvo = modo();
  termios cru = salvo;
  cru.c_lflag &= ~static_cast<tcflag_t>(ICANON);  // a partial line counts too
  // With VMIN and VTIME at 0, read returns at once with what is queued, and returns 0 once the
  // queue is empty, which ends the loop.
  cru.c_cc[VMIN] = 0;
  cru.c_cc[VTIME] = 0;
  poe_modo(cru);
  std::string fila;
  char buf[256];
  ssize_t n = 0;
  while ((n = read(escravo(), buf, sizeof buf)) > 0) fila.append(buf, static_cast<std::size_t>(n));
  poe_modo(salvo);
  return fila;
}

}  // namespace processo
