#!/usr/bin/python3
"""A million CPFs in a pandas Series, checked three ways, three runs side by
side: the module's confere_cpf_coluna, the per-row apply of python-stdnum's
validator (Debian's python3-stdnum) that people use today, and a plain
Python loop calling confere_cpf. Prints the times and the ratios to the
column function (goal: stdnum's apply at least 100 times as long).

    bench/python_coluna.py [folder of the module]

The folder is put first on the module path: build/<preset>/extensoes/python/modulo
for a built one; without it, whichever confere_digitos Python finds."""
import random
import sys
import time

if len(sys.argv) > 1:
    sys.path.insert(0, sys.argv[1])

import pandas
import stdnum.br.cpf

import confere_digitos as c

N = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000


def coluna():
    """The forms a table holds, both validators accepting each; about a
    quarter of the numbers with a wrong check digit."""
    r = random.Random(2026)
    formas = [
        lambda n: n,
        c.formata_cpf,
        lambda n: f"{n[:3]} {n[3:6]} {n[6:9]} {n[9:]}",
        lambda n: f"{n[:9]}-{n[9:]}",
        lambda n: " " + c.formata_cpf(n) + " ",
    ]
    valores = []
    for _ in range(N):
        n = c.gera_cpf(r.randrange(999_999_990))
        if r.random() < 0.25:
            n = n[:10] + str((int(n[10]) + r.randrange(1, 10)) % 10)
        valores.append(r.choice(formas)(n))
    return pandas.Series(valores, dtype=object)


def mede(funcao):
    """CPU time, which other processes on the machine do not lengthen, and
    the answers."""
    inicio = time.process_time()
    resposta = funcao()
    return time.process_time() - inicio, list(resposta)


def main():
    s = coluna()
    print(f"module {c.__file__} {c.__version__}; python-stdnum {stdnum.__version__}; "
          f"{len(s):,} values, {sum(c.confere_cpf_coluna(s)):,} valid")
    print("CPU seconds")
    print("run  coluna (s)  apply stdnum (s)  loop confere_cpf (s)  stdnum/coluna  loop/coluna")
    for corrida in range(1, 4):
        t_coluna, r_coluna = mede(lambda: c.confere_cpf_coluna(s))
        t_stdnum, r_stdnum = mede(lambda: s.apply(stdnum.br.cpf.is_valid))
        t_laco, r_laco = mede(lambda: [c.confere_cpf(v) for v in s])
        if not r_coluna == r_stdnum == r_laco:
            sys.exit("the three disagree")
        print(f"{corrida:3}  {t_coluna:10.3f}  {t_stdnum:16.3f}  {t_laco:20.3f}  "
              f"{t_stdnum / t_coluna:12.0f}x  {t_laco / t_coluna:10.1f}x")


if __name__ == "__main__":
    main()
