// The key wait end to end: the real program on a pseudo-terminal that is its
// controlling terminal, started as a shell would start it or by real shells.

#include "terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "processo.h"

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

// The signals that kill the program during the wait, with the mode put back.
constexpr int mortais[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};

// A pseudo-terminal, and the program running on it as a shell would start it,
// or a real shell.
class Terminal : public processo::Pseudoterminal {
 public:
  Terminal() {
    // Settings that switching the usual flags back on would not rebuild.
    antes_ = modo();
    antes_.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
    antes_.c_cc[VTIME] = 7;
    poe_modo(antes_);
    antes_ = modo();
  }
  ~Terminal() {
    // A job left behind, while it is still in the shell's session.
    if (trabalho_ > 0 && getsid(trabalho_) == pid_) kill(-trabalho_, SIGKILL);
    if (pid_ > 0) processo::espera(pid_, 0ms);
  }

  // The program, with the terminal as its controlling terminal and on every
  // standard stream that `partida` leaves.
  void inicia(processo::Partida partida = {}) {
    partida.terminal = nome();
    pid_ = processo::inicia(partida);
  }

  // An interactive shell, `argv`, with the prompt `pronto` and none of the
  // user's settings; it saves no history.
  void inicia_shell(const char *const argv[]) {
    static const char *const ambiente[] = {
        "PS1=pronto> ", "TERM=dumb", "HISTFILE=", "LC_ALL=C", "PATH=/usr/local/bin:/usr/bin:/bin",
        nullptr};
    processo::Partida partida;
    partida.programa = argv[0];
    partida.argv = argv;
    partida.ambiente = ambiente;
    inicia(partida);
  }

  // Whether the program has taken the terminal out of line mode for the key.
  // ISIG tells it from a shell's line editor, which turns ICANON off too.
  bool espera_modo_cru(std::chrono::milliseconds prazo = 5s) {
    const auto fim = relogio::now() + prazo;
    while ((modo().c_lflag & (ICANON | ISIG)) != 0) {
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
    trabalho_ = tcgetpgrp(mestre());
    return trabalho_;
  }

  // The signal that ended it, or 0 when it exited, or did not end within
  // `prazo`.
  int morte(std::chrono::milliseconds prazo = 5s) {
    const int ws = processo::espera(pid_, prazo);
    pid_ = -1;
    return processo::sinal_de(ws);
  }

  // The exit status, or -1 when it did not exit by itself within `prazo`.
  int status(std::chrono::milliseconds prazo = 5s) {
    const int s = processo::status(pid_, prazo);
    pid_ = -1;
    return s;
  }

  testing::AssertionResult modo_restaurado() const { return mesmo_modo(antes_, modo()); }

  // Whether `n` bytes wait in the terminal's input, within `prazo`.
  bool na_fila(int n, std::chrono::milliseconds prazo = 5s) const {
    const auto fim = relogio::now() + prazo;
    int agora = 0;
    while (ioctl(escravo(), FIONREAD, &agora) == 0 && agora < n) {
      if (relogio::now() >= fim) return false;
      std::this_thread::sleep_for(2ms);
    }
    return agora >= n;
  }

  // What is left unread in the terminal's input: what a shell would get next.
  std::string fila_de_entrada() {
    const termios salvo = modo();
    termios cru = salvo;
    cru.c_lflag &= ~static_cast<tcflag_t>(ICANON);  // a partial line counts too
    cru.c_cc[VMIN] = 0;
    cru.c_cc[VTIME] = 0;
    poe_modo(cru);
    std::string resto;
    char buf[256];
    ssize_t n = 0;
    while ((n = read(escravo(), buf, sizeof buf)) > 0)
      resto.append(buf, static_cast<std::size_t>(n));
    poe_modo(salvo);
    return resto;
  }

 private:
  termios antes_{};
  pid_t pid_ = -1;
  pid_t trabalho_ = -1;
};

// From a valid number to the key wait, on `t`, already started; `junto` goes
// in the same write as the number, as when typed ahead.
testing::AssertionResult chega_a_espera(Terminal &t, bool digitar = true,
                                        const std::string &junto = "") {
  if (digitar) {
    if (!t.tela().ate(na_linha(pergunta)))
      return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
    t.digita("123.456.789-09\r" + junto);
  }
  if (!t.tela().ate(na_linha(cpf_ok)))
    return testing::AssertionFailure() << "no verdict: " << t.tela().lido();
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  // Well past the quiet gap after a key: a wait that a stray byte ended is
  // over by then.
  std::this_thread::sleep_for(300ms);
  if (!t.rodando()) return testing::AssertionFailure() << "ended without a key";
  return testing::AssertionSuccess();
}

// Cases on terminals mostly wait, so they run at once, each on a thread of
// its own; not under qemu-user (the arm64 preset), where a fork from a
// process with threads can hang the child before it execs.
#if defined(CONFERE_EMULADO)
constexpr bool em_paralelo = false;
#else
constexpr bool em_paralelo = true;
#endif

// All that the screen showed after the verdict, once the program has ended.
std::string apos_o_veredito(Terminal &t) {
  t.tela().ate_o_fim(100ms);  // whatever else reaches the screen
  const std::string &tela = t.tela().lido();
  const std::string ok = na_linha(cpf_ok);
  const std::size_t i = tela.rfind(ok);
  return i == std::string::npos ? "no verdict in: " + tela : tela.substr(i + ok.size());
}

// Once the key has ended the program: nothing of the key showed, the line was
// ended once, and the terminal has its mode back.
testing::AssertionResult deixou_em_ordem(Terminal &t) {
  if (const std::string depois = apos_o_veredito(t); depois != "\r\n")
    return testing::AssertionFailure()
           << "the key was echoed, or the line not ended once: " << testing::PrintToString(depois);
  return t.modo_restaurado();
}

// How long a key takes to end the program: from its first byte written to the
// exit reaped.
constexpr auto sem_limite = std::chrono::milliseconds::max();
struct Demora {
  std::chrono::milliseconds minima = 0ms;
  std::chrono::milliseconds maxima = sem_limite;
};
// A whole key ends it at once; the bound leaves room for a loaded machine.
constexpr Demora na_hora{0ms, 50ms};
// Esc may begin a sequence: it ends once the input has been quiet for the gap.
constexpr Demora apos_o_silencio{200ms};

// The test's environment with the leak check of the sanitizers' build off,
// for a program whose time to its exit is measured: that check scans all the
// memory at the exit, tens of milliseconds that are not the program's own.
// The other cases still check for leaks; other builds read no such setting.
const char *const *sem_busca_de_vazamentos() {
  static const std::vector<std::string> textos = [] {
    const std::string nome = "ASAN_OPTIONS=";
    std::string opcoes = nome;
    std::vector<std::string> v;
    for (char **e = environ; *e != nullptr; ++e)
      if (nome.compare(0, nome.size(), *e, nome.size()) == 0)
        opcoes = std::string(*e) + ":";
      else
        v.emplace_back(*e);
    v.push_back(opcoes + "detect_leaks=0");
    return v;
  }();
  static const std::vector<const char *> ambiente = [] {
    std::vector<const char *> v;
    std::transform(textos.begin(), textos.end(), std::back_inserter(v),
                   [](const std::string &t) { return t.c_str(); });
    v.push_back(nullptr);
    return v;
  }();
  return ambiente.data();
}

TEST(EsperaTecla, AnyKeyEndsItUnseenWholeAndTerminalRestored) {
  struct Caso {
    int line;
    const char *nome;
    std::vector<std::string> pedacos;  // as they reach the terminal, `intervalo` apart
    Demora demora{};
    std::string junto{};  // typed ahead, in one write with the number
    std::chrono::milliseconds intervalo = 20ms;
  };
  // A paste as the key: what follows its first byte goes with the flush.
  std::string colagem;
  while (colagem.size() < 3000) colagem += "echo colado\n";
  colagem.resize(3000);
  // The same paste as a slow link delivers it, in eight pieces.
  std::vector<std::string> em_pedacos;
  for (std::size_t i = 0; i < 8; ++i) em_pedacos.push_back(colagem.substr(i * 375, 375));
  const Caso casos[] = {
      {__LINE__, "letter", {"x"}, na_hora},
      {__LINE__, "Enter, which the terminal turns into a line feed", {"\r"}, na_hora},
      {__LINE__, "Ctrl+C", {"\x03"}, na_hora},
      {__LINE__, "Ctrl+S", {"\x13"}},
      {__LINE__, "Ctrl+Z", {"\x1a"}},
      {__LINE__, "Esc alone", {"\x1b"}, apos_o_silencio},
      {__LINE__, "up arrow", {"\x1b[A"}},
      {__LINE__, "F5", {"\x1b[15~"}},
      {__LINE__, "up arrow, split on the way", {"\x1b", "[A"}},
      {__LINE__, "up arrow over a slow link", {"\x1b", "[A"}, {}, "", 80ms},
      {__LINE__, "c cedilla in UTF-8", {"\xc3\xa7"}, na_hora},
      {__LINE__, "c cedilla, split on the way", {"\xc3", "\xa7"}},
      {__LINE__, "a key typed ahead with the number is dropped", {"x"}, {}, "y"},
      {__LINE__, "a 3,000-byte paste", {colagem}},
      {__LINE__, "a paste in eight pieces, 100 ms apart", em_pedacos, {}, "", 100ms},
  };
  const auto roda = [](const Caso &c) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    Terminal t;
    processo::Partida partida;
    if (c.demora.maxima != sem_limite) partida.ambiente = sem_busca_de_vazamentos();
    t.inicia(partida);
    EXPECT_TRUE(chega_a_espera(t, true, c.junto));
    const auto inicio = relogio::now();
    for (std::size_t i = 0; i < c.pedacos.size(); ++i) {
      if (i > 0) std::this_thread::sleep_for(c.intervalo);
      t.digita(c.pedacos[i]);
    }
    EXPECT_EQ(t.status(), 0);
    const auto demora =
        std::chrono::duration_cast<std::chrono::milliseconds>(relogio::now() - inicio);
    EXPECT_GE(demora.count(), c.demora.minima.count()) << "ended before the key was whole";
    EXPECT_LE(demora.count(), c.demora.maxima.count()) << "ended late";
    EXPECT_TRUE(deixou_em_ordem(t));
    EXPECT_EQ(t.fila_de_entrada(), "") << "left for the shell";
  };
  // A case mostly waits: all at once, each on a terminal of its own, but for
  // those whose pieces must come in time, or which must end in time, which
  // run alone after.
  const auto sozinho = [](const Caso &c) {
    return c.pedacos.size() > 1 || c.demora.maxima != sem_limite;
  };
  std::vector<std::thread> em_curso;
  for (const Caso &c : casos)
    if (!sozinho(c)) {
      if (em_paralelo)
        em_curso.emplace_back(roda, std::cref(c));
      else
        roda(c);
    }
  for (std::thread &t : em_curso) t.join();
  for (const Caso &c : casos)
    if (sozinho(c)) roda(c);
}

// The whole dialogue and the key wait under a small stack: the program's
// large buffers are not on it.
TEST(EsperaTecla, ASmallStackIsEnough) {
  Terminal t;
  processo::Partida partida;
  partida.pilha = std::size_t{64} << 10;
  t.inicia(partida);
  if (!t.tela().ate(na_linha(pergunta)))
    FAIL() << "no prompt; the signal that ended it (0: none): " << t.morte(0ms);
  t.digita("123.456.789-00\r");
  EXPECT_TRUE(t.tela().passa(na_linha(cpf_invalido))) << t.tela().lido();
  EXPECT_TRUE(chega_a_espera(t));
  t.digita("x");
  EXPECT_EQ(t.status(), 0);
  EXPECT_TRUE(t.modo_restaurado());
}

TEST(EsperaTecla, ReadsTheTerminalWhenInputIsAFile) {
  char nome[] = "/tmp/cpf_entrada_XXXXXX";
  const int fd = mkstemp(nome);
  ASSERT_GE(fd, 0);
  unlink(nome);
  const std::string linha = "123.456.789-09\n";
  ASSERT_EQ(write(fd, linha.data(), linha.size()), static_cast<ssize_t>(linha.size()));
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);

  Terminal t;
  processo::Partida partida;
  partida.entrada = fd;
  t.inicia(partida);
  close(fd);
  EXPECT_TRUE(chega_a_espera(t, false));
  t.digita("x");
  EXPECT_EQ(t.status(), 0);
  EXPECT_TRUE(t.modo_restaurado());
}

TEST(EsperaTecla, NoWaitWhenInputEndsWithoutAValidNumber) {
  const int nada = open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(nada, 0);
  Terminal t;
  processo::Partida partida;
  partida.entrada = nada;
  t.inicia(partida);
  close(nada);
  EXPECT_EQ(t.status(1s), 1);
  EXPECT_TRUE(t.modo_restaurado());
}

// Runs `roda` on every case, at once where it can (em_paralelo): a case on a
// terminal mostly waits.
template <typename Caso, std::size_t N, typename Roda>
void todos_juntos(const Caso (&casos)[N], Roda roda) {
  if (!em_paralelo) {
    std::for_each(std::begin(casos), std::end(casos), roda);
    return;
  }
  std::vector<std::thread> em_curso;
  std::transform(std::begin(casos), std::end(casos), std::back_inserter(em_curso),
                 [&roda](const Caso &c) { return std::thread(roda, std::cref(c)); });
  for (std::thread &t : em_curso) t.join();
}

TEST(EsperaTecla, KilledDuringTheWaitDiesOfTheSignalWithTheModeBack) {
  todos_juntos(mortais, [](int sinal) {
    SCOPED_TRACE(strsignal(sinal));
    Terminal t;
    t.inicia();
    EXPECT_TRUE(chega_a_espera(t));
    t.sinal(sinal);
    EXPECT_EQ(t.morte(), sinal) << "not by the signal itself";
    std::string depois = apos_o_veredito(t);
    // Under qemu-user (the arm64 preset) the emulator reports a signal that
    // dumps core on the terminal itself: its line, not the program's.
    const std::string qemu = "qemu: uncaught target signal ";
    const std::size_t fim = depois.find('\n');
    if (depois.rfind(qemu, 0) == 0 && (fim == std::string::npos || fim == depois.size() - 1))
      depois.clear();
    EXPECT_EQ(depois, "") << "the shell starts its own line";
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
    processo::Partida partida;
    partida.ignorado = c.sinal;
    t.inicia(partida);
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
  t.digita("x");
  EXPECT_TRUE(t.na_fila(1));
  t.sinal(SIGCONT);
  EXPECT_EQ(t.status(), 0);
  EXPECT_TRUE(deixou_em_ordem(t));
}

// Started as a session's first process, the program is an orphaned job: the
// kernel does not stop it, and the wait goes on as it was.
TEST(EsperaTecla, AStopThatCannotHappenLeavesTheWaitAsItWas) {
  Terminal t;
  t.inicia();
  EXPECT_TRUE(chega_a_espera(t));
  t.sinal(SIGTSTP);
  // Nothing shows when the handler is done; it takes microseconds.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(t.espera_modo_cru(0ms));
  t.digita("x");
  EXPECT_EQ(t.status(), 0);
  EXPECT_TRUE(deixou_em_ordem(t));
}

// Real shells on the terminal, where a person meets the program. dash,
// Debian's /bin/sh, puts no terminal mode back of its own; bash does after a
// job that died of a signal or stopped, which hides a mode left raw.
const char *const dash[] = {"/bin/dash", "-i", nullptr};
const char *const bash[] = {"/bin/bash", "--norc", "--noprofile", "-i", nullptr};
const std::string pronto = "pronto> ";

// Each shell with each of `sinais`.
struct ShellSinal {
  const char *const *shell;
  int sinal;
};
template <std::size_t N>
std::vector<ShellSinal> cada_shell_com(const int (&sinais)[N]) {
  std::vector<ShellSinal> casos;
  for (const char *const *shell : {dash, bash})
    std::transform(std::begin(sinais), std::end(sinais), std::back_inserter(casos),
                   [shell](int sinal) {
                     return ShellSinal{shell, sinal};
                   });
  return casos;
}

// At the prompt: the terminal's mode while the shell runs a command, which a
// line editor's mode at the prompt may hide.
testing::AssertionResult modo_do_shell(Terminal &t, termios &modo) {
  t.tela().esquece();
  t.digita("read -p 'lendo> ' x\r");
  // At the start of a line: the command's echo holds the text too.
  if (!t.tela().ate("\nlendo> "))
    return testing::AssertionFailure() << "no read: " << t.tela().lido();
  modo = t.modo();
  t.tela().esquece();
  t.digita("\r");
  if (!t.tela().ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
  return testing::AssertionSuccess();
}

// The shell on `t` at its first prompt, and its mode for commands.
testing::AssertionResult abre_shell(Terminal &t, const char *const shell[], termios &modo) {
  t.inicia_shell(shell);
  if (!t.tela().ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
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
  t.tela().esquece();
  t.digita(std::string("'") + processo::programa() + "'\r");
  if (!t.tela().ate(na_linha(pergunta)))
    return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
  t.digita("123.456.789-09\r");
  if (!t.tela().ate(na_linha(cpf_ok)))
    return testing::AssertionFailure() << "no verdict: " << t.tela().lido();
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  return testing::AssertionSuccess();
}

// `sinal` to the job in front; whether the shell's prompt came back.
testing::AssertionResult sinal_ao_trabalho(Terminal &t, int sinal) {
  t.tela().esquece();
  kill(t.trabalho(), sinal);
  if (!t.tela().ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
  return testing::AssertionSuccess();
}

// At the prompt: whether `echo $?` shows `status`, then the next prompt; and
// whether what was typed showed.
testing::AssertionResult mostra_status(Terminal &t, int status, bool eco = true) {
  t.tela().esquece();
  t.digita("echo st=$?\r");
  const std::string st = "st=" + std::to_string(status) + "\r\n";
  if (!t.tela().ate(st + pronto))
    return testing::AssertionFailure() << "no " << st << " then a prompt: " << t.tela().lido();
  if (eco && t.tela().novo().find("echo st=$?") == std::string::npos)
    return testing::AssertionFailure() << "typed unseen: " << t.tela().lido();
  return testing::AssertionSuccess();
}

// One key, once the program is back in front and waiting: it ends the wait
// unseen and the line, and the shell is back.
testing::AssertionResult uma_tecla(Terminal &t) {
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  t.tela().esquece();
  t.digita("x");
  if (!t.tela().ate(pronto)) return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
  if (t.tela().novo() != "\r\n" + pronto)
    return testing::AssertionFailure()
           << "the key showed, or the line not ended once: " << t.tela().novo();
  return testing::AssertionSuccess();
}

// The stopped job brought to the front with `fg`: one key ends its wait, it
// exits with 0, and the shell's mode for commands is `antes` again.
testing::AssertionResult termina_em_frente(Terminal &t, const termios &antes) {
  t.tela().esquece();
  t.digita("fg\r");
  // The job, named by the shell on a line of its own.
  if (!t.tela().passa("confere_digitos") || !t.tela().passa("\r\n"))
    return testing::AssertionFailure() << "no job brought back: " << t.tela().lido();
  if (testing::AssertionResult r = uma_tecla(t); !r) return r;
  if (testing::AssertionResult r = mostra_status(t, 0); !r) return r;
  return mesmo_modo_do_shell(t, antes);
}

TEST(Shell, KilledDuringTheWaitGivesTheModeBackAndDiesOfTheSignal) {
  for (const ShellSinal &c : cada_shell_com(mortais)) {
    SCOPED_TRACE(testing::Message() << c.shell[0] << ", " << strsignal(c.sinal));
    Terminal t;
    termios antes{};
    EXPECT_TRUE(abre_shell(t, c.shell, antes));
    EXPECT_TRUE(roda_ate_a_espera(t));
    EXPECT_TRUE(sinal_ao_trabalho(t, c.sinal));
    EXPECT_TRUE(mostra_status(t, 128 + c.sinal));
    EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
  }
}

TEST(Shell, StoppedAndBroughtBackTheWaitGoesOn) {
  constexpr int paradas[] = {SIGTSTP, SIGSTOP};
  for (const ShellSinal &c : cada_shell_com(paradas)) {
    SCOPED_TRACE(testing::Message() << c.shell[0] << ", " << strsignal(c.sinal));
    Terminal t;
    termios antes{};
    EXPECT_TRUE(abre_shell(t, c.shell, antes));
    EXPECT_TRUE(roda_ate_a_espera(t));
    EXPECT_TRUE(sinal_ao_trabalho(t, c.sinal));
    // SIGSTOP cannot be caught, and dash leaves the terminal as it is: what
    // is typed at the shell does not show while the job is stopped.
    const bool eco = !(c.shell == dash && c.sinal == SIGSTOP);
    EXPECT_TRUE(mostra_status(t, 128 + c.sinal, eco));
    EXPECT_TRUE(termina_em_frente(t, antes));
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
  t.tela().esquece();
  t.digita(linha + "\r");
  EXPECT_TRUE(t.tela().ate(pronto)) << t.tela().lido();
}

// Whether the shell's `jobs` shows its job stopped, within `prazo`.
bool trabalho_parado(Terminal &t, std::chrono::milliseconds prazo = 5s) {
  const auto fim = relogio::now() + prazo;
  do {
    t.tela().esquece();
    t.digita("jobs\r");
    if (!t.tela().ate(pronto)) return false;
    if (t.tela().novo().find("Stopped") != std::string::npos) return true;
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
  EXPECT_TRUE(sinal_ao_trabalho(t, SIGTSTP));
  comando(t, "stty -echo");
  const termios do_shell = t.modo();
  comando(t, "bg");
  EXPECT_TRUE(trabalho_parado(t)) << t.tela().lido();
  EXPECT_TRUE(mesmo_modo(do_shell, t.modo()));
  EXPECT_TRUE(termina_em_frente(t, antes));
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
  EXPECT_TRUE(t.tela().ate(na_linha(cpf_ok))) << t.tela().lido();
  EXPECT_TRUE(trabalho_parado(t)) << t.tela().lido();
  comando(t, "stty echo");
  EXPECT_TRUE(termina_em_frente(t, antes));
}

// Background jobs that the kernel cannot stop for the terminal, which say so
// and leave it alone. The number comes through a FIFO once the person's shell
// has the terminal back.
TEST(Shell, ABackgroundJobThatCannotWaitSaysSoOnALineOfItsOwn) {
  struct Caso {
    int line;
    const char *nome;
    const char *linha;   // %1 the program, %2 the FIFO
    std::string depois;  // what shows after the verdict
  };
  const std::string aviso =
      "\r\nconfere_digitos: erro no terminal: o programa nao esta em primeiro plano\r\n";
  const Caso casos[] = {
      {__LINE__, "its shell has gone", "sh -c '\"%1\" < %2 &'", aviso},
      {__LINE__, "SIGTTOU ignored", "sh -c 'trap \"\" TTOU; exec \"%1\" < %2' &", aviso},
      // The message went elsewhere: the program ends the line itself.
      {__LINE__, "its shell has gone, messages to a file", "sh -c '\"%1\" < %2 2>/dev/null &'",
       "\r\n"},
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
    comando(t, linha);
    EXPECT_TRUE(fila.envia("123.456.789-09\n"));
    EXPECT_TRUE(t.tela().passa(na_linha(cpf_ok) + c.depois)) << t.tela().lido();
    // One line end, the message's or the program's: no second one.
    t.tela().ate_o_fim(100ms);
    EXPECT_EQ(t.tela().novo(), "");
    EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
  }
}

}  // namespace
