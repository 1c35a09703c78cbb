# Cross-building for Windows with Debian's mingw-w64, shared by the two Windows toolchain files,
# which set QUORVANE_MINGW_TRIPLET, QUORVANE_WINE and CMAKE_SYSTEM_PROCESSOR first. The -posix
# compilers are the ones whose C++ library has std::mutex, which GoogleTest needs; the library
# itself links its runtime statically and imports nothing from it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QUORVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVANE_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${QUORVANE_MINGW_TRIPLET}-objdump CACHE FILEPATH "")
set(CMAKE_DLLTOOL ${QUORVANE_MINGW_TRIPLET}-dlltool CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${QUORVANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs of the build (tests, the example host, test discovery) run under Wine, in a prefix of
# the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${QUORVANE_WINE} ${CMAKE_BINARY_DIR}/wineprefix)
