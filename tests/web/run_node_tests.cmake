# Installs the package archive as npm lays out a dependency, in WORK_DIR/node_modules, beside
# the test script and the judging module, and runs the script with Node's test runner there.
#   cmake -DNODE=... -DARCHIVE=quorvane-extension-X.tgz -DWORK_DIR=... -DTESTS=tests/web -DSCRIPT=name.test.mjs \
#         -P run_node_tests.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/node_modules)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf ${ARCHIVE} WORKING_DIRECTORY ${WORK_DIR}/node_modules
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${ARCHIVE}")
endif()
file(RENAME ${WORK_DIR}/node_modules/package ${WORK_DIR}/node_modules/quorvane-extension)
file(COPY ${TESTS}/${SCRIPT} ${TESTS}/reference.mjs ${TESTS}/identity.mjs DESTINATION ${WORK_DIR})
execute_process(COMMAND ${NODE} --test ${SCRIPT} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "node --test ${SCRIPT} failed (${status})")
endif()
