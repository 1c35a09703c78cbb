# How a WebAssembly "shared library" is made here: the objects linked by wasm-ld itself into
# one module, NAME.wasm. Not through the clang driver, which, given an optimization level, runs any
# wasm-opt it finds on PATH over the module, so that its bytes would depend on what is installed.
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS TRUE)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_LIBRARY_SUFFIX .wasm)
set(CMAKE_CXX_CREATE_SHARED_LIBRARY "<CMAKE_LINKER> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
