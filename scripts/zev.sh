#!/usr/bin/env bash
# Sets up, builds and runs the suite on a Debian machine.
#   scripts/zev.sh run    install what is missing, build, start ZEV_Admin
#   scripts/zev.sh test   install what is missing, build, run every test headless
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construccion="${ZEV_BUILD:-$raiz/build}"
paquetes=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgtest-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core poppler-utils
          libcups2-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good)

instala() {
  local faltan=()
  for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${faltan[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltan[@]}"
}

construye() {
  cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$construccion" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    instala
    construye
    exec "$construccion/ZEV/ZEV_Admin"
    ;;
  test)
    instala
    construye
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$construccion" --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
