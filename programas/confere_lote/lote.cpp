#include "lote.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>

#include "arquivo.h"
#include "avisos_lote.h"
#include "confere_digitos/cpf.h"
#include "decodifica.h"
#include "es.h"
#include "leitor.h"
#include "relatorio.h"

namespace {

// Static, not on the stack: the reader and the report are large. The program
// is not reentrant, nor need it be.
saida s;
leitor l;
decodificador d;
relator r;

struct contas {
  std::uint64_t por_motivo[CONFERE_MOTIVOS];
  std::uint64_t vazios;     // skipped
  std::uint64_t com_zeros;  // invalid, that --zeros would read as valid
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
  abre_decodificador(d);
  muda_arquivo(r, nome);
  auto trata = [&](const registro &reg) {
    ++c.por_motivo[reg.motivo];
    if (reg.com_zeros) ++c.com_zeros;
    if (reg.motivo != CONFERE_VALIDO || o.todos) relata(r, reg);
  };
  auto leva = [&](const char *de, const char *ate) { alimenta(l, de, ate, trata); };
  // The output is tied to the input: whoever drives the program through
  // pipes has every answer before it could wait for more.
  entrada e{};
  abre_entrada(e, fd, memoria.leitura, memoria.tamanho_leitura, &s);
  trecho t{};
  while (proximo_bloco(e, t)) {
    // The bytes lie in the buffer given, which the decoder may write.
    char *const de = memoria.leitura + (t.bytes - memoria.leitura);
    decodifica(d, de, de + t.n, leva);
  }
  if (e.erro != 0) {
    avisa_arquivo(nome, falha_arquivo::ler, e.erro);
    c.erro = true;
  } else if (s.erro == 0) {
    termina_decodificador(d, leva);
    termina(l, trata);
  }
  c.vazios += l.vazios;
  if (!padrao) fecha_arquivo(fd);
}

void resume(const contas &c, const regras_leitor &regras) {
  // The reasons any of the kinds can give, in their order.
  unsigned motivos = 0;
  for (int i = 0; i < regras.n_tipos; ++i) motivos |= regras.fichas[i]->motivos;
  const std::uint64_t total =
      std::accumulate(std::begin(c.por_motivo), std::end(c.por_motivo), std::uint64_t{0});
  std::fprintf(stderr, "registros: %llu\n", static_cast<unsigned long long>(total));
  for (int m = CONFERE_VALIDO; m < CONFERE_MOTIVOS; ++m) {
    if ((motivos & 1U << static_cast<unsigned>(m)) == 0) continue;
    std::fprintf(stderr, "%s: %llu\n", nome_diagnostico(m),
                 static_cast<unsigned long long>(c.por_motivo[m]));
  }
  if (regras.pula_vazios)
    std::fprintf(stderr, "vazios_pulados: %llu\n", static_cast<unsigned long long>(c.vazios));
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
  abre_relator(r, s, o.json, o.mascara, o.regras);
  contas c{};
  for (int i = 0; i < n && s.erro == 0; ++i) confere_um(o, memoria, arquivos[i], c);
  if (!descarrega(s)) {
    avisa_saida(s.erro);
    return lote_erro;
  }
  if (o.resumo) resume(c, o.regras);
  if (c.com_zeros > 0) avisa_zeros(c.com_zeros, o.regras);
  if (c.erro) return lote_erro;
  for (int m = CONFERE_VALIDO + 1; m < CONFERE_MOTIVOS; ++m)
    if (c.por_motivo[m] > 0) return lote_invalidos;
  return lote_validos;
}
