# Makes the Android release zip from the four ABIs' builds and fails unless it holds exactly
# lib/<abi>/libquorvane_extension.so for each of them, each for its own machine, the header, the
# README and the license.
#   cmake -DSOURCE_DIR=... -DOUT=dir -DVERSION=x.y.z -DREADELF=... -P check_release_archive.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DOUT=${OUT} -DVERSION=${VERSION}
    -P ${SOURCE_DIR}/cmake/android_release.cmake RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${log}")
endif()
set(archive ${OUT}/quorvane_extension-${VERSION}-android.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${archive} OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(expected LICENSE README.md include/quorvane_extension.h lib/arm64-v8a/libquorvane_extension.so
    lib/armeabi-v7a/libquorvane_extension.so lib/x86/libquorvane_extension.so lib/x86_64/libquorvane_extension.so)
if(NOT entries STREQUAL expected)
    message(FATAL_ERROR "${archive} holds\n  ${entries}\nnot\n  ${expected}")
endif()
set(unpacked ${OUT}/unpacked)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive} WORKING_DIRECTORY ${unpacked})
foreach(pair arm64-v8a:AArch64 armeabi-v7a:ARM x86:80386 x86_64:X86-64)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 abi)
    list(GET pair 1 machine)
    execute_process(COMMAND ${READELF} -h ${unpacked}/lib/${abi}/libquorvane_extension.so OUTPUT_VARIABLE header)
    if(NOT header MATCHES "Machine: +[^\n]*${machine}")
        message(FATAL_ERROR "lib/${abi}/libquorvane_extension.so is not for ${machine}:\n${header}")
    endif()
endforeach()
message(STATUS "${archive} holds ${entries}")
