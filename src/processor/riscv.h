// RISC-V, with its D extension (rv64gc), which guarantees a fused multiply-add of doubles.
#if !defined(QUORVANE_PROCESSOR) && defined(__riscv)
#define QUORVANE_PROCESSOR "riscv"
#define QUORVANE_FP_STATE_FILE "fp_state/riscv.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/riscv.h"
#if defined(__riscv_flen) && __riscv_flen >= 64
#define QUORVANE_FUSED_BY_DEFAULT 1
#endif
#endif
