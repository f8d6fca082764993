# The fontconfig faults a user's machine has, set up for a run of the program. Sourced after
# tests/binary/lib.sh by the tests that start the program under them.
#   set_up_fontconfig_fault CASE    sets the environment for CASE (after primzahl_setup) and sets
#                                   FAULT_STARTS, how many starts the case wants
# CASE is one of:
#   rescan          a configuration that watches a font folder of its own and rescans every second,
#                   while that folder changes all the time: fontconfig replaces its set of fonts
#                   while the program starts, wherever the start takes a second or more
#   missing-file    FONTCONFIG_FILE names a file that does not exist
#   empty-file      FONTCONFIG_FILE names an empty file
#   broken-file     FONTCONFIG_FILE names a file that is no XML
#   user-folder     the user's own fonts.conf adds a font folder of the user's
#   no-home         HOME is not set
#   unwritable-home HOME is no folder, so no cache can be written under it
#   cache-rebuilt   fc-cache rebuilds the caches of the configuration's folders while the program starts
# What runs in the background for a case ends with the script (primzahl_cleanup).

# own_configuration PART: a configuration in its own file, the design's configuration with PART
# and its caches in the work folder.
own_configuration() {
    cat >"$WORK/faults.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">$WORK/fonts.conf</include>
  <cachedir>$WORK/cache</cachedir>
  $1
</fontconfig>
CONF
    export FONTCONFIG_FILE="$WORK/faults.conf"
}

# in_background COMMAND...: runs COMMAND in the background until the script ends.
in_background() {
    "$@" &
    PRIMZAHL_BACKGROUND+=("$!")
}

# change_folder_forever FOLDER FONT: adds and removes a file in FOLDER every 10 ms.
change_folder_forever() {
    while :; do
        cp "$2" "$1/changing.ttf"
        sleep 0.01
        rm -f "$1/changing.ttf"
        sleep 0.01
    done
}

rebuild_caches_forever() {
    while :; do fc-cache -f >/dev/null 2>&1 || true; done
}

set_up_fontconfig_fault() {
    local font
    font=$(fc-match -f '%{file}' 'DejaVu Sans')
    [[ -f $font ]] || fail "Keine Schriftdatei für DejaVu Sans gefunden."
    mkdir -p "$WORK/cache"
    FAULT_STARTS=1
    case $1 in
    rescan)
        mkdir -p "$WORK/watched"
        cp "$font" "$WORK/watched/watched.ttf"
        own_configuration "<dir>$WORK/watched</dir><config><rescan><int>1</int></rescan></config>"
        in_background change_folder_forever "$WORK/watched" "$font"
        FAULT_STARTS=5
        ;;
    missing-file) export FONTCONFIG_FILE="$WORK/gibt-es-nicht.conf" ;;
    empty-file)
        : >"$WORK/empty.conf"
        export FONTCONFIG_FILE="$WORK/empty.conf"
        ;;
    broken-file)
        printf '<?xml version="1.0"?>\n<fontconfig><dir>unfinished\n' >"$WORK/broken.conf"
        export FONTCONFIG_FILE="$WORK/broken.conf"
        ;;
    user-folder)
        export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
        mkdir -p "$HOME/.config/fontconfig" "$HOME/Schriften"
        cp "$font" "$HOME/Schriften/eigene.ttf"
        cat >"$HOME/.config/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$HOME/Schriften</dir></fontconfig>
CONF
        own_configuration "<include ignore_missing=\"yes\">$HOME/.config/fontconfig/fonts.conf</include>"
        ;;
    no-home) unset HOME XDG_CONFIG_HOME XDG_CACHE_HOME ;;
    unwritable-home)
        export HOME=/dev/null
        unset XDG_CONFIG_HOME XDG_CACHE_HOME
        ;;
    cache-rebuilt)
        own_configuration ""
        in_background rebuild_caches_forever
        FAULT_STARTS=3
        ;;
    *)
        echo "Unbekannter Fall: $1" >&2
        exit 2
        ;;
    esac
}
