#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted by the project's .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find controls src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ((${#unformatted[@]} > 0)); then
    printf 'Nicht nach .clang-format formatiert: %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "Alle C++-Dateien sind formatiert."
