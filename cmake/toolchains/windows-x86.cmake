# 32-bit Windows: quorvane_extension.dll for 32-bit hosts, run under Wine's 32-bit loader.
set(QUORVANE_CROSS_TRIPLET i686-w64-mingw32)
set(QUORVANE_WINE wine)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/shared/mingw-w64.cmake)
