# Builds the test suite for Linux (natively, or with TOOLCHAIN) against LIBRARY, a library of this
# project built for another system, and runs it. LOADER says how the suite loads it: macho for a
# macOS dylib or an iOS test image, whose slice for that machine it loads through its own Mach-O
# loader; pe for an ARM64 Windows DLL, through its own PE loader; system for an Android library,
# which glibc's loader loads with LIBRARY_PATH (a directory of links in the image of Android's
# libraries) on LD_LIBRARY_PATH. EMULATOR, a command and its arguments, runs the suite.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... [-DTOOLCHAIN=file] -DLIBRARY=... -DLOADER=macho|pe|system \
#         [-DLIBRARY_PATH=dir] -DREFERENCE_CASES=... [-DTRIG=portable -DIDENTITY_DIGEST=...] [-DEMULATOR=...]
#         -DNAME=what -P run_suite_on_library.cmake
cmake_minimum_required(VERSION 3.25)
set(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DQUORVANE_TESTED_LIBRARY=${LIBRARY} -DQUORVANE_TESTED_LOADER=${LOADER}
    -DQUORVANE_REFERENCE_CASES=${REFERENCE_CASES})
if(TRIG STREQUAL portable)
    list(APPEND configure -DQUORVANE_TRIG=portable -DQUORVANE_IDENTITY_DIGEST=${IDENTITY_DIGEST})
endif()
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
if(EMULATOR)
    list(APPEND configure "-DQUORVANE_SUITE_EMULATOR=${EMULATOR}")
endif()
if(LIBRARY_PATH)
    set(ENV{LD_LIBRARY_PATH} ${LIBRARY_PATH})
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
# The suite's tests that did not run here (a test that skips on this processor), for the test that
# reports them (suite.<name>.skipped, report_skipped.cmake), one a line; none, an empty file.
set(skipped "")
string(FIND "${output}" "The following tests did not run:" at)
if(NOT at EQUAL -1)
    string(SUBSTRING "${output}" ${at} -1 rest)
    string(REGEX MATCHALL "\n\t[^\n]*" lines "${rest}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        string(APPEND skipped "${line}\n")
    endforeach()
endif()
file(WRITE ${WORK_DIR}/skipped.txt "${skipped}")
message(STATUS "${LIBRARY}, ${NAME}: ${summary}")
