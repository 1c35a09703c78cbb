# Installation and release archives: the library, its header, a CMake package, a pkg-config file,
# the README and the license. `cpack` makes of them the archive (CPACK_GENERATOR) that the platform
# file chose, named after QUORVANE_ARCHIVE_PLATFORM.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/quorvane_extension)

set_target_properties(quorvane_extension PROPERTIES PUBLIC_HEADER ${PROJECT_SOURCE_DIR}/include/quorvane_extension.h)
install(TARGETS quorvane_extension EXPORT quorvane_extension_targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT quorvane_extension_targets
    NAMESPACE quorvane_extension::
    FILE quorvane_extensionTargets.cmake
    DESTINATION ${package_dir})

configure_package_config_file(cmake/templates/quorvane_extensionConfig.cmake.in
    ${PROJECT_BINARY_DIR}/quorvane_extensionConfig.cmake
    INSTALL_DESTINATION ${package_dir})
# 0.x: a new minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/quorvane_extensionConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/quorvane_extensionConfig.cmake
    ${PROJECT_BINARY_DIR}/quorvane_extensionConfigVersion.cmake
    DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/templates/quorvane_extension.pc.in ${PROJECT_BINARY_DIR}/quorvane_extension.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorvane_extension.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES README.md LICENSE DESTINATION .)

set(CPACK_PACKAGE_NAME quorvane_extension)
set(CPACK_PACKAGE_VENDOR quorvane_extension)
set(QUORVANE_ARCHIVE_NAME quorvane_extension-${PROJECT_VERSION}-${QUORVANE_ARCHIVE_PLATFORM}${QUORVANE_BUILD_KIND})
set(CPACK_PACKAGE_FILE_NAME ${QUORVANE_ARCHIVE_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)
