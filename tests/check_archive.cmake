# Makes the release archive of a build with cpack and fails unless it holds the library, the
# header and the README, under the name that says the version and the platform.
#   cmake -DBUILD_DIR=... -DCPACK=... -DARCHIVE=name -DENTRIES=a;b;c -P check_archive.cmake
cmake_minimum_required(VERSION 3.25)
set(out ${BUILD_DIR}/packages)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${out}
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${log}")
endif()
if(NOT EXISTS ${out}/${ARCHIVE})
    file(GLOB made RELATIVE ${out} ${out}/*.*)
    message(FATAL_ERROR "cpack made ${made}, not ${ARCHIVE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${out}/${ARCHIVE} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
string(REGEX REPLACE "\n" ";" listing "${listing}")
foreach(entry IN LISTS ENTRIES)
    if(NOT entry IN_LIST listing)
        message(FATAL_ERROR "${ARCHIVE} lacks ${entry}; it holds:\n${listing}")
    endif()
endforeach()
message(STATUS "${ARCHIVE} holds ${ENTRIES}")
