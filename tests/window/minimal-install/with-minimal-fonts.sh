#!/usr/bin/env bash
# Runs a command with only the fonts that a minimal system gets from what scripts/run.sh installs
# (the build and run package sets, with what they depend on): a fontconfig configuration of the
# test's own keeps the machine's rules and hides every other font file, so that fontconfig decides
# as it would there.
#   with-minimal-fonts.sh INSTALL_DEPS WORK_DIR COMMAND [ARGUMENTS...]
set -euo pipefail
if (($# < 3)); then
    echo "Aufruf: $0 INSTALL_DEPS ARBEITSVERZEICHNIS BEFEHL [ARGUMENTE...]" >&2
    exit 2
fi
install_deps=$1
work=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C.UTF-8

mkdir -p "$work"
packages=$(bash "$install_deps" --list build run)
files=$(python3 "$here/font_files.py" <<<"$packages")
if [[ -z $files ]]; then
    echo "FEHLER: Die Pakete von run.sh bringen keine einzige Schrift mit: $(tr '\n' ' ' <<<"$packages")" >&2
    exit 1
fi
echo "Schriften eines minimalen Systems:"
sed 's/^/  /' <<<"$files"

conf=$work/minimal-install-fonts.conf
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    echo '  <include ignore_missing="no">/etc/fonts/fonts.conf</include>'
    echo '  <selectfont>'
    echo '    <acceptfont>'
    while IFS= read -r file; do
        printf '      <glob>%s</glob>\n' "$file"
    done <<<"$files"
    echo '    </acceptfont>'
    # Every other font file; fontconfig applies these globs to folders as well, which must stay.
    echo '    <rejectfont>'
    for extension in ttf TTF otf OTF ttc otc pfb pfa pcf pcf.gz otb woff woff2; do
        printf '      <glob>*.%s</glob>\n' "$extension"
    done
    echo '    </rejectfont>'
    echo '  </selectfont>'
    echo '</fontconfig>'
} >"$conf"
export FONTCONFIG_FILE=$conf
if command -v fc-match >/dev/null; then
    echo "fc-match sans-serif: $(fc-match sans-serif)"
fi
exec "$@"
