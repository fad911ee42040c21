-- Every function of the extension is IMMUTABLE, STRICT and PARALLEL SAFE
-- (an aggregate is never marked STRICT: it skips NULLs itself).
SELECT p.oid::regprocedure AS funcao, p.provolatile AS volatilidade,
       p.proisstrict AS estrita, p.proparallel AS paralela
  FROM pg_proc p
  JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
  JOIN pg_extension e ON e.oid = d.refobjid AND e.extname = 'confere_digitos'
 ORDER BY p.oid::regprocedure::text;
-- The casts, and when each applies: a on assignment, e explicit only.
SELECT c.castsource::regtype AS de, c.casttarget::regtype AS para, c.castcontext AS quando,
       c.castmethod AS como
  FROM pg_cast c
 WHERE c.castsource IN ('cpf'::regtype, 'cnpj'::regtype)
    OR c.casttarget IN ('cpf'::regtype, 'cnpj'::regtype)
 ORDER BY c.castsource::regtype::text, c.casttarget::regtype::text;
-- The operator classes.
SELECT opc.opcintype::regtype AS tipo, am.amname, opc.opcname, opc.opcdefault
  FROM pg_opclass opc JOIN pg_am am ON am.oid = opc.opcmethod
 WHERE opc.opcintype IN ('cpf'::regtype, 'cnpj'::regtype)
 ORDER BY 1, 2;
-- The types: 8 bytes, by value.
SELECT oid::regtype AS tipo, typlen, typbyval, typalign FROM pg_type
 WHERE oid IN ('cpf'::regtype, 'cnpj'::regtype) ORDER BY 1;
-- min and max, parallel-safe, with a combine function and the sort
-- operator that lets an index answer them.
SELECT a.aggfnoid::regprocedure AS agregado, a.aggcombinefn, a.aggsortop::regoperator,
       p.proparallel AS paralela
  FROM pg_aggregate a JOIN pg_proc p ON p.oid = a.aggfnoid
 WHERE p.proargtypes[0] IN ('cpf'::regtype, 'cnpj'::regtype)
 ORDER BY 1;
-- What \dT+ and \df+ show: a comment on each type and on every function a
-- person calls (those the types' machinery calls need none). None without.
SELECT 'cpf'::regtype::text AS sem_comentario WHERE obj_description('cpf'::regtype, 'pg_type') IS NULL
UNION ALL
SELECT 'cnpj'::regtype::text WHERE obj_description('cnpj'::regtype, 'pg_type') IS NULL
UNION ALL
SELECT p.oid::regprocedure::text
  FROM pg_proc p
  JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
  JOIN pg_extension e ON e.oid = d.refobjid AND e.extname = 'confere_digitos'
 WHERE obj_description(p.oid, 'pg_proc') IS NULL
   AND p.proname !~ '^(cpf|cnpj)_(in|out|recv|send|eq|ne|lt|le|gt|ge|cmp|hash|hash_extended|menor|maior)$';
