#include "processo.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <random>
#include <stdexcept>
#include <thread>

namespace processo {

namespace {

void falha(const char *o_que) { throw std::runtime_error(o_que); }

// In the child: puts `fd` at `alvo`.
void liga(int alvo, int fd) {
  if (fd < 0 || dup2(fd, alvo) < 0) _exit(127);
}

// The standard streams must be taken, or a pipe made here could land on one
// of them and be closed at exec.
void tapa_fluxos_padrao() {
  for (int fd = 0; fd < 3; ++fd)
    if (fcntl(fd, F_GETFD) < 0) open("/dev/null", O_RDWR);
}

}  // namespace

const char *programa() { return PROGRAMA; }
const char *programa_buffer16() { return PROGRAMA_BUFFER16; }

int ms_ate(relogio::time_point fim) {
  const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - relogio::now());
  return resta.count() > 0 ? static_cast<int>(resta.count()) : 0;
}

int espera(pid_t pid, std::chrono::milliseconds prazo, long *max_rss_kib) {
  const auto fim = relogio::now() + prazo;
  int ws = 0;
  rusage uso{};
  for (;;) {
    const pid_t r = wait4(pid, &ws, WNOHANG, &uso);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) falha("wait4");
    if (relogio::now() >= fim) {
      kill(pid, SIGKILL);
      wait4(pid, &ws, 0, &uso);
      return -1;
    }
    std::this_thread::sleep_for(2ms);
  }
  if (max_rss_kib != nullptr) *max_rss_kib = uso.ru_maxrss;
  return ws;
}

pid_t inicia(const char *programa, int entrada, int saida, int erros) {
  const pid_t pid = fork();
  if (pid < 0) falha("fork");
  if (pid > 0) return pid;
  std::signal(SIGPIPE, SIG_DFL);  // as a shell would start it
  setsid();                       // no controlling terminal, as in CI or cron
  liga(STDIN_FILENO, entrada);
  liga(STDOUT_FILENO, saida);
  liga(STDERR_FILENO, erros);
  execl(programa, programa, static_cast<char *>(nullptr));
  _exit(127);
}

namespace {

// The program's input: the text, then the filler, made on the fly.
class Envio {
 public:
  Envio(const std::string &texto, const Opcoes &opcoes)
      : texto_(texto), total_(texto.size() + opcoes.enchimento), pedaco_(opcoes.pedaco) {
    std::fill(std::begin(enche_), std::end(enche_), '7');
  }

  bool vazio() const { return total_ == 0; }

  // Writes what the pipe takes; returns false once all is sent or the
  // program stopped reading (EPIPE, as after a valid number).
  bool envia(int fd) {
    const bool do_texto = enviado_ < texto_.size();
    const char *de = do_texto ? texto_.data() + enviado_ : enche_;
    std::size_t n_max =
        do_texto ? texto_.size() - enviado_ : std::min(total_ - enviado_, sizeof enche_);
    if (pedaco_ > 0) n_max = std::min(n_max, 1 + sorteio_() % pedaco_);
    const ssize_t n = write(fd, de, n_max);
    if (n > 0) enviado_ += static_cast<std::size_t>(n);
    return enviado_ < total_ && (n >= 0 || errno == EAGAIN);
  }

 private:
  const std::string &texto_;
  std::size_t total_;
  std::size_t enviado_ = 0;
  std::size_t pedaco_;
  std::minstd_rand sorteio_{20261214};
  char enche_[65536];
};

// Appends what `fd` has to `destino`; returns false at its end.
bool recebe(int fd, std::string &destino) {
  char buf[65536];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) return false;
  destino.append(buf, static_cast<std::size_t>(n));
  return true;
}

// Puts the file `arquivo`, if any, where `fd` was.
void abre_em(const char *arquivo, int modo, int &fd) {
  if (arquivo == nullptr) return;
  const int novo = open(arquivo, modo | O_CLOEXEC);
  if (novo < 0) falha("open");
  close(fd);
  fd = novo;
}

void fecha(int &fd) {
  close(fd);
  fd = -1;
}

}  // namespace

Resultado roda(const std::string &entrada, const Opcoes &opcoes) {
  tapa_fluxos_padrao();
  // A write into the pipe of a program that stopped reading must fail here,
  // not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  int err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    falha("pipe2");
  abre_em(opcoes.arquivo_entrada, O_RDONLY, in[0]);
  abre_em(opcoes.arquivo_saida, O_WRONLY, out[1]);
  const pid_t pid = inicia(opcoes.programa, in[0], out[1], err[1]);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  fcntl(in[1], F_SETFL, O_NONBLOCK);

  // Feeds the input and drains both outputs at once, so that neither side
  // can block the other, until all is closed or the deadline passes.
  const auto fim = relogio::now() + 10s;
  Resultado r;
  Envio envio(entrada, opcoes);
  int fds[3] = {in[1], out[0], err[0]};
  std::string *destino[3] = {nullptr, &r.saida, &r.erros};
  if (envio.vazio()) fecha(fds[0]);
  while ((fds[0] >= 0 || fds[1] >= 0 || fds[2] >= 0) && relogio::now() < fim) {
    pollfd p[3] = {{fds[0], POLLOUT, 0}, {fds[1], POLLIN, 0}, {fds[2], POLLIN, 0}};
    if (poll(p, 3, ms_ate(fim)) < 0 && errno != EINTR) falha("poll");
    if (fds[0] >= 0 && p[0].revents != 0 && !envio.envia(fds[0])) fecha(fds[0]);
    for (int i = 1; i < 3; ++i)
      if (fds[i] >= 0 && p[i].revents != 0 && !recebe(fds[i], *destino[i])) fecha(fds[i]);
  }
  for (int fd : fds)
    if (fd >= 0) close(fd);

  const int ws = espera(pid, std::chrono::milliseconds(ms_ate(fim)) + 100ms, &r.max_rss_kib);
  r.terminou = ws != -1;
  r.status = ws != -1 && WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  return r;
}

}  // namespace processo
