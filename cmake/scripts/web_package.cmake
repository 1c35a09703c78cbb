# Writes one entry of the JavaScript package, its ES module ENTRY.mjs and its classic script ENTRY.js,
# around the built WebAssembly module, whose bytes they carry as hex, and their type declarations
# ENTRY.d.ts; the names and declarations are the exports' own (cmake/modules/exports.cmake). The runtime module imports
# the JavaScript runtime's Math.cos and Math.sin; the portable one (PORTABLE) imports nothing. The
# comments that differ between the two are here.
#   cmake -DMODULE=file.wasm -DTEMPLATES=web/ -DOUT=dir -DENTRY=name [-DPORTABLE=ON] -DPROJECT_VERSION=...
#         -P web_package.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/exports.cmake)
file(READ ${MODULE} QUORVANE_MODULE_HEX HEX)

# The exports that take arguments are the module's own; the getters read the record's fields from
# its memory, in the list's order, the record's own.
quorvane_read_exports(names)
quorvane_read_getters(getters)
list(LENGTH getters QUORVANE_RECORD_FIELDS)
set(functions)
foreach(name IN LISTS names)
    list(FIND getters ${name} field)
    if(field EQUAL -1)
        list(APPEND functions "    ${name}: exports.${name},")
    else()
        list(APPEND functions "    ${name}: () => camera[${field}],")
    endif()
endforeach()
list(JOIN functions "\n" QUORVANE_FUNCTIONS)
set(tokens ${names})
list(TRANSFORM tokens APPEND ",")
quorvane_wrap(QUORVANE_EXPORT_STATEMENT 100 "  " "  " ${tokens})
set(QUORVANE_EXPORT_STATEMENT "export const {\n${QUORVANE_EXPORT_STATEMENT}\n} = quorvane;")
quorvane_typescript_declarations(QUORVANE_DECLARATIONS)
if(PORTABLE)
    set(QUORVANE_IMPORTS "{}")
    set(camera "look-at camera, in the portable build: its own cos and sin, with the bits of every portable build.")
    set(QUORVANE_INSTANCE_COMMENT "// The WebAssembly module, its bytes carried here as hex so that it compiles synchronously, as soon
// as this script runs: no fetch, no file path, no await. It computes its cos and sin itself and
// imports nothing. The getters read the camera record straight from the module's memory, one page
// that never grows, so the view over it stays valid; they give the stored bits.")
    set(mjs_header "// quorvane_extension @PROJECT_VERSION@: spatial direction vectors from angles in degrees, and one
// ${camera}
// An ES module for browsers and Node 18 and later; its functions work as soon as it is imported.
// Every argument and result is a number.")
    set(js_header "// quorvane_extension @PROJECT_VERSION@: spatial direction vectors from angles in degrees, and one
// ${camera}
// A classic script: it defines the library's functions as globals, under the names a host binds
// them by. Every argument and result is a number.")
else()
    set(QUORVANE_IMPORTS "{ env: { cos: Math.cos, sin: Math.sin } }")
    set(QUORVANE_INSTANCE_COMMENT "// The WebAssembly module, its bytes carried here as hex so that it compiles synchronously, as soon
// as this script runs: no fetch, no file path, no await. (At about 1.5 KB it is well under what
// browsers allow to compile on their main thread.) Its cos and sin are this runtime's own
// Math.cos and Math.sin. The getters read the camera record straight from the module's memory,
// one page that never grows, so the view over it stays valid; they give the stored bits.")
    set(mjs_header "// quorvane_extension @PROJECT_VERSION@: spatial direction vectors from angles in degrees, and one
// look-at camera. An ES module for browsers and Node 18 and later; its functions work as soon as it
// is imported. Every argument and result is a number.")
    set(js_header "// quorvane_extension @PROJECT_VERSION@: spatial direction vectors from angles in degrees, and one
// look-at camera. A classic script: it defines the library's functions as globals, under the names
// a host binds them by. Every argument and result is a number.")
endif()
configure_file(${TEMPLATES}/instance.js.in ${OUT}/${ENTRY}.instance.js @ONLY)
file(READ ${OUT}/${ENTRY}.instance.js QUORVANE_INSTANCE)
file(REMOVE ${OUT}/${ENTRY}.instance.js)
string(STRIP "${QUORVANE_INSTANCE}" QUORVANE_INSTANCE)
foreach(kind mjs js)
    string(CONFIGURE "${${kind}_header}" QUORVANE_HEADER @ONLY)
    configure_file(${TEMPLATES}/quorvane_extension.${kind}.in ${OUT}/${ENTRY}.${kind} @ONLY)
endforeach()
configure_file(${TEMPLATES}/quorvane_extension.d.ts.in ${OUT}/${ENTRY}.d.ts @ONLY)
