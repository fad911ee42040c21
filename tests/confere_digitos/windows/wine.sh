#!/bin/sh
# prepara: makes the Wine prefix if it is not there, then starts a server that
# stays up between the tests, and Wine's services. encerra: stops the server.
# Every step is detached from the caller's streams.
set -eu
case "$1" in
prepara)
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i </dev/null >/dev/null 2>&1
    wineserver -w
  fi
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot </dev/null >/dev/null 2>&1
  ;;
encerra)
  wineserver -k </dev/null >/dev/null 2>&1 || true
  ;;
*)
  echo "usage: $0 prepara|encerra" >&2
  exit 2
  ;;
esac
