#include "lote.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>

#include "arquivo.h"
#include "avisos_lote.h"
#include "confere_digitos/cpf.h"
#include "es.h"
#include "leitor.h"
#include "relatorio.h"

namespace {

// Static, not on the stack: the reader and the report are large. The program
// is not reentrant, nor need it be.
saida s;
leitor l;
relator r;

struct contas {
  std::uint64_t por_motivo[CONFERE_MOTIVOS];
  bool erro;
};

// One input, from its start to its end or to a failed read. A record that a
// failed read cuts off is not judged: it was not read whole.
void confere_um(const opcoes_lote &o, const memoria_lote &memoria, const char *nome, contas &c) {
  const bool padrao = std::strcmp(nome, "-") == 0;
  const int fd = padrao ? 0 : abre_arquivo(nome);
  if (fd < 0) {
    avisa_arquivo(nome, falha_arquivo::abrir, -fd);
    c.erro = true;
    return;
  }
  abre_leitor(l, o.regras);
  muda_arquivo(r, nome);
  auto trata = [&](const registro &reg) {
    ++c.por_motivo[reg.motivo];
    if (reg.motivo != CONFERE_VALIDO || o.todos) relata(r, reg);
  };
  // The output is tied to the input: whoever drives the program through
  // pipes has every answer before it could wait for more.
  entrada e{};
  abre_entrada(e, fd, memoria.leitura, memoria.tamanho_leitura, &s);
  trecho t{};
  while (proximo_bloco(e, t)) alimenta(l, t.bytes, t.bytes + t.n, trata);
  if (e.erro != 0) {
    avisa_arquivo(nome, falha_arquivo::ler, e.erro);
    c.erro = true;
  } else if (s.erro == 0) {
    termina(l, trata);
  }
  if (!padrao) fecha_arquivo(fd);
}

void resume(const contas &c, tipo_lote tipo) {
  const std::uint64_t total =
      std::accumulate(std::begin(c.por_motivo), std::end(c.por_motivo), std::uint64_t{0});
  std::fprintf(stderr, "registros: %llu\n", static_cast<unsigned long long>(total));
  for (int m = CONFERE_VALIDO; m < CONFERE_MOTIVOS; ++m) {
    // No CPF has a letter where a check digit must be.
    if (m == CONFERE_LETRA_NO_VERIFICADOR && tipo == tipo_lote::cpf) continue;
    std::fprintf(stderr, "%s: %llu\n", nome_diagnostico(m),
                 static_cast<unsigned long long>(c.por_motivo[m]));
  }
}

}  // namespace

status_lote confere_lote(const opcoes_lote &o, const char *const *arquivos, int n,
                         const memoria_lote &memoria) {
  static const char *const padrao[] = {"-"};
  if (n == 0) {
    arquivos = padrao;
    n = 1;
  }
  abre_saida(s, 1, memoria.saida, memoria.tamanho_saida);
  abre_relator(r, s, o.json, o.mascara, o.regras.tipo);
  contas c{};
  for (int i = 0; i < n && s.erro == 0; ++i) confere_um(o, memoria, arquivos[i], c);
  if (!descarrega(s)) {
    avisa_saida(s.erro);
    return lote_erro;
  }
  if (o.resumo) resume(c, o.regras.tipo);
  if (c.erro) return lote_erro;
  for (int m = CONFERE_VALIDO + 1; m < CONFERE_MOTIVOS; ++m)
    if (c.por_motivo[m] > 0) return lote_invalidos;
  return lote_validos;
}
