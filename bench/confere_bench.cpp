// Speed against a floor, each pair measured in the same run:
//  - the check over a mixed set of texts, beside a loop that only reads and
//    sums the same bytes, and its two forms beside each other: the plain
//    routine and the SSE2 form; the header's other functions likewise, the
//    check digits over bases of nine digits;
//  - the CNPJ check over a thousand CNPJs as people write them, beside the
//    byte sum over the same;
//  - both checks through the table of kinds (confere_documento), beside each
//    kind's own;
//  - every kind of the table through confere_documento, over a thousand
//    numbers of that kind as people write them, beside the byte sum over the
//    same: one pair of benchmarks per kind, made from the table;
//  - the whole program on a million invalid lines through a pipe, beside cat;
//  - the program's start and end for one valid line, beside a C program that
//    prints one line.
// Ends with the ratios.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "confere_digitos/documento.h"
#include "cpf_formas.h"
#include "pontuado.h"

namespace {

// ---- The texts ----

// Every generator starts from this seed, so that every run, and every
// benchmark in it, judges the same texts.
constexpr unsigned semente = 20261214;

std::string digitos_ao_acaso(std::mt19937 &sorteio, int n) {
  std::string d;
  for (int i = 0; i < n; ++i) d += static_cast<char>('0' + sorteio() % 10);
  return d;
}

// Nine digits and the two check digits that make them valid.
std::string numero_valido(std::mt19937 &sorteio) {
  for (;;) {
    const std::string base = digitos_ao_acaso(sorteio, 9);
    for (int dv = 0; dv < 100; ++dv) {
      std::string n = base + static_cast<char>('0' + dv / 10) + static_cast<char>('0' + dv % 10);
      if (confere_digitos(n.c_str()) == 1) return n;
    }
  }
}

std::string numero_invalido(std::mt19937 &sorteio) {
  for (;;) {
    std::string n = digitos_ao_acaso(sorteio, 11);
    if (confere_digitos(n.c_str()) == 0) return n;
  }
}

// About a thousand texts as people type them: valid and invalid, bare and
// punctuated, other separators, too few or too many digits.
const std::vector<std::string> &textos_mistos() {
  static const std::vector<std::string> textos = [] {
    std::mt19937 g(semente);
    std::vector<std::string> t;
    for (int i = 0; i < 125; ++i) {
      t.push_back(numero_valido(g));
      t.push_back(pontuado(numero_valido(g)));
      t.push_back(numero_invalido(g));
      t.push_back(pontuado(numero_invalido(g)));
      t.push_back(pontuado(numero_valido(g), ' ', ' '));
      t.push_back(pontuado(numero_invalido(g), '/', '.'));
      t.push_back(digitos_ao_acaso(g, 1 + static_cast<int>(g() % 10)));
      t.push_back(pontuado(numero_valido(g)) + digitos_ao_acaso(g, 1));
    }
    std::shuffle(t.begin(), t.end(), g);
    return t;
  }();
  return textos;
}

// ---- The check ----

[[gnu::noinline]] int soma_bytes(const char *texto) {
  int soma = 0;
  for (const char *p = texto; *p != '\0'; ++p) soma += static_cast<unsigned char>(*p);
  return soma;
}

template <int (*f)(const char *)>
void sobre_os_textos(benchmark::State &state) {
  const std::vector<std::string> &textos = textos_mistos();
  for (auto _ : state)
    for (const std::string &t : textos) benchmark::DoNotOptimize(f(t.c_str()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * textos.size()));
}
BENCHMARK(sobre_os_textos<confere_digitos>)->Name("confere_digitos/1000_textos");
// The same check through the table of kinds, which must cost next to nothing
// more.
int confere_documento_cpf(const char *texto) { return confere_documento(CONFERE_CPF, texto); }
BENCHMARK(sobre_os_textos<confere_documento_cpf>)->Name("confere_documento_cpf/1000_textos");
BENCHMARK(sobre_os_textos<soma_bytes>)->Name("soma_bytes/1000_textos");
// The forms that confere_digitos chooses between, each alone.
BENCHMARK(sobre_os_textos<confere_simples>)->Name("confere_simples/1000_textos");
#if defined(__SSE2__)
BENCHMARK(sobre_os_textos<confere_sse2>)->Name("confere_sse2/1000_textos");
#endif

// ---- The header's other functions ----

// A thousand bases of nine digits as people type them: bare, punctuated up to
// the hyphen, with blanks, after a label.
const std::vector<std::string> &bases_mistas() {
  static const std::vector<std::string> bases = [] {
    std::mt19937 g(semente);
    std::vector<std::string> b;
    for (int i = 0; i < 250; ++i) {
      b.push_back(digitos_ao_acaso(g, 9));
      b.push_back(pontuado(digitos_ao_acaso(g, 9)));
      b.push_back(pontuado(digitos_ao_acaso(g, 9), ' ', ' '));
      b.push_back("CPF: " + pontuado(digitos_ao_acaso(g, 9)));
    }
    return b;
  }();
  return bases;
}

template <int (*f)(const char *)>
void sobre_as_bases(benchmark::State &state) {
  const std::vector<std::string> &bases = bases_mistas();
  for (auto _ : state)
    for (const std::string &b : bases) benchmark::DoNotOptimize(f(b.c_str()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * bases.size()));
}

// Those that write an output, each into an array of its size.
int calcula(const char *base) {
  char digitos[3];
  const int r = calcula_digitos(base, digitos);
  benchmark::DoNotOptimize(digitos);
  return r;
}
int compacta(const char *texto) {
  char saida[12];
  const int r = compacta_cpf(texto, saida);
  benchmark::DoNotOptimize(saida);
  return r;
}
int formata(const char *texto) {
  char saida[15];
  const int r = formata_cpf(texto, saida);
  benchmark::DoNotOptimize(saida);
  return r;
}
BENCHMARK(sobre_as_bases<calcula>)->Name("calcula_digitos/1000_bases");
BENCHMARK(sobre_as_bases<soma_bytes>)->Name("soma_bytes/1000_bases");
BENCHMARK(sobre_os_textos<compacta>)->Name("compacta_cpf/1000_textos");
BENCHMARK(sobre_os_textos<formata>)->Name("formata_cpf/1000_textos");
BENCHMARK(sobre_os_textos<diagnostica_cpf>)->Name("diagnostica_cpf/1000_textos");

// ---- The CNPJ ----

// Twelve characters, digits alone or with letters.
std::string base_ao_acaso(std::mt19937 &sorteio, bool letras) {
  static const char simbolos[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const unsigned quantos = letras ? 36 : 10;
  std::string b;
  for (int i = 0; i < 12; ++i) {
    const auto sorteado = static_cast<unsigned>(sorteio());
    b += simbolos[sorteado % quantos];
  }
  return b;
}

std::string com_digitos(const std::string &base, bool certos, std::mt19937 &sorteio) {
  char dv[3];
  calcula_digitos_cnpj(base.c_str(), dv);
  if (!certos) dv[1] = static_cast<char>('0' + (dv[1] - '0' + 1 + sorteio() % 9) % 10);
  return base + dv;
}

std::string pontuado_cnpj(const std::string &c) {
  return c.substr(0, 2) + '.' + c.substr(2, 3) + '.' + c.substr(5, 3) + '/' + c.substr(8, 4) + '-' +
         c.substr(12);
}

// About a thousand CNPJs: valid and invalid, digits alone and alphanumeric, bare
// and punctuated, lowercase, too short.
const std::vector<std::string> &cnpjs_mistos() {
  static const std::vector<std::string> textos = [] {
    std::mt19937 g(semente);
    std::vector<std::string> t;
    for (int i = 0; i < 125; ++i) {
      t.push_back(com_digitos(base_ao_acaso(g, false), true, g));
      t.push_back(pontuado_cnpj(com_digitos(base_ao_acaso(g, false), true, g)));
      t.push_back(pontuado_cnpj(com_digitos(base_ao_acaso(g, true), true, g)));
      t.push_back(com_digitos(base_ao_acaso(g, true), true, g));
      t.push_back(pontuado_cnpj(com_digitos(base_ao_acaso(g, false), false, g)));
      t.push_back(pontuado_cnpj(com_digitos(base_ao_acaso(g, true), false, g)));
      std::string minusculas = pontuado_cnpj(com_digitos(base_ao_acaso(g, true), true, g));
      std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                     [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
      t.push_back(minusculas);
      t.push_back(base_ao_acaso(g, false).substr(0, 1 + g() % 11));
    }
    std::shuffle(t.begin(), t.end(), g);
    return t;
  }();
  return textos;
}

template <int (*f)(const char *)>
void sobre_os_cnpjs(benchmark::State &state) {
  const std::vector<std::string> &textos = cnpjs_mistos();
  for (auto _ : state)
    for (const std::string &t : textos) benchmark::DoNotOptimize(f(t.c_str()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * textos.size()));
}
BENCHMARK(sobre_os_cnpjs<confere_cnpj>)->Name("confere_cnpj/1000_cnpjs");
int confere_documento_cnpj(const char *texto) { return confere_documento(CONFERE_CNPJ, texto); }
BENCHMARK(sobre_os_cnpjs<confere_documento_cnpj>)->Name("confere_documento_cnpj/1000_cnpjs");
BENCHMARK(sobre_os_cnpjs<soma_bytes>)->Name("soma_bytes/1000_cnpjs");

// ---- Every kind of the table ----

// A thousand numbers of the kind `tipo` as people write them: generated valid
// numbers in the kind's written form, some bare, a quarter with a check
// digit changed so that the number is not valid (in the written form or
// bare).
constexpr std::size_t textos_por_tipo = 1000;

std::vector<std::string> textos_do_tipo(int tipo) {
  std::mt19937 g(semente);
  std::vector<std::string> t;
  char numero[CONFERE_SAIDA_DOCUMENTO];
  char escrito[CONFERE_SAIDA_DOCUMENTO];
  for (unsigned long i = 0; t.size() < textos_por_tipo; ++i) {
    gera_documento(tipo, g(), numero);
    const bool invalido = i % 4 == 3;
    // A check digit made another: the last digit whose change the check
    // sees (a rural producer's in Sao Paulo ends in digits it does not weigh).
    for (auto k = std::char_traits<char>::length(numero); invalido && k-- > 0;) {
      const char antes = numero[k];
      if (antes < '0' || antes > '9') continue;
      numero[k] = static_cast<char>('0' + (antes - '0' + 1 + g() % 9) % 10);
      if (confere_documento(tipo, numero) == 0) break;
      numero[k] = antes;
    }
    const bool nu = i % 8 == 5 || i % 8 == 7;
    if (nu || formata_documento(tipo, numero, escrito) == 0)
      t.emplace_back(numero);
    else
      t.emplace_back(escrito);
  }
  std::shuffle(t.begin(), t.end(), g);
  return t;
}

[[gnu::noinline]] int soma_bytes_do_tipo(int /*tipo*/, const char *texto) {
  return soma_bytes(texto);
}

template <int (*f)(int, const char *)>
void sobre_o_tipo(benchmark::State &state, int tipo, const std::vector<std::string> *textos) {
  for (auto _ : state)
    for (const std::string &t : *textos) benchmark::DoNotOptimize(f(tipo, t.c_str()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * textos->size()));
}

// One pair for each kind the table holds: "confere_documento/<kind>" and
// "soma_bytes/<kind>", over the same texts, made before any benchmark runs.
void registra_os_tipos() {
  static std::vector<std::vector<std::string>> textos;
  int tipos = 0;
  while (nome_do_documento(tipos + 1) != nullptr) ++tipos;
  textos.reserve(static_cast<std::size_t>(tipos));
  for (int t = 1; t <= tipos; ++t) {
    textos.push_back(textos_do_tipo(t));
#ifndef __clang_analyzer__  // which takes the library's keeping of each benchmark for a leak
    const std::vector<std::string> *deste = &textos.back();
    const std::string nome = nome_do_documento(t);
    benchmark::RegisterBenchmark(("confere_documento/" + nome).c_str(),
                                 sobre_o_tipo<confere_documento>, t, deste);
    benchmark::RegisterBenchmark(("soma_bytes/" + nome).c_str(), sobre_o_tipo<soma_bytes_do_tipo>,
                                 t, deste);
#endif
  }
}

// ---- Whole programs ----

void falha(const char *o_que) {
  std::perror(o_que);
  std::exit(1);
}

// Runs `argv` in a session of its own (no controlling terminal), with
// `entrada` written to its standard input through a pipe and its standard
// output sent to /dev/null; returns the seconds it took, start to end, and
// what it wrote to standard error.
double roda(const char *const *argv, const std::string &entrada, std::string *erros = nullptr) {
  int tubo[2];
  int tubo_erros[2];
  if (pipe2(tubo, O_CLOEXEC) != 0 || pipe2(tubo_erros, O_CLOEXEC) != 0) falha("pipe2");
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_adddup2(&acoes, tubo[0], 0);
  posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  if (erros != nullptr) posix_spawn_file_actions_adddup2(&acoes, tubo_erros[1], 2);
  posix_spawnattr_t atributos;
  posix_spawnattr_init(&atributos);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID);

  const auto inicio = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &acoes, &atributos, const_cast<char *const *>(argv), environ) != 0)
    falha("posix_spawn");
  close(tubo[0]);
  close(tubo_erros[1]);
  for (std::size_t feito = 0; feito < entrada.size();) {
    const ssize_t n = write(tubo[1], entrada.data() + feito, entrada.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;  // it stopped reading: the rest is not its to judge
    feito += static_cast<std::size_t>(n);
  }
  close(tubo[1]);
  int ws = 0;
  while (waitpid(pid, &ws, 0) < 0)
    if (errno != EINTR) falha("waitpid");
  const std::chrono::duration<double> duracao = std::chrono::steady_clock::now() - inicio;

  char lido[256];
  ssize_t n = 0;
  while (erros != nullptr && (n = read(tubo_erros[0], lido, sizeof lido)) > 0)
    erros->append(lido, static_cast<std::size_t>(n));
  close(tubo_erros[0]);
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&atributos);
  if (!WIFEXITED(ws) || WEXITSTATUS(ws) != 0) {
    std::fprintf(stderr, "%s ended with wait status %d\n", argv[0], ws);
    std::exit(1);
  }
  return duracao.count();
}

// The program's peak resident memory on `entrada`, in KiB.
long memoria(const char *programa, const std::string &entrada) {
  const char *const argv[] = {MEDE_MEMORIA, programa, nullptr};
  std::string erros;
  roda(argv, entrada, &erros);
  return std::strtol(erros.c_str(), nullptr, 10);
}

constexpr int linhas_invalidas = 1000000;

// A million invalid numbers, punctuated, then a valid one.
const std::string &arquivo_grande() {
  static const std::string a = [] {
    std::mt19937 g(semente);
    std::string s;
    for (int i = 0; i < linhas_invalidas; ++i) s += pontuado(numero_invalido(g)) + '\n';
    return s + pontuado(numero_valido(g)) + '\n';
  }();
  return a;
}

void por_linha(benchmark::State &state, const char *programa, const std::string &entrada,
               double linhas) {
  const char *const argv[] = {programa, nullptr};
  double segundos = 0;
  while (state.KeepRunning()) {
    const double s = roda(argv, entrada);
    state.SetIterationTime(s);
    segundos += s;
  }
  state.counters["ns_por_linha"] =
      segundos * 1e9 / (linhas * static_cast<double>(state.iterations()));
  state.counters["max_rss_kib"] = static_cast<double>(memoria(programa, entrada));
}

void programa_linhas(benchmark::State &s) {
  por_linha(s, PROGRAMA, arquivo_grande(), linhas_invalidas + 1);
}
void cat_linhas(benchmark::State &s) {
  por_linha(s, "/bin/cat", arquivo_grande(), linhas_invalidas + 1);
}
void programa_uma_linha(benchmark::State &s) { por_linha(s, PROGRAMA, "123.456.789-09\n", 1); }
void c_uma_linha(benchmark::State &s) { por_linha(s, UMA_LINHA, "", 1); }
BENCHMARK(programa_linhas)->Name("confere_digitos/1000001_linhas")->UseManualTime();
BENCHMARK(cat_linhas)->Name("cat/1000001_linhas")->UseManualTime();
BENCHMARK(programa_uma_linha)->Name("confere_digitos/uma_linha")->UseManualTime();
BENCHMARK(c_uma_linha)->Name("programa_c_minimo/uma_linha")->UseManualTime();

// ---- The ratios ----

class Relatorio : public benchmark::ConsoleReporter {
 public:
  // Keeps each benchmark's time per iteration: the median of its
  // repetitions when there are several.
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &r : runs) {
      const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Iteration ? r.repetitions > 1 : !mediana) continue;
      tempos_[r.run_name.function_name] =
          r.real_accumulated_time / static_cast<double>(r.iterations);
      cpu_[r.run_name.function_name] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double tempo(const std::string &nome) const {
    const auto i = tempos_.find(nome);
    return i == tempos_.end() ? 0 : i->second;
  }

  // The CPU time of `nome`, which other jobs on a shared machine do not
  // lengthen as they do the wall's.
  double cpu(const std::string &nome) const {
    const auto i = cpu_.find(nome);
    return i == cpu_.end() ? 0 : i->second;
  }

  // Prints a / b in CPU time, with its goal, and the time per text of each;
  // skipped when either was filtered out.
  void razao_cpu(const char *o_que, const std::string &a, const std::string &b, double meta,
                 double textos) const {
    if (cpu(a) == 0 || cpu(b) == 0) return;
    const double r = cpu(a) / cpu(b);
    std::printf("%-36s %7.2f  (goal %.1f: %s)  %6.2f ns / %5.2f ns\n", o_que, r, meta,
                r <= meta ? "met" : "MISSED", cpu(a) * 1e9 / textos, cpu(b) * 1e9 / textos);
  }

  // Prints the time per text of `nome`, over the thousand texts; skipped when
  // it was filtered out.
  void por_texto(const char *o_que, const std::string &nome) const {
    if (tempo(nome) == 0) return;
    std::printf("%-36s %7.2f ns\n", o_que,
                tempo(nome) * 1e9 / static_cast<double>(textos_mistos().size()));
  }

  // Prints a / b, and whether it meets the goal if there is one; skipped when
  // either was filtered out.
  void razao(const char *o_que, const std::string &a, const std::string &b, double meta = 0) const {
    if (tempo(a) == 0 || tempo(b) == 0) return;
    const double r = tempo(a) / tempo(b);
    std::printf("%-36s %7.2f", o_que, r);
    if (meta > 0) std::printf("  (goal %.1f: %s)", meta, r <= meta ? "met" : "MISSED");
    std::printf("\n");
  }

 private:
  std::map<std::string, double> tempos_;
  std::map<std::string, double> cpu_;
};

}  // namespace

int main(int argc, char **argv) {
  std::signal(SIGPIPE, SIG_IGN);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registra_os_tipos();
  Relatorio relatorio;
  benchmark::RunSpecifiedBenchmarks(&relatorio);
  // The check's forms side by side first: what the SSE2 form buys.
  std::printf("\nthe check's forms, per text, same run\n");
  relatorio.por_texto("plain routine", "confere_simples/1000_textos");
  relatorio.por_texto("SSE2 form", "confere_sse2/1000_textos");
  relatorio.por_texto("byte sum (floor)", "soma_bytes/1000_textos");
  relatorio.razao("plain routine / SSE2 form", "confere_simples/1000_textos",
                  "confere_sse2/1000_textos");
  relatorio.razao("plain routine / byte sum", "confere_simples/1000_textos",
                  "soma_bytes/1000_textos");
  relatorio.razao("SSE2 form / byte sum", "confere_sse2/1000_textos", "soma_bytes/1000_textos");

  std::printf("\nagainst the floor, same run\n");
  relatorio.razao("check / byte sum", "confere_digitos/1000_textos", "soma_bytes/1000_textos", 1.5);
  relatorio.razao("check digits / byte sum", "calcula_digitos/1000_bases", "soma_bytes/1000_bases");
  relatorio.razao("compacta / byte sum", "compacta_cpf/1000_textos", "soma_bytes/1000_textos");
  relatorio.razao("formata / byte sum", "formata_cpf/1000_textos", "soma_bytes/1000_textos");
  relatorio.razao("diagnosis / byte sum", "diagnostica_cpf/1000_textos", "soma_bytes/1000_textos");
  relatorio.razao("CNPJ check / byte sum", "confere_cnpj/1000_cnpjs", "soma_bytes/1000_cnpjs", 1.5);
  relatorio.razao("generic / CPF's own check", "confere_documento_cpf/1000_textos",
                  "confere_digitos/1000_textos", 1.1);
  relatorio.razao("generic / CNPJ's own check", "confere_documento_cnpj/1000_cnpjs",
                  "confere_cnpj/1000_cnpjs", 1.1);
  if (const double t = relatorio.tempo("confere_digitos/1000001_linhas"); t > 0)
    std::printf("%-36s %7.2f\n", "program, ns per line", t * 1e9 / (linhas_invalidas + 1));
  relatorio.razao("program / cat, per line", "confere_digitos/1000001_linhas", "cat/1000001_linhas",
                  2.5);
  relatorio.razao("start to end / minimal C program", "confere_digitos/uma_linha",
                  "programa_c_minimo/uma_linha", 1.5);

  // Each kind beside the byte sum over its own texts, in the table's order.
  bool cabecalho = false;
  for (int t = 1; nome_do_documento(t) != nullptr; ++t) {
    const std::string nome = nome_do_documento(t);
    if (relatorio.tempo("confere_documento/" + nome) == 0) continue;
    if (!cabecalho)
      std::printf(
          "\neach kind's check / byte sum over its texts, CPU time, same run; "
          "per text\n");
    cabecalho = true;
    relatorio.razao_cpu(nome.c_str(), "confere_documento/" + nome, "soma_bytes/" + nome, 2.0,
                        static_cast<double>(textos_por_tipo));
  }
  benchmark::Shutdown();
  return 0;
}
