# 32-bit x86 Linux, cross-built with Debian's g++-i686-linux-gnu: the hosts that test the Android x86
# library. They run natively, on Debian's 32-bit C library (libc6:i386), with the C++ runtime linked
# in, as no 32-bit one need be installed beside it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUORVANE_CROSS_TRIPLET i686-linux-gnu)
set(CMAKE_C_COMPILER ${QUORVANE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVANE_CROSS_TRIPLET}-g++)
set(CMAKE_NM ${QUORVANE_CROSS_TRIPLET}-nm CACHE FILEPATH "")
set(CMAKE_READELF ${QUORVANE_CROSS_TRIPLET}-readelf CACHE FILEPATH "")
include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -static-libgcc")
