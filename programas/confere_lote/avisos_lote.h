#pragma once

// All that confere_lote says on standard error besides its summary: each
// message "confere_lote: ", its words and a line feed.

inline constexpr char nome_lote[] = "confere_lote";

// A usage error: what is wrong, about `argumento`.
void avisa_uso(const char *erro, const char *argumento);

// The input `arquivo` could not be opened (`abrir`) or read (`ler`).
enum class falha_arquivo { abrir, ler };
void avisa_arquivo(const char *arquivo, falha_arquivo falha, int erro);

// `n` records were invalid that --zeros reads as valid numbers of the kinds
// of `regras` whose leading zeros were lost.
struct regras_leitor;
void avisa_zeros(unsigned long long n, const regras_leitor &regras);

// The output could not be written.
void avisa_saida(int erro);
