// The CNPJ check beside its floor, in the same run: a thousand texts as
// people write them, judged by confere_cnpj, and the same texts' bytes only
// read and summed. Ends with the ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "confere_digitos/cnpj.h"

namespace {

constexpr unsigned semente = 20261214;

// Twelve characters, digits alone or with letters.
std::string base_ao_acaso(std::mt19937 &sorteio, bool letras) {
  static const char simbolos[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string b;
  for (int i = 0; i < 12; ++i) b += simbolos[sorteio() % (letras ? 36 : 10)];
  return b;
}

std::string com_digitos(const std::string &base, bool certos, std::mt19937 &sorteio) {
  char dv[3];
  calcula_digitos_cnpj(base.c_str(), dv);
  if (!certos) dv[1] = static_cast<char>('0' + (dv[1] - '0' + 1 + sorteio() % 9) % 10);
  return base + dv;
}

std::string pontuado(const std::string &c) {
  return c.substr(0, 2) + '.' + c.substr(2, 3) + '.' + c.substr(5, 3) + '/' + c.substr(8, 4) + '-' +
         c.substr(12);
}

// About a thousand: valid and invalid, digits alone and alphanumeric, bare
// and punctuated, lowercase, too short.
const std::vector<std::string> &textos_mistos() {
  static const std::vector<std::string> textos = [] {
    std::mt19937 g(semente);
    std::vector<std::string> t;
    for (int i = 0; i < 125; ++i) {
      t.push_back(com_digitos(base_ao_acaso(g, false), true, g));
      t.push_back(pontuado(com_digitos(base_ao_acaso(g, false), true, g)));
      t.push_back(pontuado(com_digitos(base_ao_acaso(g, true), true, g)));
      t.push_back(com_digitos(base_ao_acaso(g, true), true, g));
      t.push_back(pontuado(com_digitos(base_ao_acaso(g, false), false, g)));
      t.push_back(pontuado(com_digitos(base_ao_acaso(g, true), false, g)));
      std::string minusculas = pontuado(com_digitos(base_ao_acaso(g, true), true, g));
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
BENCHMARK(sobre_os_textos<confere_cnpj>)->Name("confere_cnpj/1000_textos");
BENCHMARK(sobre_os_textos<soma_bytes>)->Name("soma_bytes_cnpj/1000_textos");

// The ratio of the check to its floor, from the medians (or the runs).
class Razao : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      const std::string nome = r.run_name.function_name;
      (nome.rfind("confere_cnpj", 0) == 0 ? cheque_ : piso_) = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (piso_ > 0) std::printf("confere_cnpj / soma_bytes: %.2f\n", cheque_ / piso_);
  }

 private:
  double cheque_ = 0, piso_ = 0;
};

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  Razao razao;
  benchmark::RunSpecifiedBenchmarks(&razao);
  benchmark::Shutdown();
}
