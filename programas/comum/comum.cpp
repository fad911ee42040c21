#include "comum.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifndef CONFERE_VERSAO
#error "CONFERE_VERSAO, the project's version, comes from the build"
#endif

void diz(const char *inicio, const char *programa, const char *formato, ...) {
  // Made whole first and written at once, as stdio's fprintf does on its
  // unbuffered stderr: no other program's line can split it.
  std::va_list resto;
  va_start(resto, formato);
  std::va_list outra;
  va_copy(outra, resto);
  const int n = std::vsnprintf(nullptr, 0, formato, outra);
  va_end(outra);
  if (n >= 0) {
    std::string linha = std::string(inicio) + programa + ": ";
    const std::size_t antes = linha.size();
    linha.resize(antes + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(&linha[antes], static_cast<std::size_t>(n) + 1, formato, resto);
    linha.back() = '\n';
    std::fwrite(linha.data(), 1, linha.size(), stderr);
  }
  va_end(resto);
}

void diz_sem_saida(const char *inicio, const char *programa, const char *causa) {
  diz(inicio, programa, "nao foi possivel escrever a saida: %s", causa);
}

int responde(const char *programa, const char *texto) {
  if (std::fputs(texto, stdout) < 0 || std::fflush(stdout) != 0) {
    diz_sem_saida("", programa, std::strerror(errno));
    return status_sem_saida;
  }
  return 0;
}

int responde_versao(const char *programa) {
  char texto[160];
  std::snprintf(texto, sizeof texto,
                "%s " CONFERE_VERSAO
                "\nLicenca MIT: pode ser usado, mudado e redistribuido livremente; sem garantia.\n",
                programa);
  return responde(programa, texto);
}
