#!/usr/bin/env bash
# Fails when a pattern of a gtest filter selects no test of the binary: a suite renamed without its
# filter would otherwise drop its runs without a word.
#   each-pattern-matches.sh BINARY FILTER      FILTER as gtest takes it: PATTERN[:PATTERN...]
set -euo pipefail
binary=${1:?Aufruf: $0 BINARY FILTER}
filter=${2:?Aufruf: $0 BINARY FILTER}
missing=0
IFS=: read -r -a patterns <<<"$filter"
for pattern in "${patterns[@]}"; do
    # Test names are the indented lines of the listing.
    if ! "$binary" --gtest_list_tests "--gtest_filter=$pattern" | grep -q '^  '; then
        echo "Das Muster „$pattern“ wählt keinen Test von $(basename "$binary") aus." >&2
        missing=1
    fi
done
exit "$missing"
