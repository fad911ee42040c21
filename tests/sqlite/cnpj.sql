-- The CNPJ's functions, run as shell.sql is (sqlite.cmake), on
-- casos_cnpj.csv imported as casos.

PRAGMA trusted_schema = OFF;

-- Every function on every case: the rows where one differs (none), and how
-- many rows there were.
SELECT 'differs: ' || texto FROM casos
 WHERE confere_cnpj(texto) IS NOT CAST(confere AS INTEGER)
    OR diagnostica_cnpj(texto) IS NOT diagnostico
    OR compacta_cnpj(texto) IS NOT nullif(compacto, '')
    OR formata_cnpj(texto) IS NOT nullif(formatado, '')
    OR calcula_digitos_cnpj(texto) IS NOT nullif(digitos, '')
    OR tipo_documento(texto) IS NOT nullif(tipo, '');
SELECT count(*) || ' cases' FROM casos;

-- NULL gives NULL.
SELECT quote(confere_cnpj(NULL)), quote(diagnostica_cnpj(NULL)), quote(compacta_cnpj(NULL)),
       quote(formata_cnpj(NULL)), quote(calcula_digitos_cnpj(NULL)), quote(tipo_documento(NULL)),
       quote(gera_cnpj(NULL)), quote(gera_cnpj(1, NULL));

-- An INTEGER is read with its leading zeros: fourteen for a number, twelve
-- for a base; for tipo_documento eleven up to eleven digits, else fourteen.
SELECT confere_cnpj(1750767000109), formata_cnpj(1750767000109), diagnostica_cnpj(11222333000180),
       calcula_digitos_cnpj(17507670001), tipo_documento(191), tipo_documento(1750767000109),
       quote(tipo_documento(1234567891));

-- A whole REAL as its INTEGER; past 2^53 it has lost digits.
SELECT confere_cnpj(11222333000181.0), diagnostica_cnpj(191.0), diagnostica_cnpj(1e300),
       tipo_documento(12345678909.0), tipo_documento(1750767000109.0), quote(tipo_documento(1e300));

-- The functions of any kind, the kind by its name.
SELECT confere_documento('cnpj', '12.ABC.345/01DE-35'), diagnostica_documento('CPF', 191),
       compacta_documento('cnpj', 191), formata_documento('cpf', '12345678909'),
       calcula_digitos_documento('cnpj', 17507670001), gera_documento('cnpj', 0),
       diagnostica_documento('cnpj', 1e300), quote(formata_documento('cnpj', '1'));

-- Numbers made from seeds: digits alone by default, a letter in the root
-- when asked; always valid, branch 0001.
SELECT gera_cnpj(0), gera_cnpj(0, 0), gera_cnpj(0, 1), confere_cnpj(gera_cnpj(987654321, 1)),
       substr(gera_cnpj(5, 1), 9, 4), gera_cnpj(100000000) = gera_cnpj(0);

-- A table of companies that takes valid numbers only, indexed on the bare
-- form.
CREATE TABLE empresas (
  cnpj TEXT NOT NULL CHECK (confere_cnpj(cnpj))
);
CREATE INDEX empresas_cnpj ON empresas (compacta_cnpj(cnpj));
INSERT INTO empresas VALUES ('12.ABC.345/01DE-35'), ('11222333000181'), (gera_cnpj(3, 1));
INSERT INTO empresas VALUES ('12.ABC.345/01DE-36');
SELECT formata_cnpj(cnpj) FROM empresas ORDER BY compacta_cnpj(cnpj);
EXPLAIN QUERY PLAN SELECT cnpj FROM empresas WHERE compacta_cnpj(cnpj) = '11222333000181';

-- Neither a REAL with a fraction nor a negative INTEGER, nor a seed of
-- another kind, nor a kind the library does not know.
SELECT confere_cnpj(11222333000181.5);
SELECT tipo_documento(-1);
SELECT gera_cnpj(1, 'sim');
SELECT gera_cnpj(1, 2);
SELECT confere_documento('rg', '1');
SELECT 'the end';
