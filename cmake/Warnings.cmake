# Warnings that every target of the project builds clean with.
function(primzahl_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
    if(PRIMZAHL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
