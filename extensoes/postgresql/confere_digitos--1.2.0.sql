-- The check of Brazilian CPF numbers, on text, and the type cpf: a valid
-- number kept as the integer of its eleven digits, 8 bytes passed by value,
-- ordered and hashed as that integer. Every function is a pure function of
-- its arguments: IMMUTABLE STRICT PARALLEL SAFE.

\echo Use "CREATE EXTENSION confere_digitos" to load this file. \quit

-- ---- The check on text ----

CREATE FUNCTION confere_digitos(text) RETURNS boolean
  AS 'MODULE_PATHNAME', 'confere_digitos_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- 'valido', or the first fault: 'poucos_digitos', 'muitos_digitos',
-- 'digitos_iguais', 'primeiro_digito', 'segundo_digito'.
CREATE FUNCTION diagnostica_cpf(text) RETURNS text
  AS 'MODULE_PATHNAME', 'diagnostica_cpf_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- These answer NULL for a text that does not hold eleven digits (nine for
-- calcula_digitos).
CREATE FUNCTION compacta_cpf(text) RETURNS text
  AS 'MODULE_PATHNAME', 'compacta_cpf_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION formata_cpf(text) RETURNS text
  AS 'MODULE_PATHNAME', 'formata_cpf_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION calcula_digitos(text) RETURNS text
  AS 'MODULE_PATHNAME', 'calcula_digitos_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ***.456.789-**
CREATE FUNCTION mascara_cpf(text) RETURNS text
  AS 'MODULE_PATHNAME', 'mascara_cpf_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The states of the fiscal region that first issued the number: 'PR SC'.
CREATE FUNCTION regiao_cpf(text) RETURNS text
  AS 'MODULE_PATHNAME', 'regiao_cpf_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- The type ----

CREATE TYPE cpf;

CREATE FUNCTION cpf_in(cstring) RETURNS cpf
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_out(cpf) RETURNS cstring
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_recv(internal) RETURNS cpf
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_send(cpf) RETURNS bytea
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE TYPE cpf (
  INPUT = cpf_in,
  OUTPUT = cpf_out,
  RECEIVE = cpf_recv,
  SEND = cpf_send,
  INTERNALLENGTH = 8,
  PASSEDBYVALUE,
  ALIGNMENT = double,
  STORAGE = plain
);

-- ---- Comparison, as the integers compare ----

CREATE FUNCTION cpf_eq(cpf, cpf) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_ne(cpf, cpf) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_lt(cpf, cpf) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_le(cpf, cpf) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_gt(cpf, cpf) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_ge(cpf, cpf) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_cmp(cpf, cpf) RETURNS integer
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_hash(cpf) RETURNS integer
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_hash_extended(cpf, bigint) RETURNS bigint
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE OPERATOR = (
  LEFTARG = cpf, RIGHTARG = cpf, FUNCTION = cpf_eq,
  COMMUTATOR = =, NEGATOR = <>,
  RESTRICT = eqsel, JOIN = eqjoinsel, HASHES, MERGES
);
CREATE OPERATOR <> (
  LEFTARG = cpf, RIGHTARG = cpf, FUNCTION = cpf_ne,
  COMMUTATOR = <>, NEGATOR = =,
  RESTRICT = neqsel, JOIN = neqjoinsel
);
CREATE OPERATOR < (
  LEFTARG = cpf, RIGHTARG = cpf, FUNCTION = cpf_lt,
  COMMUTATOR = >, NEGATOR = >=,
  RESTRICT = scalarltsel, JOIN = scalarltjoinsel
);
CREATE OPERATOR <= (
  LEFTARG = cpf, RIGHTARG = cpf, FUNCTION = cpf_le,
  COMMUTATOR = >=, NEGATOR = >,
  RESTRICT = scalarlesel, JOIN = scalarlejoinsel
);
CREATE OPERATOR > (
  LEFTARG = cpf, RIGHTARG = cpf, FUNCTION = cpf_gt,
  COMMUTATOR = <, NEGATOR = <=,
  RESTRICT = scalargtsel, JOIN = scalargtjoinsel
);
CREATE OPERATOR >= (
  LEFTARG = cpf, RIGHTARG = cpf, FUNCTION = cpf_ge,
  COMMUTATOR = <=, NEGATOR = <,
  RESTRICT = scalargesel, JOIN = scalargejoinsel
);

CREATE OPERATOR CLASS cpf_ops DEFAULT FOR TYPE cpf USING btree AS
  OPERATOR 1 <,
  OPERATOR 2 <=,
  OPERATOR 3 =,
  OPERATOR 4 >=,
  OPERATOR 5 >,
  FUNCTION 1 cpf_cmp(cpf, cpf);

CREATE OPERATOR CLASS cpf_ops DEFAULT FOR TYPE cpf USING hash AS
  OPERATOR 1 =,
  FUNCTION 1 cpf_hash(cpf),
  FUNCTION 2 cpf_hash_extended(cpf, bigint);

-- ---- The functions on a cpf, and numbers for tests ----

CREATE FUNCTION mascara_cpf(cpf) RETURNS text
  AS 'MODULE_PATHNAME', 'mascara_cpf_tipo'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION regiao_cpf(cpf) RETURNS text
  AS 'MODULE_PATHNAME', 'regiao_cpf_tipo'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- A valid number made from the seed alone, of any region or of one (1 to
-- 10, the ninth digit, 10 for 0); NULL for another region.
CREATE FUNCTION gera_cpf(bigint) RETURNS cpf
  AS 'MODULE_PATHNAME', 'gera_cpf_semente'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION gera_cpf(bigint, integer) RETURNS cpf
  AS 'MODULE_PATHNAME', 'gera_cpf_regiao'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- Casts ----

-- Text through the type's input and output: in an INSERT or UPDATE a text
-- becomes a cpf without a cast written.
CREATE CAST (text AS cpf) WITH INOUT AS ASSIGNMENT;
CREATE CAST (cpf AS text) WITH INOUT AS ASSIGNMENT;

-- A bigint's digits, zeros put before them up to eleven, checked.
CREATE FUNCTION cpf(bigint) RETURNS cpf
  AS 'MODULE_PATHNAME', 'cpf_de_bigint'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE CAST (bigint AS cpf) WITH FUNCTION cpf(bigint);
-- A cpf is a bigint already.
CREATE CAST (cpf AS bigint) WITHOUT FUNCTION;
