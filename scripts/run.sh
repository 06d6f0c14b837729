#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the
# simulated switch (sim/start.sh on a free loopback port).
#
#   bash scripts/run.sh
#
# With a display (DISPLAY or WAYLAND_DISPLAY) the main window opens as usual.
# Without one the program runs offscreen, writes a PNG of its main window
# after the first activation to $VQR_SCREENSHOT (default build/run-main.png)
# and closes; message boxes go to standard error. The run fails when no PNG
# was written. VQR_RUN_SKIP_BUILD=1 skips installing and building (the build
# in $VQR_RUN_BUILD_DIR, default build/, is used as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [[ ${VQR_RUN_SKIP_BUILD:-0} != 1 ]]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$(nproc)" --target vqr7480
fi
builddir=${VQR_RUN_BUILD_DIR:-$root/build}
program="$builddir/app/vqr7480"
[[ -x $program ]] || { echo "run.sh: $program not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vqr-run.XXXXXX")
simpid=""
cleanup() {
  if [[ -n $simpid ]]; then
    kill "$simpid" 2>/dev/null || true
    wait "$simpid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A free UDP port on the loopback.
port=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
bash sim/start.sh "$port" 2>"$work/sim.log" &
simpid=$!

# Wait until the simulator answers (sysDescr.0), at most 30 s.
ready=0
for _ in $(seq 1 60); do
  if snmpget -v1 -c public -t 0.5 -r 0 -m "" "127.0.0.1:$port" 1.3.6.1.2.1.1.1.0 >/dev/null 2>&1; then
    ready=1
    break
  fi
  if ! kill -0 "$simpid" 2>/dev/null; then break; fi
  sleep 0.5
done
if [[ $ready != 1 ]]; then
  echo "run.sh: the simulated switch did not come up" >&2
  cat "$work/sim.log" >&2
  exit 1
fi

# The host's set-up as the program reads it: a registry store whose MibFile
# path names the directory of the agent's settings file.
mkdir "$work/conf" "$work/cwd"
cat >"$work/conf/127.0.0.1.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=0
SecurityModel=1
SecurityLevel=0
AuthProtocol=0
PrivProtocol=0
CFG
cat >"$work/registry.ini" <<REG
[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile]
Path=sz:$work/conf/
REG
export VQR_REGISTRY="$work/registry.ini"

args=("/I127.0.0.1" "/Rpublic" "/Wprivate")
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  shot=${VQR_SCREENSHOT:-$builddir/run-main.png}
  rm -f "$shot"
  # The boot counter and anything else the program writes stay in $work/cwd.
  (cd "$work/cwd" && QT_QPA_PLATFORM=offscreen VQR_SCREENSHOT="$shot" timeout 120 "$program" "${args[@]}")
  if [[ ! -s $shot ]]; then
    echo "run.sh: no picture of the main window was written" >&2
    exit 1
  fi
  echo "run.sh: main window saved to $shot"
else
  (cd "$work/cwd" && "$program" "${args[@]}")
fi
