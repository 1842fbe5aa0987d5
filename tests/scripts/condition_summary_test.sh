#!/usr/bin/env bash
# scripts/condition-summary on states saved by whole days in zyr-host (states/), as flown and
# with parts worn by hand: each case checks lines of its summary.
set -uo pipefail
script=$1
states=$(dirname "$0")/states
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check CASE STATE NAME 'KEY=VALUE ...' WANT: the summary of STATE with those items changed
# holds the line WANT.
check() {
  local case=$1 state=$2 name=$3 changes=$4 want=$5
  local file="$work/$case.prf" change got
  cp "$states/$state.prf" "$file"
  for change in $changes; do
    awk -v key="${change%%=*}" -v line="$change" 'index($0, key "=") == 1 { $0 = line } 1' "$file" > "$file.new"
    mv "$file.new" "$file"
    grep -qxF "$change" "$file" || { echo "FAIL $case: $state has no ${change%%=*}"; failures=$((failures + 1)); }
  done
  got=$(bash "$script" "$file" "$name")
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
# A turbine's condition is its lowest part's, not the engine's own status, which stays 1.
check turbine-as-flown PC12 PC12 "" \
  "PC12: engine 1: condition 100.0 %, 3599.72 h to overhaul (tach hours, which count by engine speed)"
check worn-gas-path PC12 PC12 \
  "systems.engine[0].compressor.status=0.500000 systems.engine[0].turbine.status=0.450000" \
  "PC12: engine 1: condition 45.0 %, lowest part turbine, 3599.72 h to overhaul (tach hours, which count by engine speed)"
check worn-gearbox PC12 PC12 "systems.engine[0].gearbox.status=0.800000" \
  "PC12: engine 1: condition 80.0 %, lowest part gearbox, 3599.72 h to overhaul (tach hours, which count by engine speed)"
# A piston engine's condition is its own, whatever its accessories hold.
check worn-twin BaronB58V3 Baron "system.engine[1].status=0.250000 system.engine[0].oil.status=0.100000" \
  "Baron: engine 2: condition 25.0 %, 1699.76 h to overhaul (tach hours, which count by engine speed)"
check piston-accessories BaronB58V3 Baron "system.engine[0].oil.status=0.100000" \
  "Baron: engine 1: condition 100.0 %, 1699.75 h to overhaul (tach hours, which count by engine speed)"
# Tyres by place: the state keeps the left main as tire[0], the nose as [1], the right main
# as [2] and a tail wheel as [3]; the Super Cub keeps no tail tyre.
check tricycle PC12 PC12 "system.tires.tire[2].status=0.400000" \
  "PC12: landing gear 100.0 %, nose tyre 100.0 %, left main tyre 100.0 %, right main tyre 40.0 %, brakes 100.0 %"
check tail-dragger SuperCub SuperCub "system.tires.tire[0].status=0.700000" \
  "SuperCub: landing gear 100.0 %, left main tyre 70.0 %, right main tyre 100.0 %, brakes 100.0 %"

[ $failures -eq 0 ] && echo "condition-summary: all cases pass"
exit $((failures > 0))
