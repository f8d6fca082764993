# Read by CPack before it makes the Debian package (CPACK_PROJECT_CONFIG_FILE). Without
# dpkg-shlibdeps, CPack would fall back to the hand-written Depends, which name the fonts and the
# translations but neither Qt nor the C library: a package that installs and cannot start. Without
# file it stops with a message of its own. So both are looked for here, and a missing one stops
# the package with the Debian package that brings it.
if(CPACK_GENERATOR STREQUAL "DEB")
    # A tool counts only where it can run: CPack's own search does not take a file it cannot execute.
    cmake_policy(SET CMP0109 NEW)
    set(primzahl_missing_tools)
    find_program(primzahl_dpkg_shlibdeps dpkg-shlibdeps)
    if(NOT primzahl_dpkg_shlibdeps)
        list(APPEND primzahl_missing_tools "dpkg-shlibdeps (Paket dpkg-dev)")
    endif()
    find_program(primzahl_file file)
    if(NOT primzahl_file)
        list(APPEND primzahl_missing_tools "file (Paket file)")
    endif()
    if(primzahl_missing_tools)
        list(JOIN primzahl_missing_tools " und " primzahl_missing_tools)
        message(FATAL_ERROR
            "Kein Debian-Paket: es fehlt ${primzahl_missing_tools}. Ohne dpkg-shlibdeps hinge das Paket "
            "nicht von Qt und den anderen Bibliotheken des Programms ab und ließe sich installieren, "
            "aber nicht starten. Installieren mit: bash scripts/install-deps.sh package")
    endif()
endif()
