-- The PostgreSQL extension's speed and size, each beside its floor in the
-- same run, on a million rows of CPFs and a million of CNPJs (bench/postgresql.sh starts the server).
-- Each query runs `vezes` times, the queries in turn, and the median counts;
-- parallel workers are off, so that each figure is one core's.
\set ON_ERROR_STOP on
\pset footer off
SET max_parallel_workers_per_gather = 0;
CREATE EXTENSION confere_digitos;

-- A million numbers as people type them, ddd.ddd.ddd-dd, one in ten with a
-- wrong last digit; spread over the range of bases.
CREATE TABLE t AS
  SELECT CASE WHEN i % 10 = 0 THEN overlay(n placing ((substr(n, 14, 1)::int + 1) % 10)::text from 14)
              ELSE n END AS c
    FROM (SELECT i, formata_cpf(b || calcula_digitos(b)) AS n
            FROM (SELECT i, lpad(((i::bigint * 7919) % 999999999)::text, 9, '0') AS b
                    FROM generate_series(1, 1000000) i) s) s;
VACUUM ANALYZE t;

-- A million CNPJs the same way, cc.ccc.ccc/cccc-dd, half of them with
-- letters, one in ten with a wrong last digit.
CREATE TABLE t_cnpj AS
  SELECT CASE WHEN i % 10 = 0 THEN overlay(n placing ((substr(n, 18, 1)::int + 1) % 10)::text from 18)
              ELSE n END AS c
    FROM (SELECT i, formata_cnpj(gera_cnpj(i, i % 2 = 0)) AS n FROM generate_series(1, 1000000) i) s;
VACUUM ANALYZE t_cnpj;

-- The rules as a PL/pgSQL function, as it is commonly written and pasted.
CREATE FUNCTION confere_plpgsql(t text) RETURNS boolean LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  d text := regexp_replace(t, '[^0-9]', '', 'g');
  s int;
  r int;
  k int;
BEGIN
  IF length(d) <> 11 OR d ~ '^(.)\1{10}$' THEN RETURN false; END IF;
  s := 0;
  FOR k IN 1..9 LOOP s := s + substr(d, k, 1)::int * (11 - k); END LOOP;
  r := s % 11;
  IF r < 2 THEN r := 0; ELSE r := 11 - r; END IF;
  IF r <> substr(d, 10, 1)::int THEN RETURN false; END IF;
  s := 0;
  FOR k IN 1..10 LOOP s := s + substr(d, k, 1)::int * (12 - k); END LOOP;
  r := s % 11;
  IF r < 2 THEN r := 0; ELSE r := 11 - r; END IF;
  RETURN r = substr(d, 11, 1)::int;
END $$;

-- The same numbers as the type and as text, each with a btree index.
CREATE TABLE com_cpf AS SELECT c::cpf AS c FROM t WHERE confere_digitos(c);
CREATE TABLE com_texto AS SELECT c FROM t WHERE confere_digitos(c);
CREATE INDEX ON com_cpf (c);
CREATE INDEX ON com_texto (c);
VACUUM ANALYZE com_cpf;
VACUUM ANALYZE com_texto;
CREATE TABLE com_cnpj AS SELECT c::cnpj AS c FROM t_cnpj WHERE confere_cnpj(c);
CREATE TABLE com_texto_cnpj AS SELECT c FROM t_cnpj WHERE confere_cnpj(c);
CREATE INDEX ON com_cnpj (c);
CREATE INDEX ON com_texto_cnpj (c);
VACUUM ANALYZE com_cnpj;
VACUUM ANALYZE com_texto_cnpj;

CREATE TEMP TABLE tempos (consulta text, ms float8);
CREATE FUNCTION mede(consultas text[], vezes int) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  q text;
  inicio timestamptz;
BEGIN
  FOR k IN 1..vezes LOOP
    FOREACH q IN ARRAY consultas LOOP
      inicio := clock_timestamp();
      EXECUTE q;
      INSERT INTO tempos VALUES (q, 1000 * extract(epoch FROM clock_timestamp() - inicio));
    END LOOP;
  END LOOP;
END $$;

-- The checks agree before they are timed.
SELECT count(*) FILTER (WHERE confere_digitos(c)) AS validos,
       count(*) FILTER (WHERE confere_plpgsql(c)) AS validos_plpgsql,
       count(*) FILTER (WHERE confere_digitos(c) IS DISTINCT FROM confere_plpgsql(c)) AS discordam
  FROM t;

-- The sorts are the sorts, not index scans.
SET enable_indexscan = off;
SET enable_indexonlyscan = off;
SET enable_bitmapscan = off;
DO $$ BEGIN PERFORM mede(ARRAY['SELECT count(*) FROM t WHERE confere_digitos(c)',
                  'SELECT count(*) FROM t WHERE length(c) = 14',
                  'SELECT count(*) FROM t_cnpj WHERE confere_cnpj(c)',
                  'SELECT count(*) FROM t_cnpj WHERE length(c) = 18',
                  'SELECT count(*) FROM (SELECT c FROM com_cpf ORDER BY c OFFSET 0) s',
                  'SELECT count(*) FROM (SELECT c FROM com_texto ORDER BY c OFFSET 0) s'], 7);
PERFORM mede(ARRAY['SELECT count(*) FROM t WHERE confere_plpgsql(c)'], 3); END $$;

CREATE TEMP VIEW mediana AS
  SELECT consulta, percentile_cont(0.5) WITHIN GROUP (ORDER BY ms) AS ms
    FROM tempos GROUP BY consulta;
CREATE FUNCTION ms(q text) RETURNS float8 LANGUAGE sql AS
  $$ SELECT ms FROM mediana WHERE consulta LIKE q $$;

-- Per row: a query's milliseconds over the million rows are nanoseconds.
SELECT 'confere_digitos(c), per row' AS medida, round(ms('%confere_digitos(c)')::numeric, 1) AS ns,
       'length(c) = 14: ' || round(ms('%length(c) = 14')::numeric, 1) || ' ns' AS piso,
       round((ms('%confere_digitos(c)') / ms('%length(c) = 14'))::numeric, 2) AS razao, 'at most 1.2' AS meta
UNION ALL
SELECT 'PL/pgSQL, per row', round(ms('%confere_plpgsql(c)')::numeric, 1),
       'confere_digitos(c)', round((ms('%confere_plpgsql(c)') / ms('%confere_digitos(c)'))::numeric, 1),
       'at least 50'
UNION ALL
SELECT 'ORDER BY text, per row', round((ms('%com_texto%') * 1e6 / (SELECT count(*) FROM com_texto))::numeric, 1),
       'ORDER BY cpf: ' || round((ms('%com_cpf%') * 1e6 / (SELECT count(*) FROM com_cpf))::numeric, 1) || ' ns',
       round((ms('%com_texto%') / ms('%com_cpf%'))::numeric, 2), 'none'
UNION ALL
SELECT 'confere_cnpj(c), per row', round(ms('%confere_cnpj(c)')::numeric, 1),
       'length(c) = 18: ' || round(ms('%length(c) = 18')::numeric, 1) || ' ns',
       round((ms('%confere_cnpj(c)') / ms('%length(c) = 18'))::numeric, 2), 'at most 1.2'
UNION ALL
SELECT 'text table and index, bytes', pg_total_relation_size('com_texto'),
       'cpf: ' || pg_total_relation_size('com_cpf'),
       round(pg_total_relation_size('com_texto')::numeric / pg_total_relation_size('com_cpf'), 2), 'none'
UNION ALL
SELECT 'CNPJ text index, bytes', pg_relation_size('com_texto_cnpj_c_idx'),
       'cnpj: ' || pg_relation_size('com_cnpj_c_idx'),
       round(pg_relation_size('com_texto_cnpj_c_idx')::numeric / pg_relation_size('com_cnpj_c_idx'), 2),
       'above 1'
UNION ALL
SELECT 'CNPJ text table and index, bytes', pg_total_relation_size('com_texto_cnpj'),
       'cnpj: ' || pg_total_relation_size('com_cnpj'),
       round(pg_total_relation_size('com_texto_cnpj')::numeric / pg_total_relation_size('com_cnpj'), 2),
       'above 1';
