#!/usr/bin/env python3
"""confere_lote --saida csv read back by Python's csv module: every row is the
input's row, padded with empty fields up to each checked column when it is
short, with three columns after each checked one: sim or nao, the reason
(valido when sim) and the number's written form when it has the kind's
length. Files with quotes, separators and line ends in fields, short
records, CR LF and a byte order mark. Usage: csv_lote.py PROGRAM..."""
import csv
import io
import os
import random
import subprocess
import sys
import tempfile

programas = sys.argv[1:]
sorteio = random.Random(20261215)
# Numbers whose verdicts are known, written as people write them.
cpfs = {"123.456.789-09": ("sim", "valido", "123.456.789-09"),
        "52998224725": ("sim", "valido", "529.982.247-25"),
        "123.456.789-00": ("nao", "segundo_digito", "123.456.789-00"),
        "111.111.111-11": ("nao", "digitos_iguais", "111.111.111-11"),
        "1234": ("nao", "poucos_digitos", ""),
        "": ("nao", "poucos_digitos", "")}
cnpjs = {"11.222.333/0001-81": ("sim", "valido", "11.222.333/0001-81"),
         "11222333000180": ("nao", "segundo_digito", "11.222.333/0001-80"),
         "": ("nao", "poucos_digitos", "")}
outros = ["Ana", "Silva, Ana", 'diz "oi"', "rua\nA", "linha\r\nnova", "10,5", " ", ""]


def tabela(sep, n):
    linhas = [["Nome", "CNPJ", "Obs", "CPF"]]
    for _ in range(n):
        linha = [sorteio.choice(outros), sorteio.choice(list(cnpjs)), sorteio.choice(outros),
                 sorteio.choice(list(cpfs))]
        linhas.append(linha[:sorteio.choice([1, 2, 3, 4, 4, 4])])
    texto = io.StringIO(newline="")
    csv.writer(texto, delimiter=sep, lineterminator=sorteio.choice(["\n", "\r\n"])).writerows(linhas)
    return linhas, texto.getvalue()


falhas = 0
with tempfile.TemporaryDirectory() as pasta:
    for programa, (sep, marca) in zip(programas * 3, ((",", ""), (";", "\ufeff"), ("\t", "\ufeff"))):
        linhas, texto = tabela(sep, 300)
        nome = os.path.join(pasta, "t.csv")
        with open(nome, "w", encoding="utf-8", newline="") as f:
            f.write(marca + texto)
        r = subprocess.run([programa, "--saida", "csv", "--separador", "tab" if sep == "\t" else sep,
                            "--campo", "CPF:cpf", "--campo", "2:cnpj", nome], capture_output=True)
        saida = r.stdout.decode("utf-8")
        if r.returncode != 1 or r.stderr or not saida.startswith(marca) or saida.count(
                "\r\n") != texto.count("\r\n"):
            print(f"{sep!r}: status {r.returncode}, {r.stderr!r}, {saida[:80]!r}", file=sys.stderr)
            falhas += 1
        lidas = list(csv.reader(io.StringIO(saida[len(marca):], newline=""), delimiter=sep))
        for i, (linha, lida) in enumerate(zip(linhas, lidas)):
            esperada = (linha or [""]) + [""] * (4 - len(linha))
            if i == 0:
                acrescimos = {1: ["CNPJ_ok", "CNPJ_motivo", "CNPJ_formatado"],
                              3: ["CPF_ok", "CPF_motivo", "CPF_formatado"]}
            else:
                acrescimos = {1: list(cnpjs[esperada[1]]), 3: list(cpfs[esperada[3]])}
            for coluna in (3, 1):
                esperada[coluna + 1:coluna + 1] = acrescimos[coluna]
            if i == 0 and len(linha) < 4:
                esperada = linha + esperada[len(linha):]
            if lida != esperada:
                print(f"{sep!r} row {i + 1}: {lida!r}\n  expected {esperada!r}", file=sys.stderr)
                falhas += 1
        if len(lidas) != len(linhas):
            print(f"{sep!r}: {len(lidas)} rows for {len(linhas)}", file=sys.stderr)
            falhas += 1
sys.exit(1 if falhas else 0)
