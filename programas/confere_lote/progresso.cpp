#include "progresso.h"

#include <cmath>
#include <cstdio>

#include "es.h"

namespace {

using relogio = std::chrono::steady_clock;

// A count of bytes as a person reads it: B, kB, MB, GB, with one decimal.
std::string bytes(double n) {
  const char *const unidades[] = {"B", "kB", "MB", "GB", "TB"};
  int u = 0;
  for (; n >= 1000 && u < 4; ++u) n /= 1000;
  char texto[32];
  std::snprintf(texto, sizeof texto, u == 0 ? "%.0f %s" : "%.1f %s", n, unidades[u]);
  return texto;
}

std::string duracao(double segundos) {
  const long long s = std::llround(segundos);
  if (s < 60) return std::to_string(s) + " s";
  if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
  return std::to_string(s / 3600) + " h " + std::to_string(s % 3600 / 60) + " min";
}

// Within the second, drawn again at most this often.
constexpr auto espera_inicial = std::chrono::seconds(1);
constexpr auto intervalo = std::chrono::milliseconds(250);

}  // namespace

std::string linha_de_progresso(const char *nome, std::uint64_t feitos, long long total,
                               std::uint64_t linhas, double segundos) {
  const auto lidos = static_cast<double>(feitos);
  std::string linha = std::string(nome) + ": " + bytes(lidos);
  if (total > 0) {
    const auto todos = static_cast<double>(total);
    linha +=
        " de " + bytes(todos) + " (" + std::to_string(static_cast<int>(lidos * 100 / todos)) + "%)";
  }
  linha += ", " + std::to_string(linhas) + (linhas == 1 ? " linha" : " linhas");
  if (segundos > 0) {
    const double taxa = lidos / segundos;
    linha += ", " + bytes(taxa) + "/s";
    if (total > 0 && taxa > 0 && static_cast<double>(total) > lidos)
      linha += ", faltam " + duracao((static_cast<double>(total) - lidos) / taxa);
  }
  return linha;
}

void abre_progresso(progresso &p, bool ligado, const char *nome, long long total) {
  p.ligado = ligado;
  p.mostrado = false;
  p.nome = nome;
  p.total = total;
  p.inicio = p.ultimo = relogio::now();
}

void avanca(progresso &p, std::uint64_t feitos, std::uint64_t linhas) {
  if (!p.ligado) return;
  const relogio::time_point agora = relogio::now();
  if (agora - p.inicio < espera_inicial || (p.mostrado && agora - p.ultimo < intervalo)) return;
  p.ultimo = agora;
  p.mostrado = true;
  const double segundos = std::chrono::duration<double>(agora - p.inicio).count();
  // At the line's start, the rest of the old one cleared after it.
  const std::string linha =
      "\r" + linha_de_progresso(p.nome, feitos, p.total, linhas, segundos) + "\x1b[K";
  escreve_direto(2, linha.data(), linha.size());
}

void apaga(progresso &p) {
  if (!p.mostrado) return;
  p.mostrado = false;
  escreve_direto(2, "\r\x1b[K", 4);
}
