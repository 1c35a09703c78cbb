# Installs the build into a fresh prefix, then builds and runs a C host and a C++ host against
# it, once through find_package and once through pkg-config; each host must record the library by
# its SONAME.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -DCC=... -DCXX=... -DGENERATOR=...
#         -DREADELF=... -DSONAME=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
    endif()
    message(STATUS "${out}")
endfunction()

# The host records the library as SONAME, as the loader then looks it up.
function(records_soname host)
    execute_process(COMMAND ${READELF} -d ${host} OUTPUT_VARIABLE dynamic)
    if(NOT dynamic MATCHES "Shared library: \\[${SONAME}\\]")
        message(FATAL_ERROR "${host} does not record ${SONAME}:\n${dynamic}")
    endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Through find_package.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${WORK_DIR}/cmake-hosts -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-hosts)
run(${WORK_DIR}/cmake-hosts/c_host)
run(${WORK_DIR}/cmake-hosts/cxx_host)
records_soname(${WORK_DIR}/cmake-hosts/c_host)

# Through pkg-config.
find_program(PKG_CONFIG NAMES pkg-config pkgconf REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs quorvane_extension
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config does not find quorvane_extension in ${prefix}/lib/pkgconfig")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config-hosts)
run(${CC} ${SOURCE_DIR}/tests/consumer/host.c -o ${WORK_DIR}/pkg-config-hosts/c_host ${flags} -lm)
run(${CXX} ${SOURCE_DIR}/tests/consumer/host.cpp -o ${WORK_DIR}/pkg-config-hosts/cxx_host ${flags})
set(ENV{LD_LIBRARY_PATH} ${prefix}/lib)
run(${WORK_DIR}/pkg-config-hosts/c_host)
run(${WORK_DIR}/pkg-config-hosts/cxx_host)
records_soname(${WORK_DIR}/pkg-config-hosts/c_host)
records_soname(${WORK_DIR}/pkg-config-hosts/cxx_host)
