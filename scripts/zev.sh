#!/usr/bin/env bash
# Sets up, builds and runs the suite on a Debian machine.
#   scripts/zev.sh run    install what is missing, build, start ZEV_Admin
#   scripts/zev.sh test   install what is missing, build, run every test headless
#   scripts/zev.sh sanea  the same with AddressSanitizer and UndefinedBehaviorSanitizer (clang,
#                         in build-san/), then each fuzz target from its corpus, a minute in all
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construccion="${ZEV_BUILD:-$raiz/build}"
paquetes=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgtest-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core poppler-utils
          libcups2-dev libpulse-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
paquetes+=(clang)  # the sanitizer build and the fuzz targets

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

sanea() {
  local dir="${ZEV_BUILD_SAN:-$raiz/build-san}" objetivo nuevos
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  CC=clang CXX=clang++ cmake -S "$raiz" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEV_SANEADO=ON -DZEV_BUILD_BENCH=OFF
  cmake --build "$dir" --parallel "$(nproc)"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
  local objetivos=() f
  for f in "$dir"/tests/fuzz/fuzz_*; do [ -f "$f" ] && [ -x "$f" ] && objetivos+=("$f"); done
  for objetivo in "${objetivos[@]}"; do
    # New inputs go to a scratch folder, so the corpus in the tree stays as it is.
    nuevos="$(mktemp -d)"
    QT_QPA_PLATFORM=offscreen "$objetivo" -max_total_time=$((60 / ${#objetivos[@]})) -seed=1 -print_final_stats=1 \
      "$nuevos" "$raiz/tests/fuzz/corpus/$(basename "$objetivo")"
    rm -rf "$nuevos"
  done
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
  sanea)
    instala
    sanea
    ;;
  *)
    echo "usage: $0 run|test|sanea" >&2
    exit 2
    ;;
esac
