# Android: libquorvane_extension.so for one ABI, as Android's loader and Play's checks expect: the
# SONAME libquorvane_extension.so, unversioned, as apps load libraries by that name; libm.so and
# libc.so needed and nothing bound but cos and sin; no text relocations; bound at load (BIND_NOW)
# with its relocated data read-only after (RELRO); a stack that is not executable; a build id;
# both hash tables, since Android 5.0 and 5.1 (API 21 and 22) read only the old one; and, on the
# 64-bit ABIs, load segments aligned to 16 KB, which devices with 16 KB pages require. Like the
# macOS library, it keeps clang from merging the cosine and sine of one angle into one sincos call,
# which the stubs do not offer and whose bits nothing here can show to be those of cos and sin.
set(abi ${QUORVANE_ANDROID_ABI})
if(CMAKE_SYSTEM_PROCESSOR STREQUAL aarch64)
    set(stub_arch AArch64)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL armv7-a)
    set(stub_arch ARM)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
    set(stub_arch 386)
else()
    set(stub_arch x86_64)
endif()
math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")

# The ELF stubs of bionic's libc.so and libm.so for this ABI, from their text descriptions.
# (The portable build needs nothing of libm.so.)
set(stubs)
set(stub_libraries libc libm)
if(QUORVANE_TRIG STREQUAL portable)
    set(stub_libraries libc)
endif()
foreach(library ${stub_libraries})
    set(stub ${PROJECT_BINARY_DIR}/android-stubs/${library}.so)
    add_custom_command(OUTPUT ${stub}
        COMMAND ${QUORVANE_LLVM_IFS} --input-format=IFS --output-elf=${stub} --arch=${stub_arch} --bitwidth=${bits}
            --endianness=little ${QUORVANE_ANDROID_SYSROOT}/${library}.ifs
        DEPENDS ${QUORVANE_ANDROID_SYSROOT}/${library}.ifs
        COMMENT "Writing the stub of ${library}.so for ${abi}")
    list(APPEND stubs ${stub})
endforeach()
add_custom_target(android_stubs DEPENDS ${stubs})
add_dependencies(quorvane_extension android_stubs)
list(REVERSE stubs)
target_link_libraries(quorvane_extension PRIVATE ${stubs})

# Unwind tables for every function, as the NDK builds them, so that a crash report, a profiler or
# a debugger's backtrace passes through the library (armeabi-v7a has none otherwise); and, as the
# NDK links for API levels below 29, no separate read-only segment before the code, which the
# unwinder of Android 9 and older cannot follow.
target_compile_options(quorvane_extension PRIVATE -fno-builtin-cos -fno-builtin-sin -funwind-tables)
target_link_options(quorvane_extension PRIVATE -Wl,--no-undefined -Wl,-z,text -Wl,-z,now -Wl,-z,relro
    -Wl,-z,noexecstack -Wl,--build-id=sha1 -Wl,--hash-style=both -Wl,--no-rosegment)
# No run path: the stubs it links against are the device's own libraries, found by its loader; so
# the file the build leaves is the one that ships, byte for byte, and the one the tests load.
set_target_properties(quorvane_extension PROPERTIES SKIP_BUILD_RPATH ON)
if(bits EQUAL 64)
    target_link_options(quorvane_extension PRIVATE -Wl,-z,max-page-size=16384)
endif()
# Each file compiled apart, as on macOS: the link then records the ABI's own build attributes (on
# armeabi-v7a, VFPv3-D16 where link-time code generation would record its default, VFPv3) and
# needs no help with the GOT's symbol on x86. The placement is one call across the two files.
set_target_properties(quorvane_extension PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)

# An app's native libraries lie in lib/<abi>/, as in its jniLibs folder.
install(TARGETS quorvane_extension LIBRARY DESTINATION lib/${abi})
install(FILES ${PROJECT_SOURCE_DIR}/include/quorvane_extension.h DESTINATION include)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
