#pragma once

#include "es.h"

// How the dialogue ended.
enum class desfecho {
  cpf_valido,    // a valid number was typed
  sem_cpf,       // the input ended, or a read failed (e.erro), before one
  saida_falhou,  // the output could not be written (s.erro)
};

// Asks for a CPF number on `s` and reads one line of `e` per attempt until a
// valid number has been typed or the input ends; `e` is best tied to `s`, so
// that each prompt shows before the line is awaited. Everything has been
// written when it returns, unless the output failed. It writes nothing but
// its texts (textos.h): what is said of a failure, and the key wait, are the
// caller's.
desfecho dialogo(entrada &e, saida &s);
