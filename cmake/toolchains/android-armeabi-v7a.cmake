# Android armeabi-v7a: 32-bit ARMv7 in the ABI's own form, Thumb-2 code, VFPv3-D16 and no NEON,
# with doubles passed in core registers (softfp).
set(QUORVANE_ANDROID_ABI armeabi-v7a)
set(QUORVANE_ANDROID_TRIPLE armv7a-linux-androideabi)
set(CMAKE_SYSTEM_PROCESSOR armv7-a)
set(QUORVANE_ANDROID_FLAGS "-mthumb -mfloat-abi=softfp -mfpu=vfpv3-d16")
include(${CMAKE_CURRENT_LIST_DIR}/shared/android-abi.cmake)
