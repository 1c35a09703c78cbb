# Builds the test suite for Linux (natively, or with TOOLCHAIN) against the macOS library LIBRARY,
# whose slice for that machine the suite loads through its Mach-O loader, and runs it.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... [-DTOOLCHAIN=file] -DLIBRARY=... \
#         -DREFERENCE_CASES=... -DSLICE=name -P run_suite_on_slice.cmake
cmake_minimum_required(VERSION 3.25)
set(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DQUORVANE_MACHO_LIBRARY=${LIBRARY} -DQUORVANE_REFERENCE_CASES=${REFERENCE_CASES})
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
foreach(step configure build test)
    if(step STREQUAL build)
        set(command ${CMAKE_COMMAND} --build ${WORK_DIR})
    elseif(step STREQUAL test)
        set(command ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR} --output-on-failure --no-tests=error -j 2)
    else()
        set(command ${configure})
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the suite's ${step} step failed:\n${output}")
    endif()
endforeach()
string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${output}")
message(STATUS "${LIBRARY}, ${SLICE} slice: ${summary}")
