#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source but the tests, and fails on any finding. It reads
# the compile commands of a build, by default the release one; JOBS limits how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

python3 - "$build/compile_commands.json" <<'SOURCES' |
import json, os, sys
for entry in json.load(open(sys.argv[1])):
    source = os.path.relpath(os.path.join(entry["directory"], entry["file"]))
    if not source.startswith("tests" + os.sep):
        print(source, end="\0")
SOURCES
    xargs -0 -r -n 8 -P "${JOBS:-$(nproc)}" clang-tidy -p "$build" --quiet 2>&1 |
    { grep -v '^[0-9]* warnings\? generated\.$' || true; }
