# Runs one language's program from the bindings page as a host runs it, and checks what it prints:
#   cmake -DLANGUAGE=python|csharp|lua|pascal|java|javascript|rust|go -DPAGE=docs/README-bindings.md
#         -DLIBRARY=libquorvane_extension.so -DCHECKER=binding_values -DWORK_DIR=dir
#         [-DREQUIRED=ON] [-DJNA=jna.jar] [-DNPM_LOCK_DIR=dir] -P run_binding.cmake
# The program is the page's own text: the first fenced block of the language's section. It loads
# the library by its file name, which the loader finds on LD_LIBRARY_PATH, set to LIBRARY's
# folder. Where the language's tools are missing it says "binding skipped:" (the test then counts
# as skipped), or fails with REQUIRED, as in CI.
cmake_minimum_required(VERSION 3.25)

# language: its section's heading, its fence's tag, the program's file name
set(binding_python "Python;python;place_camera.py")
set(binding_csharp "C#;csharp;PlaceCamera.cs")
set(binding_lua "Lua;lua;place_camera.lua")
set(binding_pascal "Pascal;pascal;place_camera.pas")
set(binding_java "Java;java;PlaceCamera.java")
set(binding_javascript "JavaScript;javascript;place_camera.js")
set(binding_rust "Rust;rust;place_camera.rs")
set(binding_go "Go;go;place_camera.go")
if(NOT DEFINED binding_${LANGUAGE})
    message(FATAL_ERROR "no binding of the language '${LANGUAGE}'")
endif()
list(GET binding_${LANGUAGE} 0 heading)
list(GET binding_${LANGUAGE} 1 tag)
list(GET binding_${LANGUAGE} 2 file_name)

# The program: from the section's heading to the end of its first block.
file(READ "${PAGE}" page)
string(FIND "${page}" "\n## ${heading}\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no section \"## ${heading}\"")
endif()
string(SUBSTRING "${page}" ${at} -1 section)
string(FIND "${section}" "\n```${tag}\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "the section \"## ${heading}\" of ${PAGE} has no block of ${tag}")
endif()
string(LENGTH "\n```${tag}\n" fence)
math(EXPR start "${start} + ${fence}")
string(SUBSTRING "${section}" ${start} -1 section)
string(FIND "${section}" "\n```\n" end)
math(EXPR end "${end} + 1")
string(SUBSTRING "${section}" 0 ${end} program)

set(work "${WORK_DIR}/${LANGUAGE}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(WRITE "${work}/${file_name}" "${program}")

# unavailable(what): the binding's tools lack `what`: fails with REQUIRED, else says so and ends
# the script (a macro, so that its return() is the script's).
macro(unavailable what)
    if(REQUIRED)
        message(FATAL_ERROR "${what} is missing: the ${heading} binding cannot run")
    endif()
    message("binding skipped: ${what} is missing")
    return()
endmacro()

# tool(out name): the program `name`, found, in `out`.
macro(tool out name)
    find_program(${out} ${name})
    if(NOT ${out})
        unavailable(${name})
    endif()
endmacro()

# step(COMMAND...): runs a step of the build or the run in the program's folder, failing on error.
function(step)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${work}" RESULT_VARIABLE result
        OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN}: ${result}\n${out}${err}")
    endif()
endfunction()

get_filename_component(library_dir "${LIBRARY}" DIRECTORY)
set(run ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${library_dir})
if("${LANGUAGE}" STREQUAL "python")
    tool(python python3)
    set(program_run ${python} ${file_name})
elseif("${LANGUAGE}" STREQUAL "csharp")
    tool(mcs mcs)
    tool(mono mono)
    step(${mcs} -nologo -out:PlaceCamera.exe ${file_name})
    set(program_run ${mono} PlaceCamera.exe)
elseif("${LANGUAGE}" STREQUAL "lua")
    tool(luajit luajit)
    set(program_run ${luajit} ${file_name})
elseif("${LANGUAGE}" STREQUAL "pascal")
    tool(fpc fpc)
    step(${fpc} -v0 -oplace_camera ${file_name})
    set(program_run ./place_camera)
elseif("${LANGUAGE}" STREQUAL "java")
    tool(javac javac)
    tool(java java)
    if(NOT EXISTS "${JNA}")
        unavailable("JNA's jar")
    endif()
    step(${javac} -cp ${JNA} -d . ${file_name})
    set(program_run ${java} -cp ${JNA}:. PlaceCamera)
elseif("${LANGUAGE}" STREQUAL "javascript")
    tool(node node)
    tool(npm npm)
    # koffi as the lock pins it, each package checked against the lock's integrity; its install
    # script is not run: the package for this system holds the module already built
    file(COPY "${NPM_LOCK_DIR}/package.json" "${NPM_LOCK_DIR}/package-lock.json" DESTINATION "${work}")
    step(${CMAKE_COMMAND} -E env npm_config_cache=${work}/npm-cache ${npm} ci --ignore-scripts --no-audit --no-fund)
    set(program_run ${node} ${file_name})
elseif("${LANGUAGE}" STREQUAL "rust")
    tool(rustc rustc)
    step(${rustc} -O -o place_camera ${file_name})
    set(program_run ./place_camera)
elseif("${LANGUAGE}" STREQUAL "go")
    tool(go go)
    step(${CMAKE_COMMAND} -E env GOCACHE=${work}/go-cache GOPATH=${work}/go GO111MODULE=off CGO_ENABLED=1
        ${go} build -o place_camera ${file_name})
    set(program_run ./place_camera)
endif()

execute_process(COMMAND ${run} ${program_run} WORKING_DIRECTORY "${work}" RESULT_VARIABLE result
    OUTPUT_FILE "${work}/printed.txt" ERROR_VARIABLE err)
file(READ "${work}/printed.txt" printed)
message("${heading} printed:\n${printed}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the program failed (${result}): ${err}")
endif()
execute_process(COMMAND ${CHECKER} ${LIBRARY} "${work}/printed.txt" RESULT_VARIABLE result OUTPUT_VARIABLE checked)
message("${checked}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the values the ${heading} program printed are not the library's own")
endif()
