# Configures and builds the fuzz targets (targets/, a project of its own) with clang, for the test
# fuzz.build_targets. Any failure of either step fails the test.
#   cmake -DSOURCE_DIR=… -DBINARY_DIR=… -DCXX_COMPILER=… -DGENERATOR=… [-DMAKE_PROGRAM=…] [-DQT6_DIR=…]
#         [-DWERROR=ON|OFF] -P BuildTargets.cmake
foreach(required SOURCE_DIR BINARY_DIR CXX_COMPILER GENERATOR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "BuildTargets.cmake: ${required} fehlt")
    endif()
endforeach()

set(options -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if(MAKE_PROGRAM)
    list(APPEND options -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
# Warnings fail the clang build exactly when they fail the program's own build.
if(DEFINED WERROR)
    list(APPEND options -DPRIMZAHL_WERROR=${WERROR})
endif()
# The same Qt as the program's own build, not whichever the clang build would find first.
if(QT6_DIR)
    list(APPEND options -DQt6_DIR=${QT6_DIR})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} ${options} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} COMMAND_ERROR_IS_FATAL ANY)
