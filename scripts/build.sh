#!/usr/bin/env bash
# Installs what is missing, then configures and builds primzahl.
#   scripts/build.sh BUILD_DIR run     the program alone: the packages to build and run it
#   scripts/build.sh BUILD_DIR test    also the tests and benchmarks, with the test tool chain
# Both switch the tests on or off explicitly, whatever an earlier configure of BUILD_DIR left.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?Aufruf: $0 BUILD_DIR run|test}
mode=${2:?Aufruf: $0 BUILD_DIR run|test}

case $mode in
run)
    "$root/scripts/install-deps.sh" build run
    with_tests=OFF
    ;;
test)
    "$root/scripts/install-deps.sh"
    with_tests=ON
    ;;
*)
    echo "Aufruf: $0 BUILD_DIR run|test" >&2
    exit 2
    ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRIMZAHL_WERROR=ON \
    -DPRIMZAHL_TESTS=$with_tests -DPRIMZAHL_BENCHMARKS=$with_tests >/dev/null
cmake --build "$build" --parallel "$(nproc)"
