# 64-bit Windows: quorvane_extension.dll for 64-bit hosts, run under Wine's 64-bit loader.
set(QUORVANE_CROSS_TRIPLET x86_64-w64-mingw32)
set(QUORVANE_WINE /usr/lib/wine/wine64)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/shared/mingw-w64.cmake)
