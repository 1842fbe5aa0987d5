#!/usr/bin/env bash
# scripts/aircraft as scripts/demo uses it, and scripts/demo's own handling of the name (what
# runs before its build): names in any case, and a list that gives each aircraft's kind.
set -uo pipefail
script=$1
demo=$2
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

for typed in sf260 SF260 Sf260; do
  got=$(bash "$script" name "$typed") || fail "name $typed exited $?"
  [ "$got" = SF260 ] || fail "name $typed gave '$got'"
done
[ "$(bash "$script" day sf260)" = "$(bash "$script" day SF260)" ] || fail "day sf260 differs from day SF260"
# One name only: SF260 is not SF260MilitaryG1000.
got=$(bash "$script" name sf 2>&1) && fail "name sf was taken: $got"
got=$(bash "$script" name nosuch 2>&1)
rc=$?
[ $rc -eq 2 ] && [[ "$got" == *"there are: SuperCub "* ]] || fail "name nosuch: rc $rc, '$got'"

list=$(bash "$script" kinds) || fail "kinds exited $?"
for line in "SuperCub: single piston" "BaronB58V3: twin piston" "PC12: turboprop" \
  "CenturionV3: turbocharged single piston" "Beaver: single radial" \
  "SF260MilitaryG1000: single piston, the variant \"Dastrel SF260D BAF G1000\"" \
  "C172: single piston, flown by the host's own model (the plug-in simulates none of its systems)"; do
  grep -qxF "$line" <<< "$list" || fail "kinds lacks '$line'"
done
# Every aircraft of the table, each on one line with its kind.
while IFS=$'\t' read -r name _; do
  [[ -z "$name" || "$name" == \#* || "$name" == name ]] && continue
  [ "$(grep -c "^$name: [a-z]" <<< "$list")" -eq 1 ] || fail "kinds gives $name not once with a kind"
done < "$(dirname "$script")/aircraft.tsv"

# The bare names stay for the tests that fly every aircraft.
[ "$(bash "$script" list)" = "$(sed 's/: .*//' <<< "$list")" ] || fail "list is not the bare names of kinds"

[ "$(bash "$demo" --list)" = "$list" ] || fail "demo --list is not the kinds"
# An unknown name is refused before the build, naming the aircraft there are.
got=$(bash "$demo" nosuch 2>&1)
rc=$?
[ $rc -eq 2 ] && [ "$got" = "$(bash "$script" name nosuch 2>&1)" ] || fail "demo nosuch: rc $rc, '$got'"

# Help is the usage alone, before the build: no summary of an earlier flight.
for help in --help -h; do
  got=$(bash "$demo" $help 2>&1)
  rc=$?
  [ $rc -eq 0 ] && [[ "$got" == "usage: scripts/demo "* ]] && [[ "$got" == *ZYR_JOBS* ]] &&
    [[ "$got" != *"hour meter"* ]] || fail "demo $help: rc $rc, '$got'"
done
# The usage says what DIR must hold.
got=$(bash "$script" install 2>&1)
[[ "$got" == *"folder named Aircraft"* ]] || fail "install's usage: '$got'"

[ $failures -eq 0 ] && echo "aircraft: all cases pass"
exit $((failures > 0))
