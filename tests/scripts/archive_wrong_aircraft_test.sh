#!/usr/bin/env bash
# The Super Cub's archive unpacked into a Baron, and undone by hand as the README says: it
# installs, flies the Baron's day on the Super Cub's state, writes nothing into the Baron but its
# installation status, and the Super Cub's kept copy gives back its state from before.
# usage: archive_wrong_aircraft_test.sh ARCHIVES SCRIPTS ZYR_HOST
set -uo pipefail
archives=$1 scripts=$2 host=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
prefs=$work/prefs
mkdir -p "$prefs"
: > "$work/nothing.txt"
echo 'at 1 menu "Tavermond - ZYR/Enable package"' > "$work/enable.txt"

# NAME's own files, as scripts/aircraft lays them out, with PACKAGE's archive in its plugins folder.
lay_out() {
  local name=$1 package=$2
  local own
  own=$(awk -F'\t' -v name="$name" '!/^#/ && $1 == name { print $3 }' "$scripts/aircraft.tsv")
  bash "$scripts/aircraft" install "$name" "$work/X-Plane/Aircraft/$name" "$archives/plugin/$own/ZYR" > /dev/null || exit 1
  rm -rf "$work/X-Plane/Aircraft/$name/plugins/ZYR"
  files "$name" > "$work/$name.files"
  tar -C "$work/X-Plane/Aircraft/$name/plugins" -xzf "$archives"/ZYR-*-"$package"-lin.tar.gz || exit 1
}
# The aircraft's files outside its ZYR folder, each with its checksum.
files() {
  (cd "$work/X-Plane/Aircraft/$1" && find . -path ./plugins/ZYR -prune -o ! -type d -print0 | sort -z |
    xargs -0 md5sum)
}
# One start of zyr-host: the aircraft, a label for its log, the scenario and the seconds.
# The Super Cub's systems lack some of the Baron's items its day sets: that day may exit 4.
fly() {
  local name=$1 label=$2 scenario=$3 seconds=$4 allowed=${5:-0} status=0
  "$host" --aircraft "$work/X-Plane/Aircraft/$name" --prefs "$prefs" --dt 0.25 --seconds "$seconds" \
    --scenario "$scenario" --quiet --summary > "$work/$label.log" 2>&1 || status=$?
  [ $status -eq 0 ] || [ $status -eq "$allowed" ] || fail "$label: zyr-host exited $status: $(tail -n 3 "$work/$label.log")"
}
# The aircraft's whole day.
fly_day() {
  bash "$scripts/aircraft" day "$1" > "$work/$1-day.txt" || exit 1
  fly "$1" "$2" "$work/$1-day.txt" \
    "$(awk '/^at / && $2 + 0 > last { last = $2 + 0 } END { print last + 25 }' "$work/$1-day.txt")" "${3:-0}"
}
install() {
  fly "$1" "$1-start" "$work/nothing.txt" 2
  fly "$1" "$1-enable" "$work/enable.txt" 3
  grep -qF "Installation completed!" "$work/$1-enable.log" || fail "$1: not installed: $(grep -m 3 -i install "$work/$1-enable.log")"
}
minutes() {
  bash "$scripts/condition-summary" "$1" SuperCub | sed -n 's/.*hour meter \([0-9.]*\) min.*/\1/p'
}

# The Super Cub installed as it should be, and flown one day.
lay_out SuperCub asdg_super_cub
install SuperCub
fly_day SuperCub cub-day
state="$prefs/ZYR/ASDG Super Cub/default"
[ -f "$state/status.prf" ] || { echo "FAIL: the Super Cub saved no state in $state"; exit 1; }
cp "$state/status.prf" "$work/cub.prf"
cp "$state/status_manager.prf" "$work/cub_manager.prf"

# Its archive in a Baron: nothing refuses it, and the Baron's day goes into the Super Cub's state.
lay_out BaronB58V4 asdg_super_cub
install BaronB58V4
fly_day BaronB58V4 wrong-day 4
grep -qF "$state/status.prf has been read" "$work/wrong-day.log" || fail "the Baron did not read the Super Cub's state"
before=$(minutes "$work/cub.prf") after=$(minutes "$state/status.prf")
awk -v b="${before:-0}" -v a="${after:-0}" 'BEGIN { exit !(a > b + 1) }' ||
  fail "the Baron's day left the Super Cub's hour meter at ${after:-nothing} min (${before:-nothing} before)"
changed=$(diff "$work/BaronB58V4.files" <(files BaronB58V4) | sed -n 's/^> [0-9a-f]*  //p' | tr '\n' ' ')
[ "$changed" = "./installation_statux.zyr " ] || fail "the installation wrote into the Baron: ${changed:-nothing}"

# Undone by hand: the Baron as it was, and the Super Cub's state from before the wrong day.
rm -rf "$work/X-Plane/Aircraft/BaronB58V4/plugins/ZYR" "$work/X-Plane/Aircraft/BaronB58V4/installation_statux.zyr"
diff "$work/BaronB58V4.files" <(files BaronB58V4) > /dev/null || fail "the Baron's files are not as they were"
cmp -s "$state/status_backup_1.prf" "$work/cub.prf" || fail "status_backup_1.prf is not the state from before the Baron"
cmp -s "$state/status_manager_backup_1.prf" "$work/cub_manager.prf" ||
  fail "status_manager_backup_1.prf is not the manager state from before the Baron"
cp "$state/status_backup_1.prf" "$state/status.prf"
cp "$state/status_manager_backup_1.prf" "$state/status_manager.prf"
fly_day SuperCub cub-day-2
second=$(minutes "$state/status.prf")
awk -v b="${before:-0}" -v s="${second:-0}" 'BEGIN { d = s - 2 * b; exit !(d > -0.5 && d < 0.5) }' ||
  fail "the Super Cub's second day ended at ${second:-nothing} min, not twice its first ${before:-nothing} min"

[ $failures -eq 0 ] && echo "a wrong archive installs, and is undone as the README says"
exit $((failures > 0))
