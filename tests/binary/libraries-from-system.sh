#!/usr/bin/env bash
# The program takes its libraries from the system's folders only, never from the folder it is
# started in: started from a folder that holds a decoy under the name of every library it loads,
# it loads none of the decoys, opens its window and closes with Alt+C (exit code 0).
#   libraries-from-system.sh PROGRAM DECOY_LIBRARY
set -euo pipefail
source "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "Aufruf: $0 PROGRAMM ATTRAPPE" >&2; exit 2; }
program=$(realpath "$1")
decoy=$2

primzahl_setup
mkdir "$WORK/empty" "$WORK/decoys"

# loaded_libraries: "NAME PATH" of every library the loader takes for the program when it is
# started from the current folder (the loader's own trace, as ldd shows it; nothing is run). The
# trace gives a library found under a path of the program's own search path by that path alone,
# without "=>"; the kernel's vDSO has no file.
loaded_libraries() {
    LD_TRACE_LOADED_OBJECTS=1 "$program" | awk '
        $2 == "=>" { print $1, $3; next }
        $1 !~ /^linux-(vdso|gate)/ && NF >= 2 { print $1, $1 }'
}

mapfile -t names < <(cd "$WORK/empty" && loaded_libraries | awk '$1 !~ /\// { print $1 }')
((${#names[@]} > 0)) || fail "Der Lader nennt keine Bibliothek des Programms."
for name in "${names[@]}"; do
    cp "$decoy" "$WORK/decoys/$name"
done

from_decoys=$(cd "$WORK/decoys" && loaded_libraries)
while read -r name path; do
    [[ $path == /* ]] || fail "Aus dem Startordner gestartet, nimmt der Lader $name von \"$path\"."
    [[ $(realpath "$path") != "$WORK"/* ]] ||
        fail "Aus dem Startordner gestartet, nimmt der Lader $name von \"$path\"."
done <<<"$from_decoys"
echo "Der Lader nimmt alle ${#names[@]} Bibliotheken aus den Ordnern des Systems, keine der Attrappen."

cd "$WORK/decoys"
start_program "$program"
focus_window
press alt+c
expect_exit_zero "Alt+C"
echo "Aus dem Ordner mit den Attrappen gestartet, öffnet das Programm sein Fenster und endet mit Exit-Code 0."
