# 32-bit ARM Linux on Debian's armel C library, cross-built with g++-12-arm-linux-gnueabi: the hosts
# that test the Android armeabi-v7a library. armel passes doubles in core registers, as that ABI's
# softfp does; the hosts are built for ARMv7 with VFPv3-D16, so that they can set FPSCR. Programs of
# the build run under qemu-user, which finds the loader and C library under the cross root.
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(QUORVANE_CROSS_TRIPLET arm-linux-gnueabi)
set(QUORVANE_CROSS_COMPILER_SUFFIX -12)
include(${CMAKE_CURRENT_LIST_DIR}/shared/linux-cross.cmake)
set(CMAKE_C_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=softfp")
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=softfp")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${QUORVANE_CROSS_TRIPLET})
