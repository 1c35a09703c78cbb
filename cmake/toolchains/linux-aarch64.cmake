# 64-bit ARM Linux: libquorvane_extension.so for AArch64 hosts, cross-built with Debian's
# g++-aarch64-linux-gnu. Programs of the build (tests, the example host, test discovery) run
# under qemu-user, which finds the target's loader and C library under the cross toolchain's root.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUORVANE_CROSS_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/shared/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${QUORVANE_CROSS_TRIPLET})
