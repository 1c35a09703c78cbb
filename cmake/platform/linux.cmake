# Linux: libquorvane_extension.so.0.4.0, with the SONAME libquorvane_extension.so.0 (0 while the
# interface is 0.x) and the links .so.0 and .so beside it.
set_target_properties(quorvane_extension PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
# Only libc and libm: the C++ runtime is never called, so it is not recorded as needed.
target_link_options(quorvane_extension PRIVATE -Wl,--as-needed)
if(NOT QUORVANE_SANITIZERS AND NOT QUORVANE_BUILD_FUZZER)
    # (clang leaves a sanitized library's runtime to the program that loads it.)
    target_link_options(quorvane_extension PRIVATE -Wl,--no-undefined)
endif()
set(CPACK_GENERATOR TGZ)
set(QUORVANE_ARCHIVE_PLATFORM linux-${CMAKE_SYSTEM_PROCESSOR})
