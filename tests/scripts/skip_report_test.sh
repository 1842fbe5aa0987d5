#!/usr/bin/env bash
# zyr_ctest and zyr_report_skipped of scripts/common.sh on small ctest projects: a skipped test
# is named in the last lines, and a failing test still fails the run.
set -uo pipefail
common=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# project NAME TESTS: a configured ctest project in $work/NAME, TESTS its CMake lines.
project() {
  mkdir -p "$work/$1"
  printf 'cmake_minimum_required(VERSION 3.16)\nproject(%s NONE)\nenable_testing()\n%s\n' "$1" "$2" \
    > "$work/$1/CMakeLists.txt"
  cmake -S "$work/$1" -B "$work/$1/build" > /dev/null || echo "FAIL $1: does not configure"
}
# check CASE WANT_RC WANT_LAST_LINE DIR...: zyr_ctest on each DIR, then the report; an empty
# WANT_LAST_LINE wants no report at all.
check() {
  local case=$1 want_rc=$2 want=$3; shift 3
  local got rc
  got=$(bash -c 'source "$0"; for d in "${@}"; do zyr_ctest "$d" || exit 9; done; zyr_report_skipped "$@"' \
    "$common" "$@" 2>&1)
  rc=$?
  if [ "$rc" != "$want_rc" ] || { [ -n "$want" ] && [ "$(tail -n 1 <<< "$got")" != "$want" ]; } ||
    { [ -z "$want" ] && grep -q "skipped" <<< "$got"; }; then
    echo "FAIL $case: rc $rc (want $want_rc), last line '$(tail -n 1 <<< "$got")' (want '$want')"
    failures=$((failures + 1))
  fi
}

project clean 'add_test(NAME passes COMMAND true)'
project skips 'add_test(NAME passes COMMAND true)
add_test(NAME Locale.Skipped COMMAND echo "SKIPPED: no locale")
set_tests_properties(Locale.Skipped PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
add_test(NAME Device.Skipped COMMAND sh -c "exit 77")
set_tests_properties(Device.Skipped PROPERTIES SKIP_RETURN_CODE 77)'
project fails 'add_test(NAME fails COMMAND false)'

check "nothing skipped" 0 "No test was skipped." "$work/clean/build"
check "two skipped" 0 "Skipped in build: 2 test(s): Locale.Skipped Device.Skipped" "$work/skips/build"
check "skips after a clean run" 0 "Skipped in build: 2 test(s): Locale.Skipped Device.Skipped" \
  "$work/clean/build" "$work/skips/build"
# A failing test fails the run through the log's pipe, before any report.
check "a failure" 9 "" "$work/fails/build"

[ $failures -eq 0 ] && echo "skip report: all cases pass"
exit $((failures > 0))
