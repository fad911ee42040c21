-- The types across three servers, with PostgreSQL's own machinery: on the
-- coordinator, a table partitioned by hash on a cpf column whose partitions
-- are postgres_fdw foreign tables on two shards. distribuido.sh gives the
-- shards' sockets as :fragmento_1 and :fragmento_2 and compares what this
-- prints with expected/distribuido.out.

-- Each shard: the extension and the table its part lives in.
\c postgres confere :fragmento_1
CREATE EXTENSION confere_digitos;
CREATE TABLE clientes (c cpf PRIMARY KEY, nome text, doc text);
\c postgres confere :fragmento_2
CREATE EXTENSION confere_digitos;
CREATE TABLE clientes (c cpf PRIMARY KEY, nome text, doc text);

-- The coordinator: a foreign server for each shard, which may run the
-- extension's functions and operators there (the option extensions).
\c postgres confere :coordenador
CREATE EXTENSION confere_digitos;
CREATE EXTENSION postgres_fdw;
CREATE SERVER fragmento_1 FOREIGN DATA WRAPPER postgres_fdw
  OPTIONS (host :'fragmento_1', dbname 'postgres', extensions 'confere_digitos');
CREATE SERVER fragmento_2 FOREIGN DATA WRAPPER postgres_fdw
  OPTIONS (host :'fragmento_2', dbname 'postgres', extensions 'confere_digitos');
CREATE USER MAPPING FOR confere SERVER fragmento_1 OPTIONS (user 'confere');
CREATE USER MAPPING FOR confere SERVER fragmento_2 OPTIONS (user 'confere');
CREATE TABLE clientes (c cpf, nome text, doc text) PARTITION BY HASH (c);
CREATE FOREIGN TABLE clientes_1 PARTITION OF clientes FOR VALUES WITH (MODULUS 2, REMAINDER 0)
  SERVER fragmento_1 OPTIONS (table_name 'clientes');
CREATE FOREIGN TABLE clientes_2 PARTITION OF clientes FOR VALUES WITH (MODULUS 2, REMAINDER 1)
  SERVER fragmento_2 OPTIONS (table_name 'clientes');

-- Inserts through the coordinator; doc, a text, is the number written out,
-- valid or not.
INSERT INTO clientes SELECT gera_cpf(i), 'n' || i, formata_cpf(gera_cpf(i)) FROM generate_series(1, 1000) i;
INSERT INTO clientes VALUES ('123.456.789-09', 'Ana', '123.456.789-09'), ('111.444.777-35', 'Caio', '111.444.777-36');
-- A bad number is refused on the coordinator, before anything leaves: the
-- error is the type's own, not a shard's.
INSERT INTO clientes VALUES ('123.456.789-00', 'Bia', '123.456.789-00');
-- Each row on the shard the hash chose: a local table partitioned alike
-- puts in each partition the rows that shard holds, and no other.
CREATE TABLE local (c cpf) PARTITION BY HASH (c);
CREATE TABLE local_1 PARTITION OF local FOR VALUES WITH (MODULUS 2, REMAINDER 0);
CREATE TABLE local_2 PARTITION OF local FOR VALUES WITH (MODULUS 2, REMAINDER 1);
INSERT INTO local SELECT c FROM clientes;
SELECT 'fragmento_1' AS fragmento, count(*) AS linhas,
       (SELECT count(*) FROM (SELECT c FROM local_1 EXCEPT SELECT c FROM clientes_1) x) AS faltam,
       (SELECT count(*) FROM (SELECT c FROM clientes_1 EXCEPT SELECT c FROM local_1) x) AS sobram
  FROM clientes_1
UNION ALL
SELECT 'fragmento_2', count(*),
       (SELECT count(*) FROM (SELECT c FROM local_2 EXCEPT SELECT c FROM clientes_2) x),
       (SELECT count(*) FROM (SELECT c FROM clientes_2 EXCEPT SELECT c FROM local_2) x)
  FROM clientes_2;
SELECT tableoid::regclass AS particao FROM clientes WHERE c = '12345678909';

-- The conditions go to the shards inside the Remote SQL, not filtered
-- here: the check on a text column, and a cpf comparison.
EXPLAIN (VERBOSE, COSTS OFF) SELECT nome FROM clientes WHERE NOT confere_digitos(doc);
SELECT c, nome, doc FROM clientes WHERE NOT confere_digitos(doc);
EXPLAIN (VERBOSE, COSTS OFF) SELECT count(*) FROM clientes WHERE c < '111.444.777-35';
SELECT count(*) FROM clientes WHERE c < '111.444.777-35';

-- Each shard's count, asked of the shard itself: they add up to the
-- coordinator's. The row the coordinator put in clientes_1 is on the first.
SELECT count(*) AS n FROM clientes \gset coordenador_
\c postgres confere :fragmento_1
SELECT count(*) AS n FROM clientes \gset fragmento_1_
SELECT c, nome FROM clientes WHERE c = '12345678909';
\c postgres confere :fragmento_2
SELECT count(*) AS n FROM clientes \gset fragmento_2_
SELECT c, nome FROM clientes WHERE c = '12345678909';
SELECT :coordenador_n AS coordenador, :fragmento_1_n AS fragmento_1, :fragmento_2_n AS fragmento_2,
       :fragmento_1_n + :fragmento_2_n = :coordenador_n AS somam;
