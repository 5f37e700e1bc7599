#!/usr/bin/env bash
# Fails when a rule includes window code. Window code is platform/forms and every folder named "windows", which is
# where the programs' shared state lives; rules are all other sources of the programs, common and the platform, as
# cmake/targets.cmake splits them. A program's main.cpp starts its windows and counts as one of them.
set -euo pipefail
cd "$(dirname "$0")/.."

windows='(^|/)windows/|^platform/forms/|(^|/)main\.cpp$'
found=$(git ls-files --cached --others --exclude-standard -- platform common kesta dornel veq orvlog |
    grep -E '\.(h|cpp)$' | grep -Ev "$windows" |
    xargs grep -HnE '^\s*#\s*include\s*"([^"]*/)?(windows/[^"]*|platform/forms/[^"]*)"' || true)
if [[ -n $found ]]; then
    echo "Rules that include window code:" >&2
    echo "$found" >&2
    exit 1
fi
