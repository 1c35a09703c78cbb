# What the scripts that read a built library share: the names it must export, the list's, sorted, a
# way to run the tool that reads it, and the bytes its version resource must hold.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/modules/exports.cmake)
quorvane_read_exports(expected)
list(SORT expected)

# run(out command...): command's output in out; fails with its errors if it fails.
function(run out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}): ${errors}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# fail(what): stops, saying what is wrong with LIBRARY.
function(fail what)
    message(FATAL_ERROR "${LIBRARY} ${what}")
endfunction()

# names_of(out text): the last word of each line of nm's listing, sorted.
function(names_of out text)
    string(REGEX MATCHALL "[^\n]+" lines "${text}")
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^.* " "" name "${line}")
        list(APPEND names ${name})
    endforeach()
    list(SORT names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# version_resource_fixed_part(out version): the fixed part of a version resource for version
# a.b.c.d, as lower-case hex: its signature and structure version, then the file and product
# versions as pairs of 32-bit words (major << 16 | minor, patch << 16 | build), little-endian.
function(version_resource_fixed_part out version)
    string(REPLACE "." ";" v "${version}")
    set(words)
    foreach(pair 0:1 2:3)
        string(REPLACE ":" ";" pair ${pair})
        list(GET pair 0 high)
        list(GET pair 1 low)
        list(GET v ${high} high)
        list(GET v ${low} low)
        math(EXPR word "(${high} << 16) | ${low}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "00000000" word "${word}")
        string(REGEX MATCH "........$" word "${word}")
        string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" word "${word}")
        string(APPEND words "${word}")
    endforeach()
    string(TOLOWER "bd04effe00000100${words}${words}" fixed)
    set(${out} ${fixed} PARENT_SCOPE)
endfunction()

# fused_multiply_add_in(out code): the first fused multiply-add in objdump's disassembly `code`, or
# nothing, of any processor's: x86's FMA3 and FMA4 (vfmadd231sd, vfnmsubsd), ARM's (vfma.f64),
# AArch64's and SVE's (fmadd, fmla, fmad, fnmsb), RISC-V's and LoongArch's (fmadd.d, xvfmadd.d),
# s390x's (madbr, msdb, wfmadb, vfnmsdb), POWER's (fmadds, fnmsub., xsmaddadp, xvmsubmdp) and
# MIPS's (madd.d, nmsub.s, maddf.d). Ordinary products pass, and so do the multiply-accumulates
# that round the product first (ARM's vmla.f64) or work on integers (MIPS's madd, POWER's maddld).
# tests/checks/fused_multiply_add_forms.cmake tests it on a line of each, and the check of where
# they lie (require_fused_multiply_adds_in_place) on disassemblies of each layout.
function(fused_multiply_add_in out code)
    set(forms
        "x?v?fn?m(add|sub)(sub|add)?[0-9]*[a-z]*"  # x86, AArch64, RISC-V, LoongArch, POWER's scalar
        "fn?ml[as]" "fn?m(ad|sb)"                   # AArch64's vector and SVE's
        "vfn?m[as]"                                 # ARM's, s390x's vector
        "wfn?m[as][a-z]*" "vfn?m[as][a-z]+"         # s390x's vector
        "m[as][de]br?"                              # s390x's scalar
        "x[sv]n?m(add|sub)[am][a-z]+"               # POWER's VSX
        "n?m(add|sub)f?[.][a-z0-9]+")               # MIPS's
    list(JOIN forms "|" any)
    if("${code}\n" MATCHES "[ \t](${any})[ \t.\n]")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# split_at_fused_section(outside inside present code): objdump's disassembly `code` in two: what
# lies outside the fused variant's own section (.fused; __TEXT,__fused in a Mach-O file) and what
# lies in it, and whether there is such a section.
function(split_at_fused_section out_outside out_inside out_present code)
    set(outside "")
    set(inside "")
    set(present FALSE)
    set(in_fused FALSE)
    set(rest "${code}")
    while(TRUE)
        string(FIND "${rest}" "Disassembly of section " at)
        if(at EQUAL -1)
            set(part "${rest}")
        else()
            string(SUBSTRING "${rest}" 0 ${at} part)
            math(EXPR next "${at} + 23")
            string(SUBSTRING "${rest}" ${next} -1 rest)
        endif()
        if(in_fused)
            string(APPEND inside "${part}")
        else()
            string(APPEND outside "${part}")
        endif()
        if(at EQUAL -1)
            break()
        endif()
        set(in_fused FALSE)
        if(rest MATCHES "^(\\.fused|__TEXT,__fused):")
            set(in_fused TRUE)
            set(present TRUE)
        endif()
    endwhile()
    set(${out_outside} "${outside}" PARENT_SCOPE)
    set(${out_inside} "${inside}" PARENT_SCOPE)
    set(${out_present} ${present} PARENT_SCOPE)
endfunction()

# misplaced_fused_multiply_add(out code trig fuses): what is wrong with where objdump's disassembly
# `code` holds fused multiply-adds, or nothing: one outside the fused variant's section, where every
# other product (the direction math, the camera, the plain variant) is rounded before it is added,
# on every target; the section in a runtime build (trig not portable), which has none; or, in a
# portable build for a processor that fuses (fuses TRUE, as its entry in src/processor.h says), no
# fused multiply-add in that section.
function(misplaced_fused_multiply_add out code trig fuses)
    split_at_fused_section(outside inside present "${code}")
    fused_multiply_add_in(found "${outside}")
    set(wrong "")
    if(found)
        set(wrong "holds a fused multiply-add outside the fused variant's section: ${found}")
    elseif(NOT trig STREQUAL portable AND present)
        set(wrong "has the fused variant's section, though it is a runtime build")
    elseif(trig STREQUAL portable AND fuses)
        fused_multiply_add_in(found "${inside}")
        if(NOT found)
            set(wrong "has no fused variant: no fused multiply-add in its own section")
        endif()
    endif()
    set(${out} "${wrong}" PARENT_SCOPE)
endfunction()

# require_fused_multiply_adds_in_place(code trig): fails unless they are where they belong in
# LIBRARY, whose disassembly code is: FUSES, what the build found of its processor (tests/
# CMakeLists.txt, from the processor's entry), says whether a portable build must hold the fused
# variant.
function(require_fused_multiply_adds_in_place code trig)
    if(NOT DEFINED FUSES OR FUSES STREQUAL "")
        fail("FUSES is not given: whether the build's processor fuses")
    endif()
    misplaced_fused_multiply_add(wrong "${code}" "${trig}" ${FUSES})
    if(wrong)
        fail("${wrong}")
    endif()
endfunction()

# require_no_x87_arithmetic(code): fails if a 32-bit x86 disassembly holds x87 arithmetic, which
# the portable build has none of: only loads and stores (the result goes back on the x87 stack)
# and the writes of its controls.
function(require_no_x87_arithmetic code)
    if(code MATCHES "[ \t](f(add|sub|mul|div|sin|cos|prem|ptan|patan|sqrt|scale|rndint|xtract|2xm1|yl2x|abs|chs|u?comi?|i(add|sub|mul|div))[a-z0-9]*)[ \t\n]")
        fail("holds x87 arithmetic: ${CMAKE_MATCH_1}")
    endif()
endfunction()

# require_lean(library trig [fused]): fails if a DLL is larger than a lean one is: 16 KiB, or 48 KiB
# for the portable build (trig portable), which carries its own cos and sin with their accurate
# path, and 64 KiB for one that carries both variants of their fast path (fused TRUE: x64).
function(require_lean library trig)
    file(SIZE ${library} size)
    if(trig STREQUAL portable AND ARGV2)
        set(limit 65536)
    elseif(trig STREQUAL portable)
        set(limit 49152)
    else()
        set(limit 16384)
    endif()
    if(size GREATER limit)
        fail("is ${size} bytes, more than ${limit}")
    endif()
    set(size ${size} PARENT_SCOPE)
endfunction()
