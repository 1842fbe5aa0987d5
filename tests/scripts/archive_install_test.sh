#!/usr/bin/env bash
# An aircraft's release archive, as scripts/lay-out-package makes it, installed as a user does:
# unpacked into the plugins folder of the aircraft, which holds no ZYR folder of the build's;
# started, the package enabled from the menu where the plug-in asks for it, started again and
# flown through the aircraft's whole day.
# usage: archive_install_test.sh ARCHIVES NAME SCRIPTS ZYR_HOST
#   ARCHIVES  the lay-out's folder, NAME a row of SCRIPTS/aircraft.tsv
set -uo pipefail
archives=$1 name=$2 scripts=$3 host=$4
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL $name: $*"
  failures=$((failures + 1))
}

# The archive of the aircraft's package.
shipped=$(awk -F'\t' -v name="$name" '!/^#/ && $1 == name { print $3 }' "$scripts/aircraft.tsv")
archive=$(find "$archives" -maxdepth 1 -name "ZYR-*-$shipped-lin.tar.gz")
if [ -z "$shipped" ] || [ "$(wc -w <<< "$archive")" -ne 1 ]; then
  echo "FAIL $name: no single archive of package '$shipped' in $archives: $archive"
  exit 1
fi

# The aircraft's own files as scripts/aircraft lays them out, its plug-in folder taken away.
aircraft=$work/X-Plane/Aircraft/$name
prefs=$work/prefs
mkdir -p "$prefs"
bash "$scripts/aircraft" install "$name" "$aircraft" "$archives/plugin/$shipped/ZYR" > /dev/null || exit 1
rm -rf "$aircraft/plugins/ZYR"
tar -C "$aircraft/plugins" -xzf "$archive" || exit 1

# The same aircraft unpacked outside the host's aircraft folders: the plug-in is in the wrong path.
mkdir -p "$work/Planes" "$work/wrong-prefs"
cp -r "$aircraft" "$work/Planes/$name"
"$host" --aircraft "$work/Planes/$name" --prefs "$work/wrong-prefs" --seconds 1 --quiet --summary > "$work/wrong.log" 2>&1 ||
  fail "wrong path: zyr-host exited $?"
grep -q "plug-in installed in the wrong path: " "$work/wrong.log" || fail "wrong path: $(tail -n 1 "$work/wrong.log")"

# One start of zyr-host on the scenario for the seconds; its log in $work/LABEL.log, its windows
# in $work/LABEL.dump.
fly() {
  local label=$1 scenario=$2 seconds=$3 status=0
  "$host" --aircraft "$aircraft" --prefs "$prefs" --dt 0.25 --seconds "$seconds" --scenario "$scenario" \
    --quiet --summary --dump "$work/$label.dump" > "$work/$label.log" 2>&1 || status=$?
  [ $status -eq 0 ] || fail "$label: zyr-host exited $status: $(tail -n 3 "$work/$label.log")"
  grep -q '^stand-in: misuse: ' "$work/$label.log" && fail "$label: host misuses: $(grep -m 3 '^stand-in: misuse: ' "$work/$label.log")"
  grep -q '; 0 host misuses' "$work/$label.log" || fail "$label: $(tail -n 1 "$work/$label.log")"
}
said() {
  grep -qF -- "$2" "$work/$1.log"
}
# A box of the installer with the title, still open after the last frame.
box() {
  local tab=$'\t'
  grep -q "^\"$2\"$tab.*${tab}visible 1$tab" "$work/$1.dump" 2>/dev/null
}

: > "$work/nothing.txt"
fly start "$work/nothing.txt" 2
if said start "The package is correctly installed"; then
  echo "$name: installed as unpacked"
else
  # Not installed: a box asks for the installation; one naming the plug-in's files as missing
  # or in the wrong place would log why.
  box start "Quorvane - Tavermond" || fail "start: not installed, and no box asks for the installation"
  said start 'package not installed: waiting for "Enable package"' || fail "start: $(tail -n 1 "$work/start.log")"
  for wrong in "Cannot load the config file" "This is the wrong path" "Cannot load the installationstatus file"; do
    said start "$wrong" && fail "start: $(grep -m 1 -F -- "$wrong" "$work/start.log")"
  done
  echo 'at 1 menu "Tavermond - ZYR/Enable package"' > "$work/enable.txt"
  fly enable "$work/enable.txt" 3
  said enable "Installation completed!" || fail "enable: $(grep -m 3 -i 'install' "$work/enable.log")"
  box enable "Quorvane Installation - Tavermond" || fail "enable: no box tells the installation's outcome"
  said enable "package installed in this run: its systems run from the next start" ||
    fail "enable: $(tail -n 1 "$work/enable.log")"
  said enable "Cannot open file" && fail "enable: $(grep -m 1 'Cannot open file' "$work/enable.log")"
fi

# The whole day, as scripts/demo flies it.
bash "$scripts/aircraft" day "$name" > "$work/day.txt" || exit 1
seconds=$(awk '/^at / && $2 + 0 > last { last = $2 + 0 } END { print last + 25 }' "$work/day.txt")
fly day "$work/day.txt" "$seconds"
said day "The package is correctly installed" || fail "day: the package is not installed"
said day "aircraft recognised: its systems ran" || fail "day: $(tail -n 1 "$work/day.log")"
state=$(find "$prefs/ZYR" -name status.prf -print -quit 2>/dev/null)
if [ -z "$state" ]; then
  fail "day: no state saved"
else
  summary=$(bash "$scripts/condition-summary" "$state" "$name")
  minutes=$(sed -n 's/.*hour meter \([0-9.]*\) min.*/\1/p' <<< "$summary")
  echo "$summary" | head -n 1
  awk -v m="${minutes:-0}" 'BEGIN { exit !(m > 10) }' || fail "day: the hour meter reads ${minutes:-nothing} min: $summary"
fi

[ $failures -eq 0 ] && echo "$name: its archive installs and flies"
exit $((failures > 0))
