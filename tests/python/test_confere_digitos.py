# The Python module against the tables of cases that the SQLite extension's
# tests read too (CPF) and its own (CNPJ); the functions that take the kind
# by its name, for every kind; the kinds of value a table holds;
# whole columns against the one-value functions; and its references and
# memory over a million calls. ctest runs it with the built module first on
# the path (tests/python/CMakeLists.txt).
import csv
import doctest
import functools
import gc
import math
import os
import random
import re
import sys

import pytest

import confere_digitos as c

try:
    import numpy
except ImportError:
    numpy = None
try:
    import pandas
except ImportError:
    pandas = None


def le_casos(arquivo):
    with open(arquivo, newline="", encoding="utf-8") as f:
        # The line in the file, for the test's name.
        return [pytest.param(linha, id=f"{os.path.basename(arquivo)}:{n}")
                for n, linha in enumerate(csv.DictReader(f), start=2)]


CASOS_CPF = le_casos(os.environ["CONFERE_CASOS_CPF"])
CASOS_CNPJ = le_casos(os.path.join(os.path.dirname(__file__), "casos_cnpj.csv"))


def ou_none(texto):
    return texto if texto != "" else None


@pytest.mark.parametrize("caso", CASOS_CPF)
def test_cpf_por_tabela(caso):
    t = caso["texto"]
    assert c.confere_cpf(t) is (caso["confere"] == "1")
    assert c.diagnostica_cpf(t) == caso["diagnostico"]
    assert c.compacta_cpf(t) == ou_none(caso["compacto"])
    assert c.formata_cpf(t) == ou_none(caso["formatado"])
    assert c.mascara_cpf(t) == ou_none(caso["mascarado"])
    assert c.calcula_digitos(t) == ou_none(caso["digitos"])
    assert c.regiao_cpf(t) == ou_none(caso["regiao"])
    # The same bytes give the same answers.
    assert c.diagnostica_cpf(t.encode()) == caso["diagnostico"]
    assert c.formata_cpf(t.encode()) == ou_none(caso["formatado"])


@pytest.mark.parametrize("caso", CASOS_CNPJ)
def test_cnpj_por_tabela(caso):
    t = caso["texto"]
    assert c.confere_cnpj(t) is (caso["confere"] == "1")
    assert c.diagnostica_cnpj(t) == caso["diagnostico"]
    assert c.compacta_cnpj(t) == ou_none(caso["compacto"])
    assert c.formata_cnpj(t) == ou_none(caso["formatado"])
    assert c.calcula_digitos_cnpj(t) == ou_none(caso["digitos"])
    assert c.diagnostica_cnpj(t.encode()) == caso["diagnostico"]


@pytest.mark.parametrize("texto, tipo", [
    ("123.456.789-09", "cpf"),
    ("12.ABC.345/01DE-35", "cnpj"),
    ("11.222.333/0001-81", "cnpj"),
    ("123.456.789-00", None),
    ("12.ABC.345/01DE-36", None),
    ("", None),
    (12345678909, "cpf"),
    (191, "cpf"),                # 000.000.001-91, eleven digits
    (11222333000181, "cnpj"),
    (191000000000, None),        # twelve digits: 00191000000000, no CNPJ
    (None, None),
    (float("nan"), None),
])
def test_tipo_documento(texto, tipo):
    assert c.tipo_documento(texto) == tipo


def test_colunas_por_tabela():
    cpfs = [caso.values[0]["texto"] for caso in CASOS_CPF]
    cnpjs = [caso.values[0]["texto"] for caso in CASOS_CNPJ]
    assert c.confere_cpf_coluna(cpfs) == [c.confere_cpf(t) for t in cpfs]
    assert c.diagnostica_cpf_coluna(cpfs) == [caso.values[0]["diagnostico"] for caso in CASOS_CPF]
    assert c.confere_cnpj_coluna(cnpjs) == [c.confere_cnpj(t) for t in cnpjs]
    assert c.diagnostica_cnpj_coluna(cnpjs) == [caso.values[0]["diagnostico"]
                                                for caso in CASOS_CNPJ]


# ---- The kinds by name ----

# tipo, valor, confere, diagnostica, compacta, formata
POR_NOME = [
    ("cpf", "123.456.789-09", True, "valido", "12345678909", "123.456.789-09"),
    ("cpf", "123.456.789-00", False, "segundo_digito", "12345678900", "123.456.789-00"),
    ("cpf", "123.456.789-19", False, "primeiro_digito", "12345678919", "123.456.789-19"),
    ("cpf", "111.111.111-11", False, "digitos_iguais", "11111111111", "111.111.111-11"),
    ("cpf", "123.456.789", False, "poucos_digitos", None, None),
    ("cpf", "11.222.333/0001-81", False, "muitos_digitos", None, None),
    ("CPF", b"12345678909", True, "valido", "12345678909", "123.456.789-09"),
    ("cnpj", "12.ABC.345/01DE-35", True, "valido", "12ABC34501DE35", "12.ABC.345/01DE-35"),
    ("cnpj", "12abc34501de35", True, "valido", "12ABC34501DE35", "12.ABC.345/01DE-35"),
    ("cnpj", "11.222.333/0001-81", True, "valido", "11222333000181", "11.222.333/0001-81"),
    ("Cnpj", "11.222.333/0001-91", False, "primeiro_digito", "11222333000191",
     "11.222.333/0001-91"),
    ("cnpj", "12.ABC.345/01DE-36", False, "segundo_digito", "12ABC34501DE36",
     "12.ABC.345/01DE-36"),
    ("cnpj", "12.ABC.345/01DE-3X", False, "letra_no_verificador", "12ABC34501DE3X",
     "12.ABC.345/01DE-3X"),
    ("cnpj", "00.000.000/0000-00", False, "digitos_iguais", "00000000000000",
     "00.000.000/0000-00"),
    ("cnpj", "123.456.789-09", False, "poucos_digitos", None, None),
    ("cpf", None, False, None, None, None),
    ("cnpj", float("nan"), False, None, None, None),
]


@pytest.mark.parametrize("tipo, valor, confere, diagnostico, compacto, formatado", POR_NOME)
def test_por_nome(tipo, valor, confere, diagnostico, compacto, formatado):
    assert c.confere(tipo, valor) is confere
    assert c.diagnostica(tipo, valor) == diagnostico
    assert c.compacta(tipo, valor) == compacto
    assert c.formata(tipo, valor) == formatado
    assert c.confere_coluna(tipo, [valor, valor]) == [confere, confere]
    assert c.diagnostica_coluna(tipo, (valor,)) == [diagnostico]


@pytest.mark.parametrize("tipo, base, digitos", [
    ("cpf", "123.456.789", "09"),
    ("cpf", 1, "91"),              # 000.000.001
    ("cpf", 1.0, "91"),
    ("cpf", "123.456.78", None),
    ("CNPJ", "12.ABC.345/01DE", "35"),
    ("cnpj", "11.222.333/0001", "81"),
    ("cnpj", 191, "00"),           # 00.000.000/0191
    ("cnpj", "11.222.333/0001-81", None),
    ("cnpj", 1e300, None),
    ("cpf", None, None),
])
def test_calcula_digitos_por_nome(tipo, base, digitos):
    assert c.calcula_digitos(tipo, base) == digitos


def test_calcula_digitos_sem_tipo_e_o_do_cpf():
    assert c.calcula_digitos("123.456.789") == "09"
    with pytest.raises(TypeError) as e:
        c.calcula_digitos("cpf", "123.456.789", "x")
    assert str(e.value) == "calcula_digitos(): toma 1 ou 2 argumentos, nao 3"


def test_gera_por_nome():
    assert c.gera("cpf", 0) == "93765365335"
    assert c.gera("cnpj", 0) == "48806446000134"
    assert c.gera("CPF", 7) == c.gera("cpf", 7)
    # Below 2**32, the kind's own function; a larger seed modulo 2**32.
    for semente in (1, 12345, 999999990, 2**32 - 1):
        assert c.gera("cpf", semente) == c.gera_cpf(semente)
        assert c.gera("cnpj", semente) == c.gera_cnpj(semente)
    assert c.gera("cpf", 2**32 + 7) == c.gera("cpf", 7)
    assert c.gera("cnpj", 2**70) == c.gera("cnpj", 0)


FUNCOES_POR_NOME = [c.confere, c.diagnostica, c.compacta, c.formata, c.calcula_digitos, c.gera,
                    c.confere_coluna, c.diagnostica_coluna, c.compacta_coluna, c.formata_coluna]


@pytest.mark.parametrize("funcao", FUNCOES_POR_NOME, ids=lambda f: f.__name__)
@pytest.mark.parametrize("tipo", ["rg", "cp", "cpfx", "", "cpf\x00", "cnpj "])
def test_tipo_desconhecido(funcao, tipo):
    with pytest.raises(ValueError) as e:
        funcao(tipo, [1] if funcao.__name__.endswith("_coluna") else 1)
    mensagem = str(e.value)
    assert mensagem.startswith(funcao.__name__ + "(): o tipo e um de (")
    assert mensagem.endswith(", nao %r" % tipo)
    for nome in c.DOCUMENTOS:
        assert repr(nome) in mensagem


@pytest.mark.parametrize("chamada, excecao, mensagem", [
    (lambda: c.confere(1, "123.456.789-09"), TypeError, "confere(): o tipo e um str, nao int"),
    (lambda: c.gera(b"cpf", 0), TypeError, "gera(): o tipo e um str, nao bytes"),
    (lambda: c.diagnostica("cpf"), TypeError, "diagnostica(): toma 2 argumentos, nao 1"),
    (lambda: c.confere_coluna("cpf", [], []), TypeError,
     "confere_coluna(): toma 2 argumentos, nao 3"),
    (lambda: c.gera("cpf", -1), ValueError, "gera(): a semente e um int nao negativo: -1"),
    (lambda: c.gera("cnpj", 1.0), TypeError, "gera(): a semente e um int, nao float"),
    (lambda: c.confere("cpf", [1]), TypeError,
     "confere(): o numero e um str, bytes, int, float inteiro ou None, nao list"),
    (lambda: c.diagnostica_coluna("cnpj", ["x", {}]), TypeError,
     "diagnostica_coluna(): valor 1: o numero e um str, bytes, int, float inteiro ou None, "
     "nao dict"),
])
def test_por_nome_recusa(chamada, excecao, mensagem):
    with pytest.raises(excecao) as e:
        chamada()
    assert str(e.value) == mensagem


def test_documentos_sao_os_da_tabela():
    assert isinstance(c.DOCUMENTOS, tuple)
    # The table's first rows, in its order; more kinds come after them.
    assert c.DOCUMENTOS[:2] == ("cpf", "cnpj")
    assert len(set(c.DOCUMENTOS)) == len(c.DOCUMENTOS)


@pytest.mark.parametrize("tipo", c.DOCUMENTOS)
def test_cada_tipo_em_cada_funcao(tipo):
    for semente in (0, 1, 2**32 - 1):
        numero = c.gera(tipo, semente)
        assert c.confere(tipo, numero) is True
        assert c.confere(tipo.upper(), numero) is True
        assert c.diagnostica(tipo, numero) == "valido"
        assert c.compacta(tipo, numero) == numero
        assert c.compacta(tipo, c.formata(tipo, numero)) == numero
        # Where the check digits end the number, one beginning of it gives
        # them back (the processo's and Sao Paulo's registration's stand
        # inside it: their own tests hold those).
        bases = [k for k in range(len(numero)) if c.calcula_digitos(tipo, numero[:k]) == numero[k:]]
        assert len(bases) == (0 if tipo in ("processo", "ie_sp") else 1)
        assert c.confere_coluna(tipo, [numero, None]) == [True, False]
        assert c.diagnostica_coluna(tipo, [numero, None, 1e300]) == \
            ["valido", None, "notacao_cientifica"]


# ---- Numbers that lost their leading zeros: the library's one rule ----

# valor, tipo, diagnostica, compacta
ZEROS = [
    (12345678909, "cpf", "valido", "12345678909"),
    ("12345678909", "cpf", "valido", "12345678909"),
    (12345678909.0, "cpf", "valido", "12345678909"),
    (191, "cpf", "valido", "00000000191"),
    (191.0, "cpf", "valido", "00000000191"),
    ("191", "cpf", "poucos_digitos", None),        # a text is read as typed
    (0, "cpf", "digitos_iguais", "00000000000"),
    (191, "cnpj", "valido", "00000000000191"),
    (11222333000181.0, "cnpj", "valido", "11222333000181"),
    # What a spreadsheet's 1,12223E+13 lost no float can tell: it is
    # 11222300000000.
    (1.12223e13, "cnpj", "primeiro_digito", "11222300000000"),
    (1.12223e13, "cpf", "muitos_digitos", None),
    # 2**53 = 9007199254740992, the last float past which not every whole
    # number is one.
    (2.0**53, "cpf", "muitos_digitos", None),
    (2.0**53 + 2, "cpf", "notacao_cientifica", None),
    (1e300, "cpf", "notacao_cientifica", None),
    (1e300, "cnpj", "notacao_cientifica", None),
    (10**30, "cpf", "muitos_digitos", None),       # an int holds every digit
]


@pytest.mark.parametrize("valor, tipo, diagnostico, compacto", ZEROS)
def test_numero_que_perdeu_os_zeros(valor, tipo, diagnostico, compacto):
    assert c.diagnostica(tipo, valor) == diagnostico
    assert c.confere(tipo, valor) is (diagnostico == "valido")
    assert c.compacta(tipo, valor) == compacto
    assert c.diagnostica_coluna(tipo, [valor]) == [diagnostico]
    # The kind's own functions read it by the same rule.
    assert getattr(c, "diagnostica_" + tipo)(valor) == diagnostico


@pytest.mark.parametrize("valor, mensagem", [
    (1.5, "diagnostica(): um float com fracao: 1.5"),
    (-1.5, "diagnostica(): um float com fracao: -1.5"),
    (-5, "diagnostica(): um numero negativo: -5"),
    (-5.0, "diagnostica(): um numero negativo: -5.0"),
    (float("-inf"), "diagnostica(): um float infinito: -inf"),
])
def test_numero_que_nao_e_numero(valor, mensagem):
    with pytest.raises(ValueError) as e:
        c.diagnostica("cpf", valor)
    assert str(e.value) == mensagem


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
def test_coluna_de_floats_por_nome():
    reais = numpy.array([12345678909.0, numpy.nan, 1e300, 191.0])
    assert c.confere_coluna("cpf", reais).tolist() == [True, False, False, True]
    assert c.diagnostica_coluna("cpf", reais).tolist() == \
        ["valido", None, "notacao_cientifica", "valido"]
    assert c.diagnostica_cpf_coluna(reais).tolist() == \
        ["valido", None, "notacao_cientifica", "valido"]
    objetos = numpy.array(["12.ABC.345/01DE-35", None, 191, 1e300], dtype=object)
    assert c.diagnostica_coluna("cnpj", objetos).tolist() == ["valido", None, "valido",
                                                               "notacao_cientifica"]


# ---- What a value may be ----

def test_um_int_perdeu_os_zeros_da_esquerda():
    assert c.confere_cpf(191) is True                   # 000.000.001-91
    assert c.compacta_cpf(191) == "00000000191"
    assert c.formata_cpf(12345678909) == "123.456.789-09"
    assert c.mascara_cpf(191) == "***.000.001-**"
    assert c.regiao_cpf(191) == "DF GO MS MT TO"        # ninth digit 1
    assert c.diagnostica_cpf(1234567890) == "valido"    # 012.345.678-90
    assert c.diagnostica_cpf(0) == "digitos_iguais"
    assert c.diagnostica_cpf(123456789091) == "muitos_digitos"
    # A base is padded to nine digits, or to twelve characters.
    assert c.calcula_digitos(1) == "91"                 # 000.000.001
    assert c.calcula_digitos(123456789) == "09"
    assert c.calcula_digitos_cnpj(191) == "00"          # 00.000.000/0191
    assert c.confere_cnpj(191) is True                  # 00.000.000/0001-91
    assert c.formata_cnpj(11222333000181) == "11.222.333/0001-81"
    assert c.compacta_cnpj(191) == "00000000000191"


def test_um_int_alem_de_64_bits_tem_digitos_demais():
    assert c.diagnostica_cpf(10**30) == "muitos_digitos"
    assert c.confere_cnpj(10**30) is False
    assert c.compacta_cpf(2**64) is None


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
def test_inteiros_do_numpy():
    assert c.confere_cpf(numpy.int64(191)) is True
    assert c.compacta_cpf(numpy.uint32(191)) == "00000000191"
    assert c.confere_cpf(numpy.float64(12345678909.0)) is True


def test_float_inteiro_e_o_inteiro():
    assert c.confere_cpf(12345678909.0) is True
    assert c.compacta_cpf(191.0) == "00000000191"
    assert c.diagnostica_cnpj(11222333000181.0) == "valido"
    # Past 2**53 a float cannot hold every digit: the library's rule.
    assert c.diagnostica_cpf(1e30) == "notacao_cientifica"


@pytest.mark.parametrize("falta", [None, float("nan")])
def test_valor_que_falta(falta):
    assert c.confere_cpf(falta) is False
    assert c.confere_cnpj(falta) is False
    for funcao in (c.diagnostica_cpf, c.diagnostica_cnpj, c.compacta_cpf, c.formata_cpf,
                   c.mascara_cpf, c.calcula_digitos, c.regiao_cpf, c.compacta_cnpj,
                   c.formata_cnpj, c.calcula_digitos_cnpj, c.tipo_documento):
        assert funcao(falta) is None, funcao.__name__


@pytest.mark.skipif(pandas is None, reason="pandas is not installed (Debian: python3-pandas)")
def test_na_do_pandas_falta():
    assert c.confere_cpf(pandas.NA) is False
    assert c.diagnostica_cpf(pandas.NA) is None


def test_nulo_no_meio_do_texto_e_saltado():
    # As every byte that is no digit: the whole text is read, not up to it.
    assert c.confere_cpf("123.456.789\x00-09") is True
    assert c.confere_cpf(b"12345678909\x00123") is False
    assert c.diagnostica_cpf("1234567890\x009") == "valido"


@pytest.mark.parametrize("valor, excecao, mensagem", [
    ([1], TypeError, "confere_cpf(): o numero e um str, bytes, int, float inteiro ou None, "
                     "nao list"),
    (bytearray(b"12345678909"), TypeError, "nao bytearray"),
    (True, TypeError, "nao bool"),
    (1.5, ValueError, "confere_cpf(): um float com fracao: 1.5"),
    (float("inf"), ValueError, "um float infinito: inf"),
    (-191, ValueError, "confere_cpf(): um numero negativo: -191"),
    (-191.0, ValueError, "um numero negativo: -191.0"),
])
def test_valor_errado(valor, excecao, mensagem):
    with pytest.raises(excecao) as e:
        c.confere_cpf(valor)
    assert mensagem in str(e.value)


def test_valor_errado_na_coluna_diz_onde():
    with pytest.raises(TypeError) as e:
        c.diagnostica_cnpj_coluna(["11.222.333/0001-81", None, {}])
    assert str(e.value) == ("diagnostica_cnpj_coluna(): valor 2: o numero e um str, bytes, int, "
                            "float inteiro ou None, nao dict")


# ---- The numbers for tests ----

def test_gera_cpf():
    assert c.gera_cpf(0) == "93765365335"
    assert c.gera_cpf(1, regiao=8) == "87638965833"
    assert c.gera_cpf(1, 8) == "87638965833"
    # A seed is taken modulo the count of bases, past 64 bits as well.
    assert c.gera_cpf(999999990) == c.gera_cpf(0)
    assert c.gera_cpf(999999990 * 2**70 + 5) == c.gera_cpf(5)
    assert c.gera_cpf(99999999 + 1, regiao=8) == c.gera_cpf(1, regiao=8)
    for regiao in range(11):
        n = c.gera_cpf(12345, regiao)
        assert c.confere_cpf(n), n
        if regiao > 0:
            assert n[8] == str(regiao % 10)


def test_gera_cnpj():
    assert c.gera_cnpj(0) == "48806446000134"
    assert c.gera_cnpj(0, alfanumerico=True) == "3F0I4SQY000192"
    assert c.gera_cnpj(100000000) == c.gera_cnpj(0)
    assert c.gera_cnpj(2**32, True) == c.gera_cnpj(0, True)
    assert c.gera_cnpj(numpy.int64(7) if numpy else 7) == c.gera_cnpj(7)


# The help says "when alfanumerico is true": any truth value, as Python's.
@pytest.mark.parametrize("alfanumerico, cnpj", [
    (True, "3F0I4SQY000192"),
    ("sim", "3F0I4SQY000192"),
    (1, "3F0I4SQY000192"),
    ([0], "3F0I4SQY000192"),
    (False, "48806446000134"),
    ("", "48806446000134"),
    (0.0, "48806446000134"),
    (None, "48806446000134"),
])
def test_gera_cnpj_alfanumerico_e_um_valor_de_verdade(alfanumerico, cnpj):
    assert c.gera_cnpj(0, alfanumerico) == cnpj
    assert c.gera_cnpj(0, alfanumerico=alfanumerico) == cnpj


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
def test_gera_cnpj_alfanumerico_do_numpy():
    assert c.gera_cnpj(0, numpy.True_) == "3F0I4SQY000192"
    assert c.gera_cnpj(0, numpy.False_) == "48806446000134"


@pytest.mark.parametrize("chamada, excecao, mensagem", [
    (lambda: c.gera_cpf(0, 11), ValueError, "gera_cpf(): a regiao vai de 0 a 10, nao 11"),
    (lambda: c.gera_cpf(-1), ValueError, "gera_cpf(): a semente e um int nao negativo: -1"),
    (lambda: c.gera_cpf(-2**70), ValueError, "a semente e um int nao negativo"),
    (lambda: c.gera_cpf("1"), TypeError, "gera_cpf(): a semente e um int, nao str"),
    (lambda: c.gera_cnpj(1.0), TypeError, "gera_cnpj(): a semente e um int, nao float"),
])
def test_gera_recusa(chamada, excecao, mensagem):
    with pytest.raises(excecao) as e:
        chamada()
    assert mensagem in str(e.value)


# ---- Whole columns ----

def mistura(n, semente=1):
    """n values of every kind a column may hold, about a quarter invalid."""
    r = random.Random(semente)
    valores = []
    for k in range(n):
        cpf = c.gera_cpf(r.randrange(999999990))
        cnpj = c.gera_cnpj(r.randrange(2**32), r.random() < 0.5)
        if r.random() < 0.25:
            cpf = cpf[:10] + str((int(cpf[10]) + 1) % 10)
            cnpj = cnpj[:13] + str((int(cnpj[13]) + 1) % 10)
        forma = k % 10
        valores.append([cpf, c.formata_cpf(cpf), cnpj, c.formata_cnpj(cnpj), int(cpf),
                        float(int(cpf)), cpf.encode(), None, float("nan"),
                        cpf[:9]][forma])
    return valores


def test_um_milhao_de_valores_como_um_a_um():
    valores = mistura(1_000_000)
    assert c.confere_cpf_coluna(valores) == [c.confere_cpf(v) for v in valores]
    assert c.diagnostica_cpf_coluna(valores) == [c.diagnostica_cpf(v) for v in valores]
    assert c.confere_cnpj_coluna(valores) == [c.confere_cnpj(v) for v in valores]
    assert c.diagnostica_cnpj_coluna(valores) == [c.diagnostica_cnpj(v) for v in valores]
    if pandas is not None:
        serie = pandas.Series(valores, dtype=object)
        assert c.confere_cpf_coluna(serie).tolist() == [c.confere_cpf(v) for v in valores]
        assert c.diagnostica_cnpj_coluna(serie).tolist() == \
            [c.diagnostica_cnpj(v) for v in valores]


def test_qualquer_iteravel():
    valores = mistura(1000)
    esperado = [c.confere_cpf(v) for v in valores]
    assert c.confere_cpf_coluna(tuple(valores)) == esperado
    assert c.confere_cpf_coluna(v for v in valores) == esperado
    assert c.confere_cpf_coluna(iter(valores)) == esperado
    assert c.confere_cpf_coluna([]) == []


class MenteOTamanho:
    """An iterable whose length hint is wrong, both ways."""

    def __init__(self, valores, dica):
        self.valores, self.dica = valores, dica

    def __iter__(self):
        return iter(self.valores)

    def __length_hint__(self):
        return self.dica


@pytest.mark.parametrize("dica", [0, 3, 10, 1000])
def test_o_tamanho_e_so_uma_dica(dica):
    valores = mistura(10)
    assert (c.diagnostica_cpf_coluna(MenteOTamanho(valores, dica)) ==
            [c.diagnostica_cpf(v) for v in valores])


class ToListOutraCoisa(list):
    """A list whose tolist() is no list: its own values are read."""

    def tolist(self):
        return "12345678909"


def test_tolist_so_quando_da_uma_lista():
    assert c.confere_cpf_coluna(ToListOutraCoisa(["123.456.789-09", None])) == [True, False]


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
def test_arrays_do_numpy():
    inteiros = numpy.array([12345678909, 191, 12345678900], dtype=numpy.int64)
    assert c.confere_cpf_coluna(inteiros).tolist() == [True, True, False]
    reais = numpy.array([12345678909.0, numpy.nan, 191.0])
    assert c.confere_cpf_coluna(reais).tolist() == [True, False, True]
    textos = numpy.array(["123.456.789-09", "123.456.789-00"])
    assert c.diagnostica_cpf_coluna(textos).tolist() == ["valido", "segundo_digito"]
    # An array of objects is read where it keeps them, by its strides.
    objetos = numpy.array(["123.456.789-09", None, 191, numpy.nan, b"12345678900", 1.0],
                          dtype=object)
    assert c.confere_cpf_coluna(objetos).tolist() == [True, False, True, False, False, False]
    assert c.diagnostica_cpf_coluna(objetos[::2]).tolist() == \
        ["valido", "valido", "segundo_digito"]
    assert c.confere_cpf_coluna(objetos[::-1]).tolist() == \
        [False, False, False, True, False, True]
    with pytest.raises(ValueError) as e:
        c.confere_cpf_coluna(numpy.array(["123.456.789-09", 1.5], dtype=object))
    assert str(e.value) == "confere_cpf_coluna(): valor 1: um float com fracao: 1.5"


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
@pytest.mark.parametrize("tabela", [
    # Read by rows, each first value would be valid: no answer may come of it.
    [["123.456.789-09", "x"], ["12.ABC.345/01DE-35", "y"]],
    [[12345678909, 1], [191, 2]],
])
@pytest.mark.parametrize("dtype", [object, None])
def test_array_de_duas_dimensoes_nao_e_coluna(tabela, dtype):
    for funcao in COLUNAS:
        with pytest.raises(TypeError) as e:
            funcao(numpy.array(tabela, dtype=dtype))
        assert str(e.value).endswith("_coluna(): valores e uma coluna, de uma dimensao, nao de 2")


@pytest.mark.skipif(pandas is None, reason="pandas is not installed (Debian: python3-pandas)")
def test_dataframe_nao_e_coluna():
    # Iterated, a DataFrame gives its columns' names.
    df = pandas.DataFrame({"123.456.789-09": ["x"], "cpf": ["123.456.789-09"]})
    with pytest.raises(TypeError) as e:
        c.confere_cpf_coluna(df)
    assert str(e.value) == "confere_cpf_coluna(): valores e uma coluna, de uma dimensao, nao de 2"
    assert c.confere_cpf_coluna(df["cpf"]).tolist() == [True]


@pytest.mark.skipif(pandas is None, reason="pandas is not installed (Debian: python3-pandas)")
def test_series_do_pandas():
    df = pandas.DataFrame({
        "cpf": ["123.456.789-09", None, "123.456.789-00", float("nan")],
        "numero": [12345678909, None, 191, 12345678900],   # float64, NaN for None
        "cnpj": pandas.array(["12.ABC.345/01DE-35", pandas.NA, "11222333000181", "x"],
                             dtype="string"),
    })
    df["cpf_ok"] = c.confere_cpf_coluna(df["cpf"])
    df["numero_ok"] = c.confere_cpf_coluna(df["numero"])
    df["motivo"] = c.diagnostica_cnpj_coluna(df["cnpj"])
    assert df["cpf_ok"].tolist() == [True, False, False, False]
    assert df["numero_ok"].tolist() == [True, False, True, False]
    assert df["motivo"].tolist() == ["valido", None, "valido", "poucos_digitos"]


# ---- A column as it was given ----

# Every column function, the kind given where it takes one.
COLUNAS = [c.confere_cpf_coluna, c.diagnostica_cpf_coluna, c.confere_cnpj_coluna,
           c.diagnostica_cnpj_coluna, functools.partial(c.confere_coluna, "cpf"),
           functools.partial(c.diagnostica_coluna, "cnpj"),
           functools.partial(c.compacta_coluna, "cpf"), functools.partial(c.formata_coluna, "cnpj")]

# funcao, valores, answers
RESPOSTAS = [
    (c.confere_cpf_coluna, ["123.456.789-09", 191, None], [True, True, False]),
    (c.confere_cnpj_coluna, ["12.ABC.345/01DE-35", "x"], [True, False]),
    (c.diagnostica_cpf_coluna, ["123.456.789-00", 1e300], ["segundo_digito", "notacao_cientifica"]),
    (c.diagnostica_cnpj_coluna, ["12.ABC.345/01DE-36", None], ["segundo_digito", None]),
    (functools.partial(c.confere_coluna, "cnpj"), ["11.222.333/0001-81", 191.0, "1"],
     [True, True, False]),
    (functools.partial(c.diagnostica_coluna, "cpf"), ["111.111.111-11", None],
     ["digitos_iguais", None]),
    (functools.partial(c.compacta_coluna, "cpf"), ["CPF 123.456.789-09", "1234", None, 191],
     ["12345678909", None, None, "00000000191"]),
    (functools.partial(c.formata_coluna, "cnpj"), ["12abc34501de35", 191, 1e300],
     ["12.ABC.345/01DE-35", "00.000.000/0001-91", None]),
]
IDS = ["confere_cpf_coluna", "confere_cnpj_coluna", "diagnostica_cpf_coluna",
       "diagnostica_cnpj_coluna", "confere_coluna", "diagnostica_coluna", "compacta_coluna",
       "formata_coluna"]


@pytest.mark.parametrize("funcao, valores, esperado", RESPOSTAS, ids=IDS)
def test_lista_para_o_que_nao_e_do_numpy_nem_do_pandas(funcao, valores, esperado):
    assert funcao(valores) == esperado
    assert funcao(tuple(valores)) == esperado
    assert funcao(v for v in valores) == esperado
    assert funcao([]) == []


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
@pytest.mark.parametrize("funcao, valores, esperado", RESPOSTAS, ids=IDS)
def test_array_para_array(funcao, valores, esperado):
    dtype = bool if isinstance(esperado[0], bool) else object
    for array in (numpy.array(valores, dtype=object), numpy.array(valores, dtype=object)[::-1]):
        resposta = funcao(array)
        assert type(resposta) is numpy.ndarray
        assert resposta.dtype == dtype
        assert resposta.tolist() == (esperado if array.strides[0] > 0 else esperado[::-1])
    assert funcao(numpy.array([], dtype=object)).dtype == dtype


@pytest.mark.skipif(pandas is None, reason="pandas is not installed (Debian: python3-pandas)")
@pytest.mark.parametrize("funcao, valores, esperado", RESPOSTAS, ids=IDS)
def test_series_para_series(funcao, valores, esperado):
    dtype = bool if isinstance(esperado[0], bool) else object
    indice = [10 * k + 7 for k in range(len(valores))]
    serie = pandas.Series(valores, index=indice, name="doc", dtype=object)
    resposta = funcao(serie)
    assert type(resposta) is pandas.Series
    assert resposta.index.tolist() == indice
    assert resposta.name == "doc"
    assert resposta.dtype == dtype
    assert resposta.tolist() == esperado
    # The answer is a column of its own, not a view of the one given.
    serie[indice[0]] = "x"
    assert resposta.tolist() == esperado
    assert funcao(pandas.Series([], dtype=object, name="vazia")).name == "vazia"


def test_nem_numpy_nem_pandas_importados():
    # A list, a tuple and a generator need neither: they are not loaded.
    programa = ("import sys, confere_digitos as c\n"
                "c.confere_coluna('cpf', ['191'], zeros=True, erros='coerce')\n"
                "c.diagnostica_cpf_coluna(('191',))\n"
                "c.formata_coluna('cnpj', (x for x in [191]))\n"
                "print('numpy' in sys.modules, 'pandas' in sys.modules)\n")
    import subprocess
    saida = subprocess.run([sys.executable, "-c", programa], capture_output=True, text=True,
                           check=True).stdout
    assert saida == "False False\n"


# What a spreadsheet wrote for a number stored as a number, read with
# zeros=True by the library's rule, and without it as typed.
# tipo, valor, diagnostica with zeros, compacta with zeros, diagnostica without
ZEROS_NO_TEXTO = [
    ("cpf", "1234567890,0", "valido", "01234567890", "segundo_digito"),
    ("cpf", "1234567890.00", "valido", "01234567890", "muitos_digitos"),
    ("cpf", "191", "valido", "00000000191", "poucos_digitos"),
    ("cpf", b"191", "valido", "00000000191", "poucos_digitos"),
    ("cpf", " 191\t", "valido", "00000000191", "poucos_digitos"),
    ("cnpj", "191", "valido", "00000000000191", "poucos_digitos"),
    ("cnpj", "1,12223E+13", "notacao_cientifica", None, "poucos_digitos"),
    ("cpf", "1.91e2", "notacao_cientifica", None, "poucos_digitos"),
    # No number stored as one: the text as typed.
    ("cpf", "123.456.789-09", "valido", "12345678909", "valido"),
    ("cpf", "1234567890.", "poucos_digitos", None, "poucos_digitos"),
    ("cpf", "191,5", "poucos_digitos", None, "poucos_digitos"),
    ("cpf", "123456789012", "muitos_digitos", None, "muitos_digitos"),
    # An int has its zeros back either way; a missing value is missing.
    ("cpf", 191, "valido", "00000000191", "valido"),
    ("cpf", None, None, None, None),
]


@pytest.mark.parametrize("tipo, valor, com_zeros, compacto, sem_zeros", ZEROS_NO_TEXTO)
def test_zeros_repostos_no_texto(tipo, valor, com_zeros, compacto, sem_zeros):
    assert c.diagnostica_coluna(tipo, [valor], zeros=True) == [com_zeros]
    assert getattr(c, "diagnostica_%s_coluna" % tipo)([valor], zeros=True) == [com_zeros]
    assert c.confere_coluna(tipo, [valor], zeros=True) == [com_zeros == "valido"]
    assert getattr(c, "confere_%s_coluna" % tipo)([valor], zeros=True) == [com_zeros == "valido"]
    assert c.compacta_coluna(tipo, [valor], zeros=True) == [compacto]
    assert c.diagnostica_coluna(tipo, [valor]) == [sem_zeros]
    assert c.diagnostica_coluna(tipo, [valor], zeros=False) == [sem_zeros]


# What cannot be a number, with erros='coerce': not valid, its own reason.
@pytest.mark.parametrize("valor", [1.5, -5, -1.0, float("inf"), [1], {}, object(), True,
                                   bytearray(b"12345678909")],
                         ids=["fracao", "negativo", "float_negativo", "infinito", "lista",
                              "dict", "object", "bool", "bytearray"])
def test_erros_coerce(valor):
    valores = ["123.456.789-09", valor, None]
    assert c.confere_coluna("cpf", valores, erros="coerce") == [True, False, False]
    assert c.confere_cnpj_coluna(valores, erros="coerce") == [False, False, False]
    assert c.diagnostica_coluna("cpf", valores, erros="coerce") == ["valido", "nao_numero", None]
    assert c.diagnostica_cpf_coluna(valores, erros="coerce") == ["valido", "nao_numero", None]
    assert c.compacta_coluna("cpf", valores, erros="coerce") == ["12345678909", None, None]
    assert c.formata_coluna("cpf", valores, erros="coerce") == ["123.456.789-09", None, None]
    if numpy is not None:
        assert c.diagnostica_coluna("cpf", numpy.array(valores, dtype=object),
                                    erros="coerce").tolist() == ["valido", "nao_numero", None]
    for erros in ({}, {"erros": "raise"}):
        with pytest.raises((TypeError, ValueError)) as e:
            c.confere_coluna("cpf", valores, **erros)
        assert str(e.value).startswith("confere_coluna(): valor 1: ")


@pytest.mark.parametrize("chamada, excecao, mensagem", [
    (lambda: c.confere_coluna("cpf", [], erros="ignore"), ValueError,
     "confere_coluna(): erros e 'raise' ou 'coerce', nao 'ignore'"),
    (lambda: c.formata_coluna("cpf", [], erros=None), ValueError,
     "formata_coluna(): erros e 'raise' ou 'coerce', nao None"),
    (lambda: c.confere_cpf_coluna([], zero=True), TypeError,
     "confere_cpf_coluna(): argumento desconhecido: zero"),
    (lambda: c.diagnostica_cpf_coluna(), TypeError,
     "diagnostica_cpf_coluna(): toma 1 argumento, nao 0"),
    (lambda: c.diagnostica_cnpj_coluna([], []), TypeError,
     "diagnostica_cnpj_coluna(): toma 1 argumento, nao 2"),
    (lambda: c.compacta_coluna("cpf"), TypeError, "compacta_coluna(): toma 2 argumentos, nao 1"),
    (lambda: c.formata_coluna("rg", []), ValueError,
     "formata_coluna(): o tipo e um de ('cpf', 'cnpj', 'pis', 'titulo', 'cnh', 'cns', "
     "'renavam', 'processo', 'chave_acesso', 'ie_ac', 'ie_al', 'ie_am', 'ie_ap', 'ie_ba', "
     "'ie_ce', 'ie_df', 'ie_es', 'ie_go', 'ie_ma', 'ie_mg', 'ie_ms', 'ie_mt', 'ie_pa', "
     "'ie_pb', 'ie_pe', 'ie_pi', 'ie_pr', 'ie_rj', 'ie_rn', 'ie_ro', 'ie_rr', 'ie_rs', "
     "'ie_sc', 'ie_se', 'ie_sp', 'ie_to'), nao 'rg'"),
])
def test_opcoes_recusadas(chamada, excecao, mensagem):
    with pytest.raises(excecao) as e:
        chamada()
    assert str(e.value) == mensagem


@pytest.mark.skipif(pandas is None, reason="pandas is not installed (Debian: python3-pandas)")
def test_receita_do_readme(tmp_path, monkeypatch, capsys):
    # The README's pandas recipe, its CSV and what it prints, run as written.
    leia_me = os.path.join(os.path.dirname(__file__), "..", "..", "README.md")
    with open(leia_me, encoding="utf-8") as f:
        texto = f.read()
    python = texto[texto.index("## In Python"):texto.index("## Em português")]
    csv_ = re.search(r"```csv\n(.*?)```", python, re.S).group(1)
    receita = next(b for b in re.findall(r"```python\n(.*?)```", python, re.S) if "zeros=True" in b)
    impresso = re.search(r"```text\n(.*?)```", python, re.S).group(1)
    monkeypatch.chdir(tmp_path)
    (tmp_path / "clientes.csv").write_text(csv_, encoding="utf-8")
    exec(compile(receita, "README.md", "exec"), {})
    assert capsys.readouterr().out == impresso
    # What it says, by hand: the one row whose number is invalid.
    assert "Cid" in impresso and "Ana" not in impresso and "Dri" not in impresso


# ---- References and memory ----

def memoria_residente():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def chama_tudo(valores, vezes):
    funcoes = [c.confere_cpf, c.confere_cnpj, c.diagnostica_cpf, c.diagnostica_cnpj,
               c.compacta_cpf, c.formata_cpf, c.mascara_cpf, c.calcula_digitos, c.regiao_cpf,
               c.compacta_cnpj, c.formata_cnpj, c.calcula_digitos_cnpj, c.tipo_documento]
    funcoes += [functools.partial(f, t) for f in FUNCOES_POR_NOME[:5] for t in ("cpf", "CNPJ")]
    funcoes += [functools.partial(c.diagnostica, "rg")]
    for k in range(vezes):
        v = valores[k % len(valores)]
        try:
            funcoes[k % len(funcoes)](v)
        except (TypeError, ValueError):
            pass


def test_nem_referencias_nem_memoria_perdidas():
    # Every path: texts, bytes, a NUL to copy past, ints small and past 64
    # bits, floats, missing values, and errors of each kind.
    valores = ["123.456.789-09", b"12.ABC.345/01DE-35", "123\x00.456.789-09", 12345678909,
               10**30, 12345678909.0, 1e30, None, float("nan"), [1], -5, 1.5, True, 1e300]
    # What earlier tests left in cycles, referring to these constants, goes first.
    gc.collect()
    antes = [sys.getrefcount(v) for v in valores]
    chama_tudo(valores, 100_000)
    gc.collect()
    inicio = memoria_residente()
    chama_tudo(valores, 1_000_000)
    for _ in range(10):
        c.diagnostica_cpf_coluna(valores[:9] * 10_000)
        c.diagnostica_coluna("cnpj", valores[:9] * 10_000)
        if numpy is not None:
            c.confere_cpf_coluna(numpy.array(valores[:9] * 10_000, dtype=object))
        c.gera_cnpj(2**70, True)
    gc.collect()
    # None's and True's counts are the whole interpreter's: below.
    assert [sys.getrefcount(v) for v in valores if v not in (None, True)] == \
        [n for v, n in zip(valores, antes) if v not in (None, True)]
    # A leak of a few bytes a call would be tens of megabytes here.
    assert memoria_residente() - inicio < 2 * 1024 * 1024
    com_nenhum = [None, "1", [1]]
    chama_tudo(com_nenhum, 1000)
    nenhum = sys.getrefcount(None)
    chama_tudo(com_nenhum, 100_000)
    # The interpreter's caches move it by one or two; a call's reference
    # lost or kept, by thousands.
    assert abs(sys.getrefcount(None) - nenhum) < 100
    palavra = c.diagnostica_cpf("123.456.789-09")
    referencias = sys.getrefcount(palavra)
    c.diagnostica_cpf_coluna(["123.456.789-09"] * 1000)
    assert sys.getrefcount(palavra) == referencias


# ---- What a person reads ----

# ---- State registrations, the kind by the state's abbreviation ----

# uf, valor, confere, diagnostica
POR_UF = [
    ("SP", "110.042.490.114", True, "valido"),
    ("sp", "P-01100424.3/002", True, "valido"),
    ("MG", "062.307.904/0081", True, "valido"),
    ("SP", "062.307.904/0081", False, "muitos_digitos"),
    (b"BA", "123456-63", True, "valido"),
    ("RR", "25006628-1", False, "inicio_invalido"),
    ("PR", "123.45678-51", False, "segundo_digito"),
    # An int or a whole float that lost its zeros, padded to the state's width.
    ("mg", 623079040081, True, "valido"),
    ("AC", 100482300112.0, True, "valido"),
    ("SP", 1e300, False, "notacao_cientifica"),
    # A state of no abbreviation: not valid, and why; a missing one, or a
    # missing value, as a missing value.
    ("XX", "062.307.904/0081", False, "uf_desconhecida"),
    ("ie_ba", "123456-63", False, "uf_desconhecida"),
    ("B\x00A", "123456-63", False, "uf_desconhecida"),
    ("BR", 1e300, False, "uf_desconhecida"),
    (None, "123456-63", False, None),
    (float("nan"), "123456-63", False, None),
    ("BA", None, False, None),
    ("XX", None, False, None),
]


@pytest.mark.parametrize("uf, valor, confere, diagnostico", POR_UF)
def test_ie_por_uf(uf, valor, confere, diagnostico):
    assert c.confere_ie(uf, valor) is confere
    assert c.diagnostica_ie(uf, valor) == diagnostico
    # The same in a column, of one state for all or of a state a value.
    assert c.confere_ie_coluna(uf, [valor, valor]) == [confere, confere]
    assert c.diagnostica_ie_coluna([uf], (valor,)) == [diagnostico]


def test_ie_coluna_de_estados():
    ufs = ["SP", "mg", "XX", None, "PR"]
    valores = ["110.042.490.114", 623079040081, "1", "1", "123.45678-51"]
    assert c.diagnostica_ie_coluna(ufs, valores) == [
        "valido", "valido", "uf_desconhecida", None, "segundo_digito"]
    assert c.confere_ie_coluna(iter(ufs), (v for v in valores)) == [
        True, True, False, False, False]
    assert c.diagnostica_ie_coluna("sp", ["110042490114,0", "1,1E+12"], zeros=True) == [
        "valido", "notacao_cientifica"]
    assert c.diagnostica_ie_coluna(["BA", "XX"], [1.5, -1], erros="coerce") == [
        "nao_numero", "nao_numero"]


@pytest.mark.parametrize("chamada, excecao, mensagem", [
    (lambda: c.confere_ie_coluna(["BA"], ["1", "2"]), ValueError,
     "confere_ie_coluna(): ufs tem 1 valores, e valores 2"),
    (lambda: c.diagnostica_ie_coluna(["BA", "BA"], iter(["1"])), ValueError,
     "diagnostica_ie_coluna(): ufs tem 2 valores, e valores 1"),
    (lambda: c.confere_ie_coluna(["BA"], iter(["1", "2"])), ValueError,
     "confere_ie_coluna(): ufs tem 1 valores, e valores mais"),
    (lambda: c.confere_ie_coluna(["BA", 35], ["1", "2"], erros="coerce"), TypeError,
     "confere_ie_coluna(): uf 1: a uf e um str ou None, nao int"),
    (lambda: c.confere_ie(35, "1"), TypeError, "confere_ie(): a uf e um str ou None, nao int"),
    (lambda: c.diagnostica_ie("BA", 1.5), ValueError,
     "diagnostica_ie(): um float com fracao: 1.5"),
    (lambda: c.diagnostica_ie("BA"), TypeError, "diagnostica_ie(): toma 2 argumentos, nao 1"),
])
def test_ie_recusa(chamada, excecao, mensagem):
    with pytest.raises(excecao) as e:
        chamada()
    assert str(e.value) == mensagem


@pytest.mark.skipif(pandas is None, reason="pandas is not installed (Debian: python3-pandas)")
def test_ie_coluna_do_pandas():
    valores = pandas.Series(["123456-63", "25006628-1", None], index=[5, 7, 9], name="ie")
    # The states by position: their Series' index is not looked at.
    ufs = pandas.Series(["BA", "RR", "BA"], index=[0, 1, 2])
    motivos = c.diagnostica_ie_coluna(ufs, valores)
    assert isinstance(motivos, pandas.Series)
    assert list(motivos.index) == [5, 7, 9] and motivos.name == "ie"
    assert list(motivos) == ["valido", "inicio_invalido", None]
    validos = c.confere_ie_coluna("ba", pandas.Series([12345663, None]))
    assert validos.dtype == bool and list(validos) == [True, False]


@pytest.mark.skipif(numpy is None, reason="numpy is not installed (Debian: python3-numpy)")
def test_ie_coluna_do_numpy():
    ufs = numpy.array(["BA", "RR"], dtype=object)
    validos = c.confere_ie_coluna(ufs, numpy.array(["123456-63", "24006628-1"], dtype=object))
    assert isinstance(validos, numpy.ndarray) and validos.dtype == bool
    assert list(validos) == [True, True]


def test_versao_do_projeto():
    assert c.__version__ == os.environ["CONFERE_VERSAO"]


def test_os_exemplos_da_ajuda():
    # Every example of every help text, run as written.
    falhas, exemplos = doctest.testmod(c)
    assert exemplos > 0 and falhas == 0


def test_assinaturas():
    import inspect
    assert str(inspect.signature(c.gera_cpf)) == "(semente, regiao=0)"
    assert str(inspect.signature(c.confere_cnpj)) == "(valor, /)"


def test_o_stub_tem_cada_funcao():
    import ast
    stub = os.path.join(os.path.dirname(__file__), "..", "..", "extensoes", "python",
                        "confere_digitos.pyi")
    with open(stub, encoding="utf-8") as f:
        arvore = ast.parse(f.read())
    no_stub = {n.name for n in arvore.body if isinstance(n, ast.FunctionDef)}
    no_stub |= {n.target.id for n in arvore.body
                if isinstance(n, ast.AnnAssign) and not n.target.id.startswith("_")}
    no_modulo = {n for n in dir(c) if not n.startswith("_")}
    assert no_stub == no_modulo
