#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted by the project's .clang-format.
#   scripts/check-format.sh [CLANG_FORMAT]     clang-format-19 unless named
# The version is fixed: clang-format's versions disagree on a few constructs.
set -euo pipefail
clang_format=${1:-clang-format-19}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
    "$clang_format" --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find controls src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((${#unformatted[@]} > 0)); then
    printf 'Nicht nach .clang-format formatiert: %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "Alle C++-Dateien sind formatiert."
