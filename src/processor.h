// The processor the library is compiled for: the one list of the processors it knows, one line
// each. Each processor's entry (processor/<name>.h) tells it by its compiler's macros and, where it
// is the one compiled for, defines what the rest of the library needs of it:
//   QUORVANE_PROCESSOR               its name, as the entry's file is named
//   QUORVANE_FP_STATE_FILE           its floating-point controls (fp_state/, which fp_state.h
//                                    includes)
//   QUORVANE_HOST_FP_STATE_FILE      their twin in the tests (tests/suite/host_fp_state/, which
//                                    tests/suite/host_fp_state.h includes; WebAssembly, tested in
//                                    JavaScript, has none)
//   QUORVANE_FUSED_BY_DEFAULT 1      where the compiler's target guarantees a fused multiply-add
//                                    (fused_multiply_add.h: left out, 0)
//   QUORVANE_FUSED_AT_RUN_TIME 1     where the processor tells at run time whether it has one
// An entry defines nothing unless QUORVANE_PROCESSOR is still undefined, so that the first that
// knows the target is the one. A port adds its entry's file and one line here.
#ifndef QUORVANE_PROCESSOR_H
#define QUORVANE_PROCESSOR_H

#include "processor/x86.h"
#include "processor/aarch64.h"
#include "processor/arm.h"
#include "processor/riscv.h"
#include "processor/wasm.h"

#if !defined(QUORVANE_PROCESSOR)
#error "this processor is not known here: its entry belongs in src/processor/ and src/processor.h (docs/README-porting.md)"
#endif

#endif
