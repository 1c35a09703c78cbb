# 64-bit ARM Windows: quorvane_extension.dll for ARM64 hosts, cross-built with Debian's clang, lld
# (in its mingw mode) and llvm 14 tools, with Debian's mingw-w64 headers. No mingw-w64 runtime for
# ARM64 is packaged here, and none is needed: the DLL links nothing but an import library of
# msvcrt.dll's cos and sin, which llvm-dlltool writes from stand-ins/windows-arm64-msvcrt.def. Its
# tests run on Linux, under qemu-aarch64, through a PE loader of the tests' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
# (Linked by Windows' platform rules, but tested by tests/windows-arm64/, not under Wine.)
set(QUORVANE_TEST_PLATFORM windows-arm64)
set(QUORVANE_MSVCRT_DEF ${CMAKE_CURRENT_LIST_DIR}/stand-ins/windows-arm64-msvcrt.def)

find_program(QUORVANE_CLANG NAMES clang-14 clang REQUIRED)
find_program(QUORVANE_CLANGXX NAMES clang++-14 clang++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES llvm-windres-14 llvm-windres REQUIRED)
set(CMAKE_C_COMPILER ${QUORVANE_CLANG})
set(CMAKE_CXX_COMPILER ${QUORVANE_CLANGXX})
set(CMAKE_C_COMPILER_TARGET aarch64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET aarch64-w64-mingw32)
foreach(tool nm objdump readobj ar ranlib dlltool)
    string(TOUPPER ${tool} variable)
    find_program(CMAKE_${variable} NAMES llvm-${tool}-14 llvm-${tool} REQUIRED)
endforeach()

set(mingw_headers /usr/share/mingw-w64/include)
set(CMAKE_C_FLAGS_INIT "-isystem ${mingw_headers}")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${mingw_headers}")
set(CMAKE_RC_FLAGS_INIT "--target=aarch64-w64-mingw32 -I${mingw_headers}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld")
# (None of the Windows import libraries CMake would add by default: none is packaged for ARM64.)
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
# (With no C runtime to link a program against, the compilers are checked by compiling alone.)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH /usr/share/mingw-w64)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
