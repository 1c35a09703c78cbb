# Shared by the Linux cross toolchain files, which set CMAKE_SYSTEM_PROCESSOR, QUORVANE_CROSS_TRIPLET
# and, where Debian names the compilers with their version, QUORVANE_CROSS_COMPILER_SUFFIX first:
# the triplet's GCC and binary tools, and its root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUORVANE_CROSS_TRIPLET}-gcc${QUORVANE_CROSS_COMPILER_SUFFIX})
set(CMAKE_CXX_COMPILER ${QUORVANE_CROSS_TRIPLET}-g++${QUORVANE_CROSS_COMPILER_SUFFIX})
set(CMAKE_NM ${QUORVANE_CROSS_TRIPLET}-nm CACHE FILEPATH "")
set(CMAKE_READELF ${QUORVANE_CROSS_TRIPLET}-readelf CACHE FILEPATH "")
include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)
