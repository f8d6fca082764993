#!/usr/bin/env bash
# Start-up benchmark: how soon primzahl's window is first painted complete and how much memory the
# program takes at its peak, against two plain-Qt floors (an empty window, and the same window
# written by hand in plain widgets). Everything is measured from outside by bench/startup's
# firstpaint, inside a private Xvfb; the benchmark is never part of the CTest run.
#
#   scripts/bench-startup.sh [OPTIONS] [PRIMZAHL_BINARY]
#     --rounds N       measured rounds (default 21); each round runs all three programs with each
#                      font set, in rotated order
#     --build-dir DIR  where to build (default build-bench in the work tree), always as
#                      scripts/run.sh builds the program for its users (RelWithDebInfo: -O2)
#     --callgrind      instead of timing: count instructions under callgrind up to the first paint
#                      and over the whole start, through the work queued behind it until idle
#     --dbus MODE      the session bus the programs see, the same for all three:
#                        session      a private bus from dbus-run-session, as on a desktop (default)
#                        unset        no DBUS_SESSION_BUS_ADDRESS: libdbus forks to look for dbus-launch
#                        unreachable  an address with nothing behind it
#                        accessibility  a private bus with an accessibility bus on it and
#                                     accessibility switched on: every program's AT-SPI bridge
#                                     connects to it, and primzahl first probes it
#     --locale NAME    the locale the programs run in, the same for all three (default C.UTF-8, a
#                      UTF-8 locale as every desktop session has one); "" for none, as in a bare
#                      environment, where primzahl makes its character type UTF-8 itself and the
#                      floors keep plain ASCII
#     --stand-in       measure floor_widgets in primzahl's place (to check the benchmark itself)
#     --fltk           measure floor_fltk, the same window in FLTK, in primzahl's place (for the
#                      comparison with another toolkit; needs FLTK, scripts/packages/bench)
#     --fonts SETS     the fonts the programs know (default both):
#                        machine      the machine's own fonts
#                        large        those plus Debian's Noto fonts (about 1900 in all), downloaded
#                                     once into <build dir>/large-fonts, added through a
#                                     FONTCONFIG_FILE, never installed system-wide
#                        both         each round runs every program with both sets
#   PRIMZAHL_BINARY defaults to <build dir>/src/primzahl, built from the project's top level.
# Prints median/min/max per program and the paired per-round ratios with their targets. Exits 0
# whether the targets pass or fail; 1 if a run failed or something could not be built.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-bench
rounds=21
callgrind=()
dbus=session
stand_in=0
fltk=0
locale=C.UTF-8
fonts=both
program=

while (($#)); do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --callgrind) callgrind=(--callgrind); shift ;;
    --dbus) dbus=$2; shift 2 ;;
    --locale) locale=$2; shift 2 ;;
    --stand-in) stand_in=1; shift ;;
    --fltk) fltk=1; shift ;;
    --fonts) fonts=$2; shift 2 ;;
    -h | --help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "Unbekannte Option: $1" >&2; exit 2 ;;
    *) program=$1; shift ;;
    esac
done
if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
    echo "--rounds braucht eine positive ganze Zahl." >&2
    exit 2
fi
case $dbus in session | unset | unreachable | accessibility) ;; *) echo "Unbekannter --dbus-Modus: $dbus" >&2; exit 2 ;; esac
case $fonts in machine | large | both) ;; *) echo "Unbekannter Schriftsatz: $fonts" >&2; exit 2 ;; esac

mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=$(nproc)

# The project's top level builds the benchmark and the program together. While it cannot be
# configured, bench/startup alone is built through a generated top level, if the program to measure
# is given otherwise.
bench_dir=
if cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRIMZAHL_TESTS=OFF \
    -DPRIMZAHL_BENCHMARKS=ON >"$build/configure.log" 2>&1; then
    targets=(firstpaint floor_empty floor_widgets)
    if ((fltk)); then
        targets+=(floor_fltk)
    elif [[ -z $program ]] && ((!stand_in)); then
        targets+=(primzahl)
    fi
    if ! cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" >"$build/build.log" 2>&1; then
        echo "Bauen fehlgeschlagen (${targets[*]}), siehe $build/build.log" >&2
        exit 1
    fi
    bench_dir=$build/bench/startup
    if [[ ! -x $bench_dir/firstpaint ]]; then
        # The top level may collect its executables elsewhere.
        found=$(find "$build" -type f -name firstpaint -perm -u+x -print -quit)
        bench_dir=${found%/firstpaint}
    fi
else
    echo "Die oberste Ebene des Projekts lässt sich nicht konfigurieren, siehe $build/configure.log" >&2
    if [[ -z $program ]] && ((!stand_in && !fltk)); then
        echo "Ohne sie gibt es kein src/primzahl: PRIMZAHL_BINARY angeben oder --stand-in." >&2
        exit 1
    fi
    echo "Baue bench/startup für sich allein." >&2
    alone=$build/bench-startup-alone
    mkdir -p "$alone/src"
    cat >"$alone/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(bench_startup_alone LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
include("$repo/cmake/Warnings.cmake")
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
qt_standard_project_setup()
add_subdirectory("$repo/bench/startup" startup)
CMAKE
    if ! { cmake -S "$alone/src" -B "$alone/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build "$alone/build" --parallel "$jobs" --target bench_startup; } >"$alone/build.log" 2>&1; then
        echo "Auch bench/startup allein lässt sich nicht bauen, siehe $alone/build.log" >&2
        exit 1
    fi
    bench_dir=$alone/build/startup
fi

if ((fltk)); then
    program=$bench_dir/floor_fltk
    echo "Hinweis: floor_fltk (FLTK) steht für primzahl (--fltk); die Ziele sagen nichts über primzahl." >&2
elif ((stand_in)); then
    program=$bench_dir/floor_widgets
    echo "Hinweis: floor_widgets steht für primzahl (--stand-in); die Ziele sagen nichts über primzahl." >&2
fi
program=${program:-$build/src/primzahl}
if [[ ! -x $program ]]; then
    echo "Kein ausführbares Programm: $program" >&2
    exit 1
fi
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

out=$build/bench-startup
mkdir -p "$out"
rm -f "$out"/*.log

# The machine's own fonts are the programs' environment as it is; the large set is added through a
# fontconfig configuration of its own.
font_sets=()
if [[ $fonts != large ]]; then
    font_sets+=(--font-set machine=)
fi
if [[ $fonts != machine ]]; then
    if ! large_config=$("$repo/bench/startup/large-font-set.sh" "$build/large-fonts"); then
        echo "Der große Schriftsatz ließ sich nicht einrichten." >&2
        exit 1
    fi
    font_sets+=(--font-set "large=$large_config")
fi

# The programs get the environment of a plain desktop session, the same for all three: a private
# runtime directory, the usual PATH, the chosen locale and the chosen session bus.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export PATH=/usr/local/bin:/usr/bin:/bin
unset LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE
if [[ -n $locale ]]; then
    export LANG=$locale
else
    unset LANG
fi
runner=()
case $dbus in
session) runner=(dbus-run-session --) ;;
unset) unset DBUS_SESSION_BUS_ADDRESS ;;
unreachable) export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/no-bus-here ;;
accessibility) runner=(dbus-run-session -- "$repo/bench/startup/with-accessibility-bus.sh") ;;
esac

echo "Programm: $program   Sitzungsbus: $dbus   Gebietsschema: ${locale:-keines}   Ergebnisse: $out"
# The bus daemon may not raise its file limit in a container and says so on every start: harmless.
"$repo/scripts/with-xvfb.sh" "${runner[@]}" bash "$repo/bench/startup/measure-rounds.sh" \
    --firstpaint "$bench_dir/firstpaint" --floor-empty "$bench_dir/floor_empty" \
    --floor-widgets "$bench_dir/floor_widgets" --program "$program" --out "$out" \
    --rounds "$rounds" "${callgrind[@]}" "${font_sets[@]}" 2> >(grep -v 'Failed to set fd limit' >&2)
