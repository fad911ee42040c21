#include "comum.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifndef CONFERE_VERSAO
#error "CONFERE_VERSAO, the project's version, comes from the build"
#endif

void diz(const char *inicio, const char *programa,
         std::initializer_list<std::string_view> palavras) {
  // Made whole first and written at once, as stdio writes a line on its
  // unbuffered stderr: no other program's line can split it.
  std::string linha = std::string(inicio) + programa + ": ";
  for (const std::string_view palavra : palavras) linha += palavra;
  linha += '\n';
  std::fwrite(linha.data(), 1, linha.size(), stderr);
}

void diz_sem_saida(const char *inicio, const char *programa, const char *causa) {
  diz(inicio, programa, {"nao foi possivel escrever a saida: ", causa});
}

int responde(const char *programa, const char *texto) {
  if (std::fputs(texto, stdout) < 0 || std::fflush(stdout) != 0) {
    diz_sem_saida("", programa, std::strerror(errno));
    return status_sem_saida;
  }
  return 0;
}

int responde_versao(const char *programa) {
  const std::string texto =
      std::string(programa) +
      " " CONFERE_VERSAO
      "\nLicenca MIT: pode ser usado, mudado e redistribuido livremente; sem garantia.\n";
  return responde(programa, texto.c_str());
}
