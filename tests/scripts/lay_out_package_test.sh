#!/usr/bin/env bash
# scripts/lay-out-package on the built plugin/ZYR folder: what ships holds no debug file, the
# debug file lies beside it, and the archive unpacks into an aircraft's plugins folder.
set -uo pipefail
script=$1
built=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

out=$work/out
bash "$script" "$built" "$out" 1.2.3 || fail "lay-out-package exited $?"
lib=$out/plugin/ZYR/64/lin.xpl
[ -f "$lib" ] || fail "no $lib"
[ -f "$out/lin.xpl.debug" ] || fail "no lin.xpl.debug beside the folder that ships"
shipped_debug=$(find "$out/plugin" -name '*.debug')
[ -z "$shipped_debug" ] || fail "the folder that ships holds $shipped_debug"
# Stripped, linked to its debug file by name, and that file keeps the symbols.
# (Whole outputs: a reader cut short by grep -q would fail the pipe.)
grep -q '\.symtab' <<< "$(readelf -S "$lib")" && fail "lin.xpl keeps its symbol table"
grep -q 'lin\.xpl\.debug' <<< "$(readelf --string-dump=.gnu_debuglink "$lib" 2>/dev/null)" ||
  fail "lin.xpl has no debug link to lin.xpl.debug"
grep -q 'XPluginStart' <<< "$(readelf -s "$out/lin.xpl.debug")" || fail "lin.xpl.debug lacks the symbols"

# The archive holds the ZYR folder alone, as it ships, and unpacks into the plugins folder.
archive=$out/ZYR-1.2.3-lin.tar.gz
if [ ! -f "$archive" ]; then
  fail "no $archive"
else
  outside=$(tar -tzf "$archive" | grep -v '^ZYR/' || true)
  [ -z "$outside" ] || fail "the archive holds more than ZYR/: $outside"
  grep -q '\.debug$' <<< "$(tar -tzf "$archive")" && fail "the archive holds a debug file"
  plugins=$work/X-Plane/Aircraft/Test/plugins
  mkdir -p "$plugins"
  tar -C "$plugins" -xzf "$archive"
  cmp -s "$plugins/ZYR/64/lin.xpl" "$lib" || fail "the unpacked lin.xpl is not the stripped one"
  diff -r "$built/data" "$plugins/ZYR/data" > /dev/null || fail "the unpacked data differ from the built ones"
fi

# A second lay-out starts afresh: nothing of the first stays.
touch "$out/plugin/ZYR/64/left-over"
bash "$script" "$built" "$out" 1.2.3 || fail "second lay-out exited $?"
[ -e "$out/plugin/ZYR/64/left-over" ] && fail "the second lay-out kept a file of the first"

[ $failures -eq 0 ] && echo "lay-out-package: all cases pass"
exit $((failures > 0))
