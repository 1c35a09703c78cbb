# Installs the build under PREFIX and checks the installed library as the build's own is checked.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DBASH=... -DCHECK=check_macho_binary.sh -DLIBRARY=lib/file
#         -DVERSION=a.b.c -P check_installed.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing failed: ${errors}")
endif()
execute_process(COMMAND ${BASH} ${CHECK} ${PREFIX}/${LIBRARY} ${VERSION} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed ${LIBRARY} is not what was built")
endif()
