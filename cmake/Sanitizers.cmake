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
