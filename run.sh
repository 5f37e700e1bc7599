#!/usr/bin/env bash
# Builds the suite, installs an office into ./office and starts one of its programs.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-kesta}" in
    kesta) program=KS/Kesta ;;
    dornel) program=KS/Dornel ;;
    veq) program=VEQ/Veq ;;
    orvlog) program=ORV/Orvlog ;;
    *) echo "usage: ./run.sh [kesta|veq|orvlog|dornel]" >&2; exit 2 ;;
esac

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target programs
cmake --install build/release --prefix "$PWD/office"

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "The office is installed in ./office, but there is no display to show $program on." >&2
    echo "Run this again from a desktop session." >&2
    exit 1
fi
exec "office/$program" "${@:2}"
