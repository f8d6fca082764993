#!/usr/bin/env bash
# Validates the AppStream metainfo with the appstreamcli of this machine, pedantic findings
# included, and passes only when every issue it reports is one of the few below, each allowed by name
# for a reason of its own. Any other error, warning, info or pedantic finding fails, whatever the
# validator's exit code says: AppStream 0.16 exits 0 on warnings, 1.0 exits 3.
#   metainfo-check.sh validate METAINFO_FILE
#   metainfo-check.sh validate-tree INSTALL_ROOT
set -euo pipefail

if (($# != 2)) || [[ $1 != validate && $1 != validate-tree ]]; then
    echo "Aufruf: $0 validate|validate-tree DATEI|VERZEICHNIS" >&2
    exit 2
fi
mode=$1
target=$2
export LC_ALL=C.UTF-8

# tag [hint] : why it may stay
allowed=(
    # The project has no web address yet, and an invented one would send software centres' users
    # to a page that does not exist.
    "url-homepage-missing"
    # <developer> with its id replaced <developer_name> in AppStream 1.0, whose validator warns about
    # the old tag; AppStream 0.16 does not know the new one yet and only mentions it as unknown.
    "unknown-tag developer"
    # The id is the desktop entry's name, which desktops match to the running window; it has been
    # installed under this spelling, and a new one would make software centres list it twice.
    "cid-contains-uppercase-letter org.primzahl.Primzahl"
)

set +e
output=$(appstreamcli "$mode" --pedantic --no-net "$target" 2>&1)
status=$?
set -e
printf '%s\n' "$output"
echo "(appstreamcli $(appstreamcli --version | sed -n 's/^AppStream version: //p'), Exit-Code $status)"

failures=0
issues=0
# An issue line (indented under its file name by validate-tree): severity letter, the component and line, the tag, then an optional hint.
issue_line='^[[:space:]]*([EWIP]): [^ ]+: ([a-z0-9-]+)( (.*))?$'
while IFS= read -r line; do
    [[ $line =~ $issue_line ]] || continue
    severity=${BASH_REMATCH[1]}
    tag=${BASH_REMATCH[2]}
    hint=${BASH_REMATCH[4]}
    issues=$((issues + 1))
    ok=false
    for entry in "${allowed[@]}"; do
        if [[ $entry == "$tag" || $entry == "$tag $hint" ]]; then
            ok=true
        fi
    done
    if ! $ok; then
        echo "FEHLER: appstreamcli meldet, was nicht erlaubt ist: $line" >&2
        failures=$((failures + 1))
    fi
done <<<"$output"

# A non-zero exit without any issue line is a validator that did not get to validate.
if ((status != 0 && issues == 0)); then
    echo "FEHLER: appstreamcli endete mit $status, ohne einen Befund zu nennen." >&2
    failures=$((failures + 1))
fi
if ((failures > 0)); then
    exit 1
fi
echo "Die Metadaten sind gültig (bis auf die erlaubten Befunde)."
