// Real shells on the terminal, where a person meets the program: the key
// wait under job control, killed, stopped, resumed, in the background.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "esperado.h"
#include "processo.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;
using esperado::em_crlf;
using processo::mesmo_modo;
using processo::relogio;
using processo::Terminal;

// dash, Debian's /bin/sh, puts no terminal mode back of its own; bash does after a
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
  if (!t.tela().ate(em_crlf(esperado::P)))
    return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
  t.digita("123.456.789-09\r");
  if (!t.tela().ate(em_crlf(esperado::OK)))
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

// The stopped job brought to the front with `fg`, and waiting again.
testing::AssertionResult volta_a_frente(Terminal &t) {
  t.tela().esquece();
  t.digita("fg\r");
  // The job, named by the shell on a line of its own.
  if (!t.tela().passa("confere_digitos") || !t.tela().passa("\r\n"))
    return testing::AssertionFailure() << "no job brought back: " << t.tela().lido();
  // In front and running again, not the shell nor a job yet to be resumed: a
  // mode left raw by a stop shows no more than that.
  const auto fim = relogio::now() + 5s;
  for (pid_t j = t.trabalho(); j <= 0 || getsid(j) == j || processo::estado(j) == 'T';
       j = t.trabalho()) {
    if (relogio::now() >= fim) return testing::AssertionFailure() << "the job not resumed";
    std::this_thread::sleep_for(2ms);
  }
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  return testing::AssertionSuccess();
}

// The stopped job brought to the front: one key ends its wait, it exits with
// 0, and the shell's mode for commands is `antes` again.
testing::AssertionResult termina_em_frente(Terminal &t, const termios &antes) {
  if (testing::AssertionResult r = volta_a_frente(t); !r) return r;
  if (testing::AssertionResult r = uma_tecla(t); !r) return r;
  if (testing::AssertionResult r = mostra_status(t, 0); !r) return r;
  return mesmo_modo_do_shell(t, antes);
}

TEST(Shell, KilledDuringTheWaitGivesTheModeBackAndDiesOfTheSignal) {
  for (const ShellSinal &c : cada_shell_com(esperado::mortais)) {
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
    // Twice: the second stop comes once the first has been resumed.
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(testing::Message() << "stop " << vez);
      if (vez > 1) {
        EXPECT_TRUE(volta_a_frente(t));
      }
      EXPECT_TRUE(sinal_ao_trabalho(t, c.sinal));
      // SIGSTOP cannot be caught, and dash leaves the terminal as it is: what
      // is typed at the shell does not show while the job is stopped.
      const bool eco = !(c.shell == dash && c.sinal == SIGSTOP);
      EXPECT_TRUE(mostra_status(t, 128 + c.sinal, eco));
      // A stop that is caught gives the shell its own mode, cooked and
      // echoing, each time.
      if (c.sinal == SIGTSTP) {
        EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
      }
    }
    EXPECT_TRUE(termina_em_frente(t, antes));
  }
}

// A FIFO for a job's standard input, so that the number comes when the test
// sends it: the job waits in open until then. Beside it, a file where the
// job's exit status may be written.
class Fila {
 public:
  Fila() {
    if (mkdtemp(pasta_) == nullptr) std::abort();
    nome_ = std::string(pasta_) + "/fila";
    status_ = std::string(pasta_) + "/status";
    if (mkfifo(nome_.c_str(), 0600) != 0) std::abort();
  }
  ~Fila() {
    unlink(nome_.c_str());
    unlink(status_.c_str());
    rmdir(pasta_);
  }
  Fila(const Fila &) = delete;
  Fila &operator=(const Fila &) = delete;

  const std::string &nome() const { return nome_; }
  const std::string &arquivo_status() const { return status_; }

  // The status written to arquivo_status() as a line, within `prazo`; -1
  // when none came.
  int status(std::chrono::milliseconds prazo = 5s) const {
    const auto fim = relogio::now() + prazo;
    do {
      std::ifstream f(status_);
      std::string linha;
      if (std::getline(f, linha) && !f.eof()) return std::stoi(linha);
      std::this_thread::sleep_for(10ms);
    } while (relogio::now() < fim);
    return -1;
  }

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
  std::string status_;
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
  EXPECT_TRUE(t.tela().ate(em_crlf(esperado::OK))) << t.tela().lido();
  EXPECT_TRUE(trabalho_parado(t)) << t.tela().lido();
  comando(t, "stty echo");
  EXPECT_TRUE(termina_em_frente(t, antes));
}

// Background jobs that the kernel cannot stop for the terminal, which say so,
// leave it alone and end with 0, the number being valid. The number comes
// through a FIFO once the person's shell has the terminal back.
TEST(Shell, ABackgroundJobThatCannotWaitSaysSoOnALineOfItsOwn) {
  struct Caso {
    int line;
    const char *nome;
    const char *linha;   // %1 the program, %2 the FIFO, %3 the file for its status
    std::string depois;  // what shows after the verdict
  };
  const std::string aviso = em_crlf("\n" + esperado::fora_de_frente);
  const Caso casos[] = {
      {__LINE__, "its shell has gone", "sh -c '{ \"%1\" < %2; echo $? > %3; } &'", aviso},
      {__LINE__, "SIGTTOU ignored", "sh -c 'trap \"\" TTOU; \"%1\" < %2; echo $? > %3' &", aviso},
      // The message went elsewhere: the program ends the line itself.
      {__LINE__, "its shell has gone, messages to a file",
       "sh -c '{ \"%1\" < %2 2>/dev/null; echo $? > %3; } &'", "\r\n"},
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
    linha.replace(linha.find("%3"), 2, fila.arquivo_status());
    comando(t, linha);
    EXPECT_TRUE(fila.envia("123.456.789-09\n"));
    EXPECT_TRUE(t.tela().passa(em_crlf(esperado::OK) + c.depois)) << t.tela().lido();
    EXPECT_EQ(fila.status(), 0);
    // One line end, the message's or the program's: no second one.
    t.tela().ate_o_fim(100ms);
    EXPECT_EQ(t.tela().novo(), "");
    EXPECT_TRUE(mesmo_modo_do_shell(t, antes));
  }
}

}  // namespace
