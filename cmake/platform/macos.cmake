# macOS: libquorvane_extension.0.4.0.dylib, with the install name
# @rpath/libquorvane_extension.0.dylib and the links .0.dylib and .dylib beside it, as CMake names a
# versioned library on Apple systems. It binds cos and sin from libSystem and nothing else: clang
# would otherwise turn the cosine and sine of one angle into one call of __sincos_stret, whose bits
# nothing here can show to be those of cos and sin, while each camera coordinate must be what the
# direction exports give. (Each slice is compiled apart, so the placement is not optimized across
# files.)
set_target_properties(quorvane_extension PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INTERPROCEDURAL_OPTIMIZATION OFF
    INSTALL_NAME_DIR @rpath BUILD_WITH_INSTALL_NAME_DIR ON)
target_compile_options(quorvane_extension PRIVATE -fno-builtin-cos -fno-builtin-sin)
target_link_libraries(quorvane_extension PRIVATE ${QUORVANE_MACOS_SDK}/usr/lib/libSystem.tbd)
set(CPACK_GENERATOR TGZ)
set(QUORVANE_ARCHIVE_PLATFORM macos-universal)
