# The clang versions of this Debian release, as scripts/lib/toolchain.sh chooses them for the
# package lists, so that the tests look for the very tools that scripts/install-deps.sh installs:
#   PRIMZAHL_CLANG_VERSION          the fuzz targets' compiler (clang++-N)
#   PRIMZAHL_CLANG_FORMAT_VERSION   the clang-format that judges the format, on every release
#   PRIMZAHL_HAS_CLANG_FORMAT       whether this release has that clang-format
#   PRIMZAHL_RELEASE_NAME           "Debian 13", "Debian testing", for the tests' messages
function(primzahl_toolchain_query out what)
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/lib/toolchain.sh ${what}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    set(${out} "${value}" PARENT_SCOPE)
    set(${out}_RESULT ${result} PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/lib/toolchain.sh)
primzahl_toolchain_query(PRIMZAHL_CLANG_VERSION clang)
primzahl_toolchain_query(PRIMZAHL_CLANG_FORMAT_VERSION clang-format)
primzahl_toolchain_query(primzahl_release release)
primzahl_toolchain_query(primzahl_has_clang_format has-clang-format)
if(NOT PRIMZAHL_CLANG_VERSION MATCHES "^[0-9]+$" OR NOT PRIMZAHL_CLANG_FORMAT_VERSION MATCHES "^[0-9]+$")
    message(FATAL_ERROR "scripts/lib/toolchain.sh nennt keine clang-Version („${PRIMZAHL_CLANG_VERSION}“, „${PRIMZAHL_CLANG_FORMAT_VERSION}“)")
endif()
if(primzahl_has_clang_format_RESULT EQUAL 0)
    set(PRIMZAHL_HAS_CLANG_FORMAT ON)
else()
    set(PRIMZAHL_HAS_CLANG_FORMAT OFF)
endif()
if(primzahl_release EQUAL 999)
    set(PRIMZAHL_RELEASE_NAME "Debian testing")
else()
    set(PRIMZAHL_RELEASE_NAME "Debian ${primzahl_release}")
endif()
