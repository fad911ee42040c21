#pragma once

// What both programs say in the same words: a message is "PROGRAMA: ", its
// words and a line feed on standard error; -h and -V are answered on standard
// output, the version with the license's line.

#include <initializer_list>
#include <string_view>

// The status of an answer to -h or -V that could not be written, the same
// as a failed output's in each program.
inline constexpr int status_sem_saida = 2;

// The message of `programa` made of `palavras`, in order, on standard error
// in one write, after `inicio` (a line feed, or nothing).
void diz(const char *inicio, const char *programa,
         std::initializer_list<std::string_view> palavras);

// The message of an output that failed, with its cause.
void diz_sem_saida(const char *inicio, const char *programa, const char *causa);

// `texto` on standard output: 0, or status_sem_saida and the message when it
// could not be written.
int responde(const char *programa, const char *texto);

// "PROGRAMA VERSION" and the license's line, as responde.
int responde_versao(const char *programa);
