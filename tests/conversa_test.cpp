// The program driven live, as a front end or a person would: each answer
// must arrive before the next line is sent, whatever the standard streams are
// (pipes, non-blocking descriptors, a terminal on one side only).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "processo.h"
#include "textos.h"

namespace {

using namespace std::chrono_literals;
using processo::relogio;

const std::string P = pergunta;
const std::string OK = cpf_ok;
const std::string NAO = cpf_invalido;

// Reads `fd` onto `lido` until what arrives ends with `fim` (true) or the
// deadline passes.
bool le_ate(int fd, std::string &lido, const std::string &fim,
            std::chrono::milliseconds prazo = 2s) {
  const auto ate = relogio::now() + prazo;
  const std::size_t minimo = lido.size() + fim.size();
  while (lido.size() < minimo || lido.compare(lido.size() - fim.size(), fim.size(), fim) != 0) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, processo::ms_ate(ate)) <= 0) return false;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    lido.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

void escreve(int fd, const std::string &texto) {
  ASSERT_EQ(write(fd, texto.data(), texto.size()), static_cast<ssize_t>(texto.size()));
}

// Everything `fd` still gives until it ends.
std::string resto(int fd) {
  std::string s;
  le_ate(fd, s, std::string(1, '\0'), 5s);
  return s;
}

// The status of `pid`, or -1 when it did not exit by itself in time.
int status(pid_t pid) {
  const int ws = processo::espera(pid, 5s);
  return ws != -1 && WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
}

struct Tubo {
  int fd[2] = {-1, -1};
  Tubo() {
    // A program that stopped reading must fail a test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    if (pipe2(fd, O_CLOEXEC) != 0) std::abort();
  }
  ~Tubo() { fecha(); }
  Tubo(const Tubo &) = delete;
  Tubo &operator=(const Tubo &) = delete;
  void fecha(int lado) {
    if (fd[lado] >= 0) close(fd[lado]);
    fd[lado] = -1;
  }
  void fecha() {
    fecha(0);
    fecha(1);
  }
};

// A pseudo-terminal that is nobody's controlling terminal: one standard stream
// of the program, the other a pipe.
struct Pty {
  int mestre = -1;
  int escravo = -1;
  Pty() {
    mestre = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0) std::abort();
    escravo = open(ptsname(mestre), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (escravo < 0) std::abort();
  }
  ~Pty() {
    if (escravo >= 0) close(escravo);
    if (mestre >= 0) close(mestre);
  }
  Pty(const Pty &) = delete;
  Pty &operator=(const Pty &) = delete;
};

TEST(Conversa, EachAnswerArrivesBeforeTheNextLineIsSent) {
  Tubo in;
  Tubo out;
  Tubo err;
  const pid_t pid = processo::inicia(processo::programa(), in.fd[0], out.fd[1], err.fd[1]);
  in.fecha(0);
  out.fecha(1);
  err.fecha(1);

  std::string lido;
  ASSERT_TRUE(le_ate(out.fd[0], lido, P)) << "no prompt before any input: " << lido;
  EXPECT_EQ(lido, P);
  std::string esperado = P;
  for (const char *linha : {"123.456.789-00\n", "\n", "CPF: 529.982.247-24\n"}) {
    SCOPED_TRACE(linha);
    escreve(in.fd[1], linha);
    esperado += NAO + P;
    ASSERT_TRUE(le_ate(out.fd[0], lido, NAO + P)) << "no answer in time: " << lido;
    EXPECT_EQ(lido, esperado);
  }
  escreve(in.fd[1], "123.456.789-09\n");
  EXPECT_EQ(resto(out.fd[0]), OK);
  EXPECT_EQ(status(pid), 0);
  EXPECT_EQ(resto(err.fd[0]), "");
}

// Input that trickles into a non-blocking descriptor is slow, not broken.
TEST(Conversa, NonBlockingInputWaitsForTheProducer) {
  Tubo in;
  Tubo out;
  Tubo err;
  ASSERT_EQ(fcntl(in.fd[0], F_SETFL, O_NONBLOCK), 0);  // shared with the program
  const pid_t pid = processo::inicia(processo::programa(), in.fd[0], out.fd[1], err.fd[1]);
  in.fecha(0);
  out.fecha(1);
  err.fecha(1);
  for (const char *linha : {"123.456.789-00\n", "1\n", "123.456.789-09\n"}) {
    std::this_thread::sleep_for(300ms);
    escreve(in.fd[1], linha);
  }
  EXPECT_EQ(resto(out.fd[0]), P + NAO + P + NAO + P + OK);
  EXPECT_EQ(status(pid), 0);
  EXPECT_EQ(resto(err.fd[0]), "");
}

// Output into a non-blocking descriptor read slowly: every byte arrives.
TEST(Conversa, NonBlockingOutputWaitsForTheReader) {
  constexpr int invalidas = 20000;  // answers many times what a pipe holds
  std::string entrada;
  std::string esperado = P;
  for (int i = 0; i < invalidas; ++i) {
    entrada += "123.456.789-00\n";
    esperado += NAO + P;
  }
  entrada += "123.456.789-09\n";
  esperado += OK;
  const int arquivo = memfd_create("entrada", MFD_CLOEXEC);
  ASSERT_GE(arquivo, 0);
  ASSERT_EQ(write(arquivo, entrada.data(), entrada.size()), static_cast<ssize_t>(entrada.size()));
  ASSERT_EQ(lseek(arquivo, 0, SEEK_SET), 0);

  Tubo out;
  Tubo err;
  ASSERT_EQ(fcntl(out.fd[1], F_SETFL, O_NONBLOCK), 0);
  const pid_t pid = processo::inicia(processo::programa(), arquivo, out.fd[1], err.fd[1]);
  close(arquivo);
  out.fecha(1);
  err.fecha(1);
  std::string lido;
  const auto fim = relogio::now() + std::chrono::seconds(20);
  char buf[8192];
  ssize_t n = 0;
  while (relogio::now() < fim && (n = read(out.fd[0], buf, sizeof buf)) > 0) {
    lido.append(buf, static_cast<std::size_t>(n));
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(lido.size(), esperado.size());
  EXPECT_TRUE(lido == esperado);
  EXPECT_EQ(status(pid), 0);
  EXPECT_EQ(resto(err.fd[0]), "");
}

// A person types at a terminal while the answers go into a pipe (`| tee log`).
TEST(Conversa, PromptReachesAPipeBeforeAnyoneTypes) {
  Pty t;
  Tubo out;
  Tubo err;
  const pid_t pid = processo::inicia(processo::programa(), t.escravo, out.fd[1], err.fd[1]);
  out.fecha(1);
  err.fecha(1);
  std::string lido;
  EXPECT_TRUE(le_ate(out.fd[0], lido, P)) << lido;
  escreve(t.mestre, "123.456.789-00\n");
  EXPECT_TRUE(le_ate(out.fd[0], lido, NAO + P)) << lido;
  escreve(t.mestre, "123.456.789-09\n");
  EXPECT_EQ(resto(out.fd[0]), OK);
  EXPECT_EQ(status(pid), 0);
}

// As a terminal shows `texto`: each line feed as CR LF.
std::string na_tela(const std::string &texto) {
  std::string t;
  for (const char c : texto) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return t;
}

// The answers on a terminal while the lines come from a pipe held open.
TEST(Conversa, PromptIsOnTheScreenBeforeTheLineIsSent) {
  Pty t;
  Tubo in;
  const pid_t pid = processo::inicia(processo::programa(), in.fd[0], t.escravo, t.escravo);
  in.fecha(0);
  std::string tela;
  EXPECT_TRUE(le_ate(t.mestre, tela, na_tela(P))) << tela;
  escreve(in.fd[1], "123.456.789-00\n");
  EXPECT_TRUE(le_ate(t.mestre, tela, na_tela(NAO + P))) << tela;
  escreve(in.fd[1], "123.456.789-09\n");
  EXPECT_TRUE(le_ate(t.mestre, tela, na_tela(OK))) << tela;
  EXPECT_EQ(status(pid), 0);
}

// On the screen a message starts on a line of its own, not after the prompt.
TEST(Conversa, MessageAfterThePromptStartsOnANewLine) {
  Pty t;
  const int diretorio = open("/", O_RDONLY | O_CLOEXEC);  // reading it fails
  ASSERT_GE(diretorio, 0);
  const pid_t pid = processo::inicia(processo::programa(), diretorio, t.escravo, t.escravo);
  close(diretorio);
  std::string tela;
  EXPECT_TRUE(le_ate(t.mestre, tela, "Is a directory\r\n")) << tela;
  EXPECT_EQ(tela,
            na_tela(P + "\nconfere_digitos: nao foi possivel ler a entrada: Is a directory\n"));
  EXPECT_EQ(status(pid), 1);
}

// Whether `pid` sleeps, as in a read that waits for input.
bool dorme(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string campo;
  std::string estado;
  stat >> campo >> campo >> estado;  // pid, (name), state
  return estado == "S";
}

// A valid number, then the read fails before its line ends: the number was
// never whole, and the failure is no success.
TEST(Conversa, ReadFailingInTheMiddleOfALineIsReported) {
  Pty t;
  termios cru{};
  tcgetattr(t.escravo, &cru);
  cfmakeraw(&cru);  // bytes go through as they come, without a line feed
  tcsetattr(t.escravo, TCSANOW, &cru);
  Tubo out;
  Tubo err;
  const pid_t pid = processo::inicia(processo::programa(), t.escravo, out.fd[1], err.fd[1]);
  out.fecha(1);
  err.fecha(1);
  std::string lido;
  ASSERT_TRUE(le_ate(out.fd[0], lido, P));
  escreve(t.mestre, "123.456.789-09");
  // Once the program has taken the bytes and waits for more, hang up.
  const auto ate = relogio::now() + std::chrono::seconds(5);
  int fila = 1;
  while (relogio::now() < ate &&
         (ioctl(t.escravo, FIONREAD, &fila) != 0 || fila > 0 || !dorme(pid)))
    std::this_thread::sleep_for(5ms);
  ASSERT_EQ(fila, 0);
  std::this_thread::sleep_for(50ms);
  close(t.mestre);
  t.mestre = -1;
  EXPECT_EQ(resto(out.fd[0]), "");
  EXPECT_EQ(status(pid), 1);
  const std::string erros = resto(err.fd[0]);
  EXPECT_NE(erros.find("nao foi possivel ler a entrada: Input/output error"), std::string::npos)
      << erros;
}

}  // namespace
