/* A C program that uses the check as another project would: through the
   installed header and library, or the project added as a subdirectory. */
#include <confere_digitos/cpf.h>
#include <stdio.h>

/* The check's header is the only one on offer: the program's own are out of
   reach. */
#if __has_include("dialogo.h")
#error "the program's internal headers are reachable"
#endif

int main(void) {
  printf("%d %d\n", confere_digitos("123.456.789-09"), confere_digitos("123.456.789-00"));
  return 0;
}
