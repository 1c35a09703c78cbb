# 32-bit ARM Linux on Debian's armel C library, cross-built with g++-12-arm-linux-gnueabi: the hosts
# that test the Android armeabi-v7a library. armel passes doubles in core registers, as that ABI's
# softfp does; the hosts are built for ARMv7 with VFPv3-D16, so that they can set FPSCR. Programs of
# the build run under qemu-user, which finds the loader and C library under the cross root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(QUORVANE_CROSS_TRIPLET arm-linux-gnueabi)
set(CMAKE_C_COMPILER ${QUORVANE_CROSS_TRIPLET}-gcc-12)
set(CMAKE_CXX_COMPILER ${QUORVANE_CROSS_TRIPLET}-g++-12)
set(CMAKE_NM ${QUORVANE_CROSS_TRIPLET}-nm CACHE FILEPATH "")
set(CMAKE_READELF ${QUORVANE_CROSS_TRIPLET}-readelf CACHE FILEPATH "")
include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)
set(CMAKE_C_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=softfp")
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=softfp")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${QUORVANE_CROSS_TRIPLET})
