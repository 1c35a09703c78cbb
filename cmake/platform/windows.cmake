# Windows: quorvane_extension.dll, lean: no runtime startup code, only the library's own DllMain as
# the entry point, and nothing imported but msvcrt.dll's cos and sin (in the portable build,
# nothing at all). The exports are those the module-definition file lists (the same that the
# header marks). Nothing of libgcc is linked, not even on 32 bits, where no step divides 64-bit
# integers; debug sections are stripped. No time stamp is written, so the same sources give the
# same bytes from any build directory on any day; and the 32-bit DLL, which registers no exception
# handler, says so (NO_SEH). Beside it, the import library for MSVC hosts.
enable_language(RC)
configure_file(${PROJECT_SOURCE_DIR}/src/windows/quorvane_extension.rc.in quorvane_extension.rc @ONLY)
target_sources(quorvane_extension PRIVATE ${PROJECT_BINARY_DIR}/quorvane_extension.rc
    ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def)
set_target_properties(quorvane_extension PROPERTIES PREFIX "")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(entry _DllMain@12)
    target_link_options(quorvane_extension PRIVATE -Wl,--no-seh)
    # (32-bit Windows unwinds by its own chain of frames; GCC's tables would be dead weight.)
    target_compile_options(quorvane_extension PRIVATE -fno-asynchronous-unwind-tables)
    set(QUORVANE_ARCHIVE_PLATFORM windows-x86)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL ARM64)
    # Every function that calls another keeps a frame record chained through x29, which Windows'
    # own profilers and stack walks follow, and is covered by unwind data in .pdata and .xdata.
    # (x18, which holds the thread's block on Windows, clang leaves alone on this target.)
    set(entry DllMain)
    target_compile_options(quorvane_extension PRIVATE -fno-omit-frame-pointer)
    set(QUORVANE_ARCHIVE_PLATFORM windows-arm64)
else()
    set(entry DllMain)
    set(QUORVANE_ARCHIVE_PLATFORM windows-x64)
endif()
target_link_options(quorvane_extension PRIVATE -nostdlib -Wl,-e,${entry} -Wl,--no-undefined -s
    -Wl,--no-insert-timestamp)
if(QUORVANE_TRIG STREQUAL portable)
    # The portable build calls nothing outside itself: it imports nothing at all.
elseif(QUORVANE_MSVCRT_DEF)
    # An import library of msvcrt.dll's cos and sin alone, from the toolchain's own description.
    set(msvcrt ${PROJECT_BINARY_DIR}/libmsvcrt.a)
    add_custom_command(OUTPUT ${msvcrt}
        COMMAND ${CMAKE_DLLTOOL} -m arm64 -d ${QUORVANE_MSVCRT_DEF} -l ${msvcrt}
        DEPENDS ${QUORVANE_MSVCRT_DEF}
        COMMENT "Writing the import library of msvcrt.dll's cos and sin")
    add_custom_target(msvcrt_import_library DEPENDS ${msvcrt})
    add_dependencies(quorvane_extension msvcrt_import_library)
    target_link_libraries(quorvane_extension PRIVATE ${msvcrt})
else()
    target_link_libraries(quorvane_extension PRIVATE msvcrt)
endif()
set(CPACK_GENERATOR ZIP)

include(${CMAKE_CURRENT_LIST_DIR}/../modules/import_library.cmake)
