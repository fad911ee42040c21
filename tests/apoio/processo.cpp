#include "processo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace processo {

namespace {

void falha(const char *o_que) { throw std::runtime_error(o_que); }

// The standard streams must be taken before a test makes a descriptor, or
// one could land on them and be lost in a child's shuffle of its streams.
bool tapa_fluxos_padrao() {
  for (int fd = 0; fd < 3; ++fd)
    if (fcntl(fd, F_GETFD) < 0) open("/dev/null", O_RDWR);
  return true;
}
[[maybe_unused]] const bool fluxos_tapados = tapa_fluxos_padrao();

// In the child: puts `fd` at `alvo`.
void liga(int alvo, int fd) {
  if (fd < 0 || dup2(fd, alvo) < 0) _exit(127);
}

}  // namespace

const char *programa() { return PROGRAMA; }
const char *programa_pequeno() { return PROGRAMA_PEQUENO; }

int ms_ate(relogio::time_point fim) {
  const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - relogio::now());
  return resta.count() > 0 ? static_cast<int>(resta.count()) : 0;
}

pid_t inicia(const Partida &partida) {
  const char *const so_o_caminho[] = {partida.programa, nullptr};
  const char *const *argv = partida.argv != nullptr ? partida.argv : so_o_caminho;
  const pid_t pid = fork();
  if (pid < 0) falha("fork");
  if (pid > 0) return pid;
  // The child of a test that may have threads: async-signal-safe calls only.
  for (int s = 1; s < NSIG; ++s) std::signal(s, SIG_DFL);
  sigset_t nenhum;
  sigemptyset(&nenhum);
  sigprocmask(SIG_SETMASK, &nenhum, nullptr);
  if (partida.ignorado != 0) std::signal(partida.ignorado, SIG_IGN);
  const rlimit sem_core{0, 0};
  setrlimit(RLIMIT_CORE, &sem_core);
  if (partida.pilha != 0) {
    const rlimit pilha{partida.pilha, partida.pilha};
    if (setrlimit(RLIMIT_STACK, &pilha) != 0) _exit(127);
  }
  setsid();
  int tty = -1;
  if (partida.terminal != nullptr) {
    tty = open(partida.terminal, O_RDWR | O_CLOEXEC);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(127);
  }
  liga(STDIN_FILENO, partida.entrada >= 0 ? partida.entrada : tty);
  liga(STDOUT_FILENO, partida.saida >= 0 ? partida.saida : tty);
  liga(STDERR_FILENO, partida.erros >= 0 ? partida.erros : tty);
  char *const *const args = const_cast<char *const *>(argv);
  if (partida.ambiente != nullptr)
    execve(partida.programa, args, const_cast<char *const *>(partida.ambiente));
  else
    execv(partida.programa, args);
  _exit(127);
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

namespace {

// The fields of /proc/PID/stat from the third, the state, on; none when the
// process is gone. The name before them, in parentheses, may hold blanks.
std::vector<std::string> estatisticas(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string linha;
  std::getline(stat, linha);
  const std::size_t fim_do_nome = linha.rfind(')');
  if (fim_do_nome == std::string::npos) return {};
  std::istringstream campos(linha.substr(fim_do_nome + 1));
  return {std::istream_iterator<std::string>(campos), std::istream_iterator<std::string>()};
}

}  // namespace

char estado(pid_t pid) {
  const std::vector<std::string> campos = estatisticas(pid);
  return campos.empty() ? '\0' : campos[0].front();
}

double tempo_de_cpu(pid_t pid) {
  // utime and stime, the 14th and 15th fields, in clock ticks.
  const std::vector<std::string> campos = estatisticas(pid);
  if (campos.size() < 13) return -1;
  const long tiques = std::stol(campos[11]) + std::stol(campos[12]);
  return static_cast<double>(tiques) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int status_de(int ws) { return ws != -1 && WIFEXITED(ws) ? WEXITSTATUS(ws) : -1; }
int sinal_de(int ws) { return ws != -1 && WIFSIGNALED(ws) ? WTERMSIG(ws) : 0; }

bool Leitura::le(relogio::time_point fim) {
  const int resta = ms_ate(fim);
  pollfd p{fd_, POLLIN, 0};
  if (resta == 0 || poll(&p, 1, resta) <= 0) return false;
  char buf[4096];
  const ssize_t n = read(fd_, buf, sizeof buf);
  if (n <= 0) return false;
  lido_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool Leitura::ate(const std::string &texto, std::chrono::milliseconds prazo) {
  const auto fim = relogio::now() + prazo;
  while (lido_.find(texto, desde_) == std::string::npos)
    if (!le(fim)) return false;
  return true;
}

bool Leitura::passa(const std::string &texto, std::chrono::milliseconds prazo) {
  if (!ate(texto, prazo)) return false;
  desde_ = lido_.find(texto, desde_) + texto.size();
  return true;
}

void Leitura::ate_o_fim(std::chrono::milliseconds prazo) {
  const auto fim = relogio::now() + prazo;
  while (le(fim)) {
  }
}

std::string resto(int fd, std::chrono::milliseconds prazo) {
  Leitura l(fd);
  l.ate_o_fim(prazo);
  return l.lido();
}

void escreve(int fd, const std::string &texto) {
  const ssize_t n = write(fd, texto.data(), texto.size());
  if (n != static_cast<ssize_t>(texto.size()))
    ADD_FAILURE() << "wrote " << n << " bytes of " << texto.size() << ": " << std::strerror(errno);
}

Tubo::Tubo() {
  std::signal(SIGPIPE, SIG_IGN);
  if (pipe2(fd, O_CLOEXEC) != 0) falha("pipe2");
}

void Tubo::fecha(int lado) {
  if (fd[lado] >= 0) close(fd[lado]);
  fd[lado] = -1;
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

}  // namespace

Resultado roda(const std::string &entrada, const Opcoes &opcoes) {
  Tubo in;
  Tubo out;
  Tubo err;
  abre_em(opcoes.arquivo_entrada, O_RDONLY, in.fd[0]);
  abre_em(opcoes.arquivo_saida, O_WRONLY, out.fd[1]);
  std::vector<const char *> argv = {opcoes.programa};
  std::transform(opcoes.argumentos.begin(), opcoes.argumentos.end(), std::back_inserter(argv),
                 [](const std::string &a) { return a.c_str(); });
  argv.push_back(nullptr);
  Partida partida;
  partida.programa = opcoes.programa;
  partida.argv = argv.data();
  partida.entrada = in.fd[0];
  partida.saida = out.fd[1];
  partida.erros = err.fd[1];
  const pid_t pid = inicia(partida);
  in.fecha(0);
  out.fecha(1);
  err.fecha(1);
  fcntl(in.fd[1], F_SETFL, O_NONBLOCK);

  // Feeds the input and drains both outputs at once, so that neither side
  // can block the other, until all is closed or the deadline passes.
  const auto fim = relogio::now() + std::chrono::seconds(10);
  Resultado r;
  Envio envio(entrada, opcoes);
  if (envio.vazio()) in.fecha(1);
  while ((in.fd[1] >= 0 || out.fd[0] >= 0 || err.fd[0] >= 0) && relogio::now() < fim) {
    pollfd p[3] = {{in.fd[1], POLLOUT, 0}, {out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
    if (poll(p, 3, ms_ate(fim)) < 0 && errno != EINTR) falha("poll");
    if (in.fd[1] >= 0 && p[0].revents != 0 && !envio.envia(in.fd[1])) in.fecha(1);
    if (out.fd[0] >= 0 && p[1].revents != 0 && !recebe(out.fd[0], r.saida)) out.fecha(0);
    if (err.fd[0] >= 0 && p[2].revents != 0 && !recebe(err.fd[0], r.erros)) err.fecha(0);
  }
  in.fecha();
  out.fecha();
  err.fecha();

  const int ws = espera(pid, std::chrono::milliseconds(ms_ate(fim)) + 100ms, &r.max_rss_kib);
  r.terminou = ws != -1;
  r.status = status_de(ws);
  return r;
}

}  // namespace processo
