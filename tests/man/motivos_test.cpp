// The man pages' tables of reasons in the library's words: each page that
// lists them names every reason of a CPF as nome_diagnostico does, on a line
// of its own (.B or .BR), so that a word changed on either side fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "confere_digitos/cpf.h"

namespace {

TEST(Paginas, NameTheReasonsAsTheLibraryDoes) {
  for (const char *pagina : {"confere_lote.1", "confere_digitos.3", "confere_digitos.7"}) {
    std::ifstream arquivo(std::string(PAGINAS) + "/" + pagina);
    ASSERT_TRUE(arquivo) << pagina;
    std::stringstream texto;
    texto << arquivo.rdbuf();
    const std::string conteudo = texto.str();
    for (int m = CONFERE_VALIDO; m <= CONFERE_SEGUNDO_DIGITO; ++m) {
      const std::string nome = nome_diagnostico(m);
      SCOPED_TRACE(testing::Message() << pagina << ": " << nome);
      const std::regex linha("(^|\n)\\.BR? " + nome + "( |\n)");
      EXPECT_TRUE(std::regex_search(conteudo, linha));
    }
  }
}

}  // namespace
