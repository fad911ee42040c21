-- 1.3.0: the type cnpj beside cpf, the CNPJ's functions on text, casts from
-- every character type on assignment, min and max, and a comment on every
-- type and function, which \dT+ and \df+ show.

\echo Use "ALTER EXTENSION confere_digitos UPDATE TO '1.3.0'" to load this file. \quit

-- ---- The cpf, more ----

CREATE FUNCTION compacta_cpf(cpf) RETURNS text
  AS 'MODULE_PATHNAME', 'compacta_cpf_tipo'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION formata_cpf(cpf) RETURNS text
  AS 'MODULE_PATHNAME', 'formata_cpf_tipo'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- varchar and char as text is: INSERT ... SELECT from any character column,
-- and ALTER COLUMN ... TYPE cpf without USING.
CREATE CAST (varchar AS cpf) WITH INOUT AS ASSIGNMENT;
CREATE CAST (bpchar AS cpf) WITH INOUT AS ASSIGNMENT;

CREATE FUNCTION cpf_menor(cpf, cpf) RETURNS cpf
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cpf_maior(cpf, cpf) RETURNS cpf
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE AGGREGATE min(cpf) (
  SFUNC = cpf_menor, STYPE = cpf, COMBINEFUNC = cpf_menor, SORTOP = <, PARALLEL = SAFE
);
CREATE AGGREGATE max(cpf) (
  SFUNC = cpf_maior, STYPE = cpf, COMBINEFUNC = cpf_maior, SORTOP = >, PARALLEL = SAFE
);

-- ---- The CNPJ's check on text ----

CREATE FUNCTION confere_cnpj(text) RETURNS boolean
  AS 'MODULE_PATHNAME', 'confere_cnpj_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION diagnostica_cnpj(text) RETURNS text
  AS 'MODULE_PATHNAME', 'diagnostica_cnpj_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- NULL for a text that does not hold fourteen characters (twelve for
-- calcula_digitos_cnpj).
CREATE FUNCTION compacta_cnpj(text) RETURNS text
  AS 'MODULE_PATHNAME', 'compacta_cnpj_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION formata_cnpj(text) RETURNS text
  AS 'MODULE_PATHNAME', 'formata_cnpj_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION calcula_digitos_cnpj(text) RETURNS text
  AS 'MODULE_PATHNAME', 'calcula_digitos_cnpj_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION tipo_documento(text) RETURNS text
  AS 'MODULE_PATHNAME', 'tipo_documento_texto'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- The type cnpj: the twelve characters of the base in base 36 ----

CREATE TYPE cnpj;

CREATE FUNCTION cnpj_in(cstring) RETURNS cnpj
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_out(cnpj) RETURNS cstring
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_recv(internal) RETURNS cnpj
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_send(cnpj) RETURNS bytea
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE TYPE cnpj (
  INPUT = cnpj_in,
  OUTPUT = cnpj_out,
  RECEIVE = cnpj_recv,
  SEND = cnpj_send,
  INTERNALLENGTH = 8,
  PASSEDBYVALUE,
  ALIGNMENT = double,
  STORAGE = plain
);

CREATE FUNCTION cnpj_eq(cnpj, cnpj) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_ne(cnpj, cnpj) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_lt(cnpj, cnpj) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_le(cnpj, cnpj) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_gt(cnpj, cnpj) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_ge(cnpj, cnpj) RETURNS boolean
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_cmp(cnpj, cnpj) RETURNS integer
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_hash(cnpj) RETURNS integer
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_hash_extended(cnpj, bigint) RETURNS bigint
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE OPERATOR = (
  LEFTARG = cnpj, RIGHTARG = cnpj, FUNCTION = cnpj_eq,
  COMMUTATOR = =, NEGATOR = <>,
  RESTRICT = eqsel, JOIN = eqjoinsel, HASHES, MERGES
);
CREATE OPERATOR <> (
  LEFTARG = cnpj, RIGHTARG = cnpj, FUNCTION = cnpj_ne,
  COMMUTATOR = <>, NEGATOR = =,
  RESTRICT = neqsel, JOIN = neqjoinsel
);
CREATE OPERATOR < (
  LEFTARG = cnpj, RIGHTARG = cnpj, FUNCTION = cnpj_lt,
  COMMUTATOR = >, NEGATOR = >=,
  RESTRICT = scalarltsel, JOIN = scalarltjoinsel
);
CREATE OPERATOR <= (
  LEFTARG = cnpj, RIGHTARG = cnpj, FUNCTION = cnpj_le,
  COMMUTATOR = >=, NEGATOR = >,
  RESTRICT = scalarlesel, JOIN = scalarlejoinsel
);
CREATE OPERATOR > (
  LEFTARG = cnpj, RIGHTARG = cnpj, FUNCTION = cnpj_gt,
  COMMUTATOR = <, NEGATOR = <=,
  RESTRICT = scalargtsel, JOIN = scalargtjoinsel
);
CREATE OPERATOR >= (
  LEFTARG = cnpj, RIGHTARG = cnpj, FUNCTION = cnpj_ge,
  COMMUTATOR = <=, NEGATOR = <,
  RESTRICT = scalargesel, JOIN = scalargejoinsel
);

CREATE OPERATOR CLASS cnpj_ops DEFAULT FOR TYPE cnpj USING btree AS
  OPERATOR 1 <,
  OPERATOR 2 <=,
  OPERATOR 3 =,
  OPERATOR 4 >=,
  OPERATOR 5 >,
  FUNCTION 1 cnpj_cmp(cnpj, cnpj);

CREATE OPERATOR CLASS cnpj_ops DEFAULT FOR TYPE cnpj USING hash AS
  OPERATOR 1 =,
  FUNCTION 1 cnpj_hash(cnpj),
  FUNCTION 2 cnpj_hash_extended(cnpj, bigint);

CREATE FUNCTION compacta_cnpj(cnpj) RETURNS text
  AS 'MODULE_PATHNAME', 'compacta_cnpj_tipo'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION formata_cnpj(cnpj) RETURNS text
  AS 'MODULE_PATHNAME', 'formata_cnpj_tipo'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION gera_cnpj(bigint) RETURNS cnpj
  AS 'MODULE_PATHNAME', 'gera_cnpj_semente'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION gera_cnpj(bigint, boolean) RETURNS cnpj
  AS 'MODULE_PATHNAME', 'gera_cnpj_alfanumerico'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE CAST (text AS cnpj) WITH INOUT AS ASSIGNMENT;
CREATE CAST (varchar AS cnpj) WITH INOUT AS ASSIGNMENT;
CREATE CAST (bpchar AS cnpj) WITH INOUT AS ASSIGNMENT;
CREATE CAST (cnpj AS text) WITH INOUT AS ASSIGNMENT;

-- A number of digits alone: a base-36 integer is no bigint a person wrote,
-- so there is no cast back.
CREATE FUNCTION cnpj(bigint) RETURNS cnpj
  AS 'MODULE_PATHNAME', 'cnpj_de_bigint'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE CAST (bigint AS cnpj) WITH FUNCTION cnpj(bigint);

CREATE FUNCTION cnpj_menor(cnpj, cnpj) RETURNS cnpj
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION cnpj_maior(cnpj, cnpj) RETURNS cnpj
  AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE AGGREGATE min(cnpj) (
  SFUNC = cnpj_menor, STYPE = cnpj, COMBINEFUNC = cnpj_menor, SORTOP = <, PARALLEL = SAFE
);
CREATE AGGREGATE max(cnpj) (
  SFUNC = cnpj_maior, STYPE = cnpj, COMBINEFUNC = cnpj_maior, SORTOP = >, PARALLEL = SAFE
);

-- ---- What \dT+ and \df+ show ----

COMMENT ON TYPE cpf IS
  'a valid CPF, 8 bytes: read in any usual form, written as ddd.ddd.ddd-dd';
COMMENT ON TYPE cnpj IS
  'a valid CNPJ, alphanumeric or not, 8 bytes: read in any usual form, written as cc.ccc.ccc/cccc-dd';

COMMENT ON FUNCTION confere_digitos(text) IS 'whether the text holds a valid CPF';
COMMENT ON FUNCTION diagnostica_cpf(text) IS
  'why the text is or is not a valid CPF: valido, or the first fault';
COMMENT ON FUNCTION compacta_cpf(text) IS 'the eleven digits bare; NULL when there are not eleven';
COMMENT ON FUNCTION formata_cpf(text) IS
  'the eleven digits as ddd.ddd.ddd-dd; NULL when there are not eleven';
COMMENT ON FUNCTION calcula_digitos(text) IS
  'the two check digits of nine digits; NULL when there are not nine';
COMMENT ON FUNCTION mascara_cpf(text) IS 'the number as ***.ddd.ddd-**; NULL when there are not eleven digits';
COMMENT ON FUNCTION regiao_cpf(text) IS
  'the states of the fiscal region that first issued the number; NULL when there are not eleven digits';
COMMENT ON FUNCTION compacta_cpf(cpf) IS 'the eleven digits bare';
COMMENT ON FUNCTION formata_cpf(cpf) IS 'the number as ddd.ddd.ddd-dd';
COMMENT ON FUNCTION mascara_cpf(cpf) IS 'the number as ***.ddd.ddd-**';
COMMENT ON FUNCTION regiao_cpf(cpf) IS 'the states of the fiscal region that first issued the number';
COMMENT ON FUNCTION gera_cpf(bigint) IS 'a valid CPF made from the seed alone, for tests';
COMMENT ON FUNCTION gera_cpf(bigint, integer) IS
  'a valid CPF made from the seed alone, for tests: of any fiscal region for 0, of that region for 1 to 10; NULL for another value';
COMMENT ON FUNCTION cpf(bigint) IS 'the digits of the integer, zeros before them up to eleven, as a cpf';
COMMENT ON AGGREGATE min(cpf) IS 'the smallest number';
COMMENT ON AGGREGATE max(cpf) IS 'the largest number';

COMMENT ON FUNCTION confere_cnpj(text) IS 'whether the text holds a valid CNPJ, alphanumeric or not';
COMMENT ON FUNCTION diagnostica_cnpj(text) IS
  'why the text is or is not a valid CNPJ: valido, or the first fault';
COMMENT ON FUNCTION compacta_cnpj(text) IS
  'the fourteen characters bare and uppercase; NULL when there are not fourteen';
COMMENT ON FUNCTION formata_cnpj(text) IS
  'the fourteen characters as cc.ccc.ccc/cccc-dd; NULL when there are not fourteen';
COMMENT ON FUNCTION calcula_digitos_cnpj(text) IS
  'the two check digits of twelve characters; NULL when there are not twelve';
COMMENT ON FUNCTION tipo_documento(text) IS
  'cpf or cnpj, the valid number the text holds (cpf when both); NULL when neither';
COMMENT ON FUNCTION compacta_cnpj(cnpj) IS 'the fourteen characters bare';
COMMENT ON FUNCTION formata_cnpj(cnpj) IS 'the number as cc.ccc.ccc/cccc-dd';
COMMENT ON FUNCTION gera_cnpj(bigint) IS 'a valid CNPJ of digits made from the seed alone, for tests';
COMMENT ON FUNCTION gera_cnpj(bigint, boolean) IS
  'a valid CNPJ made from the seed alone, for tests: with letters when the second argument is true';
COMMENT ON FUNCTION cnpj(bigint) IS
  'the digits of the integer, zeros before them up to fourteen, as a cnpj';
COMMENT ON AGGREGATE min(cnpj) IS 'the smallest number, in the order of the texts';
COMMENT ON AGGREGATE max(cnpj) IS 'the largest number, in the order of the texts';
