# The Python module against the tables of cases that the SQLite extension's
# tests read too (CPF) and its own (CNPJ); the kinds of value a table holds;
# whole columns against the one-value functions; and its references and
# memory over a million calls. ctest runs it with the built module first on
# the path (tests/python/CMakeLists.txt).
import csv
import doctest
import gc
import math
import os
import random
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
    assert c.diagnostica_cpf(1e30) == "muitos_digitos"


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
        assert c.confere_cpf_coluna(serie) == [c.confere_cpf(v) for v in valores]
        assert c.diagnostica_cnpj_coluna(serie) == [c.diagnostica_cnpj(v) for v in valores]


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
    assert c.confere_cpf_coluna(inteiros) == [True, True, False]
    reais = numpy.array([12345678909.0, numpy.nan, 191.0])
    assert c.confere_cpf_coluna(reais) == [True, False, True]
    textos = numpy.array(["123.456.789-09", "123.456.789-00"])
    assert c.diagnostica_cpf_coluna(textos) == ["valido", "segundo_digito"]
    # An array of objects is read where it keeps them, by its strides.
    objetos = numpy.array(["123.456.789-09", None, 191, numpy.nan, b"12345678900", 1.0],
                          dtype=object)
    assert c.confere_cpf_coluna(objetos) == [True, False, True, False, False, False]
    assert c.diagnostica_cpf_coluna(objetos[::2]) == ["valido", "valido", "segundo_digito"]
    assert c.confere_cpf_coluna(objetos[::-1]) == [False, False, False, True, False, True]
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
    for funcao in (c.confere_cpf_coluna, c.diagnostica_cpf_coluna, c.confere_cnpj_coluna,
                   c.diagnostica_cnpj_coluna):
        with pytest.raises(TypeError):
            funcao(numpy.array(tabela, dtype=dtype))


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


# ---- References and memory ----

def memoria_residente():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def chama_tudo(valores, vezes):
    funcoes = [c.confere_cpf, c.confere_cnpj, c.diagnostica_cpf, c.diagnostica_cnpj,
               c.compacta_cpf, c.formata_cpf, c.mascara_cpf, c.calcula_digitos, c.regiao_cpf,
               c.compacta_cnpj, c.formata_cnpj, c.calcula_digitos_cnpj, c.tipo_documento]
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
               10**30, 12345678909.0, 1e30, None, float("nan"), [1], -5, 1.5, True]
    # What earlier tests left in cycles, referring to these constants, goes first.
    gc.collect()
    antes = [sys.getrefcount(v) for v in valores]
    chama_tudo(valores, 100_000)
    gc.collect()
    inicio = memoria_residente()
    chama_tudo(valores, 1_000_000)
    for _ in range(10):
        c.diagnostica_cpf_coluna(valores[:9] * 10_000)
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
    no_modulo = {n for n in dir(c) if not n.startswith("_")}
    assert no_stub == no_modulo
