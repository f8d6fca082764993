#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted by the project's .clang-format.
#   scripts/check-format.sh [CLANG_FORMAT]
# The version is fixed (scripts/lib/toolchain.sh: clang-format 19): clang-format's versions disagree
# on a few constructs, and the verdict must depend on the code alone. Where this release does not
# have that version and none is named, the check says so and ends with exit code 77, the test
# suite's "skipped".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/toolchain.sh"
version=$(primzahl_clang_format_version)
if (($# > 0)); then
    clang_format=$1
elif primzahl_has_clang_format; then
    clang_format=clang-format-$version
else
    echo "Übersprungen, weil diese Debian-Version clang-format $version nicht hat: das Format beurteilt auf" \
        "jeder Version dieselbe, und andere Versionen formatieren einige Fügungen anders."
    exit 77
fi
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
