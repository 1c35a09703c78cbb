# Android x86: 32-bit x86, whose ABI guarantees SSSE3; the library computes in SSE2.
set(QUORVANE_ANDROID_ABI x86)
set(QUORVANE_ANDROID_TRIPLE i686-linux-android)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/shared/android-abi.cmake)
