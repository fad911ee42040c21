#!/usr/bin/env bash
# The SQLite extension's cost per row: SELECT count(*) ... WHERE
# confere_digitos(c) over a million texts, beside WHERE length(c) = 14,
# SQLite's own cheapest function on the same rows, in the same process,
# the two queries taking turns. Three runs, side by side; in each the
# median of its repetitions. The time is the process's CPU time (user and
# system) for the query, which other jobs on a shared machine move less
# than the wall clock's.
#
#   bench/sqlite_bench.sh [module] [repetitions]
#
# The module defaults to the bench preset's (cmake --workflow --preset bench).
set -euo pipefail
cd "$(dirname "$0")/.."
modulo=${1:-build/bench/extensoes/sqlite/confere_digitos}
repeticoes=${2:-11}
[[ -e "$modulo.so" || -e "$modulo" ]] || { echo "no module at $modulo: cmake --workflow --preset bench" >&2; exit 1; }

# A million punctuated texts, every other one valid, the others with the
# last digit off by one: the check reads every digit of each.
preparo="
CREATE TABLE t (c TEXT);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)
INSERT INTO t SELECT CASE WHEN i % 2 = 0 THEN formata_cpf(gera_cpf(i))
  ELSE substr(formata_cpf(gera_cpf(i)), 1, 13) || ((substr(gera_cpf(i), 11, 1) + 1) % 10) END
FROM n;
SELECT count(*) FROM t WHERE confere_digitos(c);
SELECT count(*) FROM t WHERE length(c) = 14;
"

# One run: the medians, in seconds, of the check's query and length()'s.
uma_rodada() {
  {
    echo ".load $modulo"
    echo "$preparo"
    echo ".timer on"
    for ((k = 0; k < repeticoes; ++k)); do
      echo "SELECT count(*) FROM t WHERE confere_digitos(c);"
      echo "SELECT count(*) FROM t WHERE length(c) = 14;"
    done
  } | sqlite3 -batch :memory: |
    awk -v n="$repeticoes" '
      # Run Time: real R user U sys S
      /^Run Time/ { t[k++] = $6 + $8 }
      /^[0-9]+$/ && !/^Run/ { linhas[l++] = $0 }
      function mediana(a, m,   i, j, x) {
        for (i = 1; i < m; ++i) for (j = i; j > 0 && a[j - 1] > a[j]; --j) { x = a[j]; a[j] = a[j - 1]; a[j - 1] = x }
        return a[int(m / 2)]
      }
      END {
        # The rows counted first, before the timer: 500000 valid, 1000000 of 14 bytes.
        if (linhas[0] != 500000 || linhas[1] != 1000000) { print "unexpected counts: " linhas[0] ", " linhas[1] > "/dev/stderr"; exit 1 }
        for (i = 0; i < n; ++i) { a[i] = t[2 * i]; b[i] = t[2 * i + 1] }
        printf "%.4f %.4f\n", mediana(a, n), mediana(b, n)
      }'
}

echo "SELECT count(*) over 1,000,000 rows, CPU time, median of $repeticoes, SQLite $(sqlite3 -version | cut -d' ' -f1)"
printf '%-34s %10s %10s %10s\n' "" "run 1" "run 2" "run 3"
declare -a confere tamanho razao
for r in 0 1 2; do
  read -r confere[r] tamanho[r] < <(uma_rodada)
  razao[r]=$(awk -v a="${confere[r]}" -v b="${tamanho[r]}" 'BEGIN { printf "%.2f", a / b }')
done
printf '%-34s %10s %10s %10s\n' "WHERE confere_digitos(c), s" "${confere[@]}"
printf '%-34s %10s %10s %10s\n' "WHERE length(c) = 14, s" "${tamanho[@]}"
printf '%-34s %10s %10s %10s\n' "ratio (goal 1.20 at most)" "${razao[@]}"
