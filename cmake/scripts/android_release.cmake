# Makes the Android release zip, quorvane_extension-VERSION-androidKIND.zip in OUT, from the builds
# of the four ABIs' presets under SOURCE_DIR/build (android-<abi>KIND, KIND empty or -portable):
# lib/<abi>/libquorvane_extension.so for each, as an app's jniLibs folder lays them out, the
# header, the README and the license.
#   cmake -DSOURCE_DIR=... -DOUT=dir -DVERSION=x.y.z [-DKIND=-portable] -P android_release.cmake
cmake_minimum_required(VERSION 3.25)
set(stage ${OUT}/quorvane_extension-${VERSION}-android${KIND})
file(REMOVE_RECURSE ${stage})
foreach(abi arm64-v8a armeabi-v7a x86 x86_64)
    set(build ${SOURCE_DIR}/build/android-${abi}${KIND})
    if(NOT EXISTS ${build}/bin/libquorvane_extension.so)
        message(FATAL_ERROR "The Android zip holds all four ABIs, and ${build} has no library yet: build the "
            "presets android-arm64-v8a${KIND}, android-armeabi-v7a${KIND}, android-x86${KIND} and android-x86_64${KIND} first.")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${stage} RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "installing ${build} failed")
    endif()
endforeach()
set(archive ${OUT}/quorvane_extension-${VERSION}-android${KIND}.zip)
file(REMOVE ${archive})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip lib include README.md LICENSE
    WORKING_DIRECTORY ${stage} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "writing ${archive} failed")
endif()
message(STATUS "${archive}")
