#!/usr/bin/env bash
# Serves the simulated VQR-7480 stack (sim/data/*.snmprec) with snmpsim.
#
#   sim/start.sh [PORT]
#
# Listens on 127.0.0.1:PORT, by default 16161 or $VQR_SIM_PORT. Community
# "public" reads, "private" reads and writes (both see the same data; a SET
# with "public" is refused as a switch refuses it). SET values, and rows
# created and destroyed through a RowStatus column by our variation module
# sim/variation/rowstatus.py, are kept in memory until it stops. Runs in the
# foreground until SIGINT/SIGTERM; with
# VQR_SIM_PIDFILE set, its process id is written there so that a caller can
# stop it with `kill $(cat "$VQR_SIM_PIDFILE")`.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
port=${1:-${VQR_SIM_PORT:-16161}}
if ! [[ $port =~ ^[0-9]{1,5}$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
  echo "start.sh: bad port '$port' (1 to 65535)" >&2
  exit 2
fi
port=$((10#$port))
command -v snmpsimd >/dev/null || { echo "start.sh: snmpsimd not found (Debian package snmpsim)" >&2; exit 1; }

# snmpsim keeps an index per data file; a fresh directory per run keeps it in step with the data.
run=$(mktemp -d "${TMPDIR:-/tmp}/vqr-sim.XXXXXX")
child=""
cleanup() {
  if [[ -n $child ]]; then
    kill "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  rm -rf "$run"
  if [[ -n ${VQR_SIM_PIDFILE:-} ]]; then rm -f "$VQR_SIM_PIDFILE"; fi
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkdir "$run/data" "$run/cache" "$run/variation"
cp "$here"/data/*.snmprec "$run/data/"
ln -s public.snmprec "$run/data/private.snmprec"
# Rows of the RowStatus tables come and go through our own variation module.
cp "$here"/variation/rowstatus.py "$run/variation/"
cp "$here"/data/public.rows.json "$run/rows.json"

args=(--data-dir="$run/data" --cache-dir="$run/cache" --agent-udpv4-endpoint="127.0.0.1:$port"
      --variation-modules-dir="$run/variation" --variation-module-options="rowstatus:write=private,data=$run/data/public.snmprec,tables=$run/rows.json"
      --logging-method=stderr)
if [[ $(id -u) == 0 ]]; then
  # snmpsimd will not run as root: it switches to nobody, who must read the data and own the cache.
  chmod 755 "$run" "$run/data" "$run/variation"
  chmod 644 "$run"/data/*.snmprec "$run/variation/rowstatus.py" "$run/rows.json"
  chown nobody:nogroup "$run/cache"
  args+=(--process-user=nobody --process-group=nogroup)
fi

if [[ -n ${VQR_SIM_PIDFILE:-} ]]; then echo $$ >"$VQR_SIM_PIDFILE"; fi
echo "start.sh: simulated VQR-7480 stack on 127.0.0.1:$port (communities public/private)" >&2
snmpsimd "${args[@]}" &
child=$!
wait "$child"
