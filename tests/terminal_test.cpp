// The key wait end to end: the real program on a pseudo-terminal that is its
// controlling terminal, as in a shell.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "processo.h"

namespace {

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

// A pseudo-terminal, and the program running on it as a shell would start it.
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
    if (pid_ > 0) processo::espera(pid_, 0ms);
    close(escravo_);
    close(mestre_);
  }
  Terminal(const Terminal &) = delete;
  Terminal &operator=(const Terminal &) = delete;

  // Standard output and error go to the terminal; standard input too, unless
  // it comes from `arquivo_entrada`.
  void inicia(const char *arquivo_entrada = nullptr) {
    pid_ = fork();
    if (pid_ != 0) return;
    setsid();
    const int fd = open(nome_.c_str(), O_RDWR);
    if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0) _exit(127);
    const int in = arquivo_entrada != nullptr ? open(arquivo_entrada, O_RDONLY) : fd;
    if (in < 0 || dup2(in, 0) < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) _exit(127);
    execl(processo::programa(), processo::programa(), static_cast<char *>(nullptr));
    _exit(127);
  }

  void digita(const std::string &bytes) {
    ASSERT_EQ(write(mestre_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Reads the screen until `texto` shows (true), or for the whole `prazo`.
  bool le_ate(const std::string &texto, std::chrono::milliseconds prazo = 5s) {
    const auto fim = relogio::now() + prazo;
    while (tela_.find(texto) == std::string::npos) {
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

  // Whether the program has taken the terminal out of line mode for the key.
  bool espera_modo_cru(std::chrono::milliseconds prazo = 5s) {
    const auto fim = relogio::now() + prazo;
    termios t{};
    while (tcgetattr(escravo_, &t) == 0 && (t.c_lflag & ICANON) != 0) {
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

  // The exit status, or -1 when it did not exit by itself within `prazo`.
  int status(std::chrono::milliseconds prazo = 5s) {
    const int ws = processo::espera(pid_, prazo);
    pid_ = -1;
    return ws != -1 && WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  }

  testing::AssertionResult modo_restaurado() const {
    termios agora{};
    tcgetattr(escravo_, &agora);
    return mesmo_modo(antes_, agora);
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
  int mestre_ = -1;
  int escravo_ = -1;
  std::string nome_;
  termios antes_{};
  pid_t pid_ = -1;
  std::string tela_;
};

// From a valid number to the key wait, on `t`, already started.
testing::AssertionResult chega_a_espera(Terminal &t, bool digitar = true) {
  if (digitar) {
    if (!t.le_ate("Digite o cpf\t"))
      return testing::AssertionFailure() << "no prompt: " << t.tela();
    t.digita("123.456.789-09\r");
  }
  if (!t.le_ate("CPF OK!")) return testing::AssertionFailure() << "no verdict: " << t.tela();
  if (!t.espera_modo_cru()) return testing::AssertionFailure() << "terminal left in line mode";
  std::this_thread::sleep_for(150ms);
  if (!t.rodando()) return testing::AssertionFailure() << "ended without a key";
  return testing::AssertionSuccess();
}

TEST(EsperaTecla, AnyKeyEndsItUnseenWholeAndTerminalRestored) {
  struct Caso {
    int line;
    const char *nome;
    std::vector<std::string> pedacos;  // as they reach the terminal, 20 ms apart
  };
  const Caso casos[] = {
      {__LINE__, "letter", {"x"}},
      {__LINE__, "Ctrl+C", {"\x03"}},
      {__LINE__, "Ctrl+S", {"\x13"}},
      {__LINE__, "Ctrl+Z", {"\x1a"}},
      {__LINE__, "Esc alone", {"\x1b"}},
      {__LINE__, "up arrow", {"\x1b[A"}},
      {__LINE__, "F5", {"\x1b[15~"}},
      {__LINE__, "up arrow, split on the way", {"\x1b", "[A"}},
      {__LINE__, "c cedilla in UTF-8", {"\xc3\xa7"}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome);
    Terminal t;
    t.inicia();
    EXPECT_TRUE(chega_a_espera(t));
    const std::size_t visto = t.tela().size();
    for (const std::string &p : c.pedacos) {
      t.digita(p);
      std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(t.status(), 0);
    t.le_ate("\x01", 100ms);  // whatever else reaches the screen
    EXPECT_EQ(t.tela().substr(visto), "") << "the key was echoed";
    EXPECT_TRUE(t.modo_restaurado());
    EXPECT_EQ(t.fila_de_entrada(), "") << "left for the shell";
  }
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

}  // namespace
