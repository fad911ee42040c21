-- Run by the sqlite3 shell on :memory:, with the installed extension loaded
-- and casos.csv imported as the table casos (sqlite.cmake). Its standard
-- output must be shell.esperado, its errors shell.erros.

-- Schema functions must be innocuous to run with this off.
PRAGMA trusted_schema = OFF;

-- Every function on every case: the rows where one differs (none), and
-- how many rows there were, so that an empty table cannot pass.
SELECT 'differs: ' || texto FROM casos
 WHERE confere_digitos(texto) IS NOT CAST(confere AS INTEGER)
    OR diagnostica_cpf(texto) IS NOT diagnostico
    OR compacta_cpf(texto) IS NOT nullif(compacto, '')
    OR formata_cpf(texto) IS NOT nullif(formatado, '')
    OR mascara_cpf(texto) IS NOT nullif(mascarado, '')
    OR calcula_digitos(texto) IS NOT nullif(digitos, '')
    OR regiao_cpf(texto) IS NOT nullif(regiao, '');
SELECT count(*) || ' cases' FROM casos;

-- NULL gives NULL.
SELECT quote(confere_digitos(NULL)), quote(diagnostica_cpf(NULL)), quote(compacta_cpf(NULL)),
       quote(formata_cpf(NULL)), quote(mascara_cpf(NULL)), quote(calcula_digitos(NULL)),
       quote(regiao_cpf(NULL)), quote(gera_cpf(NULL)), quote(gera_cpf(1, NULL));

-- An INTEGER is read with its leading zeros, and a whole REAL as its
-- INTEGER; a REAL past 2^53 has lost digits.
SELECT confere_digitos(191), compacta_cpf(191), formata_cpf(1234567890),
       diagnostica_cpf(12345678900), mascara_cpf(12345678909), regiao_cpf(191),
       calcula_digitos(123456789), diagnostica_cpf(123456789091), confere_digitos(0);
SELECT confere_digitos(12345678909.0), formata_cpf(191.0), calcula_digitos(1.0),
       diagnostica_cpf(1e300), confere_digitos(1e300), quote(compacta_cpf(1e300));

-- Numbers made from seeds, of any region or of one; none for region 11.
SELECT gera_cpf(0), gera_cpf(1, 8), gera_cpf(0, 10), quote(gera_cpf(0, 11)),
       confere_digitos(gera_cpf(123456789)), substr(gera_cpf(5, 3), 9, 1);

-- A table that takes valid numbers only, with the bare digits in a
-- generated column and an index on them.
CREATE TABLE pessoas (
  cpf TEXT NOT NULL CHECK (confere_digitos(cpf)),
  puro TEXT AS (compacta_cpf(cpf)) STORED
);
CREATE INDEX pessoas_cpf ON pessoas (compacta_cpf(cpf));
INSERT INTO pessoas (cpf) VALUES ('123.456.789-09'), ('111.444.777-35'), (gera_cpf(7));
INSERT INTO pessoas (cpf) VALUES ('123.456.789-00');
SELECT cpf, puro FROM pessoas ORDER BY puro;
EXPLAIN QUERY PLAN SELECT cpf FROM pessoas WHERE compacta_cpf(cpf) = '11144477735';
SELECT cpf FROM pessoas WHERE compacta_cpf(cpf) = compacta_cpf('CPF 111 444 777 35');

-- Neither a REAL with a fraction nor a BLOB is taken for a number.
SELECT confere_digitos(1.5);
SELECT formata_cpf(x'3132333435363738393039');
SELECT 'the end';
