# Android arm64-v8a: 64-bit ARM.
set(QUORVANE_ANDROID_ABI arm64-v8a)
set(QUORVANE_ANDROID_TRIPLE aarch64-linux-android)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/shared/android-abi.cmake)
