#!/usr/bin/env bash
# Measures the suite's speed against its floors (docs/speed.md); needs no display. Fails when a target is missed.
# Takes Google Benchmark's options, such as --benchmark_filter=desk.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target speed
exec build/release/bench/speed "$@"
