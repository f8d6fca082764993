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

# primzahl_skipped_test(NAME LABEL REASON): a test that only says why it cannot run.
function(primzahl_skipped_test name label reason)
    add_test(NAME ${name} COMMAND sh -c [[printf 'Übersprungen: %s\n' "$1"; exit 77]] sh "${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS ${label})
endfunction()
