# iOS: static libraries of quorvane_extension for devices (arm64, iOS 12 and later) and for the
# simulator (arm64 for iOS 14 and later, x86_64 for iOS 12 and later), packaged as one XCFramework,
# cross-built with Debian's clang and llvm 14 tools. There is no Apple SDK here: the archives need
# only the few C headers of stand-ins/libc-headers/, and the test images that the tests link from them are
# linked by lld against stand-ins/ios-sdk/, a text stub of libSystem for the three targets. The toolchain's
# own target is the device's; the platform file compiles the sources once more for each simulator
# slice. (CMake's own iOS support wants Xcode, so the system is named Darwin and the platform ios.)
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(QUORVANE_PLATFORM ios)
set(QUORVANE_LIBRARY_TYPE STATIC)
set(QUORVANE_IOS_SDK ${CMAKE_CURRENT_LIST_DIR}/stand-ins/ios-sdk)
set(CMAKE_OSX_ARCHITECTURES "" CACHE STRING "")
set(CMAKE_OSX_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/stand-ins/macos-sdk CACHE PATH "")
set(CMAKE_OSX_DEPLOYMENT_TARGET "" CACHE STRING "")

find_program(QUORVANE_CLANG NAMES clang-14 clang REQUIRED)
find_program(QUORVANE_CLANGXX NAMES clang++-14 clang++ REQUIRED)
find_program(QUORVANE_LD64_LLD NAMES ld64.lld-14 ld64.lld REQUIRED)
set(CMAKE_C_COMPILER ${QUORVANE_CLANG})
set(CMAKE_CXX_COMPILER ${QUORVANE_CLANGXX})
set(CMAKE_C_COMPILER_TARGET arm64-apple-ios12.0)
set(CMAKE_CXX_COMPILER_TARGET arm64-apple-ios12.0)
foreach(tool nm objdump ar ranlib lipo)
    string(TOUPPER ${tool} variable)
    find_program(CMAKE_${variable} NAMES llvm-${tool}-14 llvm-${tool} REQUIRED)
endforeach()
set(QUORVANE_LIPO ${CMAKE_LIPO})

# The linker the driver asks for by its plain name, for the test images: a link to Debian's.
set(QUORVANE_DARWIN_TOOLS ${CMAKE_BINARY_DIR}/darwin-tools)
file(MAKE_DIRECTORY ${QUORVANE_DARWIN_TOOLS})
file(CREATE_LINK ${QUORVANE_LD64_LLD} ${QUORVANE_DARWIN_TOOLS}/ld64.lld SYMBOLIC)

# The library uses no C++ standard library; the system's own, libc++, is named so as not to look
# for another.
set(CMAKE_C_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/stand-ins/libc-headers")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/stand-ins/libc-headers -stdlib=libc++")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH ${QUORVANE_IOS_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
