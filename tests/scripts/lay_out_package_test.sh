#!/usr/bin/env bash
# scripts/lay-out-package on the built plugin/ZYR folder: what ships holds no debug file, the
# debug file lies beside it, and each aircraft package's archive unpacks into an aircraft's
# plugins folder as that package's ZYR folder.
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
lib=$out/lin.xpl
[ -f "$lib" ] || fail "no $lib"
[ -f "$out/lin.xpl.debug" ] || fail "no lin.xpl.debug beside the folders that ship"
shipped_debug=$(find "$out/plugin" -name '*.debug')
[ -z "$shipped_debug" ] || fail "the folders that ship hold $shipped_debug"
# Stripped, linked to its debug file by name, and that file keeps the symbols.
# (Whole outputs: a reader cut short by grep -q would fail the pipe.)
grep -q '\.symtab' <<< "$(readelf -S "$lib")" && fail "lin.xpl keeps its symbol table"
grep -q 'lin\.xpl\.debug' <<< "$(readelf --string-dump=.gnu_debuglink "$lib" 2>/dev/null)" ||
  fail "lin.xpl has no debug link to lin.xpl.debug"
grep -q 'XPluginStart' <<< "$(readelf -s "$out/lin.xpl.debug")" || fail "lin.xpl.debug lacks the symbols"

# One archive per aircraft package, and no other.
packages=$(cd "$built/data/packages" && ls)
[ -n "$packages" ] || fail "the built plug-in has no packages"
expected=$(for package in $packages; do echo "ZYR-1.2.3-$package-lin.tar.gz"; done | sort)
made=$(cd "$out" && ls ./*.tar.gz | sed 's|^\./||' | sort)
[ "$made" = "$expected" ] || fail "archives: $(diff <(echo "$expected") <(echo "$made") | grep '^[<>]' | tr '\n' ' ')"

# Each holds the ZYR folder alone, and unpacked into an aircraft's plugins folder gives the
# stripped lin.xpl beside the package's own data and the shared pictures and sounds: what
# the plug-in reads as its package there, with no other package's.
for package in $packages; do
  archive=$out/ZYR-1.2.3-$package-lin.tar.gz
  [ -f "$archive" ] || continue
  entries=$(tar -tzf "$archive")
  outside=$(grep -v '^ZYR/' <<< "$entries" || true)
  [ -z "$outside" ] || fail "$package: the archive holds more than ZYR/: $outside"
  grep -q '\.debug$' <<< "$entries" && fail "$package: the archive holds a debug file"
  plugins=$work/X-Plane/Aircraft/$package/plugins
  mkdir -p "$plugins"
  tar -C "$plugins" -xzf "$archive"
  data=$plugins/ZYR/data
  cmp -s "$plugins/ZYR/64/lin.xpl" "$lib" || fail "$package: the unpacked lin.xpl is not the stripped one"
  diff -r -x images -x sounds "$built/data/packages/$package" "$data" > /dev/null ||
    fail "$package: the unpacked data differ from the package's: $(diff -rq -x images -x sounds "$built/data/packages/$package" "$data" | head -n 3)"
  for shared in images sounds; do
    diff -r "$built/data/$shared" "$data/$shared" > /dev/null || fail "$package: the unpacked $shared differ from the built ones"
  done
  for file in configuration.cfg installationstatus.cfg installation/install.cfg; do
    [ -f "$data/$file" ] || fail "$package: no ZYR/data/$file"
  done
  grep -qx 'installed=0' "$data/installationstatus.cfg" || fail "$package: ships as installed"
done

# A second lay-out starts afresh: nothing of the first stays, not even an archive of another name.
some=$(head -n 1 <<< "$packages")
touch "$out/plugin/$some/ZYR/64/left-over" "$out/ZYR-1.2.2-lin.tar.gz"
bash "$script" "$built" "$out" 1.2.3 || fail "second lay-out exited $?"
[ -e "$out/plugin/$some/ZYR/64/left-over" ] && fail "the second lay-out kept a file of the first"
[ -e "$out/ZYR-1.2.2-lin.tar.gz" ] && fail "the second lay-out kept an older archive"

# A built folder without packages has nothing to ship.
mkdir -p "$work/bare/64"
cp "$built/64/lin.xpl" "$work/bare/64/"
bash "$script" "$work/bare" "$work/bare-out" 1.2.3 2> /dev/null
[ $? -eq 2 ] || fail "a built folder without packages was laid out"

[ $failures -eq 0 ] && echo "lay-out-package: all cases pass"
exit $((failures > 0))
