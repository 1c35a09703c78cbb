# quorvane_add_suite_test(NAME name PROCESSOR processor LIBRARY file LOADER macho|pe|system
#                         [LIBRARY_PATH dir] [WITHOUT_FUSED_MULTIPLY_ADD]): a test that builds the
# whole suite for Linux on `processor` against `file`, a library of this project built for another
# system (or this one's), loaded through `loader` (the tests' own Mach-O or PE loader, or the
# system's, with `dir` on LD_LIBRARY_PATH), and runs it (run_suite_on_library.cmake); with
# WITHOUT_FUSED_MULTIPLY_ADD, on x86-64, under qemu-x86_64 as a processor that has none (Westmere),
# where the library must take its plain variant. Which Linux toolchain builds the suite for a processor, and
# where its C library lies, is said here alone: quorvane_linux_suite_host().

# quorvane_linux_suite_host(processor toolchain_var libc_dir_var): the toolchain file of the Linux
# build that runs on `processor` (empty for this machine's, x86_64) and the directory of its C
# library.
function(quorvane_linux_suite_host processor toolchain_var libc_dir_var)
    set(toolchains ${PROJECT_SOURCE_DIR}/cmake/toolchains)
    if(processor MATCHES "^(x86_64|AMD64)$")
        set(toolchain "")
        set(libc /usr/lib/x86_64-linux-gnu)
    elseif(processor MATCHES "^(aarch64|arm64|ARM64)$")
        set(toolchain ${toolchains}/linux-aarch64.cmake)
        set(libc /usr/aarch64-linux-gnu/lib)
    elseif(processor MATCHES "^armv7")
        set(toolchain ${toolchains}/linux-armel.cmake)
        set(libc /usr/arm-linux-gnueabi/lib)
    elseif(processor MATCHES "^i[3-6]86$")
        set(toolchain ${toolchains}/linux-i686.cmake)
        set(libc /usr/lib/i386-linux-gnu)
    else()
        message(FATAL_ERROR "No Linux build of the tests runs on ${processor}: say which in ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    endif()
    set(${toolchain_var} "${toolchain}" PARENT_SCOPE)
    set(${libc_dir_var} ${libc} PARENT_SCOPE)
endfunction()

function(quorvane_add_suite_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "WITHOUT_FUSED_MULTIPLY_ADD" "NAME;PROCESSOR;LIBRARY;LOADER;LIBRARY_PATH" "")
    quorvane_linux_suite_host(${arg_PROCESSOR} toolchain libc)
    set(emulator "")
    if(arg_WITHOUT_FUSED_MULTIPLY_ADD)
        find_program(QEMU_X86_64 qemu-x86_64 REQUIRED)
        set(emulator "${QEMU_X86_64} -cpu Westmere")
    endif()
    add_test(NAME suite.${arg_NAME}
        COMMAND ${CMAKE_COMMAND}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/suite-${arg_NAME}
            -DGENERATOR=${CMAKE_GENERATOR} -DTOOLCHAIN=${toolchain} -DLIBRARY=${arg_LIBRARY} -DLOADER=${arg_LOADER}
            -DLIBRARY_PATH=${arg_LIBRARY_PATH} -DREFERENCE_CASES=${QUORVANE_REFERENCE_CASES} -DTRIG=${QUORVANE_TRIG}
            -DIDENTITY_DIGEST=${QUORVANE_IDENTITY_DIGEST} -DNAME=${arg_NAME} "-DEMULATOR=${emulator}"
            -P ${PROJECT_SOURCE_DIR}/tests/checks/run_suite_on_library.cmake)
    set_tests_properties(suite.${arg_NAME} PROPERTIES TIMEOUT 900)
    # (the suite's tests that skip on this processor, reported as skipped)
    add_test(NAME suite.${arg_NAME}.skipped
        COMMAND ${CMAKE_COMMAND} -DSKIPPED=${CMAKE_CURRENT_BINARY_DIR}/suite-${arg_NAME}/skipped.txt
            -P ${PROJECT_SOURCE_DIR}/tests/checks/report_skipped.cmake)
    set_tests_properties(suite.${arg_NAME}.skipped PROPERTIES DEPENDS suite.${arg_NAME} SKIP_REGULAR_EXPRESSION "skipped: ")
endfunction()
