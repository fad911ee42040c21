#include "confere_digitos/cpf.h"

#include "cpf_formas.h"

// The form that judges a block at a time where there is SSE2, every x86-64
// among them; the plain routine elsewhere. Both give the same verdict. Neither
// takes a null pointer, which is no text and so no number.
int confere_digitos(const char *cpfaux) {
  if (cpfaux == nullptr) return 0;
#if defined(__SSE2__)
  return confere_sse2(cpfaux);
#else
  return confere_simples(cpfaux);
#endif
}
