// 32-bit ARM: the fused variant where the target has VFPv4's fused multiply-add (ARMv7's Android
// ABI does not promise it, so its build has the plain variant alone).
#if !defined(QUORVANE_PROCESSOR) && defined(__arm__)
#define QUORVANE_PROCESSOR "arm"
#define QUORVANE_FP_STATE_FILE "fp_state/arm.h"
#define QUORVANE_HOST_FP_STATE_FILE "host_fp_state/arm.h"
#if defined(__ARM_FEATURE_FMA)
#define QUORVANE_FUSED_BY_DEFAULT 1
#endif
#endif
