# How the program's own code is compiled in the optimised builds. Every page of the program is
# resident from its start on the kernels measured (fault-around and large folios map its file
# whole), so each kilobyte of code costs a kilobyte of memory:
#
# - The program's code is optimised across its files when it is linked, which makes it smaller and
#   its work a little less. Everything that links the library, the tests too, links it that way.
# - The library's layers are compiled for size (primzahl_code_for_size): their code runs once at
#   start or when the user acts. What goes over every character or pixel stays compiled for speed.
#
# The sanitizers' builds are left as they are, for reports that name every frame.
set(PRIMZAHL_OPTIMISED_PROGRAM OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_BUILD_TYPE MATCHES "Rel" AND NOT PRIMZAHL_SANITIZE)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT PRIMZAHL_OPTIMISED_PROGRAM LANGUAGES CXX)
endif()

# primzahl_program_code(): the targets defined after it in the calling folder are part of the
# program, and are optimised across files when they are linked.
macro(primzahl_program_code)
    if(PRIMZAHL_OPTIMISED_PROGRAM)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    endif()
endmacro()

# primzahl_code_for_size(TARGET): TARGET's code compiled for size rather than speed.
function(primzahl_code_for_size target)
    if(PRIMZAHL_OPTIMISED_PROGRAM)
        target_compile_options(${target} PRIVATE -Os)
    endif()
endfunction()
