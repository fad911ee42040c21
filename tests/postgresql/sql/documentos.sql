\pset null '(null)'
-- The functions of any kind, the kind by its name in any case: the same
-- answers as the kind's own, a bigint with its lost zeros put back up to
-- the kind's width (its base's for calcula_digitos_documento).
SELECT documentos();
SELECT n AS numero, confere_documento('cpf', n), diagnostica_documento('CPF', n),
       compacta_documento('cpf', n), formata_documento('cpf', n)
  FROM (VALUES ('123.456.789-09'), ('12345678909'), ('123.456.789-00'), ('111.111.111-11'),
               ('1234'), ('12.ABC.345/01DE-35')) AS v(n);
SELECT n AS numero, confere_documento('cnpj', n), diagnostica_documento('Cnpj', n),
       compacta_documento('cnpj', n), formata_documento('cnpj', n)
  FROM (VALUES ('12.abc.345/01de-35'), ('12.ABC.345/01DE-3X'), ('11.222.333/0001-82'),
               ('123.456.789-09')) AS v(n);
SELECT calcula_digitos_documento('cpf', '123.456.789') AS cpf,
       calcula_digitos_documento('cnpj', '12.ABC.345/01DE') AS cnpj,
       calcula_digitos_documento('cnpj', '1234') AS curto;
SELECT gera_documento('cpf', 0) AS cpf, gera_documento('cnpj', 0) AS cnpj,
       gera_documento('cpf', 4294967296) AS volta, gera_documento('cpf', 8) = compacta_cpf(gera_cpf(8)) AS igual;

-- Numbers that lost their leading zeros: a bigint's digits padded, a text
-- as it stands; the casts to the types alike.
SELECT n, confere_documento('cpf', n) AS cpf, diagnostica_documento('cpf', n) AS motivo_cpf,
       confere_documento('cnpj', n) AS cnpj, diagnostica_documento('cnpj', n) AS motivo_cnpj,
       compacta_documento('cpf', n) AS compacto
  FROM (VALUES (12345678909), (191), (0), (123456789012345)) AS v(n);
SELECT confere_documento('cpf', '191') AS texto, confere_documento('cpf', 191) AS inteiro,
       calcula_digitos_documento('cpf', 1) AS base_cpf,
       calcula_digitos_documento('cnpj', 17507670001) AS base_cnpj,
       formata_documento('cnpj', 1750767000109) AS formatado;
SELECT 12345678909::bigint::cpf AS cpf, 191::bigint::cpf AS cpf_zeros, 191::bigint::cnpj AS cnpj_zeros;

-- A text that lost its leading zeros, mended: a number stored as a number
-- padded to the kind's width; any other text as it came, scientific
-- notation too; then valid. NULL gives NULL.
SELECT n, repoe_zeros('cpf', n) AS cpf, repoe_zeros('CNPJ', n) AS cnpj
  FROM (VALUES ('191'), ('1234567890,0'), (' 1234567890.00 '), ('123.456.789-09'),
               ('1,12223E+13'), ('191.5'), ('123456789012'), ('')) AS v(n);
CREATE TABLE importada (nome text, cpf text);
INSERT INTO importada VALUES ('Ana', '191'), ('Bia', '123.456.789-09'), ('Cid', '1234567890');
UPDATE importada SET cpf = repoe_zeros('cpf', cpf);
SELECT nome, cpf, confere_documento('cpf', cpf) FROM importada ORDER BY nome;
DROP TABLE importada;
SELECT repoe_zeros(NULL, '191') AS a, repoe_zeros('cpf', NULL) AS b;

-- A state registration by the state's abbreviation, in either case; a
-- bigint padded to the state's width; a state of no abbreviation not
-- valid, uf_desconhecida, whatever the number.
SELECT uf, n AS numero, confere_ie(uf, n), diagnostica_ie(uf, n)
  FROM (VALUES ('SP', '110.042.490.114'), ('sp', 'P-01100424.3/002'), ('MG', '062.307.904/0081'),
               ('SP', '062.307.904/0081'), ('Ba', '123456-63'), ('RR', '25006628-1'),
               ('PR', '123.45678-51'), ('XX', '062.307.904/0081'), ('BR', '123456-63'),
               ('ie_ba', '123456-63'), ('', '123456-63')) AS v(uf, n);
SELECT uf, n AS numero, confere_ie(uf, n), diagnostica_ie(uf, n)
  FROM (VALUES ('mg', 623079040081), ('AC', 100482300112), ('SP', 110042490114),
               ('BA', 12345663), ('XX', 623079040081)) AS v(uf, n);
SELECT confere_ie(NULL, '123456-63') AS a, diagnostica_ie('BA', NULL::text) AS b,
       confere_ie('XX', NULL::bigint) AS c;
\set VERBOSITY terse
SELECT confere_ie('BA', -12345663);
SELECT diagnostica_ie('XX', -1);
\set VERBOSITY default
CREATE TABLE empresas (uf text, ie text CHECK (confere_ie(uf, ie)));
INSERT INTO empresas VALUES ('SP', '110.042.490.114'), ('mg', '062.307.904/0081');
INSERT INTO empresas VALUES ('MG', '110.042.490.114');
DROP TABLE empresas;

-- Refusals: a kind the library does not know (SQLSTATE 22023, the kinds'
-- names in the hint), a negative number, a number that is no integer.
\set VERBOSITY default
SELECT confere_documento('rg', '1');
SELECT repoe_zeros('rg', '191');
SELECT gera_documento('cp', 1);
SELECT diagnostica_documento('cpf', -5);
SELECT gera_documento('cpf', -1);
SELECT confere_documento('cpf', 1.5);
DO $$
BEGIN
  PERFORM formata_documento('rg', '1');
EXCEPTION WHEN invalid_parameter_value THEN
  RAISE NOTICE 'SQLSTATE %', SQLSTATE;
END $$;

-- NULL gives NULL; and they may stand in an index and a CHECK.
SELECT confere_documento(NULL, '1') AS a, confere_documento('cpf', NULL::text) AS b,
       gera_documento('cpf', NULL) AS c;
CREATE TABLE docs (tipo text, numero text CHECK (confere_documento(tipo, numero)));
CREATE INDEX docs_numero ON docs (compacta_documento(tipo, numero));
INSERT INTO docs VALUES ('cpf', '123.456.789-09'), ('cnpj', '12.ABC.345/01DE-35');
INSERT INTO docs VALUES ('cpf', '123.456.789-00');
SET enable_seqscan = off;
EXPLAIN (COSTS OFF) SELECT numero FROM docs WHERE compacta_documento(tipo, numero) = '12ABC34501DE35';
RESET enable_seqscan;
SELECT p.proname, pg_get_function_identity_arguments(p.oid) AS argumentos, p.provolatile,
       p.proisstrict, p.proparallel
  FROM pg_proc p
 WHERE p.proname IN ('documentos', 'confere_documento', 'diagnostica_documento',
                     'compacta_documento', 'formata_documento', 'calcula_digitos_documento',
                     'gera_documento', 'repoe_zeros', 'confere_ie', 'diagnostica_ie')
 ORDER BY 1, 2;
