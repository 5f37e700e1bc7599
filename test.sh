#!/usr/bin/env bash
# Builds the suite and runs every test; needs no display. "./test.sh sanitize" does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"

# The search for leaks needs the right to trace a process, which some containers withhold.
if [[ $preset == sanitize ]] && ! build/sanitize/tests/platform_runtime_test --gtest_list_tests &>/dev/null; then
    echo "LeakSanitizer cannot run here; testing without it." >&2
    export ASAN_OPTIONS=detect_leaks=0
fi
ctest --preset "$preset" --parallel "$(nproc)"
