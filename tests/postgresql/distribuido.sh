#!/bin/sh
# The types across three servers, beside which servidor.sh runs this
# (CONFERE_PG_SERVIDORES=3): psql reads sql/distribuido.sql as pg_regress
# would, the three sockets given as variables, and what it prints must be
# expected/distribuido.out. pg_regress itself starts no servers.
#   distribuido.sh SOURCES RESULTS
set -eu
fontes=$1 resultados=$2
# shellcheck disable=SC2086 # one word each
set -- $CONFERE_PG_SOQUETES
mkdir -p "$resultados"
psql -X -a -q -v coordenador="$1" -v fragmento_1="$2" -v fragmento_2="$3" \
  <"$fontes/sql/distribuido.sql" >"$resultados/distribuido.out" 2>&1
diff -u "$fontes/expected/distribuido.out" "$resultados/distribuido.out"
