// The key wait end to end: the real program on a pseudo-terminal that is its
// controlling terminal, started as a shell would start it or by real shells.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "processo.h"
#include "textos.h"

namespace {

// A text of the dialogue as it ends a line on the screen: without the line
// feed it starts with, which the terminal shows as CR LF.
std::string na_linha(const char *texto) { return texto + 1; }

using namespace std::chrono_literals;
using processo::relogio;

testing::AssertionResult mesmo_modo(const termios &a, const termios &b) {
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

// The signals that the key wait handles. Children start with each at its
// default action and unblocked, whatever the test runner had.
constexpr int sinais[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT};

// A pseudo-terminal, and the program running on it as a shell would start it,
// or a real shell.
class Terminal {
 public:
  Terminal() {
    mestre_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mestre_ < 0 || grantpt(mestre_) != 0 || unlockpt(mestre_) != 0) std::abort();
    nome_ = ptsname(mestre_);
    // Held open here too, to read the terminal's mode and input queue.
    escravo_ = open(nome_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (escravo_ < 0) std::abort();
    // Settings that switching the usual flags back on would not rebuild.
    tcgetattr(escravo_, &antes_);
    antes_.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
    antes_.c_cc[VTIME] = 7;
    tcsetattr(escravo_, TCSANOW, &antes_);
    tcgetattr(escravo_, &antes_);
  }
  ~Terminal() {
    // A job left behind, while it is still in the shell's session.
    if (trabalho_ > 0 && getsid(trabalho_) == pid_) kill(-trabalho_, SIGKILL);
    if (pid_ > 0) processo::espera(pid_, 0ms);
    close(escravo_);
    close(mestre_);
  }
  Terminal(const Terminal &) = delete;
  Terminal &operator=(const Terminal &) = delete;

  // Standard output and error go to the terminal; standard input too, unless
  // it comes from `arquivo_entrada`. The signal `ignorado` is ignored, as
  // SIGHUP under nohup.
  void inicia(const char *arquivo_entrada = nullptr, int ignorado = 0) {
    pid_ = fork();
    if (pid_ != 0) return;
    const int fd = entra();
    if (ignorado != 0) std::signal(ignorado, SIG_IGN);
    const int in = arquivo_entrada != nullptr ? open(arquivo_entrada, O_RDONLY) : fd;
    if (in < 0 || dup2(in, 0) < 0) _exit(127);
    execl(processo::programa(), processo::programa(), static_cast<char *>(nullptr));
    _exit(127);
  }

  // An interactive shell, `argv`, with the prompt `pronto` and none of the
  // user's settings; it saves no history.
  void inicia_shell(const char *const argv[]) {
    pid_ = fork();
    if (pid_ != 0) return;
    entra();
    const char *const ambiente[] = {
        "PS1=pronto> ", "TERM=dumb", "HISTFILE=", "LC_ALL=C", "PATH=/usr/local/bin:/usr/bin:/bin",
        nullptr};
    execve(argv[0], const_cast<char *const *>(argv), const_cast<char *const *>(ambiente));
    _exit(127);
  }

  void digita(const std::string &bytes) {
    ASSERT_EQ(write(mestre_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Reads the screen until `texto` shows (true), or for the whole `prazo`.
  bool le_ate(const std::string &texto, std::chrono::milliseconds prazo = 5s) {
    const auto fim = relogio::now() + prazo;
    while (tela_.find(texto, desde_) == std::string::npos) {
      const int resta = processo::ms_ate(fim);
      pollfd p{mestre_, POLLIN, 0};
      if (resta == 0 || poll(&p, 1, resta) <= 0) return false;
      char buf[4096];
      const ssize_t n = read(mestre_, buf, sizeof buf);
      if (n <= 0) return false;
      tela_.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }
  const std::string &tela() const { return tela_; }
  // From now on le_ate looks only at what shows next.
  void esquece() { desde_ = tela_.size(); }
  // Reads until a line holding `texto` has ended; le_ate looks only past it.
  bool le_linha(const std::string &texto) {
    if (!le_ate(texto)) return false;
    desde_ = tela_.find(texto, desde_) + texto.size();
    if (!le_ate("\r\n")) return false;
    desde_ = tela_.find("\r\n", desde_) + 2;
    return true;
  }

  // Whether the program has taken the terminal out of line mode for the key.
  // ISIG tells it from a shell's line editor, which turns ICANON off too.
  bool espera_modo_cru(std::chrono::milliseconds prazo = 5s) {
    const auto fim = relogio::now() + prazo;
    termios t{};
    while (tcgetattr(escravo_, &t) == 0 && (t.c_lflag & (ICANON | ISIG)) != 0) {
      if (relogio::now() >= fim) return false;
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  // Looks without reaping it, so that status() still finds it.
  bool rodando() {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
  }

  // Whether the program has been stopped, within `prazo`.
  bool parado(std::chrono::milliseconds prazo = 5s) {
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

  void sinal(int s) const { kill(pid_, s); }

  // The job that a shell started: the process group in the foreground.
  pid_t trabalho() {
    trabalho_ = tcgetpgrp(mestre_);
    return trabalho_;
  }

  // The signal that ended it, or 0 when it exited, or did not end within
  // `prazo`.
  int morte(std::chrono::milliseconds prazo = 5s) {
    const int ws = processo::espera(pid_, prazo);
    pid_ = -1;
    return ws != -1 && WIFSIGNALED(ws) ? WTERMSIG(ws) : 0;
  }

  // The exit status, or -1 when it did not exit by itself within `prazo`.
  int status(std::chrono::milliseconds prazo = 5s) {
    const int ws = processo::espera(pid_, prazo);
    pid_ = -1;
    return ws != -1 && WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  }

  testing::AssertionResult modo_restaurado() const { return mesmo_modo(antes_, modo()); }
  termios modo() const {
    termios agora{};
    tcgetattr(escravo_, &agora);
    return agora;
  }

  // Whether `n` bytes wait in the terminal's input, within `prazo`.
  bool na_fila(int n, std::chrono::milliseconds prazo = 5s) const {
    const auto fim = relogio::now() + prazo;
    int agora = 0;
    while (ioctl(escravo_, FIONREAD, &agora) == 0 && agora < n) {
      if (relogio::now() >= fim) return false;
      std::this_thread::sleep_for(2ms);
    }
    return agora >= n;
  }

  // What is left unread in the terminal's input: what a shell would get next.
  std::string fila_de_entrada() {
    termios salvo{};
    tcgetattr(escravo_, &salvo);
    termios cru = salvo;
    cru.c_lflag &= ~static_cast<tcflag_t>(ICANON);  // a partial line counts too
    cru.c_cc[VMIN] = 0;
    cru.c_cc[VTIME] = 0;
    tcsetattr(escravo_, TCSANOW, &cru);
    std::string resto;
    char buf[256];
    ssize_t n = 0;
    while ((n = read(escravo_, buf, sizeof buf)) > 0)
      resto.append(buf, static_cast<std::size_t>(n));
    tcsetattr(escravo_, TCSANOW, &salvo);
    return resto;
  }

 private:
  // In the child: a session of its own with the terminal as its controlling
  // terminal on the standard streams, the signals at their defaults, and no
  // core file from SIGQUIT. Returns the terminal's descriptor.
  int entra() const {
    setsid();
    const int fd = open(nome_.c_str(), O_RDWR);
    if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0) _exit(127);
    if (dup2(fd, 0) < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(127);
    for (const int s : sinais) std::signal(s, SIG_DFL);
    sigset_t nenhum;
    sigemptyset(&nenhum);
    sigprocmask(SIG_SETMASK, &nenhum, nullptr);
    const rlimit sem_core{0, 0};
    setrlimit(RLIMIT_CORE, &sem_core);
    return fd;
  }

  int mestre_ = -1;
  int escravo_ = -1;
  std::string nome_;
  termios antes_{};
  pid_t pid_ = -1;
  pid_t trabalho_ = -1;
  std::string tela_;
  std::size_t desde_ = 0;
};

// From a valid number to the key wait, on `t`, already started; `junto` goes
// in the same write as the number, as when typed ahead.
testing::AssertionResult chega_a_espera(Terminal &t, bool digitar = true,
                                        const std::string &junto = "") {
  if (digitar) {
    if (!t.le_ate(na_linha(pergunta)))
      return testing::AssertionFailure() << "no prompt: " << t.tela();
    t.digita("123.456.789-09\r" + junto);
  }
  if (!t.le_ate(na_linha(cpf_ok))) return testing::AssertionFailure() << "no verdict: " << t.tela();
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  // Well past the quiet gap after a key: a wait that a stray byte ended is
  // over by then.
  std::this_thread::sleep_for(300ms);
  if (!t.rodando()) return testing::AssertionFailure() << "ended without a key";
  return testing::AssertionSuccess();
}

TEST(EsperaTecla, AnyKeyEndsItUnseenWholeAndTerminalRestored) {
  struct Caso {
    int line;
    const char *nome;
    std::vector<std::string> pedacos;  // as they reach the terminal, `intervalo` apart
    std::string junto{};               // typed ahead, in one write with the number
    std::chrono::milliseconds intervalo = 20ms;
  };
  // A paste as the key: what follows its first byte goes with the flush.
  std::string colagem;
  while (colagem.size() < 3000) colagem += "echo colado\n";
  colagem.resize(3000);
  const Caso casos[] = {
      {__LINE__, "letter", {"x"}},
      {__LINE__, "Ctrl+C", {"\x03"}},
      {__LINE__, "Ctrl+S", {"\x13"}},
      {__LINE__, "Ctrl+Z", {"\x1a"}},
      {__LINE__, "Esc alone", {"\x1b"}},
      {__LINE__, "up arrow", {"\x1b[A"}},
      {__LINE__, "F5", {"\x1b[15~"}},
      {__LINE__, "up arrow, split on the way", {"\x1b", "[A"}},
      {__LINE__, "up arrow over a slow link", {"\x1b", "[A"}, "", 80ms},
      {__LINE__, "c cedilla in UTF-8", {"\xc3\xa7"}},
      {__LINE__, "a key typed ahead with the number is dropped", {"x"}, "y"},
      {__LINE__, "a 3,000-byte paste", {colagem}},
  };
  const auto roda = [](const Caso &c) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    Terminal t;
    t.inicia();
    EXPECT_TRUE(chega_a_espera(t, true, c.junto));
    const std::size_t visto = t.tela().size();
    for (const std::string &p : c.pedacos) {
      t.digita(p);
      std::this_thread::sleep_for(c.intervalo);
    }
    EXPECT_EQ(t.status(), 0);
    t.le_ate("\x01", 100ms);  // whatever else reaches the screen
    EXPECT_EQ(t.tela().substr(visto), "") << "the key was echoed";
    EXPECT_TRUE(t.modo_restaurado());
    EXPECT_EQ(t.fila_de_entrada(), "") << "left for the shell";
  };
  // A case mostly waits: all at once, each on a terminal of its own, but for
  // those whose pieces must come in time, which run alone after.
  std::vector<std::thread> em_curso;
  for (const Caso &c : casos)
    if (c.pedacos.size() == 1) em_curso.emplace_back(roda, std::cref(c));
  for (std::thread &t : em_curso) t.join();
  for (const Caso &c : casos)
    if (c.pedacos.size() > 1) roda(c);
}

TEST(EsperaTecla, ReadsTheTerminalWhenInputIsAFile) {
  char nome[] = "/tmp/cpf_entrada_XXXXXX";
  const int fd = mkstemp(nome);
  ASSERT_GE(fd, 0);
  const std::string linha = "123.456.789-09\n";
  ASSERT_EQ(write(fd, linha.data(), linha.size()), static_cast<ssize_t>(linha.size()));
  close(fd);

  Terminal t;
  t.inicia(nome);
  EXPECT_TRUE(chega_a_espera(t, false));
  unlink(nome);
  t.digita("x");
  EXPECT_EQ(t.status(), 0);
  EXPECT_TRUE(t.modo_restaurado());
}

TEST(EsperaTecla, NoWaitWhenInputEndsWithoutAValidNumber) {
  Terminal t;
  t.inicia("/dev/null");
  EXPECT_EQ(t.status(1s), 1);
  EXPECT_TRUE(t.modo_restaurado());
}

// Runs `roda` on every case at once, each on a thread of its own: a case on a
// terminal mostly waits.
template <typename Caso, std::size_t N, typename Roda>
void todos_juntos(const Caso (&casos)[N], Roda roda) {
  std::vector<std::thread> em_curso;
  std::transform(std::begin(casos), std::end(casos), std::back_inserter(em_curso),
                 [&roda](const Caso &c) { return std::thread(roda, std::cref(c)); });
  for (std::thread &t : em_curso) t.join();
}

TEST(EsperaTecla, KilledDuringTheWaitDiesOfTheSignalWithTheModeBack) {
  struct Caso {
    int line;
    int sinal;
  };
  const Caso casos[] = {
      {__LINE__, SIGTERM},
      {__LINE__, SIGHUP},
      {__LINE__, SIGQUIT},
      {__LINE__, SIGINT},
  };
  todos_juntos(casos, [](const Caso &c) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << strsignal(c.sinal));
    Terminal t;
    t.inicia();
    EXPECT_TRUE(chega_a_espera(t));
    t.sinal(c.sinal);
    EXPECT_EQ(t.morte(), c.sinal) << "not by the signal itself";
    EXPECT_TRUE(t.modo_restaurado());
  });
}

TEST(EsperaTecla, ASignalIgnoredAtTheStartStaysIgnored) {
  struct Caso {
    int line;
    const char *nome;
    int sinal;
  };
  const Caso casos[] = {
      {__LINE__, "SIGHUP under nohup", SIGHUP},
      {__LINE__, "SIGINT in a background job of a script", SIGINT},
      {__LINE__, "SIGQUIT in a background job of a script", SIGQUIT},
  };
  todos_juntos(casos, [](const Caso &c) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    Terminal t;
    t.inicia(nullptr, c.sinal);
    EXPECT_TRUE(chega_a_espera(t));
    // Pending before the key arrives: a handler would run first.
    t.sinal(c.sinal);
    t.digita("x");
    EXPECT_EQ(t.status(), 0);
    EXPECT_TRUE(t.modo_restaurado());
  });
}

TEST(EsperaTecla, AKeyTypedWhileStoppedEndsTheWaitOnceResumed) {
  Terminal t;
  t.inicia();
  EXPECT_TRUE(chega_a_espera(t));
  t.sinal(SIGSTOP);
  EXPECT_TRUE(t.parado());
  const std::size_t visto = t.tela().size();
  t.digita("x");
  EXPECT_TRUE(t.na_fila(1));
  t.sinal(SIGCONT);
  EXPECT_EQ(t.status(), 0);
  t.le_ate("\x01", 100ms);
  EXPECT_EQ(t.tela().substr(visto), "") << "the key was echoed";
  EXPECT_TRUE(t.modo_restaurado());
}

// Started as a session's first process, the program is an orphaned job: the
// kernel does not stop it, and the wait goes on as it was.
TEST(EsperaTecla, AStopThatCannotHappenLeavesTheWaitAsItWas) {
  Terminal t;
  t.inicia();
  EXPECT_TRUE(chega_a_espera(t));
  const std::size_t visto = t.tela().size();
  t.sinal(SIGTSTP);
  // Nothing shows when the handler is done; it takes microseconds.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(t.espera_modo_cru(0ms));
  t.digita("x");
  EXPECT_EQ(t.status(), 0);
  t.le_ate("\x01", 100ms);
  EXPECT_EQ(t.tela().substr(visto), "") << "the key was echoed";
  EXPECT_TRUE(t.modo_restaurado());
}

// Real shells on the terminal, where a person meets the program. dash,
// Debian's /bin/sh, puts no terminal mode back of its own; bash does after a
// job that died of a signal or stopped, which hides a mode left raw.
const char *const dash[] = {"/bin/dash", "-i", nullptr};
const char *const bash[] = {"/bin/bash", "--norc", "--noprofile", "-i", nullptr};
const std::string pronto = "pronto> ";

// At the prompt: the terminal's mode while the shell runs a command, which a
// line editor's mode at the prompt may hide.
testing::AssertionResult modo_do_shell(Terminal &t, termios &modo) {
  t.esquece();
  t.digita("read -p 'lendo> ' x\r");
  // At the start of a line: the command's echo holds the text too.
  if (!t.le_ate("\nlendo> ")) return testing::AssertionFailure() << "no read: " << t.tela();
  modo = t.modo();
  t.esquece();
  t.digita("\r");
  if (!t.le_ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela();
  return testing::AssertionSuccess();
}

// The shell on `t` at its first prompt, and its mode for commands.
testing::AssertionResult abre_shell(Terminal &t, const char *const shell[], termios &modo) {
  t.inicia_shell(shell);
  if (!t.le_ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela();
  return modo_do_shell(t, modo);
}

// At the prompt: whether the shell's mode for commands is `antes`.
testing::AssertionResult mesmo_modo_do_shell(Terminal &t, const termios &antes) {
  termios agora{};
  if (testing::AssertionResult r = modo_do_shell(t, agora); !r) return r;
  return mesmo_modo(antes, agora);
}

// The program typed at the prompt, and taken to the key wait.
testing::AssertionResult roda_ate_a_espera(Terminal &t) {
  t.esquece();
  t.digita(std::string("'") + processo::programa() + "'\r");
  if (!t.le_ate(na_linha(pergunta)))
    return testing::AssertionFailure() << "no prompt: " << t.tela();
  t.digita("123.456.789-09\r");
  if (!t.le_ate(na_linha(cpf_ok))) return testing::AssertionFailure() << "no verdict: " << t.tela();
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  return testing::AssertionSuccess();
}

// At the prompt: whether `echo $?` shows `status`, then the next prompt; and
// whether what was typed showed.
testing::AssertionResult mostra_status(Terminal &t, int status, bool eco = true) {
  t.esquece();
  const std::size_t antes = t.tela().size();
  t.digita("echo st=$?\r");
  const std::string st = "st=" + std::to_string(status) + "\r\n";
  if (!t.le_ate(st) || !t.le_ate(st + pronto))
    return testing::AssertionFailure() << "no " << st << " then a prompt: " << t.tela();
  if (eco && t.tela().find("echo st=$?", antes) == std::string::npos)
    return testing::AssertionFailure() << "typed unseen: " << t.tela();
  return testing::AssertionSuccess();
}

// One key, once the program is back in front and waiting: it ends the wait
// unseen, and the shell is back.
testing::AssertionResult uma_tecla(Terminal &t) {
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  const std::size_t visto = t.tela().size();
  t.esquece();
  t.digita("x");
  if (!t.le_ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela();
  if (t.tela().substr(visto) != pronto)
    return testing::AssertionFailure() << "the key showed: " << t.tela().substr(visto);
  return testing::AssertionSuccess();
}

TEST(Shell, KilledDuringTheWaitGivesTheModeBackAndDiesOfTheSignal) {
  struct Caso {
    int line;
    const char *const *shell;
    int sinal;
  };
  const Caso casos[] = {
      {__LINE__, dash, SIGTERM}, {__LINE__, dash, SIGHUP},  {__LINE__, dash, SIGQUIT},
      {__LINE__, dash, SIGINT},  {__LINE__, bash, SIGTERM}, {__LINE__, bash, SIGHUP},
      {__LINE__, bash, SIGQUIT}, {__LINE__, bash, SIGINT},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << ": " << c.shell[0] << ", " << strsignal(c.sinal));
    Terminal t;
    termios antes{};
    EXPECT_TRUE(abre_shell(t, c.shell, antes));
    EXPECT_TRUE(roda_ate_a_espera(t));
    t.esquece();
    kill(t.trabalho(), c.sinal);
    EXPECT_TRUE(t.le_ate(pronto)) << t.tela();
    EXPECT_TRUE(mostra_status(t, 128 + c.sinal));
    EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
  }
}

TEST(Shell, StoppedAndBroughtBackTheWaitGoesOn) {
  struct Caso {
    int line;
    const char *const *shell;
    int sinal;
    bool eco;  // whether what is typed at the shell shows, while the job is stopped
  };
  const Caso casos[] = {
      {__LINE__, dash, SIGTSTP, true},
      // SIGSTOP cannot be caught, and dash leaves the terminal as it is.
      {__LINE__, dash, SIGSTOP, false},
      {__LINE__, bash, SIGTSTP, true},
      {__LINE__, bash, SIGSTOP, true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << ": " << c.shell[0] << ", " << strsignal(c.sinal));
    Terminal t;
    termios antes{};
    EXPECT_TRUE(abre_shell(t, c.shell, antes));
    EXPECT_TRUE(roda_ate_a_espera(t));
    t.esquece();
    kill(t.trabalho(), c.sinal);
    EXPECT_TRUE(t.le_ate(pronto)) << t.tela();
    EXPECT_TRUE(mostra_status(t, 128 + c.sinal, c.eco));
    t.esquece();
    t.digita("fg\r");
    EXPECT_TRUE(t.le_linha("confere_digitos")) << t.tela();  // the job, named by the shell
    EXPECT_TRUE(uma_tecla(t));
    EXPECT_TRUE(mostra_status(t, 0));
    EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
  }
}

// A FIFO for a job's standard input, so that the number comes when the test
// sends it: the job waits in open until then.
class Fila {
 public:
  Fila() {
    if (mkdtemp(pasta_) == nullptr) std::abort();
    nome_ = std::string(pasta_) + "/fila";
    if (mkfifo(nome_.c_str(), 0600) != 0) std::abort();
  }
  ~Fila() {
    unlink(nome_.c_str());
    rmdir(pasta_);
  }
  Fila(const Fila &) = delete;
  Fila &operator=(const Fila &) = delete;

  const std::string &nome() const { return nome_; }

  // Whether `texto` went to the job, once it had opened the FIFO.
  bool envia(const std::string &texto, std::chrono::milliseconds prazo = 5s) const {
    int fd = -1;
    const auto fim = relogio::now() + prazo;
    while ((fd = open(nome_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
           relogio::now() < fim)
      std::this_thread::sleep_for(2ms);
    if (fd < 0) return false;
    const bool ok = write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    close(fd);
    return ok;
  }

 private:
  char pasta_[32] = "/tmp/cpf_fila_XXXXXX";
  std::string nome_;
};

// A command at the prompt, up to the next prompt.
void comando(Terminal &t, const std::string &linha) {
  t.esquece();
  t.digita(linha + "\r");
  EXPECT_TRUE(t.le_ate(pronto)) << t.tela();
}

// Whether the shell's `jobs` shows its job stopped, within `prazo`.
bool trabalho_parado(Terminal &t, std::chrono::milliseconds prazo = 5s) {
  const auto fim = relogio::now() + prazo;
  do {
    t.esquece();
    const std::size_t antes = t.tela().size();
    t.digita("jobs\r");
    if (!t.le_ate(pronto)) return false;
    if (t.tela().find("Stopped", antes) != std::string::npos) return true;
  } while (relogio::now() < fim);
  return false;
}

// Resumed with `bg`, the program is stopped again as it reads the terminal
// from the background, and meanwhile leaves the shell's mode alone: here
// `stty -echo`, typed while the job was stopped.
TEST(Shell, ResumedInTheBackgroundItLeavesTheTerminalAlone) {
  Terminal t;
  termios antes{};
  EXPECT_TRUE(abre_shell(t, dash, antes));
  EXPECT_TRUE(roda_ate_a_espera(t));
  t.esquece();
  kill(t.trabalho(), SIGTSTP);
  EXPECT_TRUE(t.le_ate(pronto)) << t.tela();
  comando(t, "stty -echo");
  const termios do_shell = t.modo();
  comando(t, "bg");
  EXPECT_TRUE(trabalho_parado(t)) << t.tela();
  EXPECT_TRUE(mesmo_modo(do_shell, t.modo()));
  t.esquece();
  t.digita("fg\r");
  EXPECT_TRUE(t.le_linha("confere_digitos")) << t.tela();
  EXPECT_TRUE(uma_tecla(t));
  EXPECT_TRUE(mostra_status(t, 0));
  EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
}

// Started with `&`, the program gets to the key wait in the background, and
// stops there until brought to the front. The mode it saves and puts back is
// the one it finds there, not the one in front before: here `stty -echo`,
// undone before `fg`.
TEST(Shell, StartedInTheBackgroundItWaitsInFront) {
  Terminal t;
  termios antes{};
  EXPECT_TRUE(abre_shell(t, dash, antes));
  const Fila fila;
  comando(t, std::string("'") + processo::programa() + "' < " + fila.nome() + " &");
  comando(t, "stty -echo");
  EXPECT_TRUE(fila.envia("123.456.789-09\n"));
  EXPECT_TRUE(t.le_ate(na_linha(cpf_ok))) << t.tela();
  EXPECT_TRUE(trabalho_parado(t)) << t.tela();
  comando(t, "stty echo");
  t.esquece();
  t.digita("fg\r");
  EXPECT_TRUE(t.le_linha("confere_digitos")) << t.tela();
  EXPECT_TRUE(uma_tecla(t));
  EXPECT_TRUE(mostra_status(t, 0));
  EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
}

// Background jobs that the kernel cannot stop for the terminal, which say so
// and leave it alone. The number comes through a FIFO once the person's shell
// has the terminal back.
TEST(Shell, ABackgroundJobThatCannotWaitSaysSoOnALineOfItsOwn) {
  struct Caso {
    int line;
    const char *nome;
    const char *linha;  // %1 the program, %2 the FIFO
  };
  const Caso casos[] = {
      {__LINE__, "its shell has gone", "sh -c '\"%1\" < %2 &'"},
      {__LINE__, "SIGTTOU ignored", "sh -c 'trap \"\" TTOU; exec \"%1\" < %2' &"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    Terminal t;
    termios antes{};
    EXPECT_TRUE(abre_shell(t, dash, antes));
    const Fila fila;
    std::string linha = c.linha;
    linha.replace(linha.find("%1"), 2, processo::programa());
    linha.replace(linha.find("%2"), 2, fila.nome());
    t.esquece();
    t.digita(linha + "\r");
    EXPECT_TRUE(t.le_ate(pronto)) << t.tela();
    EXPECT_TRUE(fila.envia("123.456.789-09\n"));
    EXPECT_TRUE(t.le_ate(na_linha(cpf_ok) + "\r\nconfere_digitos: erro no terminal: "
                                            "o programa nao esta em primeiro plano\r\n"))
        << t.tela();
    EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
  }
}

}  // namespace
