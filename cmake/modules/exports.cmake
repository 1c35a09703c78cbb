# The library's exports, listed once: src/quorvane_extension.def, the module-definition file the
# Windows DLL is linked with and ships beside. Whatever else names the exports (the WebAssembly
# module's export flags, the JavaScript package's names and declarations, the checks that read a
# built binary, the JavaScript tests) takes the names from that list, and each one's parameters and
# description from its declaration in include/quorvane_extension.h. Usable from a project and from
# a -P script alike.

set(QUORVANE_EXPORT_LIST ${CMAKE_CURRENT_LIST_DIR}/../../src/quorvane_extension.def)
set(QUORVANE_EXPORT_HEADER ${CMAKE_CURRENT_LIST_DIR}/../../include/quorvane_extension.h)
cmake_path(NORMAL_PATH QUORVANE_EXPORT_LIST)
cmake_path(NORMAL_PATH QUORVANE_EXPORT_HEADER)

# quorvane_read_exports(out): the names the .def exports, in its order (the word on each line after
# EXPORTS, comments aside).
function(quorvane_read_exports out)
    file(STRINGS ${QUORVANE_EXPORT_LIST} lines)
    set(names)
    set(in_exports FALSE)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ";.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line STREQUAL "EXPORTS")
            set(in_exports TRUE)
        elseif(in_exports AND line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)")
            list(APPEND names ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "${QUORVANE_EXPORT_LIST} lists no exports")
    endif()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# quorvane_read_declaration(name): from the header, the parameters of export `name` as
# QUORVANE_PARAMETERS (their names, in order; empty for a getter), its description, the comment
# just above its declaration, as QUORVANE_DESCRIPTION (one line), and QUORVANE_STARTS_GROUP, true
# where a blank line in the header sets it apart from the export before it.
function(quorvane_read_declaration name)
    file(READ ${QUORVANE_EXPORT_HEADER} header)
    set(pattern "(\n\n)?/\\*(([^*]|\\*+[^*/])*)\\*+/\nQUORVANE_API double QUORVANE_CALL ${name}\\(([^)]*)\\);")
    if(NOT header MATCHES "${pattern}")
        message(FATAL_ERROR "${QUORVANE_EXPORT_HEADER} declares no ${name} under a comment")
    endif()
    set(starts_group FALSE)
    if(CMAKE_MATCH_1)
        set(starts_group TRUE)
    endif()
    set(description "${CMAKE_MATCH_2}")
    set(parameters "${CMAKE_MATCH_4}")
    string(REGEX REPLACE "\n[ \t]*\\*" " " description "${description}")
    string(REGEX REPLACE "[ \t\n]+" " " description "${description}")
    string(STRIP "${description}" description)
    set(names)
    if(NOT parameters MATCHES "^[ \t\n]*void[ \t\n]*$")
        string(REPLACE "," ";" parameters "${parameters}")
        foreach(parameter IN LISTS parameters)
            string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*[ \t\n]*$" parameter "${parameter}")
            string(STRIP "${parameter}" parameter)
            list(APPEND names ${parameter})
        endforeach()
    endif()
    set(QUORVANE_PARAMETERS ${names} PARENT_SCOPE)
    set(QUORVANE_DESCRIPTION "${description}" PARENT_SCOPE)
    set(QUORVANE_STARTS_GROUP ${starts_group} PARENT_SCOPE)
endfunction()

# quorvane_read_getters(out): the exports that take no arguments, in the list's order: the getters,
# which read the camera record's fields in this order, the record's own.
function(quorvane_read_getters out)
    quorvane_read_exports(names)
    set(getters)
    foreach(name IN LISTS names)
        quorvane_read_declaration(${name})
        if(NOT QUORVANE_PARAMETERS)
            list(APPEND getters ${name})
        endif()
    endforeach()
    set(${out} ${getters} PARENT_SCOPE)
endfunction()

# quorvane_wrap(out width first next token...): the tokens joined by spaces into lines of at most
# width characters (a longer token stands alone; <semicolon> counts as the one character it
# stands for), the first line led by `first`, the others by `next`.
function(quorvane_wrap out width first next)
    set(text "")
    set(line "${first}")
    set(empty TRUE)
    foreach(token IN LISTS ARGN)
        string(REPLACE "<semicolon>" ";" measured "${line} ${token}")
        string(LENGTH "${measured}" length)
        if(empty)
            string(APPEND line "${token}")
            set(empty FALSE)
        elseif(length GREATER width)
            string(APPEND text "${line}\n")
            set(line "${next}${token}")
        else()
            string(APPEND line " ${token}")
        endif()
    endforeach()
    string(APPEND text "${line}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# quorvane_camel_case(out name): ignored_angle as ignoredAngle, the form JavaScript names take.
function(quorvane_camel_case out name)
    string(REGEX MATCHALL "[^_]+" parts "${name}")
    list(POP_FRONT parts camel)
    foreach(part IN LISTS parts)
        string(SUBSTRING "${part}" 0 1 head)
        string(SUBSTRING "${part}" 1 -1 tail)
        string(TOUPPER "${head}" head)
        string(APPEND camel "${head}${tail}")
    endforeach()
    set(${out} "${camel}" PARENT_SCOPE)
endfunction()

# quorvane_typescript_declarations(out prefix): a TypeScript declaration of every export, each under
# its description, as `<prefix> function name(parameter: number, ...): number;` (prefix `export
# declare` for a module's, `declare` for a global one), the parameters
# in camel case (in the descriptions too); a description is wrapped at 100 characters, a
# declaration only past 110. (CMake's lists are split at semicolons: the text keeps its own as
# <semicolon> until it is whole.)
function(quorvane_typescript_declarations out prefix)
    quorvane_read_exports(names)
    set(text "")
    foreach(name IN LISTS names)
        quorvane_read_declaration(${name})
        string(REPLACE ";" "<semicolon>" description "${QUORVANE_DESCRIPTION}")
        set(tokens)
        set(parameters)
        foreach(parameter IN LISTS QUORVANE_PARAMETERS)
            quorvane_camel_case(camel ${parameter})
            string(REGEX REPLACE "(^|[^A-Za-z0-9_])${parameter}([^A-Za-z0-9_]|$)" "\\1${camel}\\2"
                description "${description}")
            list(APPEND parameters "${camel}: number")
        endforeach()
        list(JOIN parameters ", " signature)
        string(REPLACE ", " ",;" tokens "${prefix} function ${name}(${signature}): number<semicolon>")
        quorvane_wrap(declaration 110 "" "  " ${tokens})
        string(REPLACE "<semicolon>" ";" plain "${description}")
        string(LENGTH "/** ${plain} */" length)
        if(length GREATER 100)
            string(REPLACE " " ";" words "${description}")
            quorvane_wrap(comment 100 " * " " * " ${words})
            set(comment "/**\n${comment}\n */")
        else()
            set(comment "/** ${description} */")
        endif()
        if(QUORVANE_STARTS_GROUP)
            string(APPEND text "\n")
        endif()
        string(APPEND text "${comment}\n${declaration}\n")
    endforeach()
    string(REPLACE "<semicolon>" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
