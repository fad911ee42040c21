#include "lote.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>

#include "arquivo.h"
#include "confere_digitos/cpf.h"
#include "es.h"
#include "leitor.h"
#include "relatorio.h"

// Bytes read at a time: large reads for large files. A build setting, so that
// tests can put every record across the reads' edges.
#ifndef CONFERE_LEITURA
#define CONFERE_LEITURA 524288
#endif

namespace {

constexpr std::size_t tamanho_leitura = CONFERE_LEITURA;
static_assert(tamanho_leitura > 0, "CONFERE_LEITURA must be positive");

// Static, not on the stack: the buffers are large. The program is not
// reentrant, nor need it be. Past the bytes read, room for the block that the
// fast check of a short line loads.
char lido[tamanho_leitura + bloco];
saida s;
leitor l;
relator r;

struct contas {
  std::uint64_t por_motivo[CONFERE_SEGUNDO_DIGITO + 1];
  bool erro;
};

void avisa(const char *arquivo, const char *o_que, int erro) {
  std::fprintf(stderr, "confere_lote: %s: nao foi possivel %s: %s\n", arquivo, o_que,
               std::strerror(erro));
}

// One input, from its start to its end or to a failed read. A record that a
// failed read cuts off is not judged: it was not read whole.
void confere_um(const opcoes_lote &o, const char *nome, contas &c) {
  const bool padrao = std::strcmp(nome, "-") == 0;
  const int fd = padrao ? 0 : abre_arquivo(nome);
  if (fd < 0) {
    avisa(nome, "abrir", -fd);
    c.erro = true;
    return;
  }
  abre_leitor(l, o.regras);
  abre_relator(r, nome);
  auto trata = [&](const registro &reg) {
    ++c.por_motivo[reg.motivo];
    if (reg.motivo != CONFERE_VALIDO || o.todos) relata(r, reg);
  };
  for (;;) {
    // Whoever drives the program through pipes has every answer before it
    // could wait for more input.
    if (!descarrega(s)) break;
    const long n = le_bruto(fd, lido, tamanho_leitura);
    if (n < 0) {
      avisa(nome, "ler", static_cast<int>(-n));
      c.erro = true;
      break;
    }
    if (n == 0) {
      termina(l, trata);
      break;
    }
    alimenta(l, lido, lido + n, trata);
  }
  if (!padrao) fecha_arquivo(fd);
}

void resume(const contas &c) {
  const std::uint64_t total =
      std::accumulate(std::begin(c.por_motivo), std::end(c.por_motivo), std::uint64_t{0});
  std::fprintf(stderr, "registros: %llu\n", static_cast<unsigned long long>(total));
  for (int m = CONFERE_VALIDO; m <= CONFERE_SEGUNDO_DIGITO; ++m)
    std::fprintf(stderr, "%s: %llu\n", nome_motivo(m),
                 static_cast<unsigned long long>(c.por_motivo[m]));
}

}  // namespace

status_lote confere_lote(const opcoes_lote &o, const char *const *arquivos, int n) {
  static const char *const padrao[] = {"-"};
  if (n == 0) {
    arquivos = padrao;
    n = 1;
  }
  abre_saida(s, 1);
  r.s = &s;
  r.json = o.json;
  r.mascara = o.mascara;
  contas c{};
  for (int i = 0; i < n && s.erro == 0; ++i) confere_um(o, arquivos[i], c);
  if (!descarrega(s)) {
    std::fprintf(stderr, "confere_lote: nao foi possivel escrever a saida: %s\n",
                 std::strerror(s.erro));
    return lote_erro;
  }
  if (o.resumo) resume(c);
  if (c.erro) return lote_erro;
  for (int m = CONFERE_VALIDO + 1; m <= CONFERE_SEGUNDO_DIGITO; ++m)
    if (c.por_motivo[m] > 0) return lote_invalidos;
  return lote_validos;
}
