#!/bin/sh
# A command run beside a PostgreSQL server of its own, with the extension
# installed, which this script starts and then removes:
#   servidor.sh PG_CONFIG CMAKE BUILD_TREE regress SOURCES RESULTS TEST...
#   servidor.sh PG_CONFIG CMAKE BUILD_TREE COMMAND [ARGUMENT...]
# regress runs pg_regress on the tests of SOURCES/sql, and shows the
# differences when it fails; any other command runs with PGHOST, PGUSER and
# PGDATABASE set for psql. CONFERE_PG_SERVIDORES=N starts N servers alike,
# each on a socket folder of its own; PGHOST is the first, and
# CONFERE_PG_SOQUETES lists all N.
# The server is this machine's (PG_CONFIG's), run from a copy of its tree in
# a temporary folder: postgres finds its share and lib folders from where its
# executable is, so the extension, installed into the copy (cmake --install
# with DESTDIR), is found as it would be in the real ones, which stay
# untouched, and an installed package of the extension does not matter.
# Only the executables are copied; the rest are links. initdb refuses root:
# as root, the server runs as the user postgres (or nobody). A change of the
# tests' output is a change of expected/: read the new
# build/test/tests/postgresql/regress/results/ and copy it over.
set -eu
pg_config=$1 cmake=$2 construcao=$3
shift 3

umask 022
bindir=$("$pg_config" --bindir)
sharedir=$("$pg_config" --sharedir)
pkglibdir=$("$pg_config" --pkglibdir)
pg_regress=$("$pg_config" --pgxs | sed 's|/src/makefiles/pgxs.mk$||')/src/test/regress/pg_regress

raiz=$(mktemp -d "${TMPDIR:-/tmp}/confere_pg.XXXXXX")
chmod 755 "$raiz"
arvore=$raiz/arvore
servidores=${CONFERE_PG_SERVIDORES:-1}
como=
if [ "$(id -u)" = 0 ]; then
  usuario=postgres
  id "$usuario" >/dev/null 2>&1 || usuario=nobody
  como="runuser -u $usuario --"
fi

termina() {
  status=$?
  for dados in "$raiz"/dados*; do
    [ -f "$dados/postmaster.pid" ] && $como "$arvore$bindir/pg_ctl" -D "$dados" -m immediate stop >/dev/null 2>&1
  done
  rm -rf "$raiz"
  exit $status
}
trap termina EXIT
trap 'exit 1' HUP INT TERM

mkdir -p "$arvore$bindir" "$arvore${sharedir%/*}" "$arvore${pkglibdir%/*}"
cp "$bindir/postgres" "$bindir/pg_ctl" "$bindir/initdb" "$arvore$bindir/"
cp -rs "$sharedir" "$arvore$sharedir"
cp -rs "$pkglibdir" "$arvore$pkglibdir"
# An installed package of this extension has no say in the copy.
rm -f "$arvore$pkglibdir"/confere_digitos.so "$arvore$sharedir"/extension/confere_digitos[.-]*
DESTDIR=$arvore "$cmake" --install "$construcao" --component postgresql >/dev/null

# The first server's folders keep their names without a number.
soquetes=
n=1
while [ "$n" -le "$servidores" ]; do
  sufixo=$n
  [ "$n" = 1 ] && sufixo=
  dados=$raiz/dados$sufixo soquete=$raiz/soquete$sufixo
  mkdir "$dados" "$soquete"
  [ -z "$como" ] || chown "$usuario" "$dados" "$soquete"
  $como "$arvore$bindir/initdb" -D "$dados" -U confere --auth=trust --no-sync --no-locale -E UTF8 \
    >"$soquete/initdb.log" 2>&1 || { cat "$soquete/initdb.log"; exit 1; }
  $como "$arvore$bindir/pg_ctl" -D "$dados" -l "$soquete/servidor.log" -w \
    -o "-k $soquete -c listen_addresses= -c fsync=off" start >/dev/null ||
    { cat "$soquete/servidor.log"; exit 1; }
  soquetes="$soquetes${soquetes:+ }$soquete"
  n=$((n + 1))
done
soquete=$raiz/soquete

# Files for the server to read or write go to CONFERE_PG_PASTA.
export CONFERE_PG_PASTA="$soquete" PGHOST="$soquete" PGUSER=confere PGDATABASE=postgres
export CONFERE_PG_SOQUETES="$soquetes"
if [ "$1" = regress ]; then
  fontes=$2 resultados=$3
  shift 3
  rm -rf "$resultados"
  mkdir -p "$resultados"
  "$pg_regress" --inputdir="$fontes" --outputdir="$resultados" --bindir="$bindir" \
    --dbname=confere_regress --load-extension=confere_digitos "$@" ||
    { cat "$resultados/regression.diffs" 2>/dev/null; exit 1; }
else
  PATH=$bindir:$PATH "$@"
fi
