#!/usr/bin/env bash
# Builds primzahl with AddressSanitizer (leak checking included) and UndefinedBehaviorSanitizer, the
# "asan" preset of CMakePresets.json, and runs the test suite in that build: a memory error, a leak
# or undefined behaviour ends the process it happens in and fails its test. In-process window tests
# run on Qt's offscreen platform; the tests of the real binary start their own Xvfb. Left out: the
# fuzz tests, which build their own sanitized clang binaries in any build; the valgrind test counts
# as skipped, because valgrind cannot run an ASan binary. The settings below are those of the
# preset's test settings ("ctest --preset asan" in build-asan/), repeated here because a test preset
# always runs in its own build folder and this script takes any.
#   scripts/test-sanitizers.sh [BUILD_DIR]      (default: build-asan/ beside the sources)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}

"$root/scripts/install-deps.sh"
(cd "$root" && cmake --preset asan -B "$build" >/dev/null)
# A top-level CMakeLists.txt that does not include cmake/Sanitizers.cmake would leave the option
# unused and build without the sanitizers; this run would then prove nothing.
if ! grep -q '^PRIMZAHL_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "FEHLER: $build ist nicht mit PRIMZAHL_SANITIZE=ON konfiguriert (fehlt include(cmake/Sanitizers.cmake)?)." >&2
    exit 1
fi
cmake --build "$build" --parallel "$(nproc)"

# Every test sets up its own runtime folder, session bus and tools' locale; only the sanitizers'
# settings come from here.
# Leak checking on; a report does not abort, so that the process ends with its report and an exit
# code that fails the test. Undefined behaviour stops the program at once, with its stack.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# The leaks of this machine's libraries that cmake/Sanitizers.cmake chose; the programs have them
# built in, the test programs get them here. A test that sets LSAN_OPTIONS itself keeps its own.
export LSAN_OPTIONS=suppressions=$build/known-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

ctest --test-dir "$build" --output-on-failure --no-tests=error --label-exclude '^fuzz$' --parallel "$(nproc)"
