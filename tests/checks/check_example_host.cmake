# Runs the example host as a user would: the typical camera, --help, and the three failures it
# must explain (an argument that is not a number, no library beside it, a library that lacks an
# export), each with a non-zero exit.
#   cmake -DHOST=... -DLIBRARY_NAME=... -DINCOMPLETE=... -DWORK_DIR=... [-DEMULATOR=...] -P check_example_host.cmake
cmake_minimum_required(VERSION 3.25)

# expect(NAME status-is-zero stdout-or-stderr-regex program args...)
function(expect name succeeds pattern program)
    execute_process(COMMAND ${EMULATOR} ${program} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(succeeds AND NOT status EQUAL 0 OR NOT succeeds AND status EQUAL 0)
        message(FATAL_ERROR "${name}: exit status ${status}\n${out}${err}")
    endif()
    if(NOT "${out}${err}" MATCHES "${pattern}")
        message(FATAL_ERROR "${name}: output does not match '${pattern}':\n${out}${err}")
    endif()
    message(STATUS "${name}: ${out}${err}")
endfunction()

expect("typical camera" TRUE "eye +108\\.1379768134937[0-9]* 195\\.3015368960704[0-9]* 46\\.57979856674331[0-9]*\ntarget +100 200 50\nup +0 0 1" ${HOST})
expect("--help" TRUE "usage: .*direction pitch ignored_angle x y z distance mode" ${HOST} --help)
expect("bad number" FALSE "argument 8 \\(mode\\) is not a number: 'x'" ${HOST} 30 20 0 100 200 50 10 x)
expect("wrong count" FALSE "expected 8 arguments or none, got 2" ${HOST} 1 2)

get_filename_component(host_name ${HOST} NAME)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/alone ${WORK_DIR}/incomplete)
file(COPY ${HOST} DESTINATION ${WORK_DIR}/alone)
expect("no library" FALSE "cannot load .*${LIBRARY_NAME}" ${WORK_DIR}/alone/${host_name})

file(COPY ${HOST} DESTINATION ${WORK_DIR}/incomplete)
file(COPY_FILE ${INCOMPLETE} ${WORK_DIR}/incomplete/${LIBRARY_NAME})
expect("missing export" FALSE "${LIBRARY_NAME} has no export quorvane_camera_up_z" ${WORK_DIR}/incomplete/${host_name})
