\pset null '(null)'
-- The functions on text, on the cases shared with the SQLite extension's
-- tests: the rows where one differs (none), and how many there were.
CREATE TEMP TABLE compartilhados (texto text, confere int, diagnostico text, compacto text,
                                  formatado text, mascarado text, digitos text, regiao text);
\copy compartilhados FROM PROGRAM 'cat "$PG_ABS_SRCDIR/../sqlite/casos.csv"' (FORMAT csv, HEADER)
SELECT texto FROM compartilhados
 WHERE confere_digitos(coalesce(texto, '')) IS DISTINCT FROM (confere = 1)
    OR diagnostica_cpf(coalesce(texto, '')) IS DISTINCT FROM diagnostico
    OR compacta_cpf(coalesce(texto, '')) IS DISTINCT FROM compacto
    OR formata_cpf(coalesce(texto, '')) IS DISTINCT FROM formatado
    OR mascara_cpf(coalesce(texto, '')) IS DISTINCT FROM mascarado
    OR calcula_digitos(coalesce(texto, '')) IS DISTINCT FROM digitos
    OR regiao_cpf(coalesce(texto, '')) IS DISTINCT FROM regiao;
SELECT count(*) AS casos FROM compartilhados;

-- Each function on cases of its own: its answer, or NULL where the C
-- function answers 0.
CREATE TEMP TABLE casos (texto text);
INSERT INTO casos VALUES
  ('12345678909'),
  ('123.456.789-09'),
  ('CPF: 123.456.789-09'),
  ('111.444.777-35'),
  ('98765432100'),
  ('1234.5678.909.'),
  ('00000000000'),
  ('12345678900'),
  ('12345678919'),
  ('11111111111'),
  ('999.999.999-99'),
  ('1234567890'),
  ('123456789012'),
  ('abc.def.ghi-jk'),
  ('123.456.789'),
  ('');

SELECT texto, confere_digitos(texto) AS ok, diagnostica_cpf(texto),
       compacta_cpf(texto), formata_cpf(texto), calcula_digitos(texto) AS calcula,
       mascara_cpf(texto), regiao_cpf(texto)
  FROM casos;

-- Only the digits count, wherever they stand and whatever else is there.
SELECT confere_digitos(repeat('x', 1000) || '123.456.789-09' || repeat('é', 500)) AS longo,
       diagnostica_cpf(repeat('1', 100)) AS cem_uns;

-- NULL in, NULL out.
SELECT confere_digitos(NULL), diagnostica_cpf(NULL), compacta_cpf(NULL), formata_cpf(NULL),
       calcula_digitos(NULL), mascara_cpf(NULL), regiao_cpf(NULL), mascara_cpf(NULL::cpf),
       regiao_cpf(NULL::cpf), gera_cpf(NULL), gera_cpf(1, NULL), gera_cpf(NULL, 1);

-- On a cpf, the mask and the region.
SELECT mascara_cpf('123.456.789-09'::cpf), regiao_cpf('123.456.789-09'::cpf),
       mascara_cpf('012.345.678-90'::cpf), regiao_cpf('012.345.678-90'::cpf);

-- Numbers for tests, made from the seed alone: of any region, or of one
-- (its ninth digit, 10 for 0); none for region 11; a negative seed refused.
SELECT gera_cpf(0) AS zero, gera_cpf(1, 8) AS um_sp, gera_cpf(0, 10) AS zero_rs,
       gera_cpf(0, 11) AS regiao_11;
SELECT gera_cpf(-1);
-- A seed past the count of bases (999999990 for any region, 99999999 for
-- one) is taken modulo it: 5499999950 = 5 * 999999990 + 500000000
-- = 55 * 99999999 + 5.
SELECT gera_cpf(500000000) AS quinhentos_milhoes, gera_cpf(5) AS cinco,
       gera_cpf(5499999950) = gera_cpf(500000000) AS qualquer,
       gera_cpf(5499999950, 3) = gera_cpf(5, 3) AS regiao_3;
CREATE TEMP TABLE gerados (c cpf PRIMARY KEY, regiao int);
INSERT INTO gerados SELECT gera_cpf(i), 0 FROM generate_series(1, 1000) i;
INSERT INTO gerados SELECT gera_cpf(i, r), r FROM generate_series(1001, 1100) i, generate_series(1, 10) r;
-- 2000 different numbers, each of its region.
SELECT count(*) AS numeros,
       count(*) FILTER (WHERE regiao > 0 AND substr(compacta_cpf(c::text), 9, 1) <> (regiao % 10)::text)
         AS fora_da_regiao
  FROM gerados;

-- In a CHECK constraint.
CREATE TEMP TABLE cadastro (c text CHECK (confere_digitos(c)));
INSERT INTO cadastro VALUES ('111.444.777-35');
INSERT INTO cadastro VALUES ('111.444.777-36');
SELECT * FROM cadastro;
