# The Debian package, built by CPack: `cmake --build <build> --target package` or `cpack` in the
# build directory. It holds whatever the project installs, under /usr, plus the two files that
# every Debian package carries in /usr/share/doc/<package>: the copyright and the changelog.
set(primzahl_package primzahl)
set(primzahl_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${primzahl_package})

# The copyright file is LICENSE in Debian's layout: a head naming the licence, then the licence
# text indented by one space, with a lone "." standing for each empty line.
set(primzahl_license_file ${CMAKE_CURRENT_LIST_DIR}/../../LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${primzahl_license_file})
file(READ ${primzahl_license_file} primzahl_license)
string(STRIP "${primzahl_license}" primzahl_license)
string(REPLACE "\n" "\n " primzahl_license " ${primzahl_license}")
# Twice, because two empty lines in a row share the line break between them.
string(REPLACE "\n \n" "\n .\n" primzahl_license "${primzahl_license}")
string(REPLACE "\n \n" "\n .\n" primzahl_license "${primzahl_license}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/copyright
     CONTENT "primzahl\n\nCopyright: 2026 Die Entwickler von primzahl\nLicense: MIT\n\n${primzahl_license}\n"
     @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${primzahl_doc_dir})

# The changelog must speak of the version being packaged; a forgotten entry stops the configure
# step rather than slipping into a package. The package is made by primzahl's own developers, so
# its version has no Debian revision (a "native" package), and Debian names the changelog of a
# native package changelog.gz; lintian warns about changelog.Debian.gz there.
set(primzahl_changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${primzahl_changelog})
file(STRINGS ${primzahl_changelog} primzahl_changelog_head LIMIT_COUNT 1)
if(NOT primzahl_changelog_head MATCHES "^${primzahl_package} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR
        "packaging/debian/changelog beginnt nicht mit einem Eintrag für Version ${PROJECT_VERSION}: "
        "\"${primzahl_changelog_head}\"")
endif()
set(primzahl_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${primzahl_changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${primzahl_changelog} ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMAND ${PRIMZAHL_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog
    DEPENDS ${primzahl_changelog}
    COMMENT "Komprimiere das Debian-Änderungsprotokoll"
    VERBATIM)
add_custom_target(primzahl_changelog ALL DEPENDS ${primzahl_changelog_gz})
install(FILES ${primzahl_changelog_gz} DESTINATION ${primzahl_doc_dir})

# What lintian may not report about the package, each with its reason in the file: the one tag
# there exists only in the lintian of Debian 13 and later, and an older lintian rejects an override
# of a tag it does not know. So the file goes into the package where the build machine's lintian
# knows the tag, that is into the package of the release whose lintian reports it.
set(primzahl_lintian_tag /usr/share/lintian/tags/a/appstream-metadata-validation-failed.tag)
if(EXISTS ${primzahl_lintian_tag})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${primzahl_package})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${primzahl_package})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Die Entwickler von primzahl")
set(CPACK_PACKAGE_CONTACT "Die Entwickler von primzahl <entwickler@primzahl.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories that install() creates on its own take the umask of whoever builds; Debian wants 0755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps, which names the packages that hold them on the build
# machine: a package built on Debian 13 depends on its 64-bit-time renames (libqt6core6t64), one
# built on Debian 12 on the old names. The rest is loaded at run time and no linker sees it: the
# fonts of the window's design, Qt's German translations of its standard texts, and DejaVu, whose
# fontconfig rules make it the "sans-serif" face that the status bar takes as the desktop font.
# With the Liberation fonts alone, Debian 12's fontconfig answers "sans-serif" with Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No package without dpkg-shlibdeps: checked when CPack starts, see the file.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTools.cmake)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
# Qt's Wayland plugin is only suggested. Without it the program runs through XWayland, which GNOME
# and KDE Plasma bring along, and works there the same. With it the window is sharp on scaled
# outputs, but it starts slower and takes more memory (EGL and Mesa come along), and apt would
# install it by default for a Recommends, switching every Qt 6 program of the machine to native
# Wayland. Where a Wayland session has no XWayland (sway without the xwayland package), the program
# names the package to install.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prime number check by trial division / Primzahlprüfung")
# CPack puts the summary on the first line of the description; what follows is the long text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Primzahl is a small desktop program that checks whether a whole number
between 3 and 32767 is a prime. It divides the number by every candidate
in turn, answers in green or red and shows how many divisions it took.
.
Primzahl ist eine kleine Anwendung für den Schreibtisch, die prüft, ob eine
ganze Zahl zwischen 3 und 32767 eine Primzahl ist. Sie teilt die Zahl der
Reihe nach durch jeden möglichen Teiler, antwortet grün oder rot und zeigt,
wie viele Divisionen sie dafür gebraucht hat.]=])

include(CPack)
