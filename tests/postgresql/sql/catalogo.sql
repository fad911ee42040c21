-- Every function of the extension is IMMUTABLE, STRICT and PARALLEL SAFE.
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
 WHERE 'cpf'::regtype IN (c.castsource, c.casttarget)
 ORDER BY c.castsource::regtype::text, c.casttarget::regtype::text;
-- The operator classes.
SELECT am.amname, opc.opcname, opc.opcdefault
  FROM pg_opclass opc JOIN pg_am am ON am.oid = opc.opcmethod
 WHERE opc.opcintype = 'cpf'::regtype
 ORDER BY 1;
-- The type: 8 bytes, by value.
SELECT typlen, typbyval, typalign FROM pg_type WHERE oid = 'cpf'::regtype;
