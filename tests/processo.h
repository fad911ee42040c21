#pragma once

// Runs the real program as a child process, for the end-to-end tests.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace processo {

using namespace std::chrono_literals;

// Where the program under test lies (set by the build).
const char *programa();

using relogio = std::chrono::steady_clock;

// Milliseconds left until `fim`, for poll; 0 once it has passed.
int ms_ate(relogio::time_point fim);

struct Resultado {
  std::string saida;      // all it wrote to standard output
  std::string erros;      // all it wrote to standard error
  bool terminou = false;  // before the deadline; otherwise it was killed
  int status = -1;        // exit status, or -1 when it did not exit normally
  long max_rss_kib = 0;   // peak resident memory
};

// The program built with a 16-byte buffer, so that lines cross its edge.
const char *programa_buffer16();

struct Opcoes {
  const char *programa = processo::programa();
  const char *arquivo_entrada = nullptr;  // standard input from this file, not `entrada`
  const char *arquivo_saida = nullptr;    // standard output to this file, not captured
  // Bytes sent after `entrada`, made on the fly, so that a huge input costs
  // the test no memory (a forked child's peak memory counts its parent's).
  std::size_t enchimento = 0;
  // The most bytes sent in one write; 0: as many as the pipe takes.
  std::size_t pedaco = 0;
};

// Runs the program in a session of its own, so that it has no controlling
// terminal, fed `entrada` through a pipe; returns what it wrote and how it
// ended. Never waits past the deadline.
Resultado roda(const std::string &entrada, const Opcoes &opcoes = {});

// Starts `programa` in a session of its own, without a controlling terminal,
// on the given standard streams.
pid_t inicia(const char *programa, int entrada, int saida, int erros);

// Waits for `pid` until the deadline; returns its wait status, or -1 after
// killing it when the deadline passed.
int espera(pid_t pid, std::chrono::milliseconds prazo, long *max_rss_kib = nullptr);

}  // namespace processo
