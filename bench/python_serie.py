#!/usr/bin/python3
"""The column functions' answer as a pandas Series beside the list that the
module gave before it answered as the column was given: a million values in
a Series, checked and diagnosed by both modules, loaded side by side in one
process, three runs. Prints CPU times and the ratios Series/list (goal: 1.2
at most).

    bench/python_serie.py <folder of the module> <folder of the earlier one>

Each folder holds a confere_digitos module: build/<preset>/extensoes/python/modulo
for the one built, and one built from an earlier commit for the other."""
import glob
import importlib.util
import os
import random
import sys
import time

import pandas


def carrega(pasta, nome):
    arquivo = glob.glob(os.path.join(pasta, "confere_digitos.*.so"))[0]
    origem = importlib.util.spec_from_file_location("confere_digitos", arquivo)
    modulo = importlib.util.module_from_spec(origem)
    origem.loader.exec_module(modulo)
    sys.modules[nome] = modulo
    return modulo


novo = carrega(sys.argv[1], "novo")
antigo = carrega(sys.argv[2], "antigo")
N = int(sys.argv[3]) if len(sys.argv) > 3 else 1_000_000


def colunas():
    """Texts as a table holds them, a quarter invalid; and the same numbers
    as a column of floats, which is what an integer column with a missing
    value becomes."""
    r = random.Random(2026)
    textos = []
    for _ in range(N):
        n = novo.gera_cpf(r.randrange(999_999_990))
        if r.random() < 0.25:
            n = n[:10] + str((int(n[10]) + r.randrange(1, 10)) % 10)
        textos.append(novo.formata_cpf(n) if r.random() < 0.5 else n)
    return (pandas.Series(textos, dtype=object, name="cpf"),
            pandas.Series([float(novo.compacta_cpf(t)) for t in textos], name="cpf"))


def mede(funcao):
    inicio = time.process_time()
    resposta = funcao()
    return time.process_time() - inicio, resposta


def main():
    textos, reais = colunas()
    print(f"{N:,} values; CPU seconds; Series (now) / list (before)")
    print("run  column                         list (s)  Series (s)  ratio")
    for corrida in range(1, 4):
        for nome, s, funcao in (("confere_cpf_coluna(texts)", textos, "confere_cpf_coluna"),
                                ("diagnostica_cpf_coluna(texts)", textos,
                                 "diagnostica_cpf_coluna"),
                                ("confere_cpf_coluna(floats)", reais, "confere_cpf_coluna")):
            t_lista, lista = mede(lambda: getattr(antigo, funcao)(s))
            t_serie, serie = mede(lambda: getattr(novo, funcao)(s))
            if not isinstance(serie, pandas.Series) or serie.tolist() != lista:
                sys.exit(f"{nome}: the two disagree")
            print(f"{corrida:3}  {nome:29}  {t_lista:8.3f}  {t_serie:10.3f}  "
                  f"{t_serie / t_lista:5.2f}")


if __name__ == "__main__":
    main()
