# Android: libquorvane_extension.so for one ABI, for API level 21 and later, cross-built with
# Debian's clang and lld 14. Shared by the four ABIs' toolchain files, which set
# QUORVANE_ANDROID_ABI, QUORVANE_ANDROID_TRIPLE, CMAKE_SYSTEM_PROCESSOR and, where the ABI asks
# for them, QUORVANE_ANDROID_FLAGS first. There is no NDK here: the stand-in sysroot is
# ../stand-ins/android-sysroot/, text descriptions of bionic's libc.so and libm.so that llvm-ifs
# turns into ELF stubs for the ABI, and the few C headers the library's sources include are
# ../stand-ins/libc-headers/. (CMake's own Android support wants an NDK, so the system is named
# Linux and the platform android.)
set(CMAKE_SYSTEM_NAME Linux)
set(QUORVANE_PLATFORM android)
set(QUORVANE_ANDROID_API 21)
set(QUORVANE_ANDROID_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../stand-ins/android-sysroot)
# (A sysroot with no usr/include: the build machine's own C headers must not take part.)
set(CMAKE_SYSROOT ${QUORVANE_ANDROID_SYSROOT})

find_program(QUORVANE_CLANGXX NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_CXX_COMPILER ${QUORVANE_CLANGXX})
set(CMAKE_CXX_COMPILER_TARGET ${QUORVANE_ANDROID_TRIPLE}${QUORVANE_ANDROID_API})
foreach(tool nm readelf objdump ar ranlib ifs)
    string(TOUPPER ${tool} variable)
    find_program(CMAKE_${variable} NAMES llvm-${tool}-14 llvm-${tool} REQUIRED)
endforeach()
set(QUORVANE_LLVM_IFS ${CMAKE_IFS})

set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/../stand-ins/libc-headers ${QUORVANE_ANDROID_FLAGS}")
# Linked by lld against the stubs alone, with no C runtime objects of the driver's own.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib")
# (With no C library to link a program against, the compiler is checked by compiling alone.)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH ${QUORVANE_ANDROID_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
