#pragma once

// What a person sees the program write, spelt out here as the manual tells
// it, apart from the program's own texts: change a text in the program and a
// test fails. Every platform's tests take their texts from here.

#include <cstddef>
#include <string>

#if !defined(_WIN32)
#include <csignal>
#endif

namespace esperado {

// The dialogue's texts: each begins with a line feed and none ends with one.
inline const std::string P = "\nDigite o cpf\t";
inline const std::string OK = "\nCPF OK!";
inline const std::string NAO = "\nCPF Invalido!";

// The longest line judged, not counting carriage returns; a longer one is
// refused whole.
constexpr std::size_t linha_maxima = 255;

// The answer to -h and --help, on standard output.
inline const std::string ajuda =
    "Uso: confere_digitos [-h | -V]\n"
    "\n"
    "Pede um numero de CPF, responde \"CPF OK!\" ao valido ou \"CPF Invalido!\",\n"
    "e pede outro ate receber um valido; depois espera uma tecla no terminal.\n"
    "O numero pode vir com ou sem pontuacao: 123.456.789-09 ou 12345678909.\n"
    "\n"
    "Opcoes:\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "  -V, --version  mostra a versao e sai\n"
    "\n"
    "Status de saida:\n"
    "  0   um numero valido foi digitado\n"
    "  1   a entrada acabou, ou nao pode ser lida, antes de um numero valido\n"
    "  2   as respostas nao puderam ser escritas\n"
    "  64  argumento desconhecido na linha de comando\n"
    "\n"
    "Manual completo: man confere_digitos\n";

// The answer to -V and --version, for the project's version `numero`.
inline std::string versao(const std::string &numero) {
  return "confere_digitos " + numero +
         "\nLicenca MIT: pode ser usado, mudado e redistribuido livremente; sem garantia.\n";
}

// The messages on standard error, a line each: the program's name, what
// failed and, after a colon, the cause in the C library's words.
inline std::string nao_escreveu(const std::string &causa) {
  return "confere_digitos: nao foi possivel escrever a saida: " + causa + "\n";
}
inline std::string nao_leu(const std::string &causa) {
  return "confere_digitos: nao foi possivel ler a entrada: " + causa + "\n";
}
inline const std::string fora_de_frente =
    "confere_digitos: erro no terminal: o programa nao esta em primeiro plano\n";
inline std::string desconhecido(const std::string &argumento) {
  return "confere_digitos: argumento desconhecido: " + argumento +
         " (veja confere_digitos --help)\n";
}

// `texto` as a terminal shows it, and as Windows' text mode writes it: each
// line feed as CR LF.
inline std::string em_crlf(const std::string &texto) {
  std::string s;
  for (const char c : texto) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

#if !defined(_WIN32)
// The signals that end the key wait with the terminal's mode given back, the
// program dying of the same signal.
constexpr int mortais[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
#endif

}  // namespace esperado
