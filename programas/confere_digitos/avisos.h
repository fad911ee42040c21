#pragma once

// All that the program says besides its dialogue and the options' answers:
// its messages on standard error, each "confere_digitos: ", its words and a
// line feed, and how the screen's last line ends after the dialogue.

inline constexpr char nome_programa[] = "confere_digitos";

// The program's descriptors: the dialogue's output, and standard error's,
// on which stdio's stderr writes the messages.
struct tela {
  int saida;
  int erros;
};

enum class aviso {
  nenhum,
  argumento,  // an argument it does not know; the detail is the argument
  escrita,    // the output could not be written; the detail is the cause
  leitura,    // the input could not be read; the detail is the cause
  terminal,   // the key wait failed; the detail is the cause
};

// Message `a` about `detalhe`, on a line of its own: before the dialogue,
// when nothing has left a line open.
void avisa(aviso a, const char *detalhe);

// After the dialogue, and after the key wait when there is one: message `a`
// about `detalhe`, if any, then the end of the line that the dialogue's
// texts, which end without one, left open on a terminal, so that what shows
// next (the shell's prompt) starts a line of its own. Into a pipe or a file
// the bytes stay the dialogue's alone, and on an output that failed nothing
// more is written.
void fecha(const tela &t, aviso a, const char *detalhe);

// What a message after the dialogue starts with: a line feed when the
// dialogue's texts left the cursor after them on the same terminal.
const char *inicio_de_aviso(const tela &t);
