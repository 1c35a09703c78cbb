// WebAssembly, which has no floating-point state to set and no scalar fused multiply-add; tested
// in JavaScript, so with no twin in the tests.
#if !defined(QUORVANE_PROCESSOR) && defined(__wasm__)
#define QUORVANE_PROCESSOR "wasm"
#define QUORVANE_FP_STATE_FILE "fp_state/wasm.h"
#endif
