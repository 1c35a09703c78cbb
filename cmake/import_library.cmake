# The import library for MSVC hosts, quorvane_extension.lib, written by dlltool from the
# module-definition file beside the DLL, next to the linker's own libquorvane_extension.dll.a for
# mingw hosts. Both are installed and shipped with the .def file.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(dlltool_machine i386)
else()
    set(dlltool_machine i386:x86-64)
endif()
set(QUORVANE_MSVC_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/quorvane_extension.lib)
add_custom_command(OUTPUT ${QUORVANE_MSVC_IMPORT_LIBRARY}
    COMMAND ${CMAKE_DLLTOOL} -m ${dlltool_machine} -d ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def
        -D quorvane_extension.dll -l ${QUORVANE_MSVC_IMPORT_LIBRARY}
    DEPENDS ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def
    COMMENT "Writing the import library for MSVC hosts")
add_custom_target(msvc_import_library ALL DEPENDS ${QUORVANE_MSVC_IMPORT_LIBRARY})
install(FILES ${QUORVANE_MSVC_IMPORT_LIBRARY} ${PROJECT_SOURCE_DIR}/src/quorvane_extension.def
    DESTINATION ${CMAKE_INSTALL_LIBDIR})
