# Writes one entry of the JavaScript package from TRANSLATION, what wasm2js made of the built
# WebAssembly module: its ES module ENTRY.mjs (and ENTRY.node.mjs, Node's, over the CommonJS
# module), its classic script ENTRY.js, its CommonJS module
# ENTRY.cjs and the classic script again as ENTRY_classic.cjs, which `require` loads to define the
# globals; their type declarations ENTRY.d.ts and ENTRY.d.cts; and, for the runtime entry, the
# declarations of the globals, classic.d.ts and classic.d.cts (the same, for require), and those
# of the WebAssembly modules' own exports, module.d.ts and module.d.cts. The names and declarations are the exports' own
# (cmake/modules/exports.cmake). The runtime module imports cos and sin, given the JavaScript
# runtime's Math.cos and Math.sin; the portable one (PORTABLE) imports nothing. The comments that
# differ between the two are here.
#   cmake -DTRANSLATION=file.mjs -DTEMPLATES=web/ -DOUT=dir -DENTRY=name [-DPORTABLE=ON] -DPROJECT_VERSION=...
#         -P web_package.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/exports.cmake)

# wasm2js writes an ES module: the imports, one `import { name } from 'env';` line each; the
# translation, which ends in `function asmFunc(env) { ... }` returning the exports; then one call of
# asmFunc with the imports and one `export var` line per export. What the entries carry is the
# translation alone, as the body of a function that takes cos and sin and returns the exports. Any
# other shape is refused: the edit is made only on the text it was written for.
file(READ ${TRANSLATION} translated)
if(PORTABLE)
    set(imports "")
    set(parameters "")
    set(environment "{ abort }")
    set(QUORVANE_IMPORTS "")
else()
    set(imports "import { cos } from 'env';\nimport { sin } from 'env';\n")
    set(parameters "cos, sin")
    set(environment "{ abort, cos, sin }")
    set(QUORVANE_IMPORTS "Math.cos, Math.sin")
endif()
string(LENGTH "${imports}" length)
string(SUBSTRING "${translated}" 0 ${length} head)
string(FIND "${translated}" "\nvar retasmFunc = asmFunc(" call)
if(NOT head STREQUAL imports OR call EQUAL -1)
    message(FATAL_ERROR "${TRANSLATION} does not begin with the imports '${imports}' or has no call of asmFunc: "
        "not the output of the wasm2js this was written for")
endif()
math(EXPR call "${call} + 1")
string(SUBSTRING "${translated}" ${call} -1 tail)
math(EXPR body_length "${call} - ${length}")
string(SUBSTRING "${translated}" ${length} ${body_length} body)
if(body MATCHES "(^|\n)(import|export)[ {]" OR NOT tail MATCHES "^var retasmFunc = asmFunc\\(.*\\);\n(export var [a-z_]+ = retasmFunc\\.[a-z_]+;\n)+$")
    message(FATAL_ERROR "${TRANSLATION} has imports or exports where wasm2js 108 writes none")
endif()
string(REGEX REPLACE "\n+$" "" body "${body}")
set(QUORVANE_TRANSLATION "// The WebAssembly module as wasm2js translates it, in a function of its imports that returns its
// exports: the same functions, over an ArrayBuffer that is its one page of memory.
function quorvane_module(${parameters}) {
const abort = () => {
  throw new Error(\"abort\");
};
${body}
return asmFunc(${environment});
}")

# The exports that take arguments are the module's own; the getters read the record's fields from
# its memory, in the list's order, the record's own.
quorvane_read_exports(names)
quorvane_read_getters(getters)
list(LENGTH getters QUORVANE_RECORD_FIELDS)
set(functions)
foreach(name IN LISTS names)
    list(FIND getters ${name} field)
    if(field EQUAL -1)
        list(APPEND functions "    ${name}: instance.${name},")
    else()
        list(APPEND functions "    ${name}: () => camera[${field}],")
    endif()
endforeach()
list(JOIN functions "\n" QUORVANE_FUNCTIONS)
# The CommonJS module's exports, one assignment each, the form in which a reader of CommonJS named
# exports (Node's import of a CommonJS file, Deno, bundlers) finds every name without running it.
set(QUORVANE_COMMONJS_EXPORTS "")
foreach(name IN LISTS names)
    string(APPEND QUORVANE_COMMONJS_EXPORTS "exports.${name} = quorvane.${name};\n")
endforeach()
string(STRIP "${QUORVANE_COMMONJS_EXPORTS}" QUORVANE_COMMONJS_EXPORTS)
set(tokens ${names})
list(TRANSFORM tokens APPEND ",")
quorvane_wrap(QUORVANE_EXPORT_STATEMENT 100 "  " "  " ${tokens})
set(QUORVANE_EXPORT_STATEMENT "export const {\n${QUORVANE_EXPORT_STATEMENT}\n} = quorvane;")
quorvane_typescript_declarations(QUORVANE_DECLARATIONS "export declare")

set(QUORVANE_INSTANCE_COMMENT "// The library's functions, from the module's translation: plain JavaScript, ready as soon as
// this script runs (no fetch, no file path, no await), and needing no WebAssembly object, so that
// any Content-Security-Policy that lets this script run lets them run. The getters read the camera
// record straight from the module's memory, which never grows, so the view over it stays valid;
// they give the stored bits.")
if(PORTABLE)
    set(camera "look-at camera, in the portable build: its own cos and sin, with the bits of every portable build.")
else()
    set(camera "look-at camera; its cos and sin are this runtime's own Math.cos and Math.sin.")
endif()
set(lead "// quorvane_extension @PROJECT_VERSION@: spatial direction vectors from angles in degrees, and one
// ${camera}")
set(mjs_header "${lead}
// An ES module for browsers and Node 18 and later; its functions work as soon as it is imported.
// Every argument and result is a number.")
set(js_header "${lead}
// A classic script: it defines the library's functions as globals, under the names a host binds
// them by. Every argument and result is a number.")
set(cjs_header "${lead}
// A CommonJS module, for require(): its exports are the library's functions. Every argument and
// result is a number.")
set(node.mjs_header "${lead}
// The ES module that Node (and every runtime that takes the \"node\" condition) imports: the
// CommonJS module's functions, so that import and require of this entry share one instance, and
// one camera. Every argument and result is a number.")
configure_file(${TEMPLATES}/instance.js.in ${OUT}/${ENTRY}.instance.js @ONLY)
file(READ ${OUT}/${ENTRY}.instance.js QUORVANE_INSTANCE)
file(REMOVE ${OUT}/${ENTRY}.instance.js)
string(STRIP "${QUORVANE_INSTANCE}" QUORVANE_INSTANCE)
foreach(kind mjs js cjs node.mjs)
    string(CONFIGURE "${${kind}_header}" QUORVANE_HEADER @ONLY)
    configure_file(${TEMPLATES}/quorvane_extension.${kind}.in ${OUT}/${ENTRY}.${kind} @ONLY)
endforeach()
# (A classic script is a CommonJS module too, one that sets globals; by this name Node loads it so
# in a package whose .js files are ES modules.)
configure_file(${OUT}/${ENTRY}.js ${OUT}/${ENTRY}_classic.cjs COPYONLY)
configure_file(${TEMPLATES}/quorvane_extension.d.ts.in ${OUT}/${ENTRY}.d.ts @ONLY)
configure_file(${TEMPLATES}/quorvane_extension.d.ts.in ${OUT}/${ENTRY}.d.cts @ONLY)
if(NOT PORTABLE)
    configure_file(${TEMPLATES}/module.d.ts.in ${OUT}/module.d.ts @ONLY)
    configure_file(${TEMPLATES}/module.d.ts.in ${OUT}/module.d.cts @ONLY)
    quorvane_typescript_declarations(QUORVANE_DECLARATIONS "declare")
    configure_file(${TEMPLATES}/classic.d.ts.in ${OUT}/classic.d.ts @ONLY)
    configure_file(${TEMPLATES}/classic.d.ts.in ${OUT}/classic.d.cts @ONLY)
endif()
