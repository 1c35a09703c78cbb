# Makes the release archive of a build with cpack and fails unless it holds the library, the
# header, the README and the license (and on Windows the import libraries and the module-definition
# file), under the name that says the version and the platform, with the library's links kept as
# links; its library, the first entry, byte for byte the file TESTED that the tests loaded.
#   cmake -DBUILD_DIR=... -DCPACK=... -DARCHIVE=name -DENTRIES=a;b;c [-DLINKS=d;e] -DTESTED=file
#         -P check_archive.cmake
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
foreach(entry IN LISTS ENTRIES LINKS)
    if(NOT entry IN_LIST listing)
        message(FATAL_ERROR "${ARCHIVE} lacks ${entry}; it holds:\n${listing}")
    endif()
endforeach()
set(unpacked ${out}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${out}/${ARCHIVE} WORKING_DIRECTORY ${unpacked})
# The library the tests loaded is the one that ships.
list(GET ENTRIES 0 shipped)
file(SHA256 ${unpacked}/${shipped} shipped_hash)
file(SHA256 ${TESTED} tested_hash)
if(NOT shipped_hash STREQUAL tested_hash)
    message(FATAL_ERROR "${ARCHIVE}: ${shipped} is not the library the tests loaded, ${TESTED}")
endif()
if(LINKS)
    foreach(link IN LISTS LINKS)
        if(NOT IS_SYMLINK ${unpacked}/${link})
            message(FATAL_ERROR "${ARCHIVE}: ${link} is not a link")
        endif()
    endforeach()
endif()
message(STATUS "${ARCHIVE} holds ${ENTRIES} ${LINKS}")
