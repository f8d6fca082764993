# What the tests that drive outside tools (X server, valgrind, Debian's checkers) share. In
# continuous integration a missing tool is a broken machine and stops the configure step; elsewhere
# the tests that need it are counted as skipped and say what is missing.
set(PRIMZAHL_TOOLS_REQUIRED)
if(CI OR "$ENV{CI}")
    set(PRIMZAHL_TOOLS_REQUIRED REQUIRED)
endif()

# primzahl_find_tools(OUT TOOL...): finds each tool as PRIMZAHL_TOOL_<tool> and sets OUT to the
# missing ones, joined by commas, or to nothing.
function(primzahl_find_tools out_missing)
    set(missing)
    foreach(tool IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "PRIMZAHL_TOOL_${tool}" var)
        find_program(${var} ${tool} ${PRIMZAHL_TOOLS_REQUIRED})
        if(NOT ${var})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    string(JOIN ", " missing ${missing})
    set(${out_missing} "${missing}" PARENT_SCOPE)
endfunction()

# What every test gets for the programs it starts, whoever runs ctest: a runtime folder of its own
# kind (mode 700, as a desktop session has one), and no session bus, so that Qt neither warns nor
# forks to look for one. Scripts that start tools set the tools' locale themselves.
set(PRIMZAHL_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${PRIMZAHL_TEST_RUNTIME_DIR})
file(CHMOD ${PRIMZAHL_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(PRIMZAHL_TEST_ENVIRONMENT
    "XDG_RUNTIME_DIR=${PRIMZAHL_TEST_RUNTIME_DIR}"
    "DBUS_SESSION_BUS_ADDRESS=disabled:")

# primzahl_test_environment(): gives every test added so far in the calling directory that
# environment. The tests that gtest_discover_tests registers are left out (its PROPERTIES cannot
# carry a list); their main (tests/support/QtTestMain.cpp) sets up the same for itself.
function(primzahl_test_environment)
    get_directory_property(tests TESTS)
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${PRIMZAHL_TEST_ENVIRONMENT})
    endif()
endfunction()

# primzahl_skipped_test(NAME LABEL REASON): a test that only says why it cannot run.
function(primzahl_skipped_test name label reason)
    add_test(NAME ${name} COMMAND sh -c [[printf 'Übersprungen: %s\n' "$1"; exit 77]] sh "${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS ${label})
endfunction()

# primzahl_find_pyatspi(OUT): finds Debian's own Python as PRIMZAHL_TOOL_system_python3 (the one
# python3-pyatspi belongs to, whatever other python3 comes first in PATH) and sets OUT to
# python3-pyatspi where that Python cannot import it, or to nothing. In CI that stops the configure
# step, like any other missing tool.
function(primzahl_find_pyatspi out_missing)
    find_program(PRIMZAHL_TOOL_system_python3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
    set(result 1)
    if(PRIMZAHL_TOOL_system_python3)
        execute_process(COMMAND ${PRIMZAHL_TOOL_system_python3} -c "import pyatspi"
                        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    endif()
    set(missing)
    if(NOT result EQUAL 0)
        if(PRIMZAHL_TOOLS_REQUIRED)
            message(FATAL_ERROR "python3-pyatspi fehlt (import pyatspi mit /usr/bin/python3 schlug fehl)")
        endif()
        set(missing python3-pyatspi)
    endif()
    set(${out_missing} "${missing}" PARENT_SCOPE)
endfunction()
