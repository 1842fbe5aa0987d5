# Shared by scripts/demo and scripts/test: install what is missing, then configure.
set -euo pipefail
ZYR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZYR_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libopenal-dev
  libcurl4-openssl-dev libssl-dev libglu1-mesa-dev libgl-dev libosmesa6-dev
  nlohmann-json3-dev libx11-dev binutils xvfb curl dpkg-dev
  python3-diff-match-patch libbenchmark-dev)

zyr_install_packages() {
  local missing=()
  for p in "${ZYR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# zyr_build DIR [cmake options...]
# Configures afresh whenever the options differ from those the folder was
# configured with, so a changed or dropped option never goes unnoticed.
zyr_build() {
  local dir=$1; shift
  local options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
  local stamp="$dir/zyr-configure-options"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
    rm -f "$stamp"
    cmake --fresh -S "$ZYR_ROOT" -B "$dir" "${options[@]}"
    printf '%s' "${options[*]}" > "$stamp"
  fi
  cmake --build "$dir" -j "${ZYR_JOBS:-$(nproc)}"
}
