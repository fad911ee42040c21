\pset null '(null)'
-- COPY in binary: each number goes out as its integer and comes back the
-- same, through send and receive.
\getenv pasta CONFERE_PG_PASTA
\set arquivo :pasta '/cpf.bin'
CREATE TABLE origem (c cpf);
INSERT INTO origem VALUES ('123.456.789-09'), ('390.533.447-05'), ('987.654.321-00'),
                          ('012.345.678-90'), (NULL);
COPY origem TO :'arquivo' (FORMAT binary);
CREATE TABLE destino (c cpf);
COPY destino FROM :'arquivo' (FORMAT binary);
SELECT c FROM destino ORDER BY c NULLS LAST;
SELECT count(*) AS iguais FROM origem JOIN destino USING (c);
-- The bytes are those of the integers: bigint reads the same file.
CREATE TABLE inteiros (n bigint);
COPY inteiros FROM :'arquivo' (FORMAT binary);
SELECT n FROM inteiros ORDER BY n NULLS LAST;
-- And what comes in is checked: an integer that is no valid number, or
-- more than eleven digits, is refused.
TRUNCATE inteiros;
INSERT INTO inteiros VALUES (12345678900);
COPY inteiros TO :'arquivo' (FORMAT binary);
COPY destino FROM :'arquivo' (FORMAT binary);
TRUNCATE inteiros;
INSERT INTO inteiros VALUES (100000000000);
COPY inteiros TO :'arquivo' (FORMAT binary);
COPY destino FROM :'arquivo' (FORMAT binary);
-- Text COPY goes through the input function.
COPY destino FROM stdin;
CPF: 111.444.777-35
\.
COPY destino FROM stdin;
111.444.777-36
\.
SELECT c FROM destino ORDER BY c NULLS LAST;
DROP TABLE origem, destino, inteiros;
