/* A C program that uses the check as another project would: through the
   installed header and library, or the project added as a subdirectory. It
   calls every function of the header on a few texts and prints what each
   answers, for the test to compare with usa_cpf.esperado. Plain C89, as the
   header is. */
#include <confere_digitos/cpf.h>
#include <stdio.h>

/* The check's header is the only one on offer: the program's own are out of
   reach. */
#if __has_include("dialogo.h")
#error "the program's internal headers are reachable"
#endif

static const char *nome(int diagnostico) {
  switch (diagnostico) {
    case CONFERE_VALIDO:
      return "CONFERE_VALIDO";
    case CONFERE_POUCOS_DIGITOS:
      return "CONFERE_POUCOS_DIGITOS";
    case CONFERE_MUITOS_DIGITOS:
      return "CONFERE_MUITOS_DIGITOS";
    case CONFERE_DIGITOS_IGUAIS:
      return "CONFERE_DIGITOS_IGUAIS";
    case CONFERE_PRIMEIRO_DIGITO:
      return "CONFERE_PRIMEIRO_DIGITO";
    case CONFERE_SEGUNDO_DIGITO:
      return "CONFERE_SEGUNDO_DIGITO";
    default:
      return "?";
  }
}

/* The text's first nine digits (fewer if it has fewer): the base whose check
   digits calcula_digitos gives. */
static void primeiros_nove(const char *texto, char base[10]) {
  int n = 0;
  for (; *texto != '\0' && n < 9; ++texto)
    if (*texto >= '0' && *texto <= '9') base[n++] = *texto;
  base[n] = '\0';
}

/* Every function on `texto`; a null pointer is shown as (nulo), and its base
   is the null pointer too. */
static void mostra(const char *texto) {
  char base[10];
  char digitos[3];
  char compacto[12];
  char formatado[15];
  char mascarado[15];
  const char *estados;
  int r;
  const int d = diagnostica_cpf(texto);

  printf("%s\n", texto != NULL ? texto : "(nulo)");
  printf("  confere_digitos %d\n", confere_digitos(texto));
  printf("  diagnostica_cpf %d %s\n", d, nome(d));
  r = compacta_cpf(texto, compacto);
  printf("  compacta_cpf %d \"%s\"\n", r, compacto);
  r = formata_cpf(texto, formatado);
  printf("  formata_cpf %d \"%s\"\n", r, formatado);
  if (texto != NULL) primeiros_nove(texto, base);
  r = calcula_digitos(texto != NULL ? base : NULL, digitos);
  printf("  calcula_digitos(\"%s\") %d \"%s\"\n", texto != NULL ? base : "(nulo)", r, digitos);
  r = mascara_cpf(texto, mascarado);
  printf("  mascara_cpf %d \"%s\"\n", r, mascarado);
  estados = regiao_cpf(texto);
  printf("  regiao_cpf %s\n", estados != NULL ? estados : "(nulo)");
}

/* A number made from a seed, for a region, and whether the check takes it. */
static void gera(unsigned long semente, int regiao) {
  char numero[12];
  const int r = gera_cpf(semente, regiao, numero);
  printf("gera_cpf(%lu, %d) %d \"%s\" confere_digitos %d\n", semente, regiao, r, numero,
         confere_digitos(numero));
}

int main(void) {
  static const char *const textos[] = {
      "123.456.789-09", "111.444.777-35", "12345678909",    "1234567890",
      "123456789090",   "111.111.111-11", "123.456.789-00", NULL};
  static const struct {
    unsigned long semente;
    int regiao;
  } sementes[] = {{0, 0}, {1, 0}, {1, 8}, {0, 10}, {999999990UL, 0}, {0, 11}, {0, -1}};
  unsigned i;
  for (i = 0; i < sizeof textos / sizeof textos[0]; ++i) mostra(textos[i]);
  for (i = 0; i < sizeof sementes / sizeof sementes[0]; ++i)
    gera(sementes[i].semente, sementes[i].regiao);
  return 0;
}
