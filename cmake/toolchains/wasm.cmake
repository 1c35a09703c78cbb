# WebAssembly: quorvane_extension.wasm for JavaScript hosts, in browsers and in Node, cross-built
# with Debian's clang and wasm-ld 14 and no C library: the few C headers the library's sources
# include are stand-ins/libc-headers/. The module imports cos and sin from the host (the
# package passes the runtime's own Math.cos and Math.sin). CMake knows WebAssembly by no system
# name, so the target is a generic one whose shared library is the linked module (shared/wasm-rules.cmake).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(QUORVANE_PLATFORM wasm)
# (Tested in JavaScript, by tests/web/.)
set(QUORVANE_TEST_PLATFORM web)

find_program(QUORVANE_CLANGXX NAMES clang++-14 clang++ REQUIRED)
find_program(QUORVANE_WASM_LD NAMES wasm-ld-14 wasm-ld REQUIRED)
set(CMAKE_CXX_COMPILER ${QUORVANE_CLANGXX})
set(CMAKE_CXX_COMPILER_TARGET wasm32-unknown-unknown)
set(CMAKE_LINKER ${QUORVANE_WASM_LD} CACHE FILEPATH "")
set(CMAKE_CXX_FLAGS_INIT "-nostdlib -isystem ${CMAKE_CURRENT_LIST_DIR}/stand-ins/libc-headers")
# (Without a C library nothing links into a program: the compiler is checked by compiling alone.)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_USER_MAKE_RULES_OVERRIDE_CXX ${CMAKE_CURRENT_LIST_DIR}/shared/wasm-rules.cmake)

set(CMAKE_FIND_ROOT_PATH ${CMAKE_CURRENT_LIST_DIR}/stand-ins/libc-headers)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
