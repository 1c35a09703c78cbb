# The suite: the GoogleTest program that loads the library from beside itself and runs every case
# against it, with what it reads (the reference cases and, for a portable build, the digests of the
# portable build for Linux), and on Linux the library's internal functions. Included by the folders
# of the platforms whose tests run it here, Linux's and Windows'; a Linux build of it also tests a
# library built elsewhere (QUORVANE_TESTED_LIBRARY), loaded as QUORVANE_TESTED_LOADER says.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tests)
if(CMAKE_CROSSCOMPILING)
    set(QUORVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${QUORVANE_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# The reference cases are written on Linux, with MPFR's correctly rounded cos and sin; a cross
# build reads those of the Linux build, and will not configure before they are written.
if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/linux_reference_cases.cmake)
else()
    find_path(MPFR_INCLUDE_DIR mpfr.h REQUIRED)
    find_library(MPFR_LIBRARY mpfr REQUIRED)
    add_executable(generate_reference_cases ${tests}/generators/generate_reference_cases.cpp)
    target_compile_features(generate_reference_cases PRIVATE cxx_std_17)
    target_include_directories(generate_reference_cases PRIVATE ${MPFR_INCLUDE_DIR})
    target_link_libraries(generate_reference_cases PRIVATE ${MPFR_LIBRARY} quorvane_strict_doubles)
    set(QUORVANE_REFERENCE_CASES ${PROJECT_BINARY_DIR}/reference_cases.txt)
    add_custom_command(OUTPUT ${QUORVANE_REFERENCE_CASES}
        COMMAND generate_reference_cases ${QUORVANE_REFERENCE_CASES}
        DEPENDS generate_reference_cases
        COMMENT "Writing the correctly rounded reference cases")
    add_custom_target(reference_cases ALL DEPENDS ${QUORVANE_REFERENCE_CASES})
endif()

# The library's internal functions, from its headers, on Linux: the direction math's conversions,
# and its own cos and sin on their hard cases against MPFR; and those functions' constants as MPFR
# writes them.
if(NOT CMAKE_CROSSCOMPILING AND NOT QUORVANE_TESTED_ELSEWHERE)
    add_executable(internal_tests ${tests}/suite/direction_math_test.cpp ${tests}/suite/portable_trig_test.cpp)
    target_compile_features(internal_tests PRIVATE cxx_std_17)
    target_include_directories(internal_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${MPFR_INCLUDE_DIR})
    target_link_libraries(internal_tests PRIVATE GTest::gtest_main ${MPFR_LIBRARY} quorvane_strict_doubles
        quorvane_checks)
    # (and the count of the accurate path's calls that its tests read)
    target_compile_definitions(internal_tests PRIVATE QUORVANE_ACCURATE_PATH_HOOK)
    gtest_discover_tests(internal_tests DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 60)

    add_executable(generate_trig_constants ${tests}/generators/generate_trig_constants.cpp)
    target_compile_features(generate_trig_constants PRIVATE cxx_std_17)
    target_include_directories(generate_trig_constants PRIVATE ${MPFR_INCLUDE_DIR})
    target_link_libraries(generate_trig_constants PRIVATE ${MPFR_LIBRARY})
    add_test(NAME portable_trig.constants_are_what_mpfr_gives
        COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:generate_trig_constants>
            "-DWRITTEN=${CMAKE_CURRENT_BINARY_DIR}/portable_trig_constants.h;${CMAKE_CURRENT_BINARY_DIR}/accurate_trig_constants.h"
            "-DCOMMITTED=${PROJECT_SOURCE_DIR}/src/portable_trig_constants.h;${PROJECT_SOURCE_DIR}/src/accurate_trig_constants.h"
            -P ${tests}/checks/check_generated.cmake)

    # The proofs of the fast path's bound, run again: Sollya's fits and their errors, Gappa's bound
    # of each table entry's evaluation, against the constants and the bound in the sources. They
    # read the sources alone, whatever the build, so one suite runs them: the portable build's,
    # without the sanitizers.
    if(QUORVANE_TRIG STREQUAL portable AND NOT QUORVANE_SANITIZERS)
        add_executable(prove_fast_path ${tests}/proofs/prove_fast_path.cpp)
        target_compile_features(prove_fast_path PRIVATE cxx_std_17)
        target_include_directories(prove_fast_path PRIVATE ${PROJECT_SOURCE_DIR}/src ${MPFR_INCLUDE_DIR})
        target_link_libraries(prove_fast_path PRIVATE ${MPFR_LIBRARY})
        add_test(NAME portable_trig.proofs_hold
            COMMAND ${CMAKE_COMMAND} -DPROVER=$<TARGET_FILE:prove_fast_path> -DPROOFS=${tests}/proofs
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/proofs -DSOURCES=${PROJECT_SOURCE_DIR}/src
                -P ${tests}/proofs/check_proofs.cmake)
        set_tests_properties(portable_trig.proofs_hold PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
    endif()

    # The check for fused multiply-adds that every target's binary check runs, on every form.
    add_test(NAME binary.fused_multiply_add_forms COMMAND ${CMAKE_COMMAND} -P ${tests}/checks/fused_multiply_add_forms.cmake)

    # The one-off search for the hardest arguments, which wrote trig_hard_cases.h (not run here).
    find_package(Threads REQUIRED)
    add_executable(find_hard_cases EXCLUDE_FROM_ALL ${tests}/generators/find_hard_cases.cpp)
    target_compile_features(find_hard_cases PRIVATE cxx_std_17)
    target_include_directories(find_hard_cases PRIVATE ${MPFR_INCLUDE_DIR})
    target_link_libraries(find_hard_cases PRIVATE ${MPFR_LIBRARY} Threads::Threads)
endif()

# The portable build gives the same bits on every target: the values of the identity calls are
# those of the portable build for Linux, which writes their digests; every other portable build
# reads them from it, and will not configure before they are written.
if(QUORVANE_TRIG STREQUAL portable)
    if(NOT (CMAKE_CROSSCOMPILING OR QUORVANE_TESTED_ELSEWHERE))
        add_executable(write_identity_digest ${tests}/generators/write_identity_digest.cpp)
        target_compile_features(write_identity_digest PRIVATE cxx_std_17)
        target_include_directories(write_identity_digest PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/examples)
        target_link_libraries(write_identity_digest PRIVATE quorvane_strict_doubles quorvane_checks ${CMAKE_DL_LIBS})
        set(QUORVANE_IDENTITY_DIGEST ${PROJECT_BINARY_DIR}/identity_digest.txt)
        add_custom_command(OUTPUT ${QUORVANE_IDENTITY_DIGEST}
            COMMAND write_identity_digest ${QUORVANE_REFERENCE_CASES} ${QUORVANE_IDENTITY_DIGEST}
            DEPENDS write_identity_digest quorvane_extension ${QUORVANE_REFERENCE_CASES}
            COMMENT "Writing the digests of the portable build's values")
        add_custom_target(identity_digest ALL DEPENDS ${QUORVANE_IDENTITY_DIGEST})
    endif()
endif()

add_executable(quorvane_tests
    ${tests}/suite/direction_test.cpp
    ${tests}/suite/camera_test.cpp
    ${tests}/suite/lifecycle_test.cpp
    ${tests}/suite/reference_test.cpp
    ${tests}/suite/fp_state_test.cpp
    ${tests}/suite/stack_alignment_test.cpp)
# How far a value may lie from the reference, in units in the last place: the C runtime's cos and
# sin are nearly correctly rounded on every target, and each component adds the rounding of two
# products to theirs. And the shares of direction and camera values that must be the reference's
# bit for bit, a little below what the platform's C runtime gives, which the including folder
# sets: QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS and QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS.
set(QUORVANE_REFERENCE_MAX_ULPS 4)
# The library's own cos and sin are correctly rounded: every value is the reference's.
if(QUORVANE_TRIG STREQUAL portable)
    set(QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS 100)
    set(QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS 100)
endif()
target_compile_definitions(quorvane_tests PRIVATE
    QUORVANE_REFERENCE_CASES="${QUORVANE_REFERENCE_CASES}"
    QUORVANE_REFERENCE_MAX_ULPS=${QUORVANE_REFERENCE_MAX_ULPS}
    QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS=${QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS}
    QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS=${QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS})
target_compile_features(quorvane_tests PRIVATE cxx_std_17)
target_include_directories(quorvane_tests PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/examples)
target_compile_options(quorvane_tests PRIVATE -Wall -Wextra)
target_link_libraries(quorvane_tests PRIVATE GTest::gtest_main quorvane_strict_doubles quorvane_checks ${CMAKE_DL_LIBS})
add_dependencies(quorvane_tests quorvane_extension)
if(QUORVANE_TRIG STREQUAL portable)
    target_sources(quorvane_tests PRIVATE ${tests}/suite/identity_test.cpp)
    target_compile_definitions(quorvane_tests PRIVATE QUORVANE_IDENTITY_DIGEST="${QUORVANE_IDENTITY_DIGEST}")
endif()

# The suite under an emulator, where the tests ask it (QUORVANE_SUITE_EMULATOR, the command and its
# arguments): on x86-64, qemu-x86_64 with a processor that has no fused multiply-add, so that the
# library runs as it does on such a processor.
set(QUORVANE_SUITE_EMULATOR "" CACHE STRING "The command that runs the suite, for an emulated processor")
if(QUORVANE_SUITE_EMULATOR)
    separate_arguments(emulator UNIX_COMMAND "${QUORVANE_SUITE_EMULATOR}")
    set_target_properties(quorvane_tests PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
endif()

# One process per case, so a hang shows as that case's timeout.
gtest_discover_tests(quorvane_tests
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 60)

# How the suite loads a library built elsewhere: through its own Mach-O or PE loader, or the system's.
if(QUORVANE_TESTED_ELSEWHERE AND QUORVANE_TESTED_LOADER STREQUAL macho)
    target_compile_definitions(quorvane_tests PRIVATE QUORVANE_HOST_MACHO)
elseif(QUORVANE_TESTED_ELSEWHERE AND QUORVANE_TESTED_LOADER STREQUAL pe)
    target_compile_definitions(quorvane_tests PRIVATE QUORVANE_HOST_PE)
    # (an x86-64 DLL's exports in Windows' own convention)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
        target_compile_definitions(quorvane_tests PRIVATE "QUORVANE_CALL=__attribute__((ms_abi))")
    endif()
endif()

