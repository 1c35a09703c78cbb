// 64-bit ARM, whose ABI guarantees a fused multiply-add.
#if !defined(QUORVANE_PROCESSOR) && defined(__aarch64__)
#define QUORVANE_PROCESSOR "aarch64"
#define QUORVANE_FP_STATE_FILE "fp_state/aarch64.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/aarch64.h"
#if defined(__ARM_FEATURE_FMA)
#define QUORVANE_FUSED_BY_DEFAULT 1
#endif
#endif
