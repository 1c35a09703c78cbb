# Android x86_64.
set(QUORVANE_ANDROID_ABI x86_64)
set(QUORVANE_ANDROID_TRIPLE x86_64-linux-android)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/shared/android-abi.cmake)
