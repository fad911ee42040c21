#include "programa_lote.h"

#include "avisos_lote.h"
#include "comum.h"
#include "lote.h"
#include "opcoes_lote.h"

int programa_lote(int argc, char *argv[], const memoria_lote &m) {
  opcoes_lote o;
  switch (le_opcoes_lote(argc, argv, o)) {
    case pedido_lote::ajuda:
      return responde(nome_lote, ajuda_lote().c_str());
    case pedido_lote::versao:
      return responde_versao(nome_lote);
    case pedido_lote::invalido:
      avisa_uso(o.erro, o.errado);
      return lote_uso;
    case pedido_lote::confere:
      break;
  }
  return confere_lote(o, argv + 1, o.n_arquivos, m);
}
