# Builds TARGET in the Linux build of PRESET, configuring that preset first if it has never been.
#   cmake -DSOURCE_DIR=... -DPRESET=... -DTARGET=... -P build_linux_target.cmake
cmake_minimum_required(VERSION 3.25)
# The Linux build takes this machine's compilers, whatever the calling build was given.
unset(ENV{CC})
unset(ENV{CXX})
unset(ENV{CMAKE_TOOLCHAIN_FILE})
if(NOT EXISTS ${SOURCE_DIR}/build/${PRESET}/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} --preset ${PRESET} WORKING_DIRECTORY ${SOURCE_DIR}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "configuring the ${PRESET} preset failed")
    endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${SOURCE_DIR}/build/${PRESET} --target ${TARGET}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "building ${TARGET} in the ${PRESET} build failed")
endif()
