# Cross-building for Windows with Debian's mingw-w64, shared by the two Windows toolchain files,
# which set QUORVANE_CROSS_TRIPLET, QUORVANE_WINE and CMAKE_SYSTEM_PROCESSOR first. The -posix
# compilers are the ones whose C++ library has std::mutex, which GoogleTest needs; the library
# itself links none of it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QUORVANE_CROSS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVANE_CROSS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVANE_CROSS_TRIPLET}-windres)
set(CMAKE_DLLTOOL ${QUORVANE_CROSS_TRIPLET}-dlltool CACHE FILEPATH "")
include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)

# Programs of the build (tests, the example host, test discovery) run under Wine, in a prefix of
# the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${QUORVANE_WINE} ${CMAKE_BINARY_DIR}/wineprefix)
