#!/usr/bin/env bash
# Sets everything up on a fresh Debian 13 or 12 machine and runs every test: the normal build first, then
# the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the window's and the
# real program's tests in a build without the start-up tuning. Needs no display: the
# window tests use Qt's offscreen platform, the tests of the real binary start their own Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" test

# Every test sets up its own runtime folder, session bus and tools' locale: nothing comes from here.
# A build without tests would otherwise pass as an empty run. The sanitizer half runs even when the
# first has failed, so that one run shows everything; either failing fails the command.
normal=0
ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$(nproc)" || normal=$?
sanitized=0
bash "$root/scripts/test-sanitizers.sh" || sanitized=$?
plain=0
bash "$root/scripts/test-plain-start.sh" || plain=$?
if ((normal != 0 || sanitized != 0 || plain != 0)); then
    echo "FEHLER: Tests fehlgeschlagen (normaler Build: Exit-Code $normal, mit Sanitizern: Exit-Code $sanitized, ohne Startoptimierung: Exit-Code $plain)." >&2
    exit 1
fi
echo "Alle Tests bestanden, im normalen Build, mit Sanitizern und ohne Startoptimierung."
