#!/usr/bin/env python3
"""confere_lote --json parsed back: every line is one JSON object with the
keys arquivo, linha, motivo and texto in that order; each text is the line it
came from, cut after 255 bytes, decoded as UTF-8 with U+FFFD for what is
not; line and reason are those of the plain output. Usage: json_lote.py
PROGRAM"""
import json
import os
import random
import subprocess
import sys
import tempfile

programa = sys.argv[1]
sorteio = random.Random(20261214)
pedacos = [b"123.456.789-09", b"12345678900", b"\x00", b"\x1f", b"\t", b'"', b"\\",
           b"\xc3\xa9", b"\xe2\x82", b"\xf0\x9f\x98\x80", b"\xed\xa0\x80", b"\xff", b"\x7f",
           b" ", b"x" * 250, "ção".encode()]
linhas = []
for _ in range(500):
    linhas.append(b"".join(sorteio.choice(pedacos) for _ in range(sorteio.randrange(6))))

falhas = 0
with tempfile.TemporaryDirectory() as pasta:
    nome = os.path.join(pasta, "t\xe9\"x.txt")
    with open(nome, "wb") as f:
        f.write(b"\n".join(linhas) + b"\n")
    com_json = subprocess.run([programa, "--todos", "--json", nome], capture_output=True)
    simples = subprocess.run([programa, "--todos", nome], capture_output=True)

saidas = com_json.stdout.split(b"\n")
if saidas.pop() != b"" or len(saidas) != len(linhas):
    sys.exit(f"{len(saidas)} lines of JSON for {len(linhas)} records")
cabecas = [l.split(b": ", 2)[:2] for l in simples.stdout.split(b"\n")[:-1]]
for i, (bruto, linha, (onde, motivo)) in enumerate(zip(saidas, linhas, cabecas)):
    o = json.loads(bruto.decode("utf-8"))  # strict: not UTF-8 or not JSON fails here
    texto = linha[:255].decode("utf-8", "replace") + ("..." if len(linha) > 255 else "")
    previsto = {"arquivo": nome, "linha": i + 1, "motivo": motivo.decode(), "texto": texto}
    if list(o) != list(previsto) or o != previsto or onde != f"{nome}:{i + 1}".encode(
            "utf-8", "surrogateescape"):
        print(f"line {i + 1}: {bruto!r}\n  expected {previsto!r}", file=sys.stderr)
        falhas += 1
sys.exit(1 if falhas else com_json.returncode != 1)
