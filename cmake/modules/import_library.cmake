# The import library for MSVC hosts, quorvane_extension.lib, in Microsoft's own short import
# format, written by llvm-dlltool from the module-definition file beside the DLL. Its objects need
# no SafeSEH marking (a /SAFESEH link accepts them), it imports the names undecorated (on 32 bits
# the symbols _quorvane_... and __imp__quorvane_..., import name type "no prefix"), and it holds
# no path or time: the same bytes from any build. The linker's own libquorvane_extension.dll.a
# serves mingw hosts. Both are installed and shipped with the .def file.
find_program(QUORVANE_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED
    DOC "llvm-dlltool, which writes the import library for MSVC hosts")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(dlltool_machine i386)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL ARM64)
    set(dlltool_machine arm64)
else()
    set(dlltool_machine i386:x86-64)
endif()
set(QUORVANE_MSVC_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/quorvane_extension.lib)
add_custom_command(OUTPUT ${QUORVANE_MSVC_IMPORT_LIBRARY}
    COMMAND ${QUORVANE_LLVM_DLLTOOL} -m ${dlltool_machine} -d ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def
        -l ${QUORVANE_MSVC_IMPORT_LIBRARY}
    DEPENDS ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def
    COMMENT "Writing the import library for MSVC hosts")
add_custom_target(msvc_import_library ALL DEPENDS ${QUORVANE_MSVC_IMPORT_LIBRARY})
install(FILES ${QUORVANE_MSVC_IMPORT_LIBRARY} ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def
    DESTINATION ${CMAKE_INSTALL_LIBDIR})
