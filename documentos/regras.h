#pragma once

// The rules of the kinds that have no header of their own, each in its
// file, named here for the table (tabela.cpp): a check, a diagnosis, the
// check digits of a base and a generator, each as documento.h's generic
// function of the kind says.

namespace regras {

int confere_pis(const char *texto);
int diagnostica_pis(const char *texto);
int calcula_digitos_pis(const char *base, char *digitos);
int gera_pis(unsigned long semente, char *saida);

int confere_titulo(const char *texto);
int diagnostica_titulo(const char *texto);
int calcula_digitos_titulo(const char *base, char *digitos);
int gera_titulo(unsigned long semente, char *saida);

int confere_cnh(const char *texto);
int diagnostica_cnh(const char *texto);
int calcula_digitos_cnh(const char *base, char *digitos);
int gera_cnh(unsigned long semente, char *saida);

int confere_cns(const char *texto);
int diagnostica_cns(const char *texto);
int calcula_digitos_cns(const char *base, char *digitos);
int gera_cns(unsigned long semente, char *saida);

int confere_renavam(const char *texto);
int diagnostica_renavam(const char *texto);
int calcula_digitos_renavam(const char *base, char *digitos);
int gera_renavam(unsigned long semente, char *saida);

int confere_processo(const char *texto);
int diagnostica_processo(const char *texto);
int calcula_digitos_processo(const char *base, char *digitos);
int gera_processo(unsigned long semente, char *saida);

int confere_chave_acesso(const char *texto);
int diagnostica_chave_acesso(const char *texto);
int calcula_digitos_chave_acesso(const char *base, char *digitos);
int gera_chave_acesso(unsigned long semente, char *saida);

}  // namespace regras
