#pragma once

// The end-to-end tests' harness: the real program, or a shell, as a child
// process on pipes, files or a pseudo-terminal (terminal.h); what it writes,
// read until a text shows or a deadline passes; and how it ended.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace processo {

using namespace std::chrono_literals;
using relogio = std::chrono::steady_clock;

// Where the program under test lies (set by the build).
const char *programa();
// The same program given buffers of 16 bytes, so that lines cross their edge.
const char *programa_pequeno();

// Milliseconds left until `fim`, for poll; 0 once it has passed.
int ms_ate(relogio::time_point fim);

// ---- A child, and how it ended

// How a child starts: in a session of its own, every signal at its default
// action and unblocked whatever the test runner had, as a shell would start
// it, and no core file.
struct Partida {
  const char *programa = processo::programa();
  const char *const *argv = nullptr;      // argv[0] included; none: the path alone
  const char *const *ambiente = nullptr;  // none: the test's own
  // The standard streams; -1: the controlling terminal.
  int entrada = -1;
  int saida = -1;
  int erros = -1;
  // The pseudo-terminal, by its path, made the controlling terminal; none:
  // no controlling terminal, as in CI or cron.
  const char *terminal = nullptr;
  int ignorado = 0;       // a signal ignored, as SIGHUP under nohup
  std::size_t pilha = 0;  // the most stack, in bytes; 0: the test runner's limit
};

pid_t inicia(const Partida &partida);

// Waits for `pid` until the deadline; returns its wait status, or -1 after
// killing it when the deadline passed.
int espera(pid_t pid, std::chrono::milliseconds prazo = 5s, long *max_rss_kib = nullptr);

// What a wait status from `espera` tells: the exit status, or -1 when the
// child did not exit by itself; the signal that ended it, or 0 when it
// exited or was killed at the deadline.
int status_de(int ws);
int sinal_de(int ws);

// The exit status of `pid`, or -1 when it did not exit by itself in time.
inline int status(pid_t pid, std::chrono::milliseconds prazo = 5s) {
  return status_de(espera(pid, prazo));
}

// What /proc tells of `pid`, still running: its state ('R' running, 'S'
// asleep, 'T' stopped; 0 when it is gone), and the CPU time it has used so
// far, user and system, in seconds (negative when it cannot be told).
char estado(pid_t pid);
double tempo_de_cpu(pid_t pid);

// ---- What it writes, and what it is given

// All that a descriptor gave so far: a pipe, or a pseudo-terminal's master
// side, the screen. A text is looked for past a mark only, where the answer
// to what was last sent is yet to come.
class Leitura {
 public:
  explicit Leitura(int fd = -1) : fd_(fd) {}

  // Reads until `texto` shows past the mark (true), or for the whole
  // `prazo`, or to the end.
  bool ate(const std::string &texto, std::chrono::milliseconds prazo = 5s);
  // The same, and the mark goes just past `texto`.
  bool passa(const std::string &texto, std::chrono::milliseconds prazo = 5s);
  // Reads all that comes until the end, or for the whole `prazo`.
  void ate_o_fim(std::chrono::milliseconds prazo = 5s);
  // Only what comes from now on counts.
  void esquece() { desde_ = lido_.size(); }

  const std::string &lido() const { return lido_; }
  // What came past the mark.
  std::string novo() const { return lido_.substr(desde_); }

 private:
  // One read, once something came before `fim`; false at the end or then.
  bool le(relogio::time_point fim);

  int fd_;
  std::string lido_;
  std::size_t desde_ = 0;
};

// Everything `fd` gives until its end, or the deadline.
std::string resto(int fd, std::chrono::milliseconds prazo = 5s);

// Writes all of `texto`, or fails the test.
void escreve(int fd, const std::string &texto);

// A pipe, either side closed when the test is done with it. A write into one
// that nobody reads any more fails instead of killing the test.
struct Tubo {
  int fd[2] = {-1, -1};
  Tubo();
  ~Tubo() { fecha(); }
  Tubo(const Tubo &) = delete;
  Tubo &operator=(const Tubo &) = delete;
  void fecha(int lado);
  void fecha() {
    fecha(0);
    fecha(1);
  }
};

// ---- A whole run through pipes

struct Resultado {
  std::string saida;      // all it wrote to standard output
  std::string erros;      // all it wrote to standard error
  bool terminou = false;  // before the deadline; otherwise it was killed
  int status = -1;        // exit status, or -1 when it did not exit normally
  long max_rss_kib = 0;   // peak resident memory
};

struct Opcoes {
  const char *programa = processo::programa();
  std::vector<std::string> argumentos{};  // after the program's path
  const char *arquivo_entrada = nullptr;  // standard input from this file, not `entrada`
  const char *arquivo_saida = nullptr;    // standard output to this file, not captured
  // Bytes sent after `entrada`, made on the fly, so that a huge input costs
  // the test no memory (a forked child's peak memory counts its parent's).
  std::size_t enchimento = 0;
  // The most bytes sent in one write; 0: as many as the pipe takes.
  std::size_t pedaco = 0;
};

// Runs the program without a controlling terminal, fed `entrada` through a
// pipe; returns what it wrote and how it ended. Never waits past the
// deadline.
Resultado roda(const std::string &entrada, const Opcoes &opcoes = {});

}  // namespace processo
