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
#include <stdexcept>
#include <thread>

namespace processo {

namespace {

void falha(const char *o_que) { throw std::runtime_error(o_que); }

// In the child: puts `fd` at `alvo`, or opens `arquivo` there.
void liga(int alvo, int fd, const char *arquivo, int modo) {
  if (arquivo != nullptr) fd = open(arquivo, modo);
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

Resultado roda(const std::string &entrada, const Opcoes &opcoes) {
  tapa_fluxos_padrao();
  // A write into the pipe of a program that stopped reading must fail here,
  // not kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    falha("pipe2");
  const pid_t pid = fork();
  if (pid < 0) falha("fork");
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);  // as a shell would start it
    setsid();                       // no controlling terminal, as in CI or cron
    liga(STDIN_FILENO, in[0], opcoes.arquivo_entrada, O_RDONLY);
    liga(STDOUT_FILENO, out[1], opcoes.arquivo_saida, O_WRONLY);
    liga(STDERR_FILENO, err[1], nullptr, 0);
    execl(programa(), programa(), static_cast<char *>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  fcntl(in[1], F_SETFL, O_NONBLOCK);

  // Feeds the input and drains both outputs at once, so that neither side
  // can block the other, until all is closed or the deadline passes.
  const auto fim = relogio::now() + opcoes.prazo;
  Resultado r;
  const std::size_t total = entrada.size() + opcoes.enchimento;
  std::size_t enviado = 0;
  char enche[65536];
  std::fill(std::begin(enche), std::end(enche), opcoes.byte_enchimento);
  int fds[3] = {in[1], out[0], err[0]};
  std::string *destino[3] = {nullptr, &r.saida, &r.erros};
  if (total == 0) {
    close(fds[0]);
    fds[0] = -1;
  }
  while ((fds[0] >= 0 || fds[1] >= 0 || fds[2] >= 0) && relogio::now() < fim) {
    pollfd p[3] = {{fds[0], POLLOUT, 0}, {fds[1], POLLIN, 0}, {fds[2], POLLIN, 0}};
    if (poll(p, 3, ms_ate(fim)) < 0 && errno != EINTR) falha("poll");
    if (fds[0] >= 0 && (p[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const bool do_texto = enviado < entrada.size();
      const char *de = do_texto ? entrada.data() + enviado : enche;
      const std::size_t resta = total - enviado;
      const ssize_t n =
          write(fds[0], de, do_texto ? entrada.size() - enviado : std::min(resta, sizeof enche));
      if (n > 0) enviado += static_cast<std::size_t>(n);
      // EPIPE: the program stopped reading, as it does after a valid number.
      if (enviado == total || (n < 0 && errno != EAGAIN)) {
        close(fds[0]);
        fds[0] = -1;
      }
    }
    for (int i = 1; i < 3; ++i) {
      if (fds[i] < 0 || p[i].revents == 0) continue;
      char buf[65536];
      const ssize_t n = read(fds[i], buf, sizeof buf);
      if (n > 0) {
        destino[i]->append(buf, static_cast<std::size_t>(n));
      } else {
        close(fds[i]);
        fds[i] = -1;
      }
    }
  }
  for (int fd : fds)
    if (fd >= 0) close(fd);

  const int ws = espera(pid, std::chrono::milliseconds(ms_ate(fim)) + 100ms, &r.max_rss_kib);
  r.terminou = ws != -1;
  r.status = ws != -1 && WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  return r;
}

}  // namespace processo
