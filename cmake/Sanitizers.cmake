# Builds every target of the project with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer when PRIMZAHL_SANITIZE is ON. The flags go on globally, before the
# targets are defined, so that every library, the program and every test are built the same way:
# a sanitized program that links an unsanitized library of our own would miss its errors.
option(PRIMZAHL_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PRIMZAHL_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "PRIMZAHL_SANITIZE needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    # Frame pointers give the sanitizers' reports whole stack traces; without recovery any undefined
    # behaviour ends the program, so that a test cannot pass over it.
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The LeakSanitizer suppressions of this machine's libraries: tests/memory/lsan.supp, and with
# fontconfig 2.17 or later tests/memory/fontconfig-leaks.supp (see there). Joined in known-leaks.supp
# of the build folder, which scripts/test-sanitizers.sh hands to every test in LSAN_OPTIONS.
if(PRIMZAHL_SANITIZE)
    set(PRIMZAHL_LEAK_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/memory/lsan.supp)
    find_package(Fontconfig QUIET)
    if(Fontconfig_VERSION VERSION_GREATER_EQUAL 2.17)
        list(APPEND PRIMZAHL_LEAK_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/memory/fontconfig-leaks.supp)
    endif()
    set(primzahl_known_leaks_text)
    foreach(file IN LISTS PRIMZAHL_LEAK_SUPPRESSIONS)
        file(READ ${file} text)
        string(APPEND primzahl_known_leaks_text "${text}")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/known-leaks.supp CONTENT "${primzahl_known_leaks_text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PRIMZAHL_LEAK_SUPPRESSIONS})
endif()

# primzahl_known_leaks(TARGET): a sanitized build of a program gets the LeakSanitizer suppressions
# of known-leaks.supp built in (its "leak:" lines, as __lsan_default_suppressions returns
# them), so that they hold however the program is started: the tests start it from bare
# environments (env -i) that carry no LSAN_OPTIONS. LSAN_OPTIONS, where set, still decide over the
# built-in options. Nothing happens in a build without sanitizers.
function(primzahl_known_leaks target)
    if(NOT PRIMZAHL_SANITIZE)
        return()
    endif()
    set(generated ${PROJECT_BINARY_DIR}/generated/KnownLeaks.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PRIMZAHL_LEAK_SUPPRESSIONS})
    file(STRINGS ${PROJECT_BINARY_DIR}/known-leaks.supp entries REGEX "^leak:")
    list(TRANSFORM entries APPEND "\\n")
    list(JOIN entries "" text)
    # Written only when its text changes, so that a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${generated} CONTENT
         "// Generated from known-leaks.supp of the build folder.\nextern \"C\" const char* __lsan_default_suppressions();\nextern \"C\" const char* __lsan_default_suppressions() {\n    return \"${text}\";\n}\n// A used suppression is not worth a table on standard error, which the tests read line by line.\nextern \"C\" const char* __lsan_default_options();\nextern \"C\" const char* __lsan_default_options() {\n    return \"print_suppressions=0\";\n}\n"
         @ONLY)
    target_sources(${target} PRIVATE ${generated})
endfunction()
