// The dialogue end to end on Windows: the real program with its standard
// streams on files and no console, every case of the shared table and those
// of the text mode, output compared byte for byte, line feeds as CR LF.

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "casos_dialogo.h"

namespace {

// The build's own paths: Wine gives the Unix root as drive Z:, the current
// drive when run from the build tree.
const char *const programas[] = {PROGRAMA, PROGRAMA_PEQUENO};

// A file of its own in the temporary folder, removed at the end.
class Temporario {
 public:
  Temporario() {
    char pasta[MAX_PATH + 1] = {};
    char caminho[MAX_PATH + 1] = {};
    if (GetTempPathA(sizeof pasta, pasta) != 0 && GetTempFileNameA(pasta, "cpf", 0, caminho) != 0)
      nome_ = caminho;
  }
  ~Temporario() {
    if (!nome_.empty()) DeleteFileA(nome_.c_str());
  }
  Temporario(const Temporario &) = delete;
  Temporario &operator=(const Temporario &) = delete;
  Temporario(Temporario &&) = delete;
  Temporario &operator=(Temporario &&) = delete;

  const std::string &nome() const { return nome_; }

  // A handle that a child process inherits.
  HANDLE abre(DWORD acesso, DWORD disposicao) const {
    SECURITY_ATTRIBUTES herdavel{sizeof herdavel, nullptr, TRUE};
    return CreateFileA(nome_.c_str(), acesso, FILE_SHARE_READ | FILE_SHARE_WRITE, &herdavel,
                       disposicao, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  std::string conteudo() const {
    std::ifstream f(nome_, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

 private:
  std::string nome_;
};

struct Resultado {
  std::string saida;
  std::string erros;
  DWORD status = 0;
};

// Runs `programa` on `entrada`: standard input, output and error on files,
// no console (so no key wait), 30 s at most.
void roda(const char *programa, const std::string &entrada, Resultado &r) {
  const Temporario arquivo_entrada;
  const Temporario arquivo_saida;
  const Temporario arquivo_erros;
  ASSERT_FALSE(arquivo_entrada.nome().empty() || arquivo_saida.nome().empty() ||
               arquivo_erros.nome().empty());
  {
    std::ofstream f(arquivo_entrada.nome(), std::ios::binary);
    f.write(entrada.data(), static_cast<std::streamsize>(entrada.size()));
    ASSERT_TRUE(f.good());
  }

  STARTUPINFOA inicio{};
  inicio.cb = sizeof inicio;
  inicio.dwFlags = STARTF_USESTDHANDLES;
  inicio.hStdInput = arquivo_entrada.abre(GENERIC_READ, OPEN_EXISTING);
  inicio.hStdOutput = arquivo_saida.abre(GENERIC_WRITE, CREATE_ALWAYS);
  inicio.hStdError = arquivo_erros.abre(GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION processo{};
  std::string linha_de_comando = programa;
  const bool criado = inicio.hStdInput != INVALID_HANDLE_VALUE &&
                      inicio.hStdOutput != INVALID_HANDLE_VALUE &&
                      inicio.hStdError != INVALID_HANDLE_VALUE &&
                      CreateProcessA(programa, linha_de_comando.data(), nullptr, nullptr, TRUE,
                                     DETACHED_PROCESS, nullptr, nullptr, &inicio, &processo) != 0;
  const DWORD erro = GetLastError();
  for (HANDLE h : {inicio.hStdInput, inicio.hStdOutput, inicio.hStdError})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  ASSERT_TRUE(criado) << "error " << erro;

  const bool terminou = WaitForSingleObject(processo.hProcess, 30000) == WAIT_OBJECT_0;
  if (!terminou) {
    TerminateProcess(processo.hProcess, 255);
    WaitForSingleObject(processo.hProcess, INFINITE);
  }
  GetExitCodeProcess(processo.hProcess, &r.status);
  CloseHandle(processo.hThread);
  CloseHandle(processo.hProcess);
  ASSERT_TRUE(terminou) << "still running after 30 s";
  r.saida = arquivo_saida.conteudo();
  r.erros = arquivo_erros.conteudo();
}

template <std::size_t N>
void confere(const casos_dialogo::caso (&casos)[N]) {
  for (const char *programa : programas)
    for (const casos_dialogo::caso &c : casos) {
      SCOPED_TRACE(testing::Message() << programa << ", casos_dialogo.h line " << c.line);
      Resultado r;
      ASSERT_NO_FATAL_FAILURE(roda(programa, c.entrada, r));
      EXPECT_EQ(r.saida, esperado::em_crlf(c.saida));
      EXPECT_EQ(r.status, static_cast<DWORD>(c.status));
      EXPECT_EQ(r.erros, "");
    }
}

TEST(DialogoWindows, AnswersEachLine) { confere(casos_dialogo::comuns); }

TEST(DialogoWindows, TextMode) { confere(casos_dialogo::modo_texto); }

}  // namespace
