# Shared by scripts/demo and scripts/test: install what is missing, then configure.
set -euo pipefail
ZYR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZYR_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libopenal-dev
  libcurl4-openssl-dev libssl-dev libglu1-mesa-dev libgl-dev libosmesa6-dev liblodepng-dev
  nlohmann-json3-dev libx11-dev binutils xvfb
  python3-diff-match-patch)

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
zyr_build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ZYR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$dir" -j "${ZYR_JOBS:-$(nproc)}"
}
