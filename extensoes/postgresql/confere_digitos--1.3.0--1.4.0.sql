-- 1.4.0: the functions of any kind of the library's table, the kind taken
-- by its name (a new kind is a new row, with no change here), the number
-- as a text or as a bigint that lost its leading zeros; documentos(), the
-- kinds' names; repoe_zeros(), which mends a text that lost its zeros; and
-- confere_ie() and diagnostica_ie(), a state registration's kind taken by
-- the state's abbreviation.

\echo Use "ALTER EXTENSION confere_digitos UPDATE TO '1.4.0'" to load this file. \quit

-- ---- The kinds ----

CREATE FUNCTION documentos() RETURNS SETOF text
  AS 'MODULE_PATHNAME', 'documentos_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- Any kind, by its name: the number as a text ----

CREATE FUNCTION confere_documento(text, text) RETURNS boolean
  AS 'MODULE_PATHNAME', 'confere_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION diagnostica_documento(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'diagnostica_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION compacta_documento(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'compacta_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION formata_documento(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'formata_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION calcula_digitos_documento(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'calcula_digitos_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- The same with a bigint, its digits padded with zeros to the kind's
-- width (its base's count for calcula_digitos_documento); the same C
-- functions, which tell the argument's type ----

CREATE FUNCTION confere_documento(text, bigint) RETURNS boolean
  AS 'MODULE_PATHNAME', 'confere_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION diagnostica_documento(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'diagnostica_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION compacta_documento(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'compacta_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION formata_documento(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'formata_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION calcula_digitos_documento(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'calcula_digitos_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION gera_documento(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'gera_documento_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- A text that lost its leading zeros, mended: UPDATE t SET cpf =
-- repoe_zeros('cpf', cpf) ----

CREATE FUNCTION repoe_zeros(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'repoe_zeros_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- A state registration, the kind by the state's abbreviation (either
-- case); one of no state is not valid, uf_desconhecida ----

CREATE FUNCTION confere_ie(text, text) RETURNS boolean
  AS 'MODULE_PATHNAME', 'confere_ie_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION diagnostica_ie(text, text) RETURNS text
  AS 'MODULE_PATHNAME', 'diagnostica_ie_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION confere_ie(text, bigint) RETURNS boolean
  AS 'MODULE_PATHNAME', 'confere_ie_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION diagnostica_ie(text, bigint) RETURNS text
  AS 'MODULE_PATHNAME', 'diagnostica_ie_sql'
  LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- ---- What \df+ shows ----

COMMENT ON FUNCTION documentos() IS 'the names of the kinds the functions of any kind take';
COMMENT ON FUNCTION confere_documento(text, text) IS
  'whether the text holds a valid number of the kind named first';
COMMENT ON FUNCTION diagnostica_documento(text, text) IS
  'why the text is or is not a valid number of the kind named first: valido, or the first fault';
COMMENT ON FUNCTION compacta_documento(text, text) IS
  'the number''s characters bare and uppercase; NULL when the kind has not as many';
COMMENT ON FUNCTION formata_documento(text, text) IS
  'the number in the kind''s written form; NULL when the kind has not as many characters';
COMMENT ON FUNCTION calcula_digitos_documento(text, text) IS
  'the check digits of the kind''s base; NULL when the base has not as many characters';
COMMENT ON FUNCTION confere_documento(text, bigint) IS
  'whether the integer, zeros before it up to the kind''s width, is a valid number of the kind';
COMMENT ON FUNCTION diagnostica_documento(text, bigint) IS
  'why the integer, zeros before it up to the kind''s width, is or is not a valid number of the kind';
COMMENT ON FUNCTION compacta_documento(text, bigint) IS
  'the integer''s digits, zeros before them up to the kind''s width; NULL when they are more';
COMMENT ON FUNCTION formata_documento(text, bigint) IS
  'the integer, zeros before it up to the kind''s width, in the kind''s written form; NULL when it is longer';
COMMENT ON FUNCTION calcula_digitos_documento(text, bigint) IS
  'the check digits of the integer, zeros before it up to the kind''s base; NULL when it is longer';
COMMENT ON FUNCTION gera_documento(text, bigint) IS
  'a valid number of the kind made from the seed alone (taken modulo 2^32), for tests';
COMMENT ON FUNCTION repoe_zeros(text, text) IS
  'the text of a number stored as a number (191, 1234567890,0) with its zeros put back up to the kind''s width; any other text as it is';
COMMENT ON FUNCTION confere_ie(text, text) IS
  'whether the text holds a valid state registration of the state whose abbreviation is first; false for no state';
COMMENT ON FUNCTION diagnostica_ie(text, text) IS
  'why the text is or is not a valid state registration of the state named first: valido, the first fault, or uf_desconhecida';
COMMENT ON FUNCTION confere_ie(text, bigint) IS
  'whether the integer, zeros before it up to the state''s width, is a valid state registration of the state';
COMMENT ON FUNCTION diagnostica_ie(text, bigint) IS
  'why the integer, zeros before it up to the state''s width, is or is not a valid state registration of the state';
