#!/usr/bin/env bash
# Sets up the start-up benchmark's large font set: Debian's Noto fonts, downloaded as packages and
# unpacked into a private folder (nothing is installed system-wide), and a fontconfig configuration
# that adds them to the machine's own. Prints the configuration's path; a program started with
# FONTCONFIG_FILE set to it knows the machine's fonts plus the Noto ones.
#   large-font-set.sh DIR
# DIR holds the packages, the unpacked fonts, the configuration and fontconfig's cache for them; a
# second call with the same DIR downloads nothing.
set -euo pipefail

dir=${1:?Ordner für den großen Schriftsatz fehlt}
packages=(fonts-noto-core fonts-noto-ui-core fonts-noto-extra)
mkdir -p "$dir/debs" "$dir/root" "$dir/cache"
dir=$(cd "$dir" && pwd)

for package in "${packages[@]}"; do
    if [[ -e $dir/root/.$package ]]; then
        continue
    fi
    rm -f "$dir/debs/${package}"_*.deb
    # apt-get download writes into the current folder; run as root it says that the download is not
    # sandboxed, which is harmless here.
    if ! (cd "$dir/debs" && apt-get download "$package") >"$dir/download.log" 2>&1; then
        echo "Herunterladen von $package fehlgeschlagen, siehe $dir/download.log" >&2
        exit 1
    fi
    dpkg-deb -x "$dir/debs/${package}"_*.deb "$dir/root"
    touch "$dir/root/.$package"
done

# The private cache folder comes first: fontconfig writes a new cache into the first writable one,
# and the machine's own (/var/cache/fontconfig) must not learn of the private fonts.
cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$dir/cache</cachedir>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <dir>$dir/root/usr/share/fonts</dir>
</fontconfig>
CONF
# The cache of the new folder is written now, not by the first program measured.
if command -v fc-cache >/dev/null; then
    FONTCONFIG_FILE=$dir/fonts.conf fc-cache >/dev/null 2>&1 || true
fi
echo "$dir/fonts.conf"
