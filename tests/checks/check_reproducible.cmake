cmake_minimum_required(VERSION 3.25)
# Builds TARGETS (the library and what ships beside it: a DLL's MSVC import library, the
# JavaScript package) again in another directory, from the same sources with the same toolchain,
# and fails unless each of FILES (files of BUILD_DIR) comes out the same bytes: no build path,
# time stamp or checksum of the day gets into them.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DTOOLCHAIN=... -DGENERATOR=... -DBUILD_DIR=... -DTRIG=...
#         "-DTARGETS=a;b" "-DFILES=a;b" -P check_reproducible.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
        -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_EXAMPLES=OFF -DQUORVANE_TRIG=${TRIG}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring the second build failed: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} --target ${TARGETS}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the second build failed: ${output}${errors}")
endif()
foreach(built IN LISTS FILES)
    file(RELATIVE_PATH relative ${BUILD_DIR} ${built})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${built} ${WORK_DIR}/${relative} RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${relative} differs between ${BUILD_DIR} and ${WORK_DIR}")
    endif()
    file(SHA256 ${built} hash)
    message(STATUS "${relative}: the same bytes from both builds (${hash})")
endforeach()
