\pset null '(null)'
-- The type cnpj: in from any text the check accepts, out as
-- cc.ccc.ccc/cccc-dd.
SELECT '12ABC34501DE35'::cnpj AS nu, '12.ABC.345/01DE-35'::cnpj AS pontuado,
       '12.abc.345/01de-35'::cnpj AS minusculo, '11 222 333 0001 81'::cnpj AS digitos,
       '00.000.000/0001-91'::cnpj AS zeros, pg_column_size('12.ABC.345/01DE-35'::cnpj) AS bytes;

-- A refusal: SQLSTATE 22P02, the text in the message, the diagnosis in the
-- DETAIL; each reason in turn.
SELECT '12.ABC.345/01DE-36'::cnpj;
CREATE FUNCTION recusa_cnpj(texto text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  estado text; mensagem text; detalhe text;
BEGIN
  PERFORM texto::cnpj;
  RETURN 'aceito';
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS estado = RETURNED_SQLSTATE, mensagem = MESSAGE_TEXT,
                          detalhe = PG_EXCEPTION_DETAIL;
  RETURN estado || ' | ' || mensagem || ' | ' || detalhe;
END $$;
SELECT texto, recusa_cnpj(texto) FROM (VALUES
  ('12.ABC.345/01DE-3'), ('12.ABC.345/01DE-355'), ('00.000.000/0000-00'), ('AA.AAA.AAA/AAAA-AA'),
  ('12.ABC.345/01DE-3X'), ('12.ABC.345/01DE-45'), ('11.222.333/0001-82'), (''),
  ('CNPJ 11.222.333/0001-81'), ('11.222.333/0001-81')) AS v(texto);

-- The order of the type is the order of the fourteen characters, digits
-- before letters: a list across the border, and two thousand numbers, with
-- letters and without.
CREATE TABLE ordem (c cnpj);
INSERT INTO ordem SELECT b || calcula_digitos_cnpj(b) FROM (VALUES
  ('00000000000Z'), ('000000000001'), ('00000000000A'), ('000000000009'), ('000000000010'),
  ('0000000000A0'), ('0000000000Z9'), ('100000000000'), ('900000000000'), ('A00000000000'),
  ('ZZZZZZZZZZZZ'), ('ZZZZZZZZZZZY'), ('Z00000000000'), ('9ZZZZZZZZZZZ')) AS v(b);
SELECT c, compacta_cnpj(c) FROM ordem ORDER BY c;
INSERT INTO ordem SELECT gera_cnpj(i, i % 2 = 0) FROM generate_series(1, 2000) i;
SELECT count(*) AS numeros,
       count(*) FILTER (WHERE pelo_tipo <> pelo_texto) AS fora_de_ordem
  FROM (SELECT row_number() OVER (ORDER BY c) AS pelo_tipo,
               row_number() OVER (ORDER BY compacta_cnpj(c) COLLATE "C") AS pelo_texto
          FROM ordem) o;
-- The operators, whatever way the numbers were written.
SELECT '12.ABC.345/01DE-35'::cnpj = '12abc34501de35' AS igual,
       '12.ABC.345/01DE-35'::cnpj <> '11222333000181' AS diferente,
       '99.999.999/9999-62'::cnpj < 'A0.000.000/0000-32' AS digito_antes_de_letra,
       '11.222.333/0001-81'::cnpj <= '11222333000181' AS menor_igual,
       '12.ABC.345/01DE-35'::cnpj > '12.345.678/0001-95' AS maior,
       '11.222.333/0001-81'::cnpj >= '12.ABC.345/01DE-35' AS maior_igual;

-- Casts: from text, varchar and char on assignment, without a cast written.
CREATE TABLE staging (t text, v varchar(18), b char(14), n bigint);
INSERT INTO staging VALUES ('12.ABC.345/01DE-35', '11.222.333/0001-81', '12abc34501de35', 11222333000181),
                           ('48806446000134', '3F.0I4.SQY/0001-92', '00000000000191', 191);
CREATE TABLE empresas (c cnpj);
INSERT INTO empresas SELECT t FROM staging;
INSERT INTO empresas SELECT v FROM staging;
INSERT INTO empresas SELECT b FROM staging;
UPDATE empresas SET c = '11.222.333/0001-81'::varchar WHERE c = '00.000.000/0001-91';
SELECT c, c::text AS texto, count(*) FROM empresas GROUP BY c ORDER BY c;
-- And a column changes type without USING.
ALTER TABLE staging ALTER COLUMN v TYPE cnpj, ALTER COLUMN b TYPE cnpj;
SELECT v, b FROM staging ORDER BY v;
-- bigint to cnpj, explicit: the digits, zeros before them up to fourteen;
-- no cast back, and none to bigint on assignment.
SELECT n::cnpj FROM staging ORDER BY n;
SELECT 123456789012345::bigint::cnpj;
SELECT (-1)::bigint::cnpj;
SELECT '11.222.333/0001-81'::cnpj::bigint;
INSERT INTO empresas VALUES (11222333000181::bigint);
-- The functions on text take text: no cnpj is read as one.
SELECT confere_cnpj(c) FROM empresas LIMIT 1;

-- min and max, by an index or by a parallel aggregate.
SELECT min(c), max(c), min(c::text) AS min_texto FROM ordem;
CREATE INDEX ordem_c ON ordem (c);
ANALYZE ordem;
EXPLAIN (COSTS OFF) SELECT max(c) FROM ordem;
DROP INDEX ordem_c;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
SET max_parallel_workers_per_gather = 2;
EXPLAIN (COSTS OFF) SELECT min(c), max(c) FROM ordem;
SELECT min(c), max(c) FROM ordem;
RESET parallel_setup_cost;
RESET parallel_tuple_cost;
RESET min_parallel_table_scan_size;
RESET max_parallel_workers_per_gather;

-- Indexes: a primary key takes any form of a number; the btree answers
-- ranges, the hash equality.
CREATE TABLE empresa (c cnpj PRIMARY KEY, nome text);
INSERT INTO empresa SELECT gera_cnpj(i, i % 3 = 0), 'n' || i FROM generate_series(1, 3000) i;
INSERT INTO empresa VALUES ('12.ABC.345/01DE-35', 'Alfa');
INSERT INTO empresa VALUES ('12abc34501de35', 'Beta');
ANALYZE empresa;
SET enable_seqscan = off;
SET enable_bitmapscan = off;
EXPLAIN (COSTS OFF) SELECT nome FROM empresa WHERE c = '12abc34501de35';
SELECT nome FROM empresa WHERE c = '12abc34501de35';
EXPLAIN (COSTS OFF) SELECT count(*) FROM empresa WHERE c BETWEEN '10.000.000/0000-64' AND '99999999999962';
SELECT count(*) AS so_digitos_no_inicio,
       count(*) FILTER (WHERE compacta_cnpj(c) BETWEEN '10000000000064' AND '99999999999962') AS pelo_texto
  FROM empresa WHERE c BETWEEN '10.000.000/0000-64' AND '99999999999962';
CREATE INDEX empresa_hash ON empresa USING hash (c);
ALTER TABLE empresa DROP CONSTRAINT empresa_pkey;
EXPLAIN (COSTS OFF) SELECT nome FROM empresa WHERE c = '12.ABC.345/01DE-35';
SELECT nome FROM empresa WHERE c = '12.ABC.345/01DE-35';
RESET enable_seqscan;
RESET enable_bitmapscan;
-- Hash and merge joins.
SET enable_nestloop = off;
SET enable_mergejoin = off;
EXPLAIN (COSTS OFF) SELECT count(*) FROM ordem JOIN empresa USING (c);
SELECT count(*) FROM ordem JOIN empresa USING (c);
SET enable_mergejoin = on;
SET enable_hashjoin = off;
EXPLAIN (COSTS OFF) SELECT count(*) FROM ordem JOIN empresa USING (c);
SELECT count(*) FROM ordem JOIN empresa USING (c);
RESET enable_nestloop;
RESET enable_mergejoin;
RESET enable_hashjoin;

-- A hash partition key: each number in one partition, the one a lookup
-- reads alone.
CREATE TABLE particionada (c cnpj, nome text) PARTITION BY HASH (c);
CREATE TABLE particionada_0 PARTITION OF particionada FOR VALUES WITH (MODULUS 3, REMAINDER 0);
CREATE TABLE particionada_1 PARTITION OF particionada FOR VALUES WITH (MODULUS 3, REMAINDER 1);
CREATE TABLE particionada_2 PARTITION OF particionada FOR VALUES WITH (MODULUS 3, REMAINDER 2);
INSERT INTO particionada SELECT c, nome FROM empresa;
SELECT sum(n) AS linhas, count(*) AS particoes, min(n) > 800 AS todas_com_parte
  FROM (SELECT tableoid, count(*) AS n FROM particionada GROUP BY tableoid) p;
EXPLAIN (COSTS OFF) SELECT nome FROM particionada WHERE c = '12abc34501de35';
SELECT tableoid::regclass = (SELECT tableoid FROM particionada WHERE c = '12abc34501de35')::regclass
         AS mesma_particao
  FROM particionada WHERE c = '12.ABC.345/01DE-35';

-- COPY in binary: each number goes out as its integer and comes back the
-- same; what comes in is checked.
\getenv pasta CONFERE_PG_PASTA
\set arquivo :pasta '/cnpj.bin'
COPY empresa (c) TO :'arquivo' (FORMAT binary);
CREATE TABLE copia (c cnpj);
COPY copia FROM :'arquivo' (FORMAT binary);
SELECT count(*) AS copiados, count(*) FILTER (WHERE c IN (SELECT c FROM empresa)) AS iguais FROM copia;
CREATE TABLE inteiros (n bigint);
INSERT INTO inteiros VALUES (0);
COPY inteiros TO :'arquivo' (FORMAT binary);
COPY copia FROM :'arquivo' (FORMAT binary);
TRUNCATE inteiros;
INSERT INTO inteiros VALUES (4738381338321616896);
COPY inteiros TO :'arquivo' (FORMAT binary);
COPY copia FROM :'arquivo' (FORMAT binary);

-- The functions on text: the answer, or NULL where the C function answers 0.
-- 'CPF 310.226.825-04' is a valid CPF and, label and all, a valid CNPJ:
-- tipo_documento calls it a cpf.
CREATE TEMP TABLE casos (texto text);
INSERT INTO casos VALUES
  ('12.ABC.345/01DE-35'), ('12abc34501de35'), ('11.222.333/0001-81'), ('11.222.333/0001-82'),
  ('12.ABC.345/01DE-3X'), ('00000000000000'), ('12.ABC.345/01DE'), ('12ABC34501DE3'),
  ('123.456.789-09'), ('CPF 123.456.789-09'), ('CPF 310.226.825-04'), ('');
SELECT texto, confere_cnpj(texto) AS ok, diagnostica_cnpj(texto), compacta_cnpj(texto),
       formata_cnpj(texto), calcula_digitos_cnpj(texto) AS calcula, tipo_documento(texto) AS tipo
  FROM casos;
-- On each type, the same texts.
SELECT compacta_cnpj('12abc34501de35'::cnpj), formata_cnpj('12abc34501de35'::cnpj),
       compacta_cpf('CPF 012 345 678 90'::cpf), formata_cpf('01234567890'::cpf);
-- Numbers for tests, from the seed alone: of digits, or with a letter.
SELECT gera_cnpj(0) AS digitos, gera_cnpj(0, false) AS tambem, gera_cnpj(0, true) AS letras;
SELECT count(DISTINCT gera_cnpj(i)) AS de_digitos,
       count(DISTINCT gera_cnpj(i, true)) AS com_letras,
       count(*) FILTER (WHERE compacta_cnpj(gera_cnpj(i, true)) ~ '[A-Z]') AS tem_letra
  FROM generate_series(1, 1000) i;
SELECT gera_cnpj(-1);
-- NULL in, NULL out.
SELECT confere_cnpj(NULL), diagnostica_cnpj(NULL), compacta_cnpj(NULL::text),
       formata_cnpj(NULL::cnpj), calcula_digitos_cnpj(NULL), tipo_documento(NULL),
       gera_cnpj(NULL), gera_cnpj(1, NULL), NULL::cnpj IS NULL AS nulo;
DROP TABLE ordem, staging, empresas, empresa, particionada, copia, inteiros;
DROP FUNCTION recusa_cnpj;
