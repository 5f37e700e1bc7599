#!/usr/bin/env bash
# Builds the suite and runs every test; needs no display. "./test.sh sanitize" does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
