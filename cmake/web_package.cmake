# Writes the JavaScript package's two scripts, the ES module and the classic script, around the
# built WebAssembly module, whose bytes they carry as hex.
#   cmake -DMODULE=quorvane_extension.wasm -DTEMPLATES=web/ -DOUT=dir -DPROJECT_VERSION=... -P web_package.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${MODULE} QUORVANE_MODULE_HEX HEX)
configure_file(${TEMPLATES}/instance.js.in ${OUT}/instance.js @ONLY)
file(READ ${OUT}/instance.js QUORVANE_INSTANCE)
file(REMOVE ${OUT}/instance.js)
string(STRIP "${QUORVANE_INSTANCE}" QUORVANE_INSTANCE)
foreach(script quorvane_extension.mjs quorvane_extension.js)
    configure_file(${TEMPLATES}/${script}.in ${OUT}/${script} @ONLY)
endforeach()
