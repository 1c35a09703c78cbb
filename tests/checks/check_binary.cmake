cmake_minimum_required(VERSION 3.25)
# Reads the built library as the platform's loader does and fails unless it exports exactly the
# names listed, undecorated, and needs nothing from the platform beyond what every host has:
# libc and libm on Linux, with the SONAME libquorvane_extension.so.MAJOR and no run path; on
# Windows the C runtime msvcrt.dll's cos and sin and nothing more. A DLL must also be lean (its
# entry point returns TRUE at once, so no runtime startup runs at load; no debug sections; 16 KiB
# at most, 48 KiB for the portable build, 64 KiB for the portable x64 one), be marked DYNAMIC_BASE
# and NX_COMPAT (and NO_SEH on 32 bits) and carry its icon and a version resource whose file and
# product versions are VERSION. No build holds a fused multiply-add outside the fused variant's
# section, which a portable build (TRIG portable) for a processor that fuses (FUSES, as the build
# found it) has and a runtime build has not; a portable one imports nothing for its arithmetic, and on 32-bit x86 holds no x87
# arithmetic.
#   cmake -DLIBRARY=file -DWINDOWS=ON|OFF -DVERSION=a.b.c.d -DOBJDUMP=... -DNM=... -DREADELF=...
#         [-DTRIG=runtime|portable] -DFUSES=TRUE|FALSE -P check_binary.cmake
include(${CMAKE_CURRENT_LIST_DIR}/reading_binaries.cmake)

if(WINDOWS)
    run(dump ${OBJDUMP} -p ${LIBRARY})
    # The name pointer table lists one "[ordinal] name" line per export. (Brackets would upset
    # CMake's lists, so the names are cut out of the table before it is split.)
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]*\\[[ 0-9]+\\][^\n]*\n)*)" table "${dump}")
    string(REGEX REPLACE "[ \t]*\\[[ 0-9]+\\][ \t]*([^\n]*)\n" "\\1;" exports "${CMAKE_MATCH_1}")
    list(REMOVE_ITEM exports "")
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    list(TRANSFORM imports REPLACE "DLL Name: " "")
    set(allowed_imports KERNEL32.dll msvcrt.dll)
    # Each import table lists one "hint-name-address  hint  name" line per function.
    string(REGEX MATCHALL "\n\t[0-9a-f]+\t +[0-9]+  [A-Za-z_0-9]+" functions "${dump}")
    list(TRANSFORM functions REPLACE "^.*  " "")
    foreach(function IN LISTS functions)
        if(NOT function MATCHES "^(cos|sin|memcpy|memset|memmove)$")
            message(FATAL_ERROR "${LIBRARY} imports ${function}; it calls only cos and sin (imports: ${functions})")
        endif()
    endforeach()

    # The entry point is DllMain: its code returns TRUE (1) at once.
    string(REGEX MATCH "AddressOfEntryPoint[ \t]+([0-9a-fA-F]+)" _ "${dump}")
    set(entry 0x${CMAKE_MATCH_1})
    string(REGEX MATCH "ImageBase[ \t]+([0-9a-fA-F]+)" _ "${dump}")
    math(EXPR start "0x${CMAKE_MATCH_1} + ${entry}")
    math(EXPR stop "${start} + 8")
    run(entry_code ${OBJDUMP} -d --start-address=${start} --stop-address=${stop} ${LIBRARY})
    if(NOT entry_code MATCHES "mov +\\$0x1,%eax[^\n]*\n[^\n]*ret")
        message(FATAL_ERROR "${LIBRARY}'s entry point (${entry}) does not return TRUE at once:\n${entry_code}")
    endif()
    run(sections ${OBJDUMP} -h ${LIBRARY})
    if(sections MATCHES " (\\.debug[_a-z]*) ")
        message(FATAL_ERROR "${LIBRARY} carries the debug section ${CMAKE_MATCH_1}")
    endif()
    # (an x64 DLL, PE32+, carries both variants of the portable fast path)
    set(both_variants FALSE)
    if(dump MATCHES "Magic[ \t]+020b")
        set(both_variants TRUE)
    endif()
    require_lean(${LIBRARY} "${TRIG}" ${both_variants})

    # Loaded anywhere, with data not executable; a 32-bit DLL, which registers no exception
    # handler and has no SafeSEH table, also says so (NO_SEH), as tools that check images expect.
    string(REGEX MATCH "DllCharacteristics[ \t]+[0-9a-fA-F]+\n(([ \t]+[A-Z_]+\n)*)" _ "${dump}")
    set(characteristics "${CMAKE_MATCH_1}")
    set(required DYNAMIC_BASE NX_COMPAT)
    if(dump MATCHES "Magic[ \t]+010b")
        list(APPEND required NO_SEH)
    endif()
    foreach(flag IN LISTS required)
        if(NOT characteristics MATCHES "[ \t]${flag}\n")
            message(FATAL_ERROR "${LIBRARY} is not marked ${flag}:\n${characteristics}")
        endif()
    endforeach()

    # Resource types 0x0e (group icon) and 0x10 (version) in the resource directory's type table.
    foreach(type 00000e 000010)
        if(NOT dump MATCHES "\n[0-9a-f]+   Entry: ID: 0x${type},")
            message(FATAL_ERROR "${LIBRARY} has no resource of type 0x${type}")
        endif()
    endforeach()
    # The version resource's fixed part, in the hex dump of the resource section.
    run(contents ${OBJDUMP} -s -j .rsrc ${LIBRARY})
    string(REGEX MATCHALL "\n [0-9a-f]+ [0-9a-f ]+  " rows "${contents}")
    list(TRANSFORM rows REPLACE "^\n [0-9a-f]+ " "")
    string(REPLACE " " "" bytes "${rows}")
    string(REPLACE ";" "" bytes "${bytes}")
    version_resource_fixed_part(fixed ${VERSION})
    string(FIND "${bytes}" "${fixed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${LIBRARY} has no version resource with file and product version ${VERSION}")
    endif()
else()
    run(symbols ${NM} -D --defined-only ${LIBRARY})
    names_of(exports "${symbols}")
    run(dynamic ${READELF} -d ${LIBRARY})
    string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" imports "${dynamic}")
    list(TRANSFORM imports REPLACE "Shared library: \\[([^]]+)\\]" "\\1")
    set(allowed_imports libc.so.6 libm.so.6)
    string(REGEX MATCH "^[0-9]+" major "${VERSION}")
    string(REGEX MATCH "Library soname: \\[([^]]+)\\]" _ "${dynamic}")
    if(NOT CMAKE_MATCH_1 STREQUAL "libquorvane_extension.so.${major}")
        message(FATAL_ERROR "${LIBRARY} has the SONAME '${CMAKE_MATCH_1}', not libquorvane_extension.so.${major}")
    endif()
    if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
        message(FATAL_ERROR "${LIBRARY} carries a run path, which the installed library would not: ${CMAKE_MATCH_0}")
    endif()
endif()

# Every build: no fused multiply-add but in the portable build's fused variant. The portable build:
# nothing imported for its arithmetic at all (on Windows nothing at all), and on 32-bit x86 no x87
# arithmetic.
run(code ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY})
require_fused_multiply_adds_in_place("${code}" "${TRIG}")
if(TRIG STREQUAL portable)
    if(WINDOWS AND (imports OR functions))
        fail("imports ${imports} (${functions}); the portable build imports nothing")
    endif()
    if(NOT WINDOWS)
        run(undefined ${NM} -D --undefined-only ${LIBRARY})
        if(undefined MATCHES " (cos|sin|sincos)[@\n]")
            fail("binds ${CMAKE_MATCH_1}; the portable build computes its own")
        endif()
    endif()
    run(header ${OBJDUMP} -f ${LIBRARY})
    if(header MATCHES "i386")
        require_no_x87_arithmetic("${code}")
    endif()
endif()

list(SORT exports)
if(NOT exports STREQUAL expected)
    message(FATAL_ERROR "${LIBRARY} exports\n  ${exports}\nbut must export exactly\n  ${expected}")
endif()
foreach(import IN LISTS imports)
    if(NOT import IN_LIST allowed_imports)
        message(FATAL_ERROR "${LIBRARY} needs ${import}; a host has only ${allowed_imports}")
    endif()
endforeach()
message(STATUS "${LIBRARY}: exactly the exports listed; needs only: ${imports}; no fused multiply-add outside the fused variant")
if(WINDOWS)
    message(STATUS "${LIBRARY}: ${size} bytes, imports only ${functions}, entry point returns TRUE, no debug sections")
    message(STATUS "${LIBRARY}: an icon and version ${VERSION}; marked ${required}")
endif()
