#!/usr/bin/env bash
# Formats every source file; with --check, only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} == --check ]] && options=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' |
    xargs -0 -P "$(nproc)" -n 40 clang-format "${options[@]}"
