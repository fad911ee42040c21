// The program driven live, as a front end or a person would: each answer
// must arrive before the next line is sent, whatever the standard streams are
// (pipes, non-blocking descriptors, a terminal on one side only).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "esperado.h"
#include "processo.h"
#include "terminal.h"

namespace {

using namespace std::chrono_literals;
using esperado::em_crlf;
using esperado::NAO;
using esperado::OK;
using esperado::P;
using processo::escreve;
using processo::Leitura;
using processo::Partida;
using processo::Pseudoterminal;
using processo::relogio;
using processo::resto;
using processo::status;
using processo::Tubo;

// The program on these standard streams, with no controlling terminal.
pid_t inicia(int entrada, int saida, int erros) {
  Partida p;
  p.entrada = entrada;
  p.saida = saida;
  p.erros = erros;
  return processo::inicia(p);
}

// The program on standard input `entrada`; standard output and error each a
// pipe of its own read here, unless a descriptor (a terminal) is given.
struct Programa {
  Tubo out;  // before `pid`: made before the program starts on them
  Tubo err;
  pid_t pid;
  explicit Programa(int entrada, int saida = -1, int erros = -1)
      : pid(inicia(entrada, saida >= 0 ? saida : out.fd[1], erros >= 0 ? erros : err.fd[1])) {
    out.fecha(1);  // the program's ends: the pipes end when it does
    err.fecha(1);
  }
};

TEST(Conversa, EachAnswerArrivesBeforeTheNextLineIsSent) {
  Tubo in;
  const Programa prog(in.fd[0]);
  in.fecha(0);

  Leitura lido(prog.out.fd[0]);
  ASSERT_TRUE(lido.passa(P)) << "no prompt before any input: " << lido.lido();
  EXPECT_EQ(lido.lido(), P);
  std::string esperado = P;
  for (const char *linha : {"123.456.789-00\n", "\n", "CPF: 529.982.247-24\n"}) {
    SCOPED_TRACE(linha);
    escreve(in.fd[1], linha);
    esperado += NAO + P;
    ASSERT_TRUE(lido.passa(NAO + P)) << "no answer in time: " << lido.lido();
    EXPECT_EQ(lido.lido(), esperado);
  }
  escreve(in.fd[1], "123.456.789-09\n");
  EXPECT_EQ(resto(prog.out.fd[0]), OK);
  EXPECT_EQ(status(prog.pid), 0);
  EXPECT_EQ(resto(prog.err.fd[0]), "");
}

// Input that trickles into a non-blocking descriptor is slow, not broken; and
// the program sleeps while nothing comes, rather than spin.
TEST(Conversa, NonBlockingInputWaitsForTheProducer) {
  Tubo in;
  ASSERT_EQ(fcntl(in.fd[0], F_SETFL, O_NONBLOCK), 0);  // shared with the program
  const Programa prog(in.fd[0]);
  in.fecha(0);
  Leitura lido(prog.out.fd[0]);
  ASSERT_TRUE(lido.passa(P)) << lido.lido();
  const double antes = processo::tempo_de_cpu(prog.pid);
  std::this_thread::sleep_for(1s);
  const double gasto = processo::tempo_de_cpu(prog.pid) - antes;
  EXPECT_GE(antes, 0.0);
  EXPECT_LT(gasto, 0.1) << "seconds of CPU over one second of waiting";
  for (const char *linha : {"123.456.789-00\n", "1\n", "123.456.789-09\n"}) {
    std::this_thread::sleep_for(300ms);
    escreve(in.fd[1], linha);
  }
  EXPECT_EQ(lido.lido() + resto(prog.out.fd[0]), P + NAO + P + NAO + P + OK);
  EXPECT_EQ(status(prog.pid), 0);
  EXPECT_EQ(resto(prog.err.fd[0]), "");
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
  ASSERT_EQ(fcntl(out.fd[1], F_SETFL, O_NONBLOCK), 0);  // before the program shares it
  const Programa prog(arquivo, out.fd[1]);
  close(arquivo);
  out.fecha(1);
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
  EXPECT_EQ(status(prog.pid), 0);
  EXPECT_EQ(resto(prog.err.fd[0]), "");
}

// A person types at a terminal while the answers go into a pipe (`| tee log`).
TEST(Conversa, PromptReachesAPipeBeforeAnyoneTypes) {
  Pseudoterminal t;
  const Programa prog(t.escravo());
  Leitura lido(prog.out.fd[0]);
  EXPECT_TRUE(lido.passa(P)) << lido.lido();
  t.digita("123.456.789-00\n");
  EXPECT_TRUE(lido.passa(NAO + P)) << lido.lido();
  t.digita("123.456.789-09\n");
  EXPECT_EQ(resto(prog.out.fd[0]), OK);
  EXPECT_EQ(status(prog.pid), 0);
}

// The end of the input typed at a terminal (Ctrl+D), which can go on giving
// lines after it: the program ends there, and reads no further. Into a pipe
// the bytes are the dialogue's alone; on the screen one line end follows the
// last prompt, which the dialogue left open.
TEST(Conversa, EndTypedAtATerminalEndsTheDialogue) {
  struct Caso {
    int line;
    const char *nome;
    std::string teclas;
    std::string eco;  // what the terminal shows of them
  };
  const Caso casos[] = {
      {__LINE__, "Ctrl+D at the start of a line", "123.456.789-00\n\x04", "123.456.789-00\r\n"},
      // The first Ctrl+D hands the line over without a line feed, the second
      // ends the input: the line is judged, and then the end is known.
      {__LINE__, "Ctrl+D twice after a line without Enter", "123.456.789-00\x04\x04",
       "123.456.789-00"},
  };
  const std::string esperado = P + NAO + P;
  for (const Caso &c : casos)
    for (const bool saida_na_tela : {false, true}) {
      SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.nome << ", output to "
                                      << (saida_na_tela ? "the terminal" : "a pipe"));
      Pseudoterminal t;
      const Programa prog(t.escravo(), saida_na_tela ? t.escravo() : -1);
      Leitura pelo_tubo(prog.out.fd[0]);
      Leitura &lido = saida_na_tela ? t.tela() : pelo_tubo;
      EXPECT_TRUE(lido.passa(saida_na_tela ? em_crlf(P) : P)) << lido.lido();
      t.digita(c.teclas);
      EXPECT_EQ(status(prog.pid, 2s), 1) << "still reading after the end";
      lido.ate_o_fim(200ms);  // it has ended: all it wrote is there
      if (saida_na_tela)
        EXPECT_EQ(lido.lido(), em_crlf(P) + c.eco + em_crlf(NAO + P + "\n"));
      else
        EXPECT_EQ(lido.lido(), esperado);
      EXPECT_EQ(resto(prog.err.fd[0]), "");
    }
}

// The answers on a terminal while the lines come from a pipe held open.
TEST(Conversa, PromptIsOnTheScreenBeforeTheLineIsSent) {
  Pseudoterminal t;
  Tubo in;
  const Programa prog(in.fd[0], t.escravo(), t.escravo());
  in.fecha(0);
  EXPECT_TRUE(t.tela().passa(em_crlf(P))) << t.tela().lido();
  escreve(in.fd[1], "123.456.789-00\n");
  EXPECT_TRUE(t.tela().passa(em_crlf(NAO + P))) << t.tela().lido();
  escreve(in.fd[1], "123.456.789-09\n");
  EXPECT_TRUE(t.tela().passa(em_crlf(OK))) << t.tela().lido();
  EXPECT_EQ(status(prog.pid), 0);
}

// A message starts on a line of its own only where it would follow the
// prompt on the same screen: standard output and standard error both the
// terminal. Elsewhere the message, or the file that holds it, starts with it.
// The line that the prompt left open on the screen is ended once: by the
// message there, or else by the program.
TEST(Conversa, AMessageStartsOnANewLineOnlyAfterThePromptOnTheScreen) {
  struct Caso {
    int line;
    bool saida_na_tela;
    bool erros_na_tela;
    std::string tela;   // all that the screen showed
    std::string saida;  // all of standard output, when a pipe
    std::string erros;  // all of standard error, when a pipe
  };
  const std::string aviso = esperado::nao_leu("Is a directory");
  const Caso casos[] = {
      {__LINE__, true, true, em_crlf(P + "\n" + aviso), "", ""},
      {__LINE__, true, false, em_crlf(P + "\n"), "", aviso},
      {__LINE__, false, true, em_crlf(aviso), P, ""},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    Pseudoterminal t;
    const int diretorio = open("/", O_RDONLY | O_CLOEXEC);  // reading it fails
    ASSERT_GE(diretorio, 0);
    const Programa prog(diretorio, c.saida_na_tela ? t.escravo() : -1,
                        c.erros_na_tela ? t.escravo() : -1);
    close(diretorio);
    EXPECT_EQ(status(prog.pid), 1);
    EXPECT_EQ(resto(prog.out.fd[0]), c.saida);
    EXPECT_EQ(resto(prog.err.fd[0]), c.erros);
    t.tela().ate_o_fim(200ms);  // all it left on the screen: it has ended
    EXPECT_EQ(t.tela().lido(), c.tela);
  }
}

// A valid number, then the read fails before its line ends: the number was
// never whole, and the failure is no success.
TEST(Conversa, ReadFailingInTheMiddleOfALineIsReported) {
  Pseudoterminal t;
  termios cru = t.modo();
  cfmakeraw(&cru);  // bytes go through as they come, without a line feed
  t.poe_modo(cru);
  const Programa prog(t.escravo());
  Leitura lido(prog.out.fd[0]);
  ASSERT_TRUE(lido.passa(P));
  t.digita("123.456.789-09");
  // Once the program has taken the bytes and waits for more, hang up.
  const auto ate = relogio::now() + std::chrono::seconds(5);
  int fila = 1;
  while (relogio::now() < ate && (ioctl(t.escravo(), FIONREAD, &fila) != 0 || fila > 0 ||
                                  processo::estado(prog.pid) != 'S'))
    std::this_thread::sleep_for(5ms);
  ASSERT_EQ(fila, 0);
  std::this_thread::sleep_for(50ms);
  t.desliga();
  lido.ate_o_fim();
  EXPECT_EQ(lido.lido(), P);
  EXPECT_EQ(status(prog.pid), 1);
  EXPECT_EQ(resto(prog.err.fd[0]), esperado::nao_leu("Input/output error"));
}

}  // namespace
