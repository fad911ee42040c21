#!/usr/bin/env python3
"""confere_lote beside grep -n on ten million lines, in one run, and its peak
memory on them and on a single line of 1 GiB; then --tipo cnpj and --tipo
ambos beside grep -n on ten million CNPJs; then CSV: the ten million lines
read as a one-column CSV beside line mode, the third field of a
five-column CSV beside grep -n, and that field's --saida csv beside its
--todos; last, the peak memory on 1 GiB of UTF-16.

Usage: bench/confere_lote.py [--tipo K[,K...]] [BUILD [FOLDER [RUNS]]]
  --tipo  instead of all the above, for each kind K (a name of the table,
          `confere_lote --help` lists them): ten million lines of K made
          with the Python module of BUILD (the numbers of its generator in
          their written form, some bare, a quarter with the check digit
          changed, so not valid), and `confere_lote --tipo K` beside grep -n
          on them
  BUILD   the bench build (default build/bench): confere_lote, mede_memoria
  FOLDER  where the files are made once and kept (default
          /tmp/confere_lote_bench)
  RUNS    how many runs, side by side (default 3)

Each command writes into a pipe that this script drains, and each runs under
mede_memoria, whose wait reports the command's own CPU time and peak memory.
GNU grep writes nothing at all when its output is /dev/null, so
`grep -n -v x f > /dev/null` would not number nor write a line: a pipe makes
it do what the comparison is about. The commands of a run take turns, so that
a change in the machine's load falls on all of them.
"""
import os
import random
import subprocess
import sys
import time

argumentos = sys.argv[1:]
tipos = []
if argumentos[:1] == ["--tipo"] and len(argumentos) > 1:
    tipos = argumentos[1].split(",")
    argumentos = argumentos[2:]
build = argumentos[0] if len(argumentos) > 0 else "build/bench"
pasta = argumentos[1] if len(argumentos) > 1 else "/tmp/confere_lote_bench"
rodadas = int(argumentos[2]) if len(argumentos) > 2 else 3
programa = os.path.join(build, "confere_lote")
mede = os.path.join(build, "mede_memoria")
dez_milhoes = os.path.join(pasta, "dez_milhoes.txt")
um_giga = os.path.join(pasta, "uma_linha_1GiB.txt")
dez_milhoes_cnpj = os.path.join(pasta, "dez_milhoes_cnpj.txt")
cinco_colunas = os.path.join(pasta, "cinco_colunas.csv")
utf16_1GiB = os.path.join(pasta, "utf16_1GiB.txt")


def digitos(nove):
    """The two check digits of nine digits, by the weighted sums."""
    d = list(nove)
    for pesos in (range(10, 1, -1), range(11, 1, -1)):
        r = sum(p * x for p, x in zip(pesos, d)) % 11
        d.append(0 if r < 2 else 11 - r)
    return d[9:]


def grava_cem_vezes(caminho, linhas):
    """A file of `linhas` a hundred times over, written apart and then renamed,
    so that a run stopped halfway leaves none."""
    bloco = ("\n".join(linhas) + "\n").encode()
    with open(caminho + ".tmp", "wb") as f:
        for _ in range(100):
            f.write(bloco)
    os.rename(caminho + ".tmp", caminho)


def digitos_cnpj(doze):
    """The two check digits of twelve characters, each worth its code less 48."""
    v = [ord(c) - 48 for c in doze]
    for pesos in ([5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2], [6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]):
        r = sum(p * x for p, x in zip(pesos, v)) % 11
        v.append(0 if r < 2 else 11 - r)
    return "".join(map(str, v[12:]))


def faz_cnpjs():
    """Half alphanumeric, half digits alone; half valid; half punctuated."""
    if os.path.exists(dez_milhoes_cnpj):
        return
    sorteio = random.Random(20261214)
    simbolos = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    linhas = []
    for i in range(100_000):
        doze = "".join(sorteio.choice(simbolos[: 36 if i % 4 < 2 else 10]) for _ in range(12))
        d = digitos_cnpj(doze)
        if i % 2:
            d = d[0] + str((int(d[1]) + 1) % 10)
        s = doze + d
        if i // 2 % 2:
            s = f"{s[:2]}.{s[2:5]}.{s[5:8]}/{s[8:12]}-{s[12:]}"
        linhas.append(s)
    grava_cem_vezes(dez_milhoes_cnpj, linhas)


def faz_arquivos():
    os.makedirs(pasta, exist_ok=True)
    if not os.path.exists(dez_milhoes):
        # Half valid, half with a wrong last digit; half bare, half
        # punctuated: 100,000 numbers drawn once, the file made of them a
        # hundred times over.
        sorteio = random.Random(20261214)
        linhas = []
        for i in range(100_000):
            nove = [sorteio.randrange(10) for _ in range(9)]
            d = nove + digitos(nove)
            if i % 2:
                d[10] = (d[10] + 1) % 10
            s = "".join(map(str, d))
            if i // 2 % 2:
                s = f"{s[:3]}.{s[3:6]}.{s[6:9]}-{s[9:]}"
            linhas.append(s)
        grava_cem_vezes(dez_milhoes, linhas)
    if not os.path.exists(um_giga):
        with open(um_giga + ".tmp", "wb") as f:
            pedaco = b"123.456.789-09 " * (1 << 16)
            feito = 0
            while feito < 1 << 30:
                f.write(pedaco[: (1 << 30) - feito])
                feito += min(len(pedaco), (1 << 30) - feito)
            f.write(b"\n")
        os.rename(um_giga + ".tmp", um_giga)


def faz_csvs():
    """Ten million records of five fields, the CPF third: a quarter of the
    names quoted with a comma in them. And 1 GiB of the ten million lines
    as Excel's "Unicode Text" writes them: UTF-16LE after its mark, CR LF."""
    if not os.path.exists(cinco_colunas):
        with open(dez_milhoes, "rb") as f:
            cpfs = f.read(1_350_000).decode().split("\n")[:100_000]
        linhas = []
        for i, cpf in enumerate(cpfs):
            nome = f'"Silva, Ana {i}"' if i % 4 == 0 else f"Ana Souza {i}"
            linhas.append(f"{nome},Sao Paulo,{cpf},2026-12-{i % 28 + 1:02},{i % 1000}.{i % 100:02}")
        grava_cem_vezes(cinco_colunas, linhas)
    if not os.path.exists(utf16_1GiB):
        with open(dez_milhoes, "rb") as f:
            bloco = f.read(1_350_000).decode().replace("\n", "\r\n").encode("utf-16-le")
        with open(utf16_1GiB + ".tmp", "wb") as f:
            f.write(b"\xff\xfe")
            feito = 0
            while feito < 1 << 30:
                f.write(bloco[: (1 << 30) - feito])
                feito += min(len(bloco), (1 << 30) - feito)
        os.rename(utf16_1GiB + ".tmp", utf16_1GiB)


def roda(comando):
    """Wall seconds, CPU seconds (user + system) and peak KiB of `comando`,
    its output drained through a pipe."""
    inicio = time.monotonic()
    p = subprocess.Popen([mede] + comando, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    while p.stdout.read(1 << 20):
        pass
    erros = p.stderr.read()
    p.stdout.close()
    p.stderr.close()
    _, _, uso = os.wait4(p.pid, 0)
    p.returncode = 0  # reaped here, for wait4's figures
    parede = time.monotonic() - inicio
    kib = int(erros.split()[-1])
    return parede, uso.ru_utime + uso.ru_stime, kib


def dez_milhoes_do_tipo(tipo):
    """Ten million lines of the kind `tipo`: 100,000 numbers of the module's
    generator, a hundred times over. Of every eight, five valid in the
    kind's written form, one valid bare, one written and one bare with a check
    digit made another (the last digit whose change the check sees)."""
    caminho = os.path.join(pasta, f"dez_milhoes_{tipo}.txt")
    if os.path.exists(caminho):
        return caminho
    sys.path.insert(0, os.path.join(build, "extensoes", "python", "modulo"))
    import confere_digitos

    sorteio = random.Random(20261214)
    linhas = []
    i = 0
    while len(linhas) < 100_000:
        n = confere_digitos.gera(tipo, sorteio.randrange(1 << 32))
        if i % 4 == 3:
            # The last digit whose change the check sees: a check digit.
            for k in range(len(n) - 1, -1, -1):
                outro = n[:k] + str((int(n[k]) + sorteio.randrange(1, 10)) % 10) + n[k + 1:]
                if n[k].isdigit() and not confere_digitos.confere(tipo, outro):
                    n = outro
                    break
        escrito = confere_digitos.formata(tipo, n)
        linhas.append(n if i % 8 in (5, 7) or escrito is None else escrito)
        i += 1
    grava_cem_vezes(caminho, linhas)
    return caminho


def por_tipo():
    """Each kind beside grep -n on ten million lines of it."""
    os.makedirs(pasta, exist_ok=True)
    print("each command's output into a pipe; goal: --tipo K at most 1.0x grep")
    print("kind | run | grep -n -v x: wall, CPU | --tipo K: wall, CPU, ratio wall, CPU")
    for tipo in tipos:
        arquivo = dez_milhoes_do_tipo(tipo)
        for r in range(1, rodadas + 1):
            g = roda(["/bin/grep", "-n", "-v", "x", arquivo])
            c = roda([programa, "--tipo", tipo, arquivo])
            print(f"{tipo} | {r} | {g[0]:.2f} s, {g[1]:.2f} s "
                  f"| {c[0]:.2f} s, {c[1]:.2f} s, {c[0] / g[0]:.2f}x, {c[1] / g[1]:.2f}x",
                  flush=True)


def main():
    if tipos:
        por_tipo()
        return
    faz_arquivos()
    grep = ["/bin/grep", "-n", "-v", "x", dez_milhoes]
    lote = [programa, dez_milhoes]
    json = [programa, "--json", dez_milhoes]
    print(f"{dez_milhoes}: 10,000,000 lines; each command's output into a pipe")
    print("run | grep -n -v x: wall, CPU | confere_lote: wall, CPU, ratio wall, CPU "
          "| --json: wall, CPU, ratio wall, CPU")
    for r in range(1, rodadas + 1):
        g = roda(grep)
        c = roda(lote)
        j = roda(json)
        print(f"{r} | {g[0]:.2f} s, {g[1]:.2f} s "
              f"| {c[0]:.2f} s, {c[1]:.2f} s, {c[0] / g[0]:.2f}x, {c[1] / g[1]:.2f}x "
              f"| {j[0]:.2f} s, {j[1]:.2f} s, {j[0] / g[0]:.2f}x, {j[1] / g[1]:.2f}x")
    print("goal: confere_lote at most 1.0x, --json at most 2.0x")
    print(f"peak memory of confere_lote: ten million lines {c[2]:,} KiB, "
          f"--json {j[2]:,} KiB; grep {g[2]:,} KiB")
    _, _, kib = roda([programa, um_giga])
    print(f"peak memory of confere_lote on one line of 1 GiB: {kib:,} KiB "
          f"(goal: under 4,096 KiB)")

    faz_cnpjs()
    grep = ["/bin/grep", "-n", "-v", "x", dez_milhoes_cnpj]
    print(f"{dez_milhoes_cnpj}: 10,000,000 lines")
    print("run | grep -n -v x: wall, CPU | --tipo cnpj: wall, CPU, ratio wall, CPU "
          "| --tipo ambos: wall, CPU, ratio wall, CPU")
    for r in range(1, rodadas + 1):
        g = roda(grep)
        c = roda([programa, "--tipo", "cnpj", dez_milhoes_cnpj])
        a = roda([programa, "--tipo", "ambos", dez_milhoes_cnpj])
        print(f"{r} | {g[0]:.2f} s, {g[1]:.2f} s "
              f"| {c[0]:.2f} s, {c[1]:.2f} s, {c[0] / g[0]:.2f}x, {c[1] / g[1]:.2f}x "
              f"| {a[0]:.2f} s, {a[1]:.2f} s, {a[0] / g[0]:.2f}x, {a[1] / g[1]:.2f}x")
    print("goal: both at most 1.0x")

    faz_csvs()
    print(f"{dez_milhoes} read as a one-column CSV (--campo 1) beside line mode")
    print("run | line mode: wall, CPU | --campo 1: wall, CPU, ratio wall, CPU")
    for r in range(1, rodadas + 1):
        c = roda([programa, dez_milhoes])
        u = roda([programa, "--campo", "1", dez_milhoes])
        print(f"{r} | {c[0]:.2f} s, {c[1]:.2f} s "
              f"| {u[0]:.2f} s, {u[1]:.2f} s, {u[0] / c[0]:.2f}x, {u[1] / c[1]:.2f}x")
    print("goal: CPU at most 1.3x")
    grep = ["/bin/grep", "-n", "-v", "x", cinco_colunas]
    print(f"{cinco_colunas}: 10,000,000 records of five fields")
    print("run | grep -n -v x: wall, CPU | --campo 3: wall, CPU, ratio wall, CPU")
    for r in range(1, rodadas + 1):
        g = roda(grep)
        c = roda([programa, "--campo", "3", cinco_colunas])
        print(f"{r} | {g[0]:.2f} s, {g[1]:.2f} s "
              f"| {c[0]:.2f} s, {c[1]:.2f} s, {c[0] / g[0]:.2f}x, {c[1] / g[1]:.2f}x")
    print("goal: at most 1.0x")
    print(f"{cinco_colunas}: --saida csv (the input back, three columns added) beside --todos")
    print("run | --campo 3 --todos: wall, CPU | --campo 3 --saida csv: wall, CPU, ratio wall, CPU")
    for r in range(1, rodadas + 1):
        t = roda([programa, "--campo", "3", "--todos", cinco_colunas])
        c = roda([programa, "--campo", "3", "--saida", "csv", cinco_colunas])
        print(f"{r} | {t[0]:.2f} s, {t[1]:.2f} s "
              f"| {c[0]:.2f} s, {c[1]:.2f} s, {c[0] / t[0]:.2f}x, {c[1] / t[1]:.2f}x")
    print("goal: CPU at most 1.5x")
    parede, cpu, kib = roda([programa, utf16_1GiB])
    print(f"confere_lote on 1 GiB of UTF-16: {parede:.2f} s, {cpu:.2f} s CPU, "
          f"peak memory {kib:,} KiB (goal: under 4,096 KiB)")


main()
