// The processor the library is compiled for, known by its compiler's macros: the one list of the
// processors it knows. Each entry names that processor's files: its floating-point controls
// (fp_state/, which fp_state.h includes) and their twin in the tests
// (tests/suite/host_fp_state/, which tests/suite/host_fp_state.h includes; WebAssembly, tested in
// JavaScript, has none). A port adds one entry here.
#ifndef QUORVANE_PROCESSOR_H
#define QUORVANE_PROCESSOR_H

#if defined(__i386__) || defined(__x86_64__)
#define QUORVANE_FP_STATE_FILE "fp_state/x86.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/x86.h"
#elif defined(__aarch64__)
#define QUORVANE_FP_STATE_FILE "fp_state/aarch64.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/aarch64.h"
#elif defined(__arm__)
#define QUORVANE_FP_STATE_FILE "fp_state/arm.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/arm.h"
#elif defined(__riscv)
#define QUORVANE_FP_STATE_FILE "fp_state/riscv.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/riscv.h"
#elif defined(__wasm__)
#define QUORVANE_FP_STATE_FILE "fp_state/wasm.h"
#else
#error "this processor is not known here: its entry belongs in src/processor.h (docs/README-porting.md)"
#endif

#endif
