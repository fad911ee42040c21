#include "dialogo.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "confere_digitos/cpf.h"
#include "console.h"

namespace {

// Room for the number with a label or blanks around it. A longer line is
// refused whole: judging its head would accept a valid number followed by
// more digits.
constexpr std::size_t max_linha = 255;

#define PERGUNTA "\nDigite o cpf\t"

enum class linha { curta, longa, fim };

// Reads one line of `entrada` into `cpf`, without its line end and without
// carriage returns, wherever they stand. A line longer than max_linha is read
// to its end but not kept, so memory stays the same however long it is.
// Returns fim when the input ends, or fails, before the line has a byte.
linha le_linha(std::FILE *entrada, char (&cpf)[max_linha + 1]) {
  errno = 0;  // so that a failure reports its own cause
  std::size_t n = 0;
  bool algum = false;
  bool longa = false;
  int c = 0;
  while ((c = le_byte(entrada)) != EOF && c != '\n') {
    algum = true;
    if (c == '\r') continue;
    if (n == max_linha) {
      longa = true;
      while ((c = le_byte(entrada)) != EOF && c != '\n') {
      }
      break;
    }
    // The check stops at the first NUL; a NUL typed in the line is just a
    // non-digit, and must not hide what follows it.
    cpf[n++] = c == '\0' ? ' ' : static_cast<char>(c);
  }
  cpf[n] = '\0';
  if (c == EOF && (!algum || std::ferror(entrada) != 0)) return linha::fim;
  return longa ? linha::longa : linha::curta;
}

// The cause of the failure that just happened, with errno cleared before.
int causa() { return errno != 0 ? errno : EIO; }

// Returns 0, or the cause of a failed write. On a terminal each text shows
// at once; into a pipe or a file they are left to the stream's buffer.
template <std::size_t N>
int escreve(const char (&texto)[N], std::FILE *saida, bool interativo) {
  errno = 0;
  if (std::fwrite(texto, 1, N - 1, saida) != N - 1 || (interativo && std::fflush(saida) != 0))
    return causa();
  return 0;
}

int descarrega(std::FILE *saida) {
  errno = 0;
  return std::fflush(saida) == 0 ? 0 : causa();
}

}  // namespace

status dialogo(std::FILE *entrada, std::FILE *saida) {
  const bool interativo = e_terminal(saida);
  char cpf[max_linha + 1];
  int ok = 0;
  int erro_leitura = 0;                             // of the input
  int erro = escreve(PERGUNTA, saida, interativo);  // of the output
  while (erro == 0) {
    const linha l = le_linha(entrada, cpf);
    if (l == linha::fim) {
      if (std::ferror(entrada) != 0) erro_leitura = causa();
      break;
    }
    ok = l == linha::curta ? confere_digitos(cpf) : 0;
    if (ok != 0) {
      erro = escreve("\nCPF OK!", saida, interativo);
      break;
    }
    // The verdict and the next prompt in one write: one call fewer per line.
    erro = escreve("\nCPF Invalido!" PERGUNTA, saida, interativo);
  }
  if (erro == 0) erro = descarrega(saida);
  if (erro != 0) {
    std::fprintf(stderr, "confere_digitos: nao foi possivel escrever a saida: %s\n",
                 std::strerror(erro));
    return status_erro_saida;
  }
  if (ok != 0) return status_ok;
  if (erro_leitura != 0)
    std::fprintf(stderr, "confere_digitos: nao foi possivel ler a entrada: %s\n",
                 std::strerror(erro_leitura));
  return status_sem_cpf;
}
