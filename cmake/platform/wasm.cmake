# WebAssembly: quorvane_extension.wasm, a module of about 1.5 KB that imports exactly env.cos and
# env.sin and exports the library's functions, its memory and the address of the camera record,
# from which the package's getters read. Its one page of memory is all it ever has (nothing is
# allocated), so a view of it stays valid. No debug or name sections and no path: the same sources
# give the same bytes from any build directory.
set_target_properties(quorvane_extension PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
set(exports ${QUORVANE_EXPORTS} quorvane_camera)
list(TRANSFORM exports PREPEND --export=)
set(module_options --no-entry ${exports} --strip-all -z stack-size=4096 --initial-memory=65536 --max-memory=65536)
target_link_options(quorvane_extension PRIVATE ${module_options})

# Beside it, the portable module: the same sources with the library's own cos and sin, which
# imports nothing and gives the bits every portable build gives. The package carries both.
add_library(quorvane_extension_portable SHARED ${QUORVANE_SOURCES})
target_link_libraries(quorvane_extension_portable PRIVATE quorvane_compilation)
target_compile_definitions(quorvane_extension_portable PRIVATE QUORVANE_PORTABLE_TRIG)
target_link_options(quorvane_extension_portable PRIVATE ${module_options})
set_target_properties(quorvane_extension_portable PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)

# The package for JavaScript hosts, in package/: package.json; for each module, the module itself
# and the scripts that carry its translation to JavaScript (an ES module, a classic script, a
# CommonJS module, and the classic script by the name CommonJS loads it), their type declarations,
# and the declarations of the classic scripts' globals; the package's own README (web/README.md)
# and the license. The runtime module is the package's main entry, the portable one its entry
# quorvane-extension/portable; for resolvers that know no "exports" (TypeScript's node10, Parcel's
# default), typesVersions and a folder per subpath with a package.json that points at its files.
# `npm pack` makes of it quorvane-extension-VERSION.tgz, the release archive of this target.
# The translation is Binaryen's wasm2js, the version the package's scripts were written and tested
# for: its output is edited (web_package.cmake), and another version's may differ.
find_program(QUORVANE_WASM2JS wasm2js REQUIRED DOC "Binaryen's wasm2js, which translates the module to JavaScript")
execute_process(COMMAND ${QUORVANE_WASM2JS} --version OUTPUT_VARIABLE wasm2js_version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT wasm2js_version STREQUAL "wasm2js version 108")
    message(FATAL_ERROR "${QUORVANE_WASM2JS} is '${wasm2js_version}'; the package is made with wasm2js version 108 "
        "(Debian's binaryen 108), whose output the build edits. Install that one, or set QUORVANE_WASM2JS to it.")
endif()
set(QUORVANE_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
set(templates ${PROJECT_SOURCE_DIR}/web)
configure_file(${templates}/package.json.in ${QUORVANE_PACKAGE_DIR}/package.json @ONLY)
set(copied ${templates}/README.md ${PROJECT_SOURCE_DIR}/LICENSE)
set(entry_scripts ${QUORVANE_PACKAGE_DIR}/classic.d.ts ${QUORVANE_PACKAGE_DIR}/classic.d.cts
    ${QUORVANE_PACKAGE_DIR}/module.d.ts ${QUORVANE_PACKAGE_DIR}/module.d.cts)
set(entry_commands)
foreach(entry quorvane_extension quorvane_extension_portable)
    foreach(kind .mjs .node.mjs .js .cjs _classic.cjs .wasm .d.ts .d.cts)
        list(APPEND entry_scripts ${QUORVANE_PACKAGE_DIR}/${entry}${kind})
    endforeach()
    set(module $<TARGET_FILE:${entry}>)
    set(translation ${PROJECT_BINARY_DIR}/${entry}.wasm2js.mjs)
    if(entry STREQUAL quorvane_extension_portable)
        set(portable ON)
    else()
        set(portable OFF)
    endif()
    list(APPEND entry_commands
        COMMAND ${CMAKE_COMMAND} -E copy ${module} ${QUORVANE_PACKAGE_DIR}/${entry}.wasm
        COMMAND ${QUORVANE_WASM2JS} ${module} -O2 -o ${translation}
        COMMAND ${CMAKE_COMMAND} -DTRANSLATION=${translation} -DTEMPLATES=${templates}
            -DOUT=${QUORVANE_PACKAGE_DIR} -DENTRY=${entry} -DPORTABLE=${portable} -DPROJECT_VERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_LIST_DIR}/../scripts/web_package.cmake)
endforeach()
add_custom_command(OUTPUT ${entry_scripts} ${QUORVANE_PACKAGE_DIR}/README.md ${QUORVANE_PACKAGE_DIR}/LICENSE
    COMMAND ${CMAKE_COMMAND} -E copy ${copied} ${QUORVANE_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${templates}/subpaths ${QUORVANE_PACKAGE_DIR}
    ${entry_commands}
    DEPENDS quorvane_extension quorvane_extension_portable ${copied} ${templates}/instance.js.in
        ${templates}/subpaths/classic/package.json ${templates}/subpaths/portable/package.json
        ${templates}/subpaths/portable/classic/package.json
        ${templates}/quorvane_extension.mjs.in ${templates}/quorvane_extension.js.in
        ${templates}/quorvane_extension.cjs.in ${templates}/quorvane_extension.node.mjs.in
        ${templates}/quorvane_extension.d.ts.in ${templates}/classic.d.ts.in ${templates}/module.d.ts.in
        ${CMAKE_CURRENT_LIST_DIR}/../scripts/web_package.cmake
        ${QUORVANE_EXPORT_LIST} ${QUORVANE_EXPORT_HEADER} ${CMAKE_CURRENT_LIST_DIR}/../modules/exports.cmake
    COMMENT "Writing the JavaScript package")

find_program(QUORVANE_NPM npm REQUIRED DOC "npm, which packs the JavaScript package")
set(QUORVANE_PACKAGE_ARCHIVE ${PROJECT_BINARY_DIR}/quorvane-extension-${PROJECT_VERSION}.tgz)
# (Offline, with no scripts and no check for a newer npm: packing reads the folder alone.)
add_custom_command(OUTPUT ${QUORVANE_PACKAGE_ARCHIVE}
    COMMAND ${CMAKE_COMMAND} -E env npm_config_update_notifier=false npm_config_fund=false
        ${QUORVANE_NPM} pack --offline --ignore-scripts --silent --pack-destination ${PROJECT_BINARY_DIR}
        ${QUORVANE_PACKAGE_DIR}
    DEPENDS ${QUORVANE_PACKAGE_DIR}/quorvane_extension.mjs ${QUORVANE_PACKAGE_DIR}/README.md
        ${QUORVANE_PACKAGE_DIR}/package.json
    COMMENT "Packing quorvane-extension-${PROJECT_VERSION}.tgz")
add_custom_target(web_package ALL DEPENDS ${QUORVANE_PACKAGE_ARCHIVE})
