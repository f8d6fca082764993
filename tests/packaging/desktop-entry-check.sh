#!/usr/bin/env bash
# Validates a desktop entry with desktop-file-validate and passes only when it reports no error and
# no warning, but for the one below. Some errors ("will be fatal in the future") still leave its exit
# code at 0, so its output counts as well; hints are only advice and may stay.
#   desktop-entry-check.sh DESKTOP_FILE
set -euo pipefail
(($# == 1)) || { echo "Aufruf: $0 DESKTOP-EINTRAG" >&2; exit 2; }
export LC_ALL=C.UTF-8

# SingleMainWindow came with version 1.5 of the desktop entry format; desktop-file-utils 0.26
# (Debian 12) knows only 1.4 and takes it for a key of the program's own. Docks read it all the same.
allowed='file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"'

set +e
output=$(desktop-file-validate "$1" 2>&1)
status=$?
set -e
[[ -z $output ]] || printf '%s\n' "$output"
failures=0
while IFS= read -r line; do
    [[ $line == *": error: "* || $line == *": warning: "* ]] || continue
    [[ ${line#*: error: } == "$allowed" ]] && continue
    echo "FEHLER: desktop-file-validate meldet, was nicht erlaubt ist: $line" >&2
    failures=$((failures + 1))
done <<<"$output"
if ((status != 0 && failures == 0)) && ! grep -qF "$allowed" <<<"$output"; then
    echo "FEHLER: desktop-file-validate endete mit $status, ohne einen Befund zu nennen." >&2
    failures=$((failures + 1))
fi
((failures == 0)) || exit 1
echo "Der Desktop-Eintrag ist gültig (bis auf den erlaubten Befund)."
