#!/usr/bin/python3
"""A million numbers of a kind in a list, checked two ways, three runs side by
side in CPU time: the module's confere_coluna(kind, values), and a loop of
pure Python over the same values calling the kind's rule written here from
confere_documento(3) and confere_ie(3). Their answers must agree. Prints the
times and the ratio of the loop to the column (goal: 100 or more).

    bench/python_tipos.py [folder of the module [count [kind,kind...]]]

The folder is put first on the module path: build/<preset>/extensoes/python/modulo
for a built one; without it, whichever confere_digitos Python finds. The
kinds: pis, cns, processo, chave_acesso and ie_sp unless named."""
import random
import sys
import time

if len(sys.argv) > 1:
    sys.path.insert(0, sys.argv[1])

import confere_digitos as c

N = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
TIPOS = sys.argv[3].split(",") if len(sys.argv) > 3 else [
    "pis", "cns", "processo", "chave_acesso", "ie_sp"]


# ---- The rules in pure Python, as a person would write them from the pages

def valores(texto, letras=False):
    """The values of the number's characters: the digits, and with `letras`
    the letters too (either case), each worth its code less 48; every other
    character skipped."""
    v = []
    for ch in texto:
        if "0" <= ch <= "9":
            v.append(ord(ch) - 48)
        elif letras and ("A" <= ch <= "Z" or "a" <= ch <= "z"):
            v.append(ord(ch.upper()) - 48)
    return v


def modulo_11(soma):
    r = soma % 11
    return 0 if r < 2 else 11 - r


def pis(texto):
    d = valores(texto)
    if len(d) != 11 or len(set(d)) == 1:
        return False
    return modulo_11(sum(p * x for p, x in zip((3, 2, 9, 8, 7, 6, 5, 4, 3, 2), d))) == d[10]


def cns(texto):
    d = valores(texto)
    if len(d) != 15 or len(set(d)) == 1:
        return False
    if d[0] in (7, 8, 9):
        return sum(x * (15 - k) for k, x in enumerate(d)) % 11 == 0
    if d[0] not in (1, 2):
        return False
    soma = sum(x * (15 - k) for k, x in enumerate(d[:11]))
    digito = 11 - soma % 11
    meio = [0, 0, 0]
    if digito == 10:
        digito = 11 - (soma + 2) % 11
        meio = [0, 0, 1]
    return d[11:] == meio + [0 if digito == 11 else digito]


def processo(texto):
    d = valores(texto)
    if len(d) != 20 or len(set(d)) == 1:
        return False
    base = "".join(map(str, d[:7] + d[9:]))
    return d[7] * 10 + d[8] == 98 - int(base + "00") % 97


def chave_acesso(texto):
    d = valores(texto, letras=True)
    if len(d) != 44 or len(set(d)) == 1:
        return False
    # Letters only in the emitter's root and branch, the CNPJ's first twelve.
    if any(x > 9 and not 6 <= k < 18 for k, x in enumerate(d)):
        return False
    soma = sum(x * (2 + (42 - k) % 8) for k, x in enumerate(d[:43]))
    return modulo_11(soma) == d[43]


def ie_sp(texto):
    # A P before the first digit with no letter on either side marks a rural
    # producer's number.
    rural = False
    d = []
    for k, ch in enumerate(texto):
        if "0" <= ch <= "9":
            d.append(ord(ch) - 48)
        elif not d and ch in "Pp":
            antes = texto[k - 1] if k > 0 else ""
            depois = texto[k + 1] if k + 1 < len(texto) else ""
            rural = rural or not (antes.isascii() and antes.isalpha()
                                  or depois.isascii() and depois.isalpha())
    if len(d) != 12 or len(set(d)) == 1:
        return False
    nono = sum(p * x for p, x in zip((1, 3, 4, 5, 6, 7, 8, 10), d)) % 11 % 10
    if nono != d[8]:
        return False
    if rural:
        return True
    pesos = (3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2)
    return sum(p * x for p, x in zip(pesos, d)) % 11 % 10 == d[11]


REGRAS = {"pis": pis, "cns": cns, "processo": processo, "chave_acesso": chave_acesso,
          "ie_sp": ie_sp}


def estraga(tipo, n, r):
    """`n` with one digit made another so that it is not valid: the last
    digit that is a check digit (the last whose change the check sees)."""
    for k in range(len(n) - 1, -1, -1):
        if n[k].isdigit():
            outro = n[:k] + str((int(n[k]) + r.randrange(1, 10)) % 10) + n[k + 1:]
            if not c.confere(tipo, outro):
                return outro
    return n


def coluna(tipo):
    """The kind's numbers as the module generates them, in its written form
    or bare; about a quarter with a check digit made another digit."""
    r = random.Random(2026)
    vals = []
    while len(vals) < N:
        n = c.gera(tipo, r.randrange(1 << 32))
        if r.random() < 0.25:
            n = estraga(tipo, n, r)
        vals.append(n if r.random() < 0.2 else c.formata(tipo, n) or n)
    return vals


def mede(funcao):
    """CPU time, which other processes on the machine do not lengthen, and
    the answers."""
    inicio = time.process_time()
    resposta = funcao()
    return time.process_time() - inicio, [bool(x) for x in resposta]


def main():
    print(f"module {c.__file__} {c.__version__}; {N:,} values of each kind; CPU seconds")
    print("kind  run  confere_coluna (s)  pure Python loop (s)  loop/coluna")
    for tipo in TIPOS:
        vals = coluna(tipo)
        regra = REGRAS[tipo]
        for corrida in range(1, 4):
            t_coluna, r_coluna = mede(lambda: c.confere_coluna(tipo, vals))
            t_laco, r_laco = mede(lambda: [regra(v) for v in vals])
            if r_coluna != r_laco:
                k = next(k for k, (a, b) in enumerate(zip(r_coluna, r_laco)) if a != b)
                sys.exit(f"{tipo}: the two disagree on {vals[k]!r}")
            print(f"{tipo:12}  {corrida}  {t_coluna:18.3f}  {t_laco:20.3f}  "
                  f"{t_laco / t_coluna:10.0f}x  ({sum(r_coluna):,} valid)", flush=True)
    print("goal: the loop at least 100x the column")


if __name__ == "__main__":
    main()
