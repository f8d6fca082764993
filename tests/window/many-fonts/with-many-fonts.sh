#!/usr/bin/env bash
# Runs a command with a fontconfig configuration and a thousand more fonts: links to the one
# font file fontconfig gives for "monospace" under it, each a font of its own to fontconfig. With
# that many fonts the library resolves a name no font carries among the fonts of the families its
# rules give the name, where it does not with a desktop's few; the command is to find everything as
# under the configuration alone.
#   with-many-fonts.sh CONFIGURATION WORK_DIR COMMAND [ARGUMENTS...]
set -euo pipefail
if (($# < 3)); then
    echo "Aufruf: $0 KONFIGURATION ARBEITSVERZEICHNIS BEFEHL [ARGUMENTE...]" >&2
    exit 2
fi
configuration=$1
work=$2
shift 2
export LC_ALL=C.UTF-8
copies=1000

file=$(FONTCONFIG_FILE=$configuration fc-match -f '%{file}' monospace)
if [[ ! -f $file ]]; then
    echo "FEHLER: fontconfig nennt für monospace keine Schriftdatei: '$file'" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/fonts" "$work/cache"
extension=${file##*.}
for ((i = 1; i <= copies; i++)); do
    ln -s "$file" "$work/fonts/copy-$i.$extension"
done

conf=$work/many-fonts.conf
cat >"$conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="no">$configuration</include>
  <dir>$work/fonts</dir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$conf
count=$(fc-list | wc -l)
echo "Schriften bei fontconfig: $count ($copies Verweise auf $file)"
if ((count < copies)); then
    echo "FEHLER: fontconfig kennt die Verweise nicht als Schriften" >&2
    exit 1
fi
exec "$@"
