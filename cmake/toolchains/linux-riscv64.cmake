# 64-bit RISC-V Linux: libquorvane_extension.so for RV64GC hosts (the lp64d ABI, doubles in
# floating-point registers), cross-built with Debian's g++-riscv64-linux-gnu. Programs of the build
# (tests, the example host, test discovery) run under qemu-user, which finds the target's loader
# and C library under the cross toolchain's root.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(QUORVANE_CROSS_TRIPLET riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/shared/linux-cross.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/${QUORVANE_CROSS_TRIPLET})
