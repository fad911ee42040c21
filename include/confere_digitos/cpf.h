#pragma once

// C linkage: C programs call the check as well as C++ ones.
#ifdef __cplusplus
extern "C" {
#endif

// Whether `cpfaux` (a NUL-terminated line as typed) holds a valid CPF number:
// exactly eleven digits, not all the same, whose last two are the modulo-11
// check digits of the others. Every non-digit is skipped, so the usual
// punctuation, blanks or a label around the number do not matter.
// Returns 1 for a valid number, 0 otherwise. Reads the text only.
int confere_digitos(const char *cpfaux);

#ifdef __cplusplus
}
#endif
