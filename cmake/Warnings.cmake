include(CheckCXXSourceCompiles)

# libstdc++ 12 (Debian 12) implements std::stable_sort with its own std::get_temporary_buffer, which
# it marks deprecated; clang reports that inside the library's header wherever our code sorts. Where
# the standard library shows this fault, the warning is off; everywhere else it stays an error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_REQUIRED_FLAGS "-std=c++20 -Werror -Wdeprecated-declarations")
    check_cxx_source_compiles([[
        #include <algorithm>
        #include <vector>
        int main() { std::vector<int> v{2, 1}; std::stable_sort(v.begin(), v.end()); return v[0]; }
    ]] PRIMZAHL_STABLE_SORT_WITHOUT_DEPRECATION)
    unset(CMAKE_REQUIRED_FLAGS)
endif()

# Warnings that every target of the project builds clean with.
function(primzahl_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT PRIMZAHL_STABLE_SORT_WITHOUT_DEPRECATION)
        target_compile_options(${target} PRIVATE -Wno-deprecated-declarations)
    endif()
    if(PRIMZAHL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
