/* A C program that uses the check as another project would: through the
   installed header and library, or the project added as a subdirectory. */
#include <confere_digitos/cpf.h>
#include <stdio.h>

int main(void) {
  printf("%d %d\n", confere_digitos("123.456.789-09"), confere_digitos("123.456.789-00"));
  return 0;
}
