# The desktops the window is tried on, each set up as far as a program sees it, without the
# desktop's session itself: its platform theme, its colours, its style and its font, in a home of
# the script's own under $WORK. Sourced after lib.sh, once primzahl_setup has made $WORK; the
# scripts that use it run inside dbus-run-session, as the Plasma and portal set-ups need a bus.
#
#   plasma-hell     Plasma 6: its platform theme, Breeze Light, Noto Sans 10
#   plasma-dunkel   the same with Breeze Dark
#   plasma-14pt     Breeze Light with Noto Sans 14, for a user who needs larger text
#   gtk3-dunkel     GNOME-like: Qt's gtk3 theme with Adwaita:dark and Cantarell 11
#   portal-dunkel   GNOME-like: no dark GTK theme, but the settings portal (xdg-desktop-portal with
#                   its gtk back end) says the desktop prefers dark, and Qt's GNOME theme reports it
#   qt6ct-14pt      qt6ct's platform theme with Fusion and DejaVu Sans 14 as the desktop font
#   plasma-kontrast Plasma 6 with a high-contrast scheme made from Breeze Dark: white on black, the
#                   selection and focus colour yellow
#   plasma-akzent   Plasma 6, Breeze Light with an orange accent colour (the scheme's selection
#                   colour, as Plasma's accent setting writes it), with the Fusion style, so that
#                   the library's focus ring shows it
#   portal-kontrast GNOME-like: the settings portal says the user asked for high contrast (GNOME's
#                   org.gnome.desktop.a11y.interface high-contrast)
#
# use_desktop NAME sets DESKTOP_DARK (1 where the window must come out dark) and DESKTOP_BREEZE (1
# where the style is Breeze, which marks the focus itself in its highlight colour, hue
# DESKTOP_HIGHLIGHT_HUE); DESKTOP_CONTRAST, the least contrast of the window's texts (7 in high
# contrast, else empty), and DESKTOP_FOCUS_HUE, the hue the focus ring must show (the accent's or
# the high-contrast scheme's focus colour, else empty).
use_desktop() {
    export HOME="$WORK/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    DESKTOP_DARK=0
    DESKTOP_BREEZE=0
    DESKTOP_HIGHLIGHT_HUE=
    DESKTOP_CONTRAST=
    DESKTOP_FOCUS_HUE=
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME XDG_CURRENT_DESKTOP
    case $1 in
    plasma-hell) use_plasma BreezeLight 10 ;;
    plasma-dunkel) use_plasma BreezeDark 10; DESKTOP_DARK=1 ;;
    plasma-14pt) use_plasma BreezeLight 14 ;;
    plasma-kontrast)
        # Every colour set white on black, the selection and the focus yellow.
        high_contrast_scheme >"$WORK/HighContrastDark.colors"
        use_plasma "$WORK/HighContrastDark.colors" 10
        DESKTOP_DARK=1 DESKTOP_CONTRAST=7 DESKTOP_FOCUS_HUE=60
        ;;
    plasma-akzent)
        sed -e '/^\[Colors:Selection\]/,/^\[/ s/^BackgroundNormal=.*/BackgroundNormal=233,84,32/' \
            -e 's/^DecorationFocus=.*/DecorationFocus=233,84,32/' \
            /usr/share/color-schemes/BreezeLight.colors >"$WORK/BreezeAccent.colors"
        use_plasma "$WORK/BreezeAccent.colors" 10
        sed -i 's/^widgetStyle=Breeze$/widgetStyle=Fusion/' "$XDG_CONFIG_HOME/kdeglobals"
        DESKTOP_BREEZE=0 DESKTOP_FOCUS_HUE=$DESKTOP_HIGHLIGHT_HUE
        ;;
    gtk3-dunkel)
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME
        use_gtk_font "Cantarell 11"
        DESKTOP_DARK=1
        ;;
    portal-dunkel)
        # Qt's own GNOME theme, which takes the colour scheme from the settings portal. Debian's Qt
        # has no theme plugin named after the portal; Qt 6.8 then falls back to its gtk3 theme,
        # which also reports the portal's preference, but Qt 6.11's gtk3 theme reports the GTK
        # theme's own scheme (Adwaita, light) and leaves the portal's preference out: the portal
        # answers "prefers dark" on both (gdbus, below), Qt 6.11's gtk3 theme says light.
        export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gnome
        # GLib's own settings store in a file, read by the portal's back end as GNOME's settings
        # daemon would hand them over; no dconf service needed.
        export GSETTINGS_BACKEND=keyfile
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/desktop/interface]\ncolor-scheme=%s\n' "'prefer-dark'" \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        use_gtk_font "Cantarell 11"
        DESKTOP_DARK=1
        ;;
    portal-kontrast)
        export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=xdgdesktopportal GSETTINGS_BACKEND=keyfile
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n' \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        use_gtk_font "Cantarell 11"
        # The program's own high-contrast palette: black on white, the focus in a strong blue.
        DESKTOP_CONTRAST=7 DESKTOP_FOCUS_HUE=220
        ;;
    qt6ct-14pt)
        export QT_QPA_PLATFORMTHEME=qt6ct
        mkdir -p "$XDG_CONFIG_HOME/qt6ct"
        cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=false
style=Fusion

[Fonts]
general="DejaVu Sans,14,-1,5,50,0,0,0,0,0"
fixed="DejaVu Sans Mono,14,-1,5,50,0,0,0,0,0"
CONF
        ;;
    *) fail "Unbekannter Desktop: $1" ;;
    esac
}

# use_plasma SCHEME POINTS: Plasma's platform theme with a colour scheme (a Breeze scheme's name or
# a file) and Noto Sans.
use_plasma() {
    local scheme=/usr/share/color-schemes/$1.colors
    [[ $1 == /* ]] && scheme=$1
    [[ -r $scheme ]] || fail "Das Farbschema $scheme fehlt (Paket plasma-integration oder breeze)."
    {
        cat "$scheme"
        printf '\n[KDE]\nwidgetStyle=Breeze\n\n[General]\n'
        printf 'font=Noto Sans,%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\n' "$2"
        printf 'smallestReadableFont=Noto Sans,%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\n' "$2"
    } >"$XDG_CONFIG_HOME/kdeglobals"
    export QT_QPA_PLATFORMTHEME=kde XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=6
    DESKTOP_BREEZE=1
    # Breeze draws focus and the default button in the scheme's selection colour.
    local rgb
    rgb=$(awk -F= '/^\[Colors:Selection\]/ { in_group = 1; next } /^\[/ { in_group = 0 }
                   in_group && $1 == "BackgroundNormal" { print $2; exit }' "$scheme")
    DESKTOP_HIGHLIGHT_HUE=$(awk -F, '{
        r = $1 / 255; g = $2 / 255; b = $3 / 255
        max = r; if (g > max) max = g; if (b > max) max = b
        min = r; if (g < min) min = g; if (b < min) min = b
        d = max - min; h = 0
        if (d > 0) { if (max == r) h = 60 * ((g - b) / d); else if (max == g) h = 60 * ((b - r) / d + 2); else h = 60 * ((r - g) / d + 4) }
        if (h < 0) h += 360
        printf "%d\n", h }' <<<"$rgb")
}

# high_contrast_scheme: Breeze Dark with every background black, every text white, the selection
# and focus colours yellow, as a user makes a high-contrast scheme in Plasma's settings.
high_contrast_scheme() {
    local scheme=/usr/share/color-schemes/BreezeDark.colors
    [[ -r $scheme ]] || fail "Das Farbschema $scheme fehlt (Paket plasma-integration oder breeze)."
    awk -F= -v OFS== '
        /^\[/ { group = $0 }
        group ~ /^\[Colors:/ && $1 ~ /^Background(Normal|Alternate)$/ { $2 = "0,0,0" }
        group ~ /^\[Colors:/ && $1 ~ /^Foreground/ { $2 = "255,255,255" }
        group == "[Colors:Selection]" && $1 ~ /^Background/ { $2 = "255,255,0" }
        group == "[Colors:Selection]" && $1 ~ /^Foreground/ { $2 = "0,0,0" }
        $1 ~ /^Decoration(Focus|Hover)$/ { $2 = "255,255,0" }
        { print }' "$scheme"
}

# use_gtk_font "FAMILY SIZE": the interface font as GNOME hands it to GTK 3 without its settings daemon.
use_gtk_font() {
    mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
    printf '[Settings]\ngtk-font-name=%s\n' "$1" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}

# session_environment NAME...: the session bus starts its services (the portals, the accessibility
# bus) with these variables of this script, not with those the bus was started with.
session_environment() {
    local name entries=()
    for name in "$@"; do
        [[ -n ${!name:-} ]] && entries+=("$name" "${!name}")
    done
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.UpdateActivationEnvironment \
        "dict:string:string:$(IFS=,; echo "${entries[*]}")" >/dev/null ||
        fail "Der Sitzungsbus nahm die Umgebung der Sitzung nicht an."
}

# portal_setting NAMESPACE KEY: the settings portal's answer for the key as gdbus prints it, or
# nothing where the portal does not know the key; starts the portal on the bus if need be.
portal_setting() {
    timeout "$PRIMZAHL_WAIT" gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.ReadOne "$1" "$2" 2>/dev/null || true
}

# portal_colour_scheme: what the settings portal answers for the desktop's colour scheme
# (0 none said, 1 prefers dark, 2 prefers light); starts the portal on the bus if need be.
portal_colour_scheme() {
    local answer
    answer=$(timeout "$PRIMZAHL_WAIT" gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.ReadOne org.freedesktop.appearance color-scheme 2>&1) ||
        fail "Das Einstellungsportal antwortete nicht: $answer"
    grep -o 'uint32 [0-9]*' <<<"$answer" | awk '{ print $2 }'
}

