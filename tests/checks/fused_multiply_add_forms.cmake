# The check for fused multiply-adds (reading_binaries.cmake) on a line of objdump's disassembly of
# each form it must refuse, of every processor's, and of ordinary products and multiply-accumulates
# that it must pass; and the check of where they lie on disassemblies of each layout.
#   cmake -P fused_multiply_add_forms.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/reading_binaries.cmake)
set(refused
    "  401a3c:\tc4 e2 f1 b9 c2    \tvfmadd231sd %xmm2,%xmm1,%xmm0"
    "  401a3c:\tc4 e3 f9 6b c1 20 \tvfmaddsd %xmm2,%xmm1,%xmm0,%xmm0"
    "  401a3c:\tc4 e2 e9 ae c1    \tvfnmsub213pd %xmm1,%xmm2,%xmm0"
    "   10:\teea0 0b01 \tvfma.f64\td0, d0, d1"
    "   10:\tee90 0b41 \tvfnms.f64\td0, d0, d1"
    "   10:\t1f410400 \tfmadd\td0, d0, d1, d1"
    "   10:\t1f618400 \tfnmsub\td0, d0, d1, d1"
    "   10:\t4e61cc00 \tfmla\tv0.2d, v0.2d, v1.2d"
    "   10:\t65e18000 \tfmad\tz0.d, p0/m, z1.d, z2.d"
    "   10:\t0ae7f7c3 \tfmadd.d\tfa5,fa5,fa4,fa3"
    "   10:\t0ae7f7c3 \tfnmsub.d\tfa5,fa5,fa4,fa3"
    "   10:\t08212c20 \tfmadd.d      \t$fa0, $fa1, $fa2, $fa3"
    "   10:\t0a212c20 \txvfmadd.d    \t$xr0, $xr1, $xr2, $xr3"
    "   10:\tb3 1e 00 12    \tmadbr\t%f1,%f0,%f2"
    "   10:\ted 10 f0 a0 00 1f \tmsdb\t%f1,%f0,160(%r15)"
    "   10:\te7 01 20 08 3f 8f \twfmadb\t%f0,%f1,%f2,%f3"
    "   10:\te7 01 20 08 3f 9e \tvfnmsdb\t%v0,%v1,%v2,%v3"
    "   10:\tfc 21 10 7a \tfmadd\tf1,f1,f2,f1"
    "   10:\tec 21 10 7a \tfmadds\tf1,f1,f2,f1"
    "   10:\tfc 21 10 7d \tfnmsub.\tf1,f1,f2,f1"
    "   10:\tf0 21 10 8c \txsmaddadp vs1,vs2,vs3"
    "   10:\tf0 21 13 cc \txvmsubmdp vs1,vs2,vs3"
    "   10:\t4c420021 \tmadd.d\t$f0,$f2,$f0,$f2"
    "   10:\t4c420039 \tnmsub.s\t$f0,$f2,$f0,$f2"
    "   10:\t46220818 \tmaddf.d\t$f0,$f1,$f2")
set(passed
    "  401a3c:\tf2 0f 59 c1       \tmulsd  %xmm1,%xmm0"
    "  401a3c:\tc5 f3 59 c2       \tvmulsd %xmm2,%xmm1,%xmm0"
    "  401a3c:\tf2 0f 58 c1       \taddsd  %xmm1,%xmm0"
    "   10:\tee20 0b01 \tvmul.f64\td0, d0, d1"
    "   10:\tee00 0b01 \tvmla.f64\td0, d0, d1"
    "   10:\t1e610800 \tfmul\td0, d0, d1"
    "   10:\t1e612800 \tfadd\td0, d0, d1"
    "   10:\t12e7f7d3 \tfmul.d\tfa5,fa5,fa4"
    "   10:\tb3 1c 00 12    \tmdbr\t%f1,%f2"
    "   10:\tfc 21 00 b2 \tfmul\tf1,f1,f2"
    "   10:\tf0 21 11 80 \txsmuldp vs1,vs2,vs3"
    "   10:\t10 64 29 b3 \tmaddld\tr3,r4,r5,r6"
    "   10:\t46220802 \tmul.d\t$f0,$f1,$f2"
    "   10:\t70850000 \tmadd\t$a0,$a1"
    "   10:\te2 20 00 00 \tmsr\t%r2,%r0")
set(wrong "")
foreach(line IN LISTS refused)
    fused_multiply_add_in(found "${line}")
    if(NOT found)
        string(APPEND wrong "\n  passed, though fused: ${line}")
    endif()
endforeach()
foreach(line IN LISTS passed)
    fused_multiply_add_in(found "${line}")
    if(found)
        string(APPEND wrong "\n  refused (${found}), though not fused: ${line}")
    endif()
endforeach()

# Where they may lie: disassemblies of a library as objdump prints them (ELF or PE, and Mach-O), a
# fused multiply-add in the fused variant's section or elsewhere, for each kind of build. Each
# case: the layout, the build, whether its processor fuses, and whether the check passes it.
set(product "  401a3c:\tmulsd  %xmm1,%xmm0\n")
set(fused_line "  401a40:\tvfmadd231sd %xmm2,%xmm1,%xmm0\n")
set(text "\nDisassembly of section .text:\n\n0000000000001000 <quorvane_lengthdir_x>:\n")
set(fused_section "\nDisassembly of section .fused:\n\n0000000000004000 <.fused>:\n")
set(macho_text "\nDisassembly of section __TEXT,__text:\n\n_quorvane_lengthdir_x:\n")
set(macho_fused "\nDisassembly of section __TEXT,__fused:\n\n__fused:\n")
set(layouts
    "fused multiply-adds in the fused section|${text}${product}${fused_section}${fused_line}|portable|TRUE|passed"
    "the same in Mach-O|${macho_text}${product}${macho_fused}${fused_line}|portable|TRUE|passed"
    "a plain processor's portable build|${text}${product}|portable|FALSE|passed"
    "a runtime build|${text}${product}|runtime|TRUE|passed"
    "one in .text beside the fused section|${text}${fused_line}${fused_section}${fused_line}|portable|TRUE|refused"
    "one in .text after the fused section|${fused_section}${fused_line}${text}${fused_line}|portable|TRUE|refused"
    "one in Mach-O's __text|${macho_text}${fused_line}${macho_fused}${fused_line}|portable|TRUE|refused"
    "the fused section in a runtime build|${text}${product}${fused_section}${fused_line}|runtime|TRUE|refused"
    "a fusing processor's portable build without its fused variant|${text}${product}${fused_section}${product}|portable|TRUE|refused")
foreach(layout IN LISTS layouts)
    string(REPLACE "|" ";" fields "${layout}")
    list(GET fields 0 name)
    list(GET fields 1 code)
    list(GET fields 2 trig)
    list(GET fields 3 fuses)
    list(GET fields 4 verdict)
    string(REPLACE "\\t" "\t" code "${code}")
    string(REPLACE "\\n" "\n" code "${code}")
    misplaced_fused_multiply_add(why "${code}" ${trig} ${fuses})
    if(why AND verdict STREQUAL passed)
        string(APPEND wrong "\n  refused (${why}), though in place: ${name}")
    elseif(NOT why AND verdict STREQUAL refused)
        string(APPEND wrong "\n  passed, though misplaced: ${name}")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "the check for fused multiply-adds is wrong:${wrong}")
endif()
list(LENGTH layouts l)
list(LENGTH refused r)
list(LENGTH passed p)
message(STATUS "the check refuses the ${r} fused forms and passes the ${p} others, and judges the ${l} layouts right")
