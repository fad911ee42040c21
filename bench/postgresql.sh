#!/bin/sh
# The PostgreSQL extension's benchmark (bench/postgresql.sql) on a server of
# its own, started and removed by the tests' servidor.sh, with the extension
# of a build tree installed:
#   cmake --workflow --preset bench && bench/postgresql.sh [BUILD_TREE]
set -eu
fontes=$(cd "$(dirname "$0")/.." && pwd)
construcao=$(cd "${1:-$fontes/build/bench}" && pwd)
pg_config=$(sed -n 's/^CONFERE_PG_CONFIG:[A-Z]*=//p' "$construcao/CMakeCache.txt")
[ -n "$pg_config" ] || { echo "no PostgreSQL extension in $construcao" >&2; exit 1; }
exec sh "$fontes/tests/postgresql/servidor.sh" "$pg_config" cmake "$construcao" \
  psql -X -q -f "$fontes/bench/postgresql.sql"
