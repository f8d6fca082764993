# How the program's own code is compiled in the optimised builds. Every page of the program is
# resident from its start on the kernels measured (fault-around and large folios map its file
# whole), so each kilobyte of code costs a kilobyte of memory:
#
# - The program is optimised across its files when it is linked, which makes it smaller and its
#   work a little less. The objects carry ordinary code beside it ("fat"), so that everything else
#   that links them, the tests above all, links them as ordinary objects: GCC 12 warns at link time
#   over the toolkit's inline containers, depending on what it inlines where.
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
# program, and carry what the link needs to optimise across their files.
macro(primzahl_program_code)
    if(PRIMZAHL_OPTIMISED_PROGRAM)
        add_compile_options(-flto=auto -ffat-lto-objects)
    endif()
endmacro()

# primzahl_link_optimised(TARGET): the program itself, linked with its code optimised across files.
function(primzahl_link_optimised target)
    if(PRIMZAHL_OPTIMISED_PROGRAM)
        target_link_options(${target} PRIVATE -flto=auto)
    endif()
endfunction()

# primzahl_code_for_size(TARGET): TARGET's code compiled for size rather than speed.
function(primzahl_code_for_size target)
    if(PRIMZAHL_OPTIMISED_PROGRAM)
        target_compile_options(${target} PRIVATE -Os)
    endif()
endfunction()
