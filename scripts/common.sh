# Shared by scripts/demo and scripts/test: install what is missing, then configure.
set -euo pipefail
ZYR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZYR_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libopenal-dev
  libcurl4-openssl-dev libssl-dev libglu1-mesa-dev libgl-dev libosmesa6-dev
  nlohmann-json3-dev libx11-dev binutils xvfb curl dpkg-dev
  python3-diff-match-patch libbenchmark-dev locales)
# A test reads numbers under a locale whose decimal point is a comma.
ZYR_LOCALE=de_DE.UTF-8

zyr_install_packages() {
  local missing=() sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  for p in "${ZYR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
  # locale -a names it de_DE.utf8.
  if ! grep -qix "${ZYR_LOCALE%.UTF-8}.utf8" <<< "$(locale -a 2>/dev/null)"; then
    echo "Generating the locale $ZYR_LOCALE"
    $sudo localedef -i "${ZYR_LOCALE%.UTF-8}" -f UTF-8 "$ZYR_LOCALE"
  fi
}

# zyr_ctest DIR [ctest options...]: runs the tests of the build folder DIR; what ctest says
# goes to DIR/ctest.log too, for zyr_report_skipped.
zyr_ctest() {
  local dir=$1; shift
  (cd "$dir" && ctest "$@") 2>&1 | tee "$dir/ctest.log"
}

# zyr_report_skipped DIR...: how many tests each build folder's last zyr_ctest skipped, and
# which, so that a skip shows in a run's last lines (ctest counts it as passed).
zyr_report_skipped() {
  local dir names none=1
  for dir in "$@"; do
    [ -f "$dir/ctest.log" ] || continue
    names=$(sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\) (Skipped)$/\1/p' "$dir/ctest.log")
    [ -n "$names" ] || continue
    none=0
    echo "Skipped in $(basename "$dir"): $(wc -l <<< "$names") test(s): $(paste -sd ' ' <<< "$names")"
  done
  [ $none -eq 0 ] || echo "No test was skipped."
}

# zyr_build DIR [cmake options...]
# Configures afresh whenever the options differ from those the folder was
# configured with, so a changed or dropped option never goes unnoticed. Builds every
# target, or those ZYR_TARGETS names (blank-separated).
zyr_build() {
  local dir=$1; shift
  local options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
  local stamp="$dir/zyr-configure-options"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
    rm -f "$stamp"
    cmake --fresh -S "$ZYR_ROOT" -B "$dir" "${options[@]}"
    printf '%s' "${options[*]}" > "$stamp"
  fi
  local targets=()
  [ -z "${ZYR_TARGETS:-}" ] || read -r -a targets <<< "$ZYR_TARGETS"
  cmake --build "$dir" -j "${ZYR_JOBS:-$(nproc)}" ${targets[@]+--target "${targets[@]}"}
}
