// The key wait end to end: the real program on a pseudo-terminal that is its
// controlling terminal, started as a shell would start it.

#include <fcntl.h>
#include <gtest/gtest.h>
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

#include "esperado.h"
#include "processo.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;
using esperado::em_crlf;
using processo::relogio;
using processo::Terminal;

// From a valid number to the key wait, on `t`, already started; `junto` goes
// in the same write as the number, as when typed ahead.
testing::AssertionResult chega_a_espera(Terminal &t, bool digitar = true,
                                        const std::string &junto = "") {
  if (digitar) {
    if (!t.tela().ate(em_crlf(esperado::P)))
      return testing::AssertionFailure() << "no prompt: " << t.tela().lido();
    t.digita("123.456.789-09\r" + junto);
  }
  if (!t.tela().ate(em_crlf(esperado::OK)))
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

// Runs `roda` on every case, at once where it can (em_paralelo): a case on a
// terminal mostly waits.
template <typename Casos, typename Roda>
void todos_juntos(const Casos &casos, Roda roda) {
  if (!em_paralelo) {
    std::for_each(std::begin(casos), std::end(casos), roda);
    return;
  }
  std::vector<std::thread> em_curso;
  std::transform(std::begin(casos), std::end(casos), std::back_inserter(em_curso),
                 [&roda](const auto &c) { return std::thread(roda, std::cref(c)); });
  for (std::thread &t : em_curso) t.join();
}

// All that the screen showed after the verdict, once the program has ended.
std::string apos_o_veredito(Terminal &t) {
  t.tela().ate_o_fim(100ms);  // whatever else reaches the screen
  const std::string &tela = t.tela().lido();
  const std::string ok = em_crlf(esperado::OK);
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
      // The highest three-byte lead: U+F000 to U+FFFF.
      {__LINE__, "a fullwidth exclamation mark, U+FF01", {"\xef\xbc\x81"}, na_hora},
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
  std::vector<Caso> juntos;
  std::vector<Caso> sozinhos;
  std::partition_copy(std::begin(casos), std::end(casos), std::back_inserter(sozinhos),
                      std::back_inserter(juntos), sozinho);
  todos_juntos(juntos, roda);
  std::for_each(sozinhos.begin(), sozinhos.end(), roda);
}

// The whole dialogue and the key wait under a small stack: the program's
// large buffers are not on it.
TEST(EsperaTecla, ASmallStackIsEnough) {
  Terminal t;
  processo::Partida partida;
  partida.pilha = std::size_t{64} << 10;
  t.inicia(partida);
  if (!t.tela().ate(em_crlf(esperado::P)))
    FAIL() << "no prompt; the signal that ended it (0: none): " << t.morte(0ms);
  t.digita("123.456.789-00\r");
  EXPECT_TRUE(t.tela().passa(em_crlf(esperado::NAO))) << t.tela().lido();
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

// A signal during the wait: one that kills ends the program by that signal,
// the shell starting its own line; one ignored when the program started (as
// nohup and a script's background jobs leave them) stays ignored, and the key
// still ends the wait. Either way the terminal has its mode back.
TEST(EsperaTecla, ASignalDuringTheWait) {
  struct Caso {
    int line;
    const char *nome;
    int sinal;
    bool ignorado;  // at the start: the wait goes on
  };
  std::vector<Caso> casos = {
      {__LINE__, "SIGHUP under nohup", SIGHUP, true},
      {__LINE__, "SIGINT in a background job of a script", SIGINT, true},
      {__LINE__, "SIGQUIT in a background job of a script", SIGQUIT, true},
  };
  std::transform(std::begin(esperado::mortais), std::end(esperado::mortais),
                 std::back_inserter(casos), [](int sinal) {
                   return Caso{__LINE__, "kills", sinal, false};
                 });
  todos_juntos(casos, [](const Caso &c) {
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << ": " << c.nome << ", " << strsignal(c.sinal));
    Terminal t;
    processo::Partida partida;
    if (c.ignorado) partida.ignorado = c.sinal;
    t.inicia(partida);
    EXPECT_TRUE(chega_a_espera(t));
    t.sinal(c.sinal);
    if (c.ignorado) {
      // Pending before the key arrives: a handler would run first.
      t.digita("x");
      EXPECT_EQ(t.status(), 0);
    } else {
      EXPECT_EQ(t.morte(), c.sinal) << "not by the signal itself";
      std::string depois = apos_o_veredito(t);
      // Under qemu-user (the arm64 preset) the emulator reports a signal that
      // dumps core on the terminal itself: its line, not the program's.
      const std::string qemu = "qemu: uncaught target signal ";
      const std::size_t fim = depois.find('\n');
      if (depois.rfind(qemu, 0) == 0 && (fim == std::string::npos || fim == depois.size() - 1))
        depois.clear();
      EXPECT_EQ(depois, "") << "the shell starts its own line";
    }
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

}  // namespace
