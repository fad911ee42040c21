-- The type cpf: in from any text the check accepts, out as ddd.ddd.ddd-dd.
SELECT '12345678909'::cpf AS nu, '123.456.789-09'::cpf AS pontuado,
       'CPF: 123 456 789 09'::cpf AS rotulado, '012.345.678-90'::cpf AS zero_a_esquerda,
       pg_column_size('123.456.789-09'::cpf) AS bytes;

-- A refusal: SQLSTATE 22P02, the text in the message, the diagnosis in the
-- DETAIL; each reason in turn.
SELECT '123.456.789-00'::cpf;
CREATE FUNCTION recusa(texto text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  estado text; mensagem text; detalhe text;
BEGIN
  PERFORM texto::cpf;
  RETURN 'aceito';
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS estado = RETURNED_SQLSTATE, mensagem = MESSAGE_TEXT,
                          detalhe = PG_EXCEPTION_DETAIL;
  RETURN estado || ' | ' || mensagem || ' | ' || detalhe;
END $$;
SELECT texto, recusa(texto) FROM (VALUES
  ('1234567890'), ('123456789012'), ('111.111.111-11'), ('123.456.789-19'),
  ('123.456.789-00'), (''), ('abc'), ('123.456.789-09')) AS v(texto);

-- NULL stays NULL.
SELECT NULL::cpf IS NULL AS nulo, NULL::text::cpf IS NULL AS de_texto;

-- Casts. Text to cpf on assignment, without a cast written.
CREATE TABLE pessoas (c cpf);
INSERT INTO pessoas SELECT '111.444.777-35'::text;
INSERT INTO pessoas VALUES ('CPF 98765432100');
UPDATE pessoas SET c = '012.345.678-90'::text WHERE c = '98765432100';
SELECT c, c::text AS texto, c::bigint AS inteiro FROM pessoas ORDER BY c;
-- But not where a function is chosen: the functions on text take text.
SELECT confere_digitos(c) FROM pessoas;
-- bigint to cpf, explicit: the digits, zeros before them up to eleven.
SELECT 12345678909::bigint::cpf AS onze, 1234567890::bigint::cpf AS dez,
       '012.345.678-90'::cpf::bigint AS de_volta;
SELECT 0::bigint::cpf;
SELECT 12345678900::bigint::cpf;
SELECT 123456789012::bigint::cpf;
SELECT (-1)::bigint::cpf;
INSERT INTO pessoas VALUES (12345678909::bigint);
-- varchar and char on assignment as text, and a column of either changes
-- type without USING.
CREATE TABLE staging (v varchar(20), b char(11));
INSERT INTO staging VALUES ('987.654.321-00', '12345678909'), ('CPF 390.533.447-05', '01234567890');
INSERT INTO pessoas SELECT v FROM staging;
INSERT INTO pessoas SELECT b FROM staging;
ALTER TABLE staging ALTER COLUMN v TYPE cpf, ALTER COLUMN b TYPE cpf;
SELECT v, b FROM staging ORDER BY v;
-- min and max.
SELECT min(c), max(c), count(*) FROM pessoas;
DROP TABLE pessoas, staging;

-- The operators compare the numbers, whatever way they were written.
SELECT '123.456.789-09'::cpf = '12345678909' AS igual, '123.456.789-09'::cpf <> '111.444.777-35' AS diferente,
       '111.444.777-35'::cpf < '123.456.789-09' AS menor, '123.456.789-09'::cpf <= '12345678909' AS menor_igual,
       '987.654.321-00'::cpf > '123.456.789-09' AS maior, '012.345.678-90'::cpf >= '12345678909' AS maior_igual;
