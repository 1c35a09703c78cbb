# 32-bit x86 Linux, cross-built with Debian's g++-i686-linux-gnu: the hosts that test the Android x86
# library. They run natively, on Debian's 32-bit C library (libc6:i386), with the C++ runtime linked
# in, as no 32-bit one need be installed beside it.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUORVANE_CROSS_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/shared/linux-cross.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -static-libgcc")
