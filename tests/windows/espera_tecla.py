#!/usr/bin/env python3
"""The key wait of the Windows program on Wine's console, through a
pseudo-terminal: neither the release of the Enter key that sent the number nor
a key typed ahead with it ends the wait; a key pressed after the verdict does,
with status 0.

usage: espera_tecla.py EMULATOR PROGRAM TEXTS_PROGRAM

TEXTS_PROGRAM writes the output expected (textos_windows.cpp).
"""

import fcntl
import os
import select
import subprocess
import sys
import tempfile
import termios
import time

VALIDO = b"123.456.789-09\r"  # Enter, as a terminal in raw mode sends it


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


def espera(condicao, segundos, mestre):
    """Waits for `condicao`, reading the terminal's output meanwhile so that
    Wine's console never blocks on a full terminal."""
    fim = time.monotonic() + segundos
    while time.monotonic() < fim:
        if condicao():
            return True
        pronto, _, _ = select.select([mestre], [], [], 0.05)
        if pronto:
            try:
                os.read(mestre, 4096)
            except OSError:
                pass
    return condicao()


def caso(emulador, programa, esperada, adiante):
    mestre, escravo = os.openpty()
    with tempfile.NamedTemporaryFile(prefix="cpf_saida_") as saida:

        def terminal_de_controle():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        # The terminal is the console; the answers go to a file.
        processo = subprocess.Popen(
            [emulador, programa],
            stdin=escravo,
            stdout=saida,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
            preexec_fn=terminal_de_controle,
        )
        try:
            # Wine's console takes the terminal to raw mode a moment after the
            # start and drops what was typed before: type only after that.
            def modo_cru():
                return not termios.tcgetattr(escravo)[3] & termios.ICANON

            if not espera(modo_cru, 20, mestre):
                falha("the terminal never left line mode")
            os.write(mestre, VALIDO + adiante)

            def veredito():
                return b"CPF OK!" in conteudo(saida.name)

            if not espera(veredito, 20, mestre):
                falha("no verdict; output: %r" % conteudo(saida.name))

            espera(lambda: False, 0.5, mestre)
            if processo.poll() is not None:
                falha("ended without a key (status %d)" % processo.returncode)

            os.write(mestre, b"x")
            if not espera(lambda: processo.poll() is not None, 20, mestre):
                falha("a key did not end the wait")
            if processo.returncode != 0:
                falha("status %d" % processo.returncode)
            obtida = conteudo(saida.name)
            if obtida != esperada:
                falha("output %r, expected %r" % (obtida, esperada))
        finally:
            if processo.poll() is None:
                processo.kill()
                processo.wait()
            os.close(mestre)
            os.close(escravo)


def main():
    emulador, programa = sys.argv[1], sys.argv[2]
    esperada = saida_esperada(emulador, sys.argv[3])
    for nome, adiante in (("the Enter key's release", b""), ("a key typed ahead", b"x")):
        caso(emulador, programa, esperada, adiante)
        print("ok: %s kept the wait, a key pressed after the verdict ended it" % nome)


if __name__ == "__main__":
    main()
