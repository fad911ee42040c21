-- A cpf primary key: the same number written another way is the same key.
CREATE TABLE cliente (c cpf PRIMARY KEY, nome text);
INSERT INTO cliente VALUES ('123.456.789-09', 'Ana');
INSERT INTO cliente VALUES ('12345678909', 'Bia');
INSERT INTO cliente VALUES ('111.444.777-35', 'Caio'), ('987.654.321-00', 'Davi'),
                           ('012.345.678-90', 'Eva'), ('390.533.447-05', 'Gil');
-- Ordered as the numbers.
SELECT c, nome FROM cliente ORDER BY c;
SELECT c, nome FROM cliente ORDER BY c DESC LIMIT 2;

-- Numbers enough for the planner to weigh: nine digits each, completed.
CREATE TABLE numeros AS
  SELECT i, (base || calcula_digitos(base))::cpf AS c
    FROM (SELECT i, lpad((i * 7919)::text, 9, '0') AS base FROM generate_series(1, 5000) i) b;
ALTER TABLE numeros ADD UNIQUE (c);
-- One in a hundred of them also in cliente: 50.
INSERT INTO cliente SELECT c, 'n' FROM numeros WHERE i % 100 = 0;
ANALYZE cliente;
ANALYZE numeros;

-- The btree index answers equality and ranges: from base 012345678 up,
-- i from 1559 (1559 * 7919 = 12345721) to 5000, 3442 numbers.
SET enable_seqscan = off;
SET enable_bitmapscan = off;
EXPLAIN (COSTS OFF) SELECT nome FROM cliente WHERE c = '12345678909';
SELECT nome FROM cliente WHERE c = '12345678909';
EXPLAIN (COSTS OFF) SELECT count(*) FROM numeros WHERE c BETWEEN '012.345.678-90' AND '111.444.777-35';
SELECT count(*) FROM numeros WHERE c BETWEEN '012.345.678-90' AND '111.444.777-35';
-- A hash index as well.
CREATE INDEX cliente_hash ON cliente USING hash (c);
ALTER TABLE cliente DROP CONSTRAINT cliente_pkey;
EXPLAIN (COSTS OFF) SELECT nome FROM cliente WHERE c = '111.444.777-35';
SELECT nome FROM cliente WHERE c = '111.444.777-35';
RESET enable_seqscan;
RESET enable_bitmapscan;

-- Hash and merge joins: the hash agrees with equality.
SET enable_nestloop = off;
SET enable_mergejoin = off;
EXPLAIN (COSTS OFF) SELECT count(*) FROM numeros n JOIN cliente USING (c);
SELECT count(*) FROM numeros n JOIN cliente USING (c);
SET enable_mergejoin = on;
SET enable_hashjoin = off;
EXPLAIN (COSTS OFF) SELECT count(*) FROM numeros n JOIN cliente USING (c);
SELECT count(*) FROM numeros n JOIN cliente USING (c);
RESET enable_nestloop;
RESET enable_mergejoin;
RESET enable_hashjoin;
-- A number's hash is its integer's, however it was written.
SELECT cpf_hash('123.456.789-09') = hashint8(12345678909) AS hash,
       cpf_hash_extended('12345678909', 7) = hashint8extended(12345678909, 7) AS estendido;
-- Hash aggregation groups the forms of one number.
SET enable_sort = off;
SELECT c, count(*) FROM (VALUES ('123.456.789-09'::cpf), ('12345678909'), ('CPF 123 456 789 09'),
                                ('111.444.777-35')) v(c) GROUP BY c ORDER BY c;
RESET enable_sort;
DROP TABLE cliente, numeros;
