-- ALTER EXTENSION ... UPDATE from each earlier version: a database made at
-- 1.2.0, with a cpf table and its indexes, and one made at 1.3.0, with a
-- cnpj table too, keep their rows and indexes, and end with what a database
-- made at the extension's version has.

-- What the extension is made of: each object, its comment, and what of its
-- definition an update could get wrong (a function's symbol and markings, a
-- cast's context, an operator's hash and merge).
\set objetos 'SELECT concat_ws('' '', pg_describe_object(d.classid, d.objid, 0), c.description, p.prosrc, p.provolatile, p.proisstrict, p.proparallel, k.castcontext, k.castmethod, o.oprcanhash, o.oprcanmerge) AS objeto FROM pg_depend d JOIN pg_extension e ON e.oid = d.refobjid AND e.extname = ''confere_digitos'' LEFT JOIN pg_description c ON c.classoid = d.classid AND c.objoid = d.objid AND c.objsubid = 0 LEFT JOIN pg_proc p ON d.classid = ''pg_proc''::regclass AND p.oid = d.objid LEFT JOIN pg_cast k ON d.classid = ''pg_cast''::regclass AND k.oid = d.objid LEFT JOIN pg_operator o ON d.classid = ''pg_operator''::regclass AND o.oid = d.objid WHERE d.deptype = ''e'''
SELECT string_agg(objeto, E'\n' ORDER BY objeto) AS novos FROM (:objetos) x \gset

CREATE DATABASE confere_antiga;
\c confere_antiga
CREATE EXTENSION confere_digitos VERSION '1.2.0';
CREATE TABLE cliente (c cpf PRIMARY KEY, nome text);
INSERT INTO cliente SELECT gera_cpf(i), 'n' || i FROM generate_series(1, 5000) i;
CREATE INDEX cliente_hash ON cliente USING hash (c);
SELECT count(*) AS linhas, md5(string_agg(c || nome, ',' ORDER BY c)) AS soma FROM cliente \gset antes_
SELECT pg_relation_filenode('cliente_pkey') AS pkey, pg_relation_filenode('cliente_hash') AS hash \gset antes_

ALTER EXTENSION confere_digitos UPDATE;
SELECT extversion FROM pg_extension WHERE extname = 'confere_digitos';

-- The rows, and the very index files, kept; the indexes sound and used.
SELECT count(*) = :antes_linhas AS linhas,
       md5(string_agg(c || nome, ',' ORDER BY c)) = :'antes_soma' AS mesmas,
       pg_relation_filenode('cliente_pkey') = :antes_pkey AS pkey,
       pg_relation_filenode('cliente_hash') = :antes_hash AS hash
  FROM cliente;
CREATE EXTENSION amcheck;
SELECT bt_index_check('cliente_pkey', true);
SET enable_seqscan = off;
SET enable_bitmapscan = off;
EXPLAIN (COSTS OFF) SELECT nome FROM cliente WHERE c = gera_cpf(4321);
SELECT nome FROM cliente WHERE c = gera_cpf(4321);
EXPLAIN (COSTS OFF) SELECT min(c) FROM cliente;
RESET enable_seqscan;
RESET enable_bitmapscan;

-- The new things at work on the old table.
SELECT min(c) = (SELECT c FROM cliente ORDER BY c LIMIT 1) AS minimo, formata_cpf(max(c)) AS maximo
  FROM cliente;
CREATE TABLE empresa (c cnpj PRIMARY KEY, dono cpf REFERENCES cliente);
INSERT INTO empresa SELECT '12.ABC.345/01DE-35', c FROM cliente WHERE nome = 'n1';
SELECT * FROM empresa;

-- The same objects, comments and definitions as a database made at the
-- extension's version: those of one that the other lacks, both ways.
SELECT string_agg(objeto, E'\n' ORDER BY objeto) AS atualizados FROM (:objetos) x \gset
SELECT count(*) AS objetos FROM (:objetos) x;
SELECT 'só na nova' AS onde, objeto FROM unnest(string_to_array(:'novos', E'\n')) objeto
EXCEPT SELECT 'só na nova', unnest(string_to_array(:'atualizados', E'\n'))
UNION ALL
(SELECT 'só na atualizada', objeto FROM unnest(string_to_array(:'atualizados', E'\n')) objeto
 EXCEPT SELECT 'só na atualizada', unnest(string_to_array(:'novos', E'\n')))
ORDER BY 1, 2;

\c confere_regress
DROP DATABASE confere_antiga;

-- From 1.3.0: both types in tables with their indexes.
CREATE DATABASE confere_antiga;
\c confere_antiga
CREATE EXTENSION confere_digitos VERSION '1.3.0';
CREATE TABLE cliente (c cpf PRIMARY KEY, nome text);
INSERT INTO cliente SELECT gera_cpf(i), 'n' || i FROM generate_series(1, 3000) i;
CREATE TABLE empresa (c cnpj PRIMARY KEY, dono cpf REFERENCES cliente);
INSERT INTO empresa SELECT gera_cnpj(i, i % 2 = 0), gera_cpf(i) FROM generate_series(1, 3000) i;
CREATE INDEX empresa_hash ON empresa USING hash (c);
SELECT count(*) AS linhas, md5(string_agg(c::text || dono::text, ',' ORDER BY c)) AS soma FROM empresa \gset antes_
SELECT pg_relation_filenode('empresa_pkey') AS pkey, pg_relation_filenode('empresa_hash') AS hash \gset antes_

ALTER EXTENSION confere_digitos UPDATE;
SELECT extversion FROM pg_extension WHERE extname = 'confere_digitos';

SELECT count(*) = :antes_linhas AS linhas,
       md5(string_agg(c::text || dono::text, ',' ORDER BY c)) = :'antes_soma' AS mesmas,
       pg_relation_filenode('empresa_pkey') = :antes_pkey AS pkey,
       pg_relation_filenode('empresa_hash') = :antes_hash AS hash
  FROM empresa;
CREATE EXTENSION amcheck;
SELECT bt_index_check('empresa_pkey', true), bt_index_check('cliente_pkey', true);
SET enable_seqscan = off;
SET enable_bitmapscan = off;
EXPLAIN (COSTS OFF) SELECT dono FROM empresa WHERE c = gera_cnpj(1234, true);
SELECT dono = gera_cpf(1234) AS dono FROM empresa WHERE c = gera_cnpj(1234, true);
RESET enable_seqscan;
RESET enable_bitmapscan;

-- The new things at work on the old tables.
SELECT count(*) FILTER (WHERE confere_documento('cnpj', c::text)) AS validas,
       count(*) FILTER (WHERE compacta_documento('cnpj', c::text) = compacta_cnpj(c)) AS compactas
  FROM empresa;

SELECT string_agg(objeto, E'\n' ORDER BY objeto) AS atualizados FROM (:objetos) x \gset
SELECT count(*) AS objetos FROM (:objetos) x;
SELECT 'só na nova' AS onde, objeto FROM unnest(string_to_array(:'novos', E'\n')) objeto
EXCEPT SELECT 'só na nova', unnest(string_to_array(:'atualizados', E'\n'))
UNION ALL
(SELECT 'só na atualizada', objeto FROM unnest(string_to_array(:'atualizados', E'\n')) objeto
 EXCEPT SELECT 'só na atualizada', unnest(string_to_array(:'novos', E'\n')))
ORDER BY 1, 2;

\c confere_regress
DROP DATABASE confere_antiga;
