#pragma once

// The program's exit statuses.
enum status : int {
  status_ok = 0,          // a valid number was typed
  status_sem_cpf = 1,     // the input ended, or failed, before a valid number
  status_erro_saida = 2,  // the dialogue could not be written
  status_uso = 64,        // an argument it does not know (EX_USAGE)
};

// Asks for a CPF number on `fd_saida` and reads one line of `fd_entrada` per
// attempt until a valid number has been typed or the input ends. Everything
// has been written when it returns; the key wait that ends the program is the
// caller's. Failures are reported on standard error.
status dialogo(int fd_entrada, int fd_saida);

// What a message on standard error starts with: a line feed when the
// dialogue's texts, which end without one, left the cursor on the screen
// after them.
const char *inicio_de_aviso();

// Ends the line that the dialogue's texts leave open, when `fd_saida` is a
// terminal, so that what shows next (the shell's prompt) starts a line of its
// own; `avisou` when a message on standard error came after them, which
// ended the line if it went to the terminal too. Into a pipe or a file the
// bytes stay the dialogue's alone.
void termina_linha(int fd_saida, bool avisou);
