# iOS: quorvane_extension.xcframework, with libquorvane_extension.a for devices (this target, arm64
# for iOS 12) and for the simulator (arm64 for iOS 14 and x86_64 for iOS 12, the same sources
# compiled once for each and merged with lipo), each beside Headers/quorvane_extension.h, and the
# Info.plist that describes them. Every object carries its platform and minimum version in
# LC_BUILD_VERSION and makes external only the exports listed; across an archive nothing is left
# undefined but _cos and _sin: clang is kept from turning the cosine and sine of one angle into one
# call of __sincos_stret, as on macOS. Beside it, the release zip.
set_target_properties(quorvane_extension PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF
    ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/ios/device)
target_compile_options(quorvane_extension PRIVATE -fno-builtin-cos -fno-builtin-sin)
# (The archive tool is llvm-ar, which indexes the archive itself and writes no time stamps.)
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(simulator_archives)
foreach(slice arm64:arm64-apple-ios14.0-simulator x86_64:x86_64-apple-ios12.0-simulator)
    string(REPLACE ":" ";" slice ${slice})
    list(GET slice 0 arch)
    list(GET slice 1 triple)
    set(target quorvane_extension_simulator_${arch})
    add_library(${target} STATIC ${QUORVANE_SOURCES})
    target_link_libraries(${target} PRIVATE quorvane_compilation)
    target_compile_options(${target} PRIVATE --target=${triple} -fno-builtin-cos -fno-builtin-sin)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
        OUTPUT_NAME quorvane_extension ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/ios/simulator-${arch})
    list(APPEND simulator_archives $<TARGET_FILE:${target}>)
endforeach()

set(QUORVANE_XCFRAMEWORK ${PROJECT_BINARY_DIR}/quorvane_extension.xcframework)
set(device ${QUORVANE_XCFRAMEWORK}/ios-arm64)
set(simulator ${QUORVANE_XCFRAMEWORK}/ios-arm64_x86_64-simulator)
set(header ${PROJECT_SOURCE_DIR}/include/quorvane_extension.h)
add_custom_command(OUTPUT ${QUORVANE_XCFRAMEWORK}/Info.plist
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORVANE_XCFRAMEWORK}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${device}/Headers ${simulator}/Headers
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quorvane_extension> ${device}/libquorvane_extension.a
    COMMAND ${QUORVANE_LIPO} -create ${simulator_archives} -output ${simulator}/libquorvane_extension.a
    COMMAND ${CMAKE_COMMAND} -E copy ${header} ${device}/Headers/quorvane_extension.h
    COMMAND ${CMAKE_COMMAND} -E copy ${header} ${simulator}/Headers/quorvane_extension.h
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/../templates/xcframework-Info.plist ${QUORVANE_XCFRAMEWORK}/Info.plist
    DEPENDS quorvane_extension quorvane_extension_simulator_arm64 quorvane_extension_simulator_x86_64 ${header}
        ${CMAKE_CURRENT_LIST_DIR}/../templates/xcframework-Info.plist
    COMMENT "Writing quorvane_extension.xcframework")

# The release zip: the XCFramework, the README and the license, with no time of the build in it.
set(QUORVANE_IOS_ARCHIVE ${PROJECT_BINARY_DIR}/quorvane_extension-${PROJECT_VERSION}-ios${QUORVANE_BUILD_KIND}.zip)
add_custom_command(OUTPUT ${QUORVANE_IOS_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${QUORVANE_IOS_ARCHIVE} --format=zip "--mtime=1980-01-01 00:00:00 UTC"
        quorvane_extension.xcframework README.md LICENSE
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ${QUORVANE_XCFRAMEWORK}/Info.plist ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    COMMENT "Writing quorvane_extension-${PROJECT_VERSION}-ios${QUORVANE_BUILD_KIND}.zip")
add_custom_target(xcframework ALL DEPENDS ${QUORVANE_IOS_ARCHIVE})
