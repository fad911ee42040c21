#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

#include "console.h"
#include "tecla_terminal.h"

namespace {

// Bytes that follow a key that may go on (Esc, or bytes with more behind
// them) this closely are part of it: over a slow remote link the pieces of an
// escape sequence can come this far apart, twice what editors allow (about
// 100 ms). A bare Esc is over once this much has passed; a whole key ends the
// wait at once (resto_da_tecla).
constexpr int silencio_ms = 200;
// A held key repeats faster than that: bound the wait all the same, to
// max_janelas * silencio_ms.
constexpr int max_janelas = 5;

// The code for a process that is not in the terminal's foreground; errno
// values are all positive.
constexpr int fora_do_primeiro_plano = -1;

// What the signal handlers use, all set before they are installed. The
// handlers live only for the wait, so putting `salvo` back is always right
// in them; `esperando` tells whether raw mode must go on again on a resume.
int tty = -1;
termios salvo{};
termios cru{};
volatile sig_atomic_t esperando = 0;

bool em_primeiro_plano() { return tcgetpgrp(tty) == getpgrp(); }

// Sets `modo` from the foreground only: in the background the terminal is
// another job's, and its mode too. Safe in a signal handler. Returns 0 or
// errno.
int poe(const termios &modo, int quando) {
  if (!em_primeiro_plano()) return 0;
  int r = 0;
  do r = tcsetattr(tty, quando, &modo);
  while (r != 0 && errno == EINTR);
  return r == 0 ? 0 : errno;
}

// For the handlers: TCSANOW, as a handler must not wait for output to drain
// (a stalled link would keep a killed process alive), and during the wait
// nothing is typed ahead, as any key ends it; keys typed after a resume stay.
void poe_ja(const termios &modo) { poe(modo, TCSANOW); }

void encerra(int sinal);
void pausa(int sinal);
void retoma(int sinal);

struct tratamento {
  int sinal;
  void (*tratador)(int);
};
constexpr tratamento tratamentos[] = {
    {SIGTERM, encerra}, {SIGHUP, encerra}, {SIGQUIT, encerra}, {SIGINT, encerra},
    {SIGTSTP, pausa},   {SIGTTIN, pausa},  {SIGTTOU, pausa},   {SIGCONT, retoma},
};
struct sigaction anteriores[std::size(tratamentos)];

void instala(int sinal, void (*tratador)(int)) {
  struct sigaction a {};
  a.sa_handler = tratador;
  // One handler at a time: a kill must not cut a stop or a resume in half.
  sigemptyset(&a.sa_mask);
  for (const tratamento &t : tratamentos) sigaddset(&a.sa_mask, t.sinal);
  a.sa_flags = SA_RESTART;  // after a stop the read goes on waiting
  sigaction(sinal, &a, nullptr);
}

// The default action of `sinal`, delivered as soon as it is raised.
void padrao(int sinal) {
  struct sigaction a {};
  a.sa_handler = SIG_DFL;
  sigemptyset(&a.sa_mask);
  sigaction(sinal, &a, nullptr);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, sinal);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
}

// SIGTERM, SIGHUP, SIGQUIT, SIGINT: the mode back, then death by the same
// signal, so that the shell reports the real cause.
void encerra(int sinal) {
  poe_ja(salvo);
  padrao(sinal);
  raise(sinal);
}

// SIGTSTP, SIGTTIN, SIGTTOU: the mode back while the shell has the terminal.
void pausa(int sinal) {
  const int erro = errno;
  poe_ja(salvo);
  padrao(sinal);
  // Stopped here until SIGCONT; an orphaned job goes on at once.
  kill(getpid(), sinal);
  instala(sinal, pausa);
  if (esperando != 0) poe_ja(cru);
  errno = erro;
}

// SIGCONT, after a stop of any kind, SIGSTOP included: the shell may have put
// its own mode back meanwhile (bash does when a job stops, dash does not).
void retoma(int /*sinal*/) {
  const int erro = errno;
  if (esperando != 0) poe_ja(cru);
  errno = erro;
}

// For the length of the wait only. A signal ignored at the start (SIGHUP
// under nohup, SIGINT in a background job of a script) stays ignored.
void liga_tratadores() {
  for (std::size_t i = 0; i < std::size(tratamentos); ++i) {
    sigaction(tratamentos[i].sinal, nullptr, &anteriores[i]);
    if (anteriores[i].sa_handler != SIG_IGN) instala(tratamentos[i].sinal, tratamentos[i].tratador);
  }
}

void desliga_tratadores() {
  for (std::size_t i = 0; i < std::size(tratamentos); ++i)
    sigaction(tratamentos[i].sinal, &anteriores[i], nullptr);
}

// The mode for the key, built from the terminal's own.
termios modo_cru(const termios &modo) {
  termios m = modo;
  m.c_lflag &= ~(ECHO        // the key is not shown
                 | ICANON    // it arrives at once, without Enter
                 | ISIG      // Ctrl+C, Ctrl+Z and Ctrl+\ are keys, not signals
                 | IEXTEN);  // nor are Ctrl+V and Ctrl+O taken by the driver
  m.c_iflag &= ~IXON;        // Ctrl+S and Ctrl+Q are keys too
  m.c_cc[VMIN] = 1;          // a read returns with the first byte
  m.c_cc[VTIME] = 0;         // and waits for it as long as it takes
  return m;
}

int liga_modo_cru() {
  esperando = 1;  // from here a resume puts it back on
  // TCSAFLUSH drops keys typed ahead: the press must come after the verdict.
  return poe(cru, TCSAFLUSH);
}

// Waits until the input has been quiet for silencio_ms, so that the rest of
// what the key sends is in the queue when the mode goes back. It is not read
// here: the flush drops it all, however long (a paste).
void espera_silencio() {
  int antes = -1;
  for (int i = 0; i < max_janelas; ++i) {
    int agora = 0;
    if (ioctl(tty, FIONREAD, &agora) != 0 || agora == antes) return;
    antes = agora;
    poll(nullptr, 0, silencio_ms);
  }
}

// Returns 0 once the process is in the terminal's foreground, or the reason
// it cannot be there.
int chega_a_frente() {
  // From the background this stops the job (SIGTTOU) until its shell brings
  // it forward, so that the mode saved next is the one it finds there, not
  // that of the job in front meanwhile (a shell's line editor).
  int r = 0;
  do r = tcdrain(tty);
  while (r != 0 && errno == EINTR);
  if (r != 0) return errno;
  // The kernel lets a background job through when SIGTTOU is ignored.
  return em_primeiro_plano() ? 0 : fora_do_primeiro_plano;
}

// Bytes waiting in the terminal's input; 0 when it cannot tell.
int na_fila() {
  int n = 0;
  return ioctl(tty, FIONREAD, &n) == 0 ? n : 0;
}

// Waits at most silencio_ms for the terminal's input to hold `n` bytes, the
// rest of a character; then, should more than that have come, for quiet.
void espera_resto(int n) {
  // Each step is short: bytes already waiting leave poll nothing to wait for.
  constexpr int passo_ms = 5;
  for (int ms = 0; na_fila() < n && ms < silencio_ms; ms += passo_ms) poll(nullptr, 0, passo_ms);
  if (na_fila() > n) espera_silencio();
}

// Returns 0, or the cause of a failure to read the key.
int le_tecla() {
  unsigned char tecla = 0;
  ssize_t n = 0;
  do n = read(tty, &tecla, 1);
  while (n < 0 && errno == EINTR);
  if (n < 0) return errno;
  // n == 0: the terminal hung up, and there is no key left to wait for.
  if (n == 0) return 0;
  const int resto = resto_da_tecla(tecla, na_fila());
  if (resto == silencio)
    espera_silencio();
  else if (resto > 0)
    espera_resto(resto);
  return 0;
}

// Raw mode on, one key, the mode back, with the handlers on for that long
// only. Returns 0 or the cause of a failure.
int espera() {
  liga_tratadores();
  int erro = liga_modo_cru();
  if (erro == 0) erro = le_tecla();
  esperando = 0;
  // The settings as they were, not flags switched back on; TCSAFLUSH drops
  // the rest of the key. Out of the foreground the mode went back when the
  // process left it.
  const int e = poe(salvo, TCSAFLUSH);
  if (erro == 0) erro = e;
  desliga_tratadores();
  return erro;
}

}  // namespace

int espera_tecla() {
  // The controlling terminal itself: standard input may be a file or a pipe.
  tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return 0;  // no terminal (cron, CI, setsid): nobody to wait for

  int erro = chega_a_frente();
  if (erro == 0 && tcgetattr(tty, &salvo) != 0) erro = errno;
  if (erro == 0) {
    cru = modo_cru(salvo);
    erro = espera();
  }
  // A background job whose shell is gone, or that ignores SIGTTIN, gets EIO
  // where it would be stopped.
  const pid_t dono = tcgetpgrp(tty);
  if (erro == EIO && dono > 0 && dono != getpgrp()) erro = fora_do_primeiro_plano;
  close(tty);
  return erro;
}

const char *descreve_erro(int erro) {
  if (erro == fora_do_primeiro_plano) return "o programa nao esta em primeiro plano";
  return std::strerror(erro);
}
