#!/usr/bin/env bash
# Each case lays out an apt folder and checks what scripts/debian-mirror finds.
set -uo pipefail
script=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Local archives, as apt takes them: no address outside this machine.
repo=file://$work/repo

# check NAME EXPECTED_OUTPUT EXPECTED_RC [ENV...]: runs on $work/NAME
check() {
  local name=$1 want=$2 want_rc=$3; shift 3
  local got rc
  got=$(env -u ZYR_DEBIAN_MIRROR "$@" ZYR_APT_DIR="$work/$name" bash "$script" 2>"$work/$name.err"); rc=$?
  [ $rc -ne 0 ] && got=$(cat "$work/$name.err")
  if [ "$rc" != "$want_rc" ] || [[ "$got" != *"$want"* ]]; then
    echo "FAIL $name: rc $rc (want $want_rc), output '$got' (want '$want')"
    failures=$((failures + 1))
  fi
}
lay() { mkdir -p "$work/$1/sources.list.d"; cat > "$work/$1/$2"; }

# deb822: security, a commented stanza start and a disabled stanza come first.
lay deb822 sources.list.d/debian.sources <<X
Types: deb
URIs: $repo/security
Suites: bookworm-security
Components: main

Types: deb
URIs: $repo/disabled
Suites: bookworm
Enabled: no

Types: deb deb-src
# a note inside the stanza
URIs: $repo/archive $repo/second
Suites: bookworm bookworm-updates
Components: main
X
check deb822 "$repo/archive" 0

# One-line format, with options, behind a deb-src line and another vendor.
lay oneline sources.list <<X
deb-src $repo/sources bookworm main
deb $repo/vendor nodistro main
# deb $repo/commented bookworm main
deb [arch=amd64 signed-by=/k.gpg] $repo/cache/ bullseye main
X
check oneline "$repo/cache" 0

# Only other vendors and security: no mirror, one line naming the setting.
lay none sources.list.d/vendor.sources <<X
Types: deb
URIs: $repo/vendor
Suites: nodistro
X
check none "set ZYR_DEBIAN_MIRROR" 1
mkdir -p "$work/empty"
check empty "set ZYR_DEBIAN_MIRROR" 1

# The setting wins over the sources.
check deb822 "$repo/set" 0 ZYR_DEBIAN_MIRROR=$repo/set/

[ $failures -eq 0 ] && echo "debian-mirror: all cases passed"
exit $failures
