#!/usr/bin/env python3
"""The key wait of the Windows program on Wine's console, through a
pseudo-terminal: neither the release of the Enter key that sent the number nor
a key typed ahead with it ends the wait; a key pressed after the verdict does,
with status 0. Into a file the output is the dialogue's alone; on the console
one line end follows CPF OK! after the key.

usage: espera_tecla.py EMULATOR PROGRAM TEXTS_PROGRAM

TEXTS_PROGRAM writes the output expected (textos_windows.cpp).
"""

import fcntl
import os
import re
import select
import subprocess
import sys
import tempfile
import termios
import time

VALIDO = b"123.456.789-09\r"  # Enter, as a terminal in raw mode sends it

# Wine's console draws on the terminal with control sequences of its own
# (the cursor hidden and shown, a tab as a cursor move): CSI and OSC.
CONTROLE = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07]*\x07")


def saida_esperada(emulador, textos):
    """The prompt and "CPF OK!" as the program writes them, line feeds as
    CR LF: what `textos` writes."""
    return subprocess.run(
        [emulador, textos],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        check=True,
        timeout=60,
    ).stdout


def falha(mensagem):
    print("FAIL: " + mensagem, file=sys.stderr)
    sys.exit(1)


def conteudo(caminho):
    with open(caminho, "rb") as f:
        return f.read()


def espera(condicao, segundos, mestre, tela):
    """Waits for `condicao`, reading the terminal's output into `tela`
    meanwhile, so that Wine's console never blocks on a full terminal."""
    fim = time.monotonic() + segundos
    while time.monotonic() < fim:
        if condicao():
            return True
        pronto, _, _ = select.select([mestre], [], [], 0.05)
        if pronto:
            try:
                tela.extend(os.read(mestre, 4096))
            except OSError:
                pass
    return condicao()


def caso(emulador, programa, esperada, adiante, na_tela):
    """`na_tela`: the answers on the console too, rather than into a file."""
    mestre, escravo = os.openpty()
    tela = bytearray()
    with tempfile.NamedTemporaryFile(prefix="cpf_saida_") as saida:

        def terminal_de_controle():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        def mostrada():
            return bytes(tela) if na_tela else conteudo(saida.name)

        # The terminal is the console.
        processo = subprocess.Popen(
            [emulador, programa],
            stdin=escravo,
            stdout=escravo if na_tela else saida,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
            preexec_fn=terminal_de_controle,
        )
        try:
            # Wine's console takes the terminal to raw mode a moment after the
            # start and drops what was typed before: type only after that.
            def modo_cru():
                return not termios.tcgetattr(escravo)[3] & termios.ICANON

            if not espera(modo_cru, 20, mestre, tela):
                falha("the terminal never left line mode")
            os.write(mestre, VALIDO + adiante)

            if not espera(lambda: b"CPF OK!" in mostrada(), 20, mestre, tela):
                falha("no verdict; output: %r" % mostrada())

            espera(lambda: False, 0.5, mestre, tela)
            if processo.poll() is not None:
                falha("ended without a key (status %d)" % processo.returncode)

            os.write(mestre, b"x")
            if not espera(lambda: processo.poll() is not None, 20, mestre, tela):
                falha("a key did not end the wait")
            if processo.returncode != 0:
                falha("status %d" % processo.returncode)
            if na_tela:
                espera(lambda: False, 0.5, mestre, tela)  # whatever else shows
                # One line end, however the console draws it (CR LF comes out
                # as CR CR LF), and nothing else: no key, no second line.
                depois = CONTROLE.sub(b"", bytes(tela).rsplit(b"CPF OK!", 1)[1])
                if depois.replace(b"\r", b"") != b"\n":
                    falha("after CPF OK! %r, expected one line end" % depois)
            elif mostrada() != esperada:
                falha("output %r, expected %r" % (mostrada(), esperada))
        finally:
            if processo.poll() is None:
                processo.kill()
                processo.wait()
            os.close(mestre)
            os.close(escravo)


def main():
    emulador, programa = sys.argv[1], sys.argv[2]
    esperada = saida_esperada(emulador, sys.argv[3])
    for nome, adiante, na_tela in (
        ("the Enter key's release", b"", False),
        ("a key typed ahead", b"x", False),
        ("the answers on the console", b"", True),
    ):
        caso(emulador, programa, esperada, adiante, na_tela)
        print("ok: %s: the wait held until a key pressed after the verdict" % nome)


if __name__ == "__main__":
    main()
