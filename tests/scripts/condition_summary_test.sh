#!/usr/bin/env bash
# scripts/condition-summary on states saved by whole days in zyr-host (states/), as flown and
# with parts worn by hand: each case checks lines of its summary.
set -uo pipefail
script=$1
states=$(dirname "$0")/states
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check CASE STATE NAME 'KEY=VALUE ...' WANT [FOLDER [EARLIER]]: the summary of STATE with those
# items changed, kept in the aircraft folder FOLDER as the plug-in names it, holds the line WANT;
# with EARLIER, the state before the day, given to it as such.
check() {
  local case=$1 state=$2 name=$3 changes=$4 want=$5 folder=${6:-aircraft} earlier=${7:-}
  local file="$work/$case/$folder/default/status.prf" change got
  mkdir -p "$(dirname "$file")"
  cp "$states/$state.prf" "$file"
  for change in $changes; do
    awk -v key="${change%%=*}" -v line="$change" 'index($0, key "=") == 1 { $0 = line } 1' "$file" > "$file.new"
    mv "$file.new" "$file"
    grep -qxF "$change" "$file" || { echo "FAIL $case: $state has no ${change%%=*}"; failures=$((failures + 1)); }
  done
  if [ -n "$earlier" ]; then
    got=$(bash "$script" --before "$earlier" "$file" "$name")
  else
    got=$(bash "$script" "$file" "$name")
  fi
  if ! grep -qxF "$want" <<< "$got"; then
    echo "FAIL $case: want line '$want', got:"
    echo "$got"
    failures=$((failures + 1))
  fi
}

# Both clocks, named: the hour meter counts the time an engine ran, the hours to overhaul
# tach hours, which count by engine speed.
check clocks SuperCub SuperCub "" "SuperCub: hour meter 16.9 min (the time an engine ran)"
check tach SuperCub SuperCub "" \
  "SuperCub: engine 1: condition 100.0 %, 1999.81 h to overhaul (tach hours, which count by engine speed)"
# A turbine's condition is its gas path's, the lowest of its compressor, combustor and turbine,
# not the engine's own status, which stays 1; a lower part elsewhere is named with its own. Its
# hours count while it runs, whatever its speed.
check turbine-as-flown PC12 PC12 "" \
  "PC12: engine 1: condition 100.0 %, 3599.72 h to overhaul (counted while it runs)"
check worn-gas-path PC12 PC12 \
  "systems.engine[0].compressor.status=0.500000 systems.engine[0].turbine.status=0.450000" \
  "PC12: engine 1: condition 45.0 %, lowest part turbine, 3599.72 h to overhaul (counted while it runs)"
check worn-gearbox PC12 PC12 "systems.engine[0].gearbox.status=0.800000" \
  "PC12: engine 1: condition 100.0 %, lowest part gearbox 80.0 %, 3599.72 h to overhaul (counted while it runs)"
check worn-generator-and-core PC12 PC12 \
  "systems.engine[0].maingen.status=0.500000 systems.engine[0].combustor.status=0.700000" \
  "PC12: engine 1: condition 70.0 %, lowest part maingen 50.0 %, 3599.72 h to overhaul (counted while it runs)"
# A piston engine's condition is its own, whatever its accessories hold.
check worn-twin BaronB58V3 Baron "system.engine[1].status=0.250000 system.engine[0].oil.status=0.100000" \
  "Baron: engine 2: condition 25.0 %, 1699.76 h to overhaul (tach hours, which count by engine speed)"
check piston-accessories BaronB58V3 Baron "system.engine[0].oil.status=0.100000" \
  "Baron: engine 1: condition 100.0 %, 1699.75 h to overhaul (tach hours, which count by engine speed)"
# Tyres by place: the state keeps the left main as tire[0], the nose as [1], the right main
# as [2] and a tail wheel as [3]; the Super Cub keeps no tail tyre, and the Turbo Porter keeps
# its tail wheel as [1], which only its folder's name tells.
check tricycle PC12 PC12 "system.tires.tire[2].status=0.400000" \
  "PC12: landing gear 100.0 %, nose tyre 100.0 %, left main tyre 100.0 %, right main tyre 40.0 %, brakes 100.0 %"
check tail-dragger SuperCub SuperCub "system.tires.tire[0].status=0.700000" \
  "SuperCub: landing gear 100.0 %, left main tyre 70.0 %, right main tyre 100.0 %, brakes 100.0 %"
check tail-at-one TurboPorter TurboPorter "system.tires.tire[1].status=0.600000" \
  "TurboPorter: landing gear 100.0 %, tail tyre 60.0 %, left main tyre 100.0 %, right main tyre 100.0 %, brakes 100.0 %" \
  "Thranda Turbo Porter XP11"
check nose-at-one-elsewhere TurboPorter Kodiak "system.tires.tire[1].status=0.600000" \
  "Kodiak: landing gear 100.0 %, nose tyre 60.0 %, left main tyre 100.0 %, right main tyre 100.0 %, brakes 100.0 %" \
  "Thranda Kodiak XP11"
# The float Beaver, which shares its folder with the one on wheels and keeps no tail tyre, sits
# on floats: no landing gear, tyres or brakes, each float worn as its main wheel's part.
check floats BeaverSeaplane BeaverSeaplane "system.tires.tire[2].status=0.600000" \
  "BeaverSeaplane: floats 100.0 %, left float 100.0 %, right float 60.0 %" "Thranda Beaver XP11"
check wheels Beaver Beaver "" \
  "Beaver: landing gear 100.0 %, tail tyre 100.0 %, left main tyre 100.0 %, right main tyre 100.0 %, brakes 100.0 %" \
  "Thranda Beaver XP11"

# Against the state before the day: what the day added, or that it was not flown.
check first-day SuperCub SuperCub "" \
  "SuperCub: hour meter 16.9 min (the time an engine ran), 16.9 min of it this day" aircraft /dev/null
check second-day SuperCub SuperCub "aircraft.hobbs=2028.4000000000" \
  "SuperCub: hour meter 33.8 min (the time an engine ran), 16.9 min of it this day" aircraft "$states/SuperCub.prf"
# Less than a minute more on the meter: not flown, and the summary says by how much it grew, with 3.
mkdir -p "$work/not-flown"
sed 's/^aircraft\.hobbs=.*/aircraft.hobbs=1020.2500000000/' "$states/SuperCub.prf" > "$work/not-flown/status.prf"
got=$(bash "$script" --before "$states/SuperCub.prf" "$work/not-flown/status.prf" SuperCub)
rc=$?
[ $rc -eq 3 ] && [ "$(tail -n 1 <<< "$got")" = \
  "SuperCub: the day was not flown: no engine ran a minute, and the hour meter grew by 7 s only, to 17.0 min" ] &&
  [ "$(head -n 1 <<< "$got")" = "SuperCub: hour meter 17.0 min (the time an engine ran)" ] ||
  { echo "FAIL not-flown: $rc, got:"; echo "$got"; failures=$((failures + 1)); }
# With the day's log: an engine the host saw stop in flight or run dry is named, with status 5,
# and a day not flown ends with the plug-in's reason for refusing its start.
printf '%s\n' "[ZYR 10:00:01] Autostart refused: A tiedown is still set;" > "$work/refused.log"
got=$(bash "$script" --before "$states/SuperCub.prf" --log "$work/refused.log" "$work/not-flown/status.prf" SuperCub)
rc=$?
[ $rc -eq 3 ] && [ "$(tail -n 1 <<< "$got")" = \
  "SuperCub: the day was not flown: no engine ran a minute, and the hour meter grew by 7 s only, to 17.0 min: Autostart refused: A tiedown is still set;" ] ||
  { echo "FAIL not-flown-why: $rc, got:"; echo "$got"; failures=$((failures + 1)); }
printf '%s\n' "stand-in: engine 2 stopped in flight at 356 s: tanks empty" "zyr-host: 4540 frames" > "$work/dry.log"
got=$(bash "$script" --log "$work/dry.log" --before /dev/null "$states/BaronB58V3.prf" Baron)
rc=$?
[ $rc -eq 5 ] && [ "$(tail -n 1 <<< "$got")" = "Baron: engine 2 stopped in flight at 356 s: tanks empty" ] ||
  { echo "FAIL ran-dry: $rc, got:"; echo "$got"; failures=$((failures + 1)); }
got=$(bash "$script" --log /dev/null --before /dev/null "$states/BaronB58V3.prf" Baron)
rc=$?
[ $rc -eq 0 ] || { echo "FAIL flown-with-log: $rc, got:"; echo "$got"; failures=$((failures + 1)); }
got=$(bash "$script" --before "$states/SuperCub.prf" 2>&1)
rc=$?
[ $rc -eq 2 ] && [[ "$got" == usage:* ]] || { echo "FAIL before-without-state: $rc '$got'"; failures=$((failures + 1)); }

[ $failures -eq 0 ] && echo "condition-summary: all cases pass"
exit $((failures > 0))
