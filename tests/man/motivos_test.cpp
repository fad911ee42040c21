// The man pages' tables of reasons in the library's words: each page that
// lists them names every reason as nome_diagnostico does, on a line of its
// own (.B or .BR), so that a word changed on either side fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "confere_digitos/cpf.h"

namespace {

TEST(Paginas, NameTheReasonsAsTheLibraryDoes) {
  // The pages of the CPF alone name its reasons; those of the CNPJ as well
  // the letter in a check digit's place; documento.h's page every reason.
  struct Pagina {
    const char *nome;
    int ultimo;
  };
  const Pagina paginas[] = {{"confere_digitos.3", CONFERE_SEGUNDO_DIGITO},
                            {"confere_digitos.7", CONFERE_LETRA_NO_VERIFICADOR},
                            {"confere_lote.1", CONFERE_LETRA_NO_VERIFICADOR},
                            {"confere_documento.3", CONFERE_LETRA_FORA_DO_LUGAR}};
  for (const Pagina &p : paginas) {
    const char *const pagina = p.nome;
    std::ifstream arquivo(std::string(PAGINAS) + "/" + pagina);
    ASSERT_TRUE(arquivo) << pagina;
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(arquivo, linha);) linhas.push_back(linha);
    for (int m = CONFERE_VALIDO; m <= p.ultimo; ++m) {
      const std::string nome = nome_diagnostico(m);
      SCOPED_TRACE(testing::Message() << pagina << ": " << nome);
      // ".B nome", or ".BR nome" and what follows it (a comma, a period).
      EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const std::string &l) {
        return l == ".B " + nome || l == ".BR " + nome || l.rfind(".BR " + nome + " ", 0) == 0;
      }));
    }
  }
}

}  // namespace
