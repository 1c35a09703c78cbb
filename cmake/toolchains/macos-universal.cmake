# macOS: one universal libquorvane_extension dylib with an x86_64 slice (macOS 10.13 and later) and
# an arm64 slice (macOS 11 and later), cross-built with Debian's clang and lld 14. There is no
# Apple SDK here: the sysroot is stand-ins/macos-sdk/, a text stub of libSystem (TAPI format
# 4) listing the one install name and the symbols the library binds from it, cos and sin, with
# dyld's binder of lazy symbols; the few C headers the library's sources include are stand-ins/libc-headers/.
# clang's Darwin driver compiles and links each slice and merges them with lipo; the tools it asks
# for by their plain names, ld64.lld and lipo, are links to Debian's versioned ones, made in the
# build directory.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_OSX_ARCHITECTURES "x86_64;arm64" CACHE STRING "")
set(CMAKE_OSX_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/stand-ins/macos-sdk CACHE PATH "")
set(CMAKE_OSX_DEPLOYMENT_TARGET "" CACHE STRING "")
set(QUORVANE_MACOS_SDK ${CMAKE_CURRENT_LIST_DIR}/stand-ins/macos-sdk)

find_program(QUORVANE_CLANG NAMES clang-14 clang REQUIRED)
find_program(QUORVANE_CLANGXX NAMES clang++-14 clang++ REQUIRED)
find_program(QUORVANE_LD64_LLD NAMES ld64.lld-14 ld64.lld REQUIRED)
find_program(QUORVANE_LIPO NAMES llvm-lipo-14 llvm-lipo REQUIRED)
set(CMAKE_C_COMPILER ${QUORVANE_CLANG})
set(CMAKE_CXX_COMPILER ${QUORVANE_CLANGXX})
set(CMAKE_C_COMPILER_TARGET x86_64-apple-darwin)
set(CMAKE_CXX_COMPILER_TARGET x86_64-apple-darwin)
foreach(tool nm objdump ar ranlib install-name-tool otool strip)
    string(TOUPPER ${tool} variable)
    string(REPLACE "-" "_" variable ${variable})
    find_program(CMAKE_${variable} NAMES llvm-${tool}-14 llvm-${tool} REQUIRED)
endforeach()

set(QUORVANE_DARWIN_TOOLS ${CMAKE_BINARY_DIR}/darwin-tools)
file(MAKE_DIRECTORY ${QUORVANE_DARWIN_TOOLS})
file(CREATE_LINK ${QUORVANE_LD64_LLD} ${QUORVANE_DARWIN_TOOLS}/ld64.lld SYMBOLIC)
file(CREATE_LINK ${QUORVANE_LIPO} ${QUORVANE_DARWIN_TOOLS}/lipo SYMBOLIC)

# Each slice's own minimum system. The library uses no C++ standard library, whose headers and
# library no SDK here provides; the system's own, libc++, is named so as not to look for another.
set(slices "-B${QUORVANE_DARWIN_TOOLS} -isystem ${CMAKE_CURRENT_LIST_DIR}/stand-ins/libc-headers -Xarch_x86_64 -mmacosx-version-min=10.13 -Xarch_arm64 -mmacosx-version-min=11.0")
set(CMAKE_C_FLAGS_INIT "${slices}")
set(CMAKE_CXX_FLAGS_INIT "${slices} -stdlib=libc++")
# Linked by lld against the stub alone, named as a file so that no library search path of the
# machine's (LIBRARY_PATH among them) takes part; no runtime libraries of the driver's own.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib")
set(CMAKE_FIND_ROOT_PATH ${QUORVANE_MACOS_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
