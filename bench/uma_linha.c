/* The least a program can do that prints one line: the floor against which
   the start and end of confere_digitos is measured. */
#include <stdio.h>

int main(void) { return puts("CPF OK!") == EOF; }
