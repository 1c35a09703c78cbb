# Shared by the cross toolchain files, which set QUORVANE_CROSS_TRIPLET first: the target's
# binary tools by their triplet's names, and its headers and libraries under Debian's root for the
# triplet, while the programs the build runs are the build machine's own.
set(CMAKE_OBJDUMP ${QUORVANE_CROSS_TRIPLET}-objdump CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVANE_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
