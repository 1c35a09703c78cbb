// 32-bit and 64-bit x86. -mfma makes the fused variant the one; otherwise, on x86-64, the processor
// tells (fused_multiply_add.h, processor_fuses); 32-bit x86 has the plain variant alone.
#if !defined(QUORVANE_PROCESSOR) && (defined(__i386__) || defined(__x86_64__))
#define QUORVANE_PROCESSOR "x86"
#define QUORVANE_FP_STATE_FILE "fp_state/x86.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/x86.h"
#if defined(__FMA__)
#define QUORVANE_FUSED_BY_DEFAULT 1
#elif defined(__x86_64__)
#define QUORVANE_FUSED_AT_RUN_TIME 1
#endif
#endif
