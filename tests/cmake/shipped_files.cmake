# What the platforms whose tests build the library here (Linux's and Windows') check of the files
# that ship: the binary as its loader reads it, the release archive, and the example host.

# quorvane_add_binary_check(): its export table, what it needs from the platform and, for a DLL, its
# icon and version resource. (A sanitized build is not what ships: it needs the sanitizers' runtime.)
function(quorvane_add_binary_check)
    if(QUORVANE_SANITIZERS)
        return()
    endif()
    add_test(NAME binary.exports_and_dependencies
        COMMAND ${CMAKE_COMMAND}
            -DLIBRARY=$<TARGET_FILE:quorvane_extension>
            -DOBJDUMP=${CMAKE_OBJDUMP}
            -DNM=${CMAKE_NM}
            -DREADELF=${CMAKE_READELF}
            -DWINDOWS=${WIN32}
            -DVERSION=${PROJECT_VERSION}.0
            -DTRIG=${QUORVANE_TRIG} -DFUSES=${QUORVANE_PROCESSOR_FUSES}
            -P ${PROJECT_SOURCE_DIR}/tests/checks/check_binary.cmake)
endfunction()

# quorvane_add_release_archive_test(EXTENSION .zip|.tar.gz ENTRIES file... [LINKS link...]): cpack
# makes the release archive, which must hold exactly those files and links, the library the
# tests loaded among them.
function(quorvane_add_release_archive_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "EXTENSION" "ENTRIES;LINKS")
    if(QUORVANE_SANITIZERS)
        return()
    endif()
    add_test(NAME package.release_archive
        COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCPACK=${CMAKE_CPACK_COMMAND}
            -DARCHIVE=${QUORVANE_ARCHIVE_NAME}${arg_EXTENSION}
            "-DENTRIES=${arg_ENTRIES}" "-DLINKS=${arg_LINKS}" -DTESTED=$<TARGET_FILE:quorvane_extension>
            -P ${PROJECT_SOURCE_DIR}/tests/checks/check_archive.cmake)
endfunction()

# quorvane_add_example_host_test(): the example host, run as a user runs it, including the
# failures it must explain.
function(quorvane_add_example_host_test)
    if(NOT QUORVANE_BUILD_EXAMPLES OR QUORVANE_SANITIZERS)
        return()
    endif()
    add_library(incomplete_library SHARED ${PROJECT_SOURCE_DIR}/tests/checks/incomplete_library.cpp)
    set_target_properties(incomplete_library PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/incomplete
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/incomplete)
    if(WIN32)
        target_link_options(incomplete_library PRIVATE -static)
    endif()
    add_test(NAME example.place_camera
        COMMAND ${CMAKE_COMMAND}
            -DHOST=$<TARGET_FILE:place_camera>
            -DLIBRARY_NAME=$<IF:$<BOOL:${WIN32}>,$<TARGET_FILE_NAME:quorvane_extension>,$<TARGET_LINKER_FILE_NAME:quorvane_extension>>
            -DINCOMPLETE=$<TARGET_FILE:incomplete_library>
            -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/example_host
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -P ${PROJECT_SOURCE_DIR}/tests/checks/check_example_host.cmake)
endfunction()
