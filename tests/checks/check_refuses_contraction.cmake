cmake_minimum_required(VERSION 3.25)
# The binary checks' test of fused multiply-adds bites on this target: objdump's disassembly of
# OBJECT, a product and a sum that the target's own compiler contracted, must hold a fused
# multiply-add where the checks find one, outside the fused variant's section, which they refuse.
#   cmake -DOBJECT=file.o -DOBJDUMP=... -P check_refuses_contraction.cmake
include(${CMAKE_CURRENT_LIST_DIR}/reading_binaries.cmake)
set(LIBRARY ${OBJECT})
run(code ${OBJDUMP} -d --no-show-raw-insn ${OBJECT})
misplaced_fused_multiply_add(wrong "${code}" runtime FALSE)
if(NOT wrong)
    message(FATAL_ERROR "the checks pass ${OBJECT}, a contracted product: they would not catch a fused "
        "multiply-add on this target (its form unknown to fused_multiply_add_in?):\n${code}")
endif()
message(STATUS "the checks refuse a contracted product on this target: ${wrong}")
