#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the
# simulated switch (sim/start.sh on a free loopback port, whose address it
# prints), or against the switch named with --agent. `bash scripts/run.sh
# --help` lists the options and their defaults.
#
# With --agent no simulator is started: the host set-up the program reads (a
# registry store and the agent's <address>.cfg settings file) is written to a
# private temporary directory that is removed afterwards. Nothing secret
# reaches the program's command line, which every local user can read: the
# communities go to it through VQR_READ_COMMUNITY and VQR_WRITE_COMMUNITY,
# the SNMPv3 settings through the settings file. The communities and pass
# phrases may also come from those variables and from VQR_AUTH_PASS and
# VQR_PRIV_PASS, which keeps them out of this script's process list too.
#
# SIGTERM, SIGINT or SIGHUP end the program and the simulator this script
# started and remove the temporary directory.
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

usage() {
  cat >&2 <<'USAGE'
usage: bash scripts/run.sh [--agent HOST[:PORT] [--version 1|2c|3] [--read COMMUNITY] [--write COMMUNITY]
                           [--user NAME] [--level noAuthNoPriv|authNoPriv|authPriv]
                           [--auth-protocol md5|sha] [--auth-pass PHRASE] [--priv-protocol des]
                           [--priv-pass PHRASE] [--context NAME] [--context-engine-id HEX]] [--help]
USAGE
}
print_help() {
  cat <<'HELP'
usage: bash scripts/run.sh [OPTION...]

Builds the program and starts it against the simulated switch, or against the
switch named with --agent. Options take their value as the next argument or
after "=".

  --agent HOST[:PORT]       the switch to manage, an IPv4 address; port 161 when
                            none is given (default: start the simulated switch on
                            a free loopback port and manage it)
  --version 1|2c|3          SNMP version (default: 1)
  --read COMMUNITY          read community (default: $VQR_READ_COMMUNITY, else the
                            program's built-in one); SNMPv1 and SNMPv2c only
  --write COMMUNITY         write community (default: $VQR_WRITE_COMMUNITY, else
                            the program's built-in one); SNMPv1 and SNMPv2c only
  --user NAME               SNMPv3 user name (no default; SNMPv3 needs one)
  --level LEVEL             noAuthNoPriv, authNoPriv or authPriv (default: authPriv
                            with a privacy pass phrase, authNoPriv with only an
                            authentication pass phrase, else noAuthNoPriv)
  --auth-protocol md5|sha   SNMPv3 authentication protocol (default: md5)
  --auth-pass PHRASE        SNMPv3 authentication pass phrase (default:
                            $VQR_AUTH_PASS, else none)
  --priv-protocol des       SNMPv3 privacy protocol (default: des)
  --priv-pass PHRASE        SNMPv3 privacy pass phrase (default: $VQR_PRIV_PASS,
                            else none)
  --context NAME            SNMPv3 context name (default: empty)
  --context-engine-id HEX   SNMPv3 context engine ID in hex digits (default: empty,
                            the agent's own)
  --help, -h                print this text and exit

Every option but --help needs --agent. Communities and pass phrases given as
options are visible in this script's process list; the variables above are not.

Environment:
  VQR_RUN_SKIP_BUILD=1      use the existing build, install and build nothing
                            (default: unset, install what is missing and build)
  VQR_RUN_BUILD_DIR         the build the program is taken from with
                            VQR_RUN_SKIP_BUILD=1 (default: build)
  VQR_SCREENSHOT            without a display: the PNG the main window is saved to
                            (default: build/run-main.png)
HELP
}
refuse() {
  echo "run.sh: $1" >&2
  usage
  exit 2
}

# ---- options
declare -A given=()
agent="" version="" read_community="" write_community=""
user="" level="" auth_protocol="" auth_pass="" priv_protocol="" priv_pass="" context="" engine_id=""
while (($#)); do
  option=$1
  shift
  case $option in
    --help | -h)
      print_help
      exit 0
      ;;
    --*=*)
      value=${option#*=}
      option=${option%%=*}
      ;;
    --*)
      case $option in
        --agent | --version | --read | --write | --user | --level | --auth-protocol | --auth-pass | \
          --priv-protocol | --priv-pass | --context | --context-engine-id)
          (($#)) || refuse "$option needs a value"
          value=$1
          shift
          ;;
        *) refuse "unknown option '$option'" ;;
      esac
      ;;
    *) refuse "unexpected argument '$option'" ;;
  esac
  # Values reach a settings file and the program's switches: no control characters.
  [[ $value != *[[:cntrl:]]* ]] || refuse "$option holds a control character"
  given[$option]=1
  case $option in
    --agent) agent=$value ;;
    --version) version=$value ;;
    --read) read_community=$value ;;
    --write) write_community=$value ;;
    --user) user=$value ;;
    --level) level=$value ;;
    --auth-protocol) auth_protocol=$value ;;
    --auth-pass) auth_pass=$value ;;
    --priv-protocol) priv_protocol=$value ;;
    --priv-pass) priv_pass=$value ;;
    --context) context=$value ;;
    --context-engine-id) engine_id=$value ;;
    *) refuse "unknown option '$option'" ;;
  esac
done

if [[ -z ${given[--agent]:-} ]]; then
  for option in "${!given[@]}"; do refuse "$option needs --agent"; done
else
  host=${agent%%:*}
  port=161
  if [[ $agent == *:* ]]; then port=${agent#*:}; fi
  octet='(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])'
  [[ $host =~ ^$octet\.$octet\.$octet\.$octet$ ]] || refuse "bad agent address '$host' (an IPv4 address such as 10.90.90.90)"
  if ! [[ $port =~ ^[1-9][0-9]{0,4}$ ]] || ((port > 65535)); then
    refuse "bad agent port '$port' (1 to 65535)"
  fi
  version=${version:-1}
  case $version in
    1) cfg_version=0 ;;
    2c) cfg_version=1 ;;
    3) cfg_version=3 ;;
    *) refuse "bad version '$version' (1, 2c or 3)" ;;
  esac
  if [[ $version == 3 ]]; then
    for option in --read --write; do
      [[ -z ${given[$option]:-} ]] || refuse "$option is for SNMPv1 and SNMPv2c; SNMPv3 takes --user"
    done
    auth_pass=${auth_pass:-${VQR_AUTH_PASS:-}}
    priv_pass=${priv_pass:-${VQR_PRIV_PASS:-}}
    [[ -n $user ]] || refuse "SNMPv3 needs --user"
    if [[ -z $level ]]; then
      if [[ -n $priv_pass ]]; then level=authPriv; elif [[ -n $auth_pass ]]; then level=authNoPriv; else level=noAuthNoPriv; fi
    fi
    # The settings file stores level and protocols one lower than the session's codes.
    case $level in
      noAuthNoPriv) cfg_level=0 ;;
      authNoPriv) cfg_level=1 ;;
      authPriv) cfg_level=2 ;;
      *) refuse "bad level '$level' (noAuthNoPriv, authNoPriv or authPriv)" ;;
    esac
    cfg_auth=0 cfg_priv=0
    if ((cfg_level >= 1)); then
      [[ -n $auth_pass ]] || refuse "$level needs --auth-pass (or VQR_AUTH_PASS)"
      case ${auth_protocol:-md5} in
        md5 | MD5) cfg_auth=1 ;;
        sha | SHA) cfg_auth=2 ;;
        *) refuse "bad authentication protocol '$auth_protocol' (md5 or sha)" ;;
      esac
    fi
    if ((cfg_level == 2)); then
      [[ -n $priv_pass ]] || refuse "authPriv needs --priv-pass (or VQR_PRIV_PASS)"
      case ${priv_protocol:-des} in
        des | DES) cfg_priv=1 ;;
        *) refuse "bad privacy protocol '$priv_protocol' (des)" ;;
      esac
    fi
    [[ $engine_id =~ ^([0-9A-Fa-f]{2})*$ ]] || refuse "bad context engine ID '$engine_id' (hex digits)"
    # The settings file's reader trims its values.
    for text in "$user" "$context" "$auth_pass" "$priv_pass"; do
      [[ $text == "${text#[[:space:]]}" && $text == "${text%[[:space:]]}" ]] ||
        refuse "SNMPv3 names and pass phrases cannot begin or end with a blank"
    done
  else
    for option in --user --level --auth-protocol --auth-pass --priv-protocol --priv-pass --context \
      --context-engine-id; do
      [[ -z ${given[$option]:-} ]] || refuse "$option needs --version 3"
    done
  fi
fi

# ---- build
if [[ ${VQR_RUN_SKIP_BUILD:-0} != 1 ]]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$(nproc)" --target vqr7480
fi
builddir=${VQR_RUN_BUILD_DIR:-$root/build}
program="$builddir/app/vqr7480"
[[ -x $program ]] || { echo "run.sh: $program not built" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vqr-run.XXXXXX")
simpid="" progpid=""
# TERM first; KILL for whatever has not gone after five seconds.
stop_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  [[ -z $progpid ]] || stop_process "$progpid"
  [[ -z $simpid ]] || stop_process "$simpid"
  rm -rf "$work"
}
trap cleanup EXIT
# An exit from a signal trap runs the EXIT trap: the program, the simulator
# and the temporary directory go with this script.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir "$work/conf" "$work/cwd"

if [[ -z $agent ]]; then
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
  host=127.0.0.1
  cat >"$work/conf/$host.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=0
SecurityModel=1
SecurityLevel=0
AuthProtocol=0
PrivProtocol=0
CFG
  echo "run.sh: simulated switch at $host port $port (UDP)"
  # The settings file is read before every argument after the address: the
  # version switch brings in its port.
  args=("/I$host" "/v0")
  read_community=public write_community=private
  given[--read]=1 given[--write]=1
else
  # The host's settings file for the agent; the pass phrases stay in this
  # private directory, which goes when the program ends.
  if [[ $version == 3 ]]; then
    cat >"$work/conf/$host.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=$cfg_version
SecurityModel=3
SecurityLevel=$cfg_level
SecurityName=$user
ContextName=$context
ContextEngineID=$engine_id
AuthProtocol=$cfg_auth
PrivProtocol=$cfg_priv
AuthPassword=$auth_pass
PrivPassword=$priv_pass
CFG
  else
    cat >"$work/conf/$host.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=$cfg_version
SecurityModel=1
SecurityLevel=0
AuthProtocol=0
PrivProtocol=0
CFG
  fi
  # The settings file is read before every argument after the address: the
  # version switch brings it in even when no community is given.
  args=("/I$host" "/v$cfg_version")
  echo "run.sh: managing the agent at $host:$port (SNMPv$version)" >&2
fi

# The host's set-up as the program reads it: a registry store whose MibFile
# path names the directory of the agent's settings file.
cat >"$work/registry.ini" <<REG
[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile]
Path=sz:$work/conf/
REG
export VQR_REGISTRY="$work/registry.ini"
# Qt wants a private runtime directory; without one it warns on every start.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

# Communities reach the program through its environment, which only its own
# user can read; without --read or --write it keeps what it inherited.
if [[ -n ${given[--read]:-} ]]; then export VQR_READ_COMMUNITY=$read_community; fi
if [[ -n ${given[--write]:-} ]]; then export VQR_WRITE_COMMUNITY=$write_community; fi

# In the background, so that a signal's trap runs at once and not only when
# the program has ended.
run_program() {
  local rc=0
  (cd "$work/cwd" && exec "$@") &
  progpid=$!
  wait "$progpid" || rc=$?
  progpid=""
  return "$rc"
}

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  shot=${VQR_SCREENSHOT:-$builddir/run-main.png}
  rm -f "$shot"
  # The boot counter and anything else the program writes stay in $work/cwd.
  QT_QPA_PLATFORM=offscreen VQR_SCREENSHOT="$shot" run_program timeout 120 "$program" "${args[@]}"
  if [[ ! -s $shot ]]; then
    echo "run.sh: no picture of the main window was written" >&2
    exit 1
  fi
  echo "run.sh: main window saved to $shot"
else
  run_program "$program" "${args[@]}"
fi
