// Whether the library's own cos and sin may use the processor's fused multiply-add: the one
// platform-specific piece of their arithmetic. Both of their variants are correctly rounded, and so
// give the same bits; the fused one takes fewer steps. The processor's entry (processor.h) says
// which it has:
//   QUORVANE_FUSED_BY_DEFAULT   1 where the compiler's target guarantees a fused multiply-add: the
//                               fused variant is the one
//   QUORVANE_FUSED_AT_RUN_TIME  1 where the processor tells (x86-64 without -mfma: processor_fuses)
// Elsewhere only the plain variant exists.
#ifndef QUORVANE_FUSED_MULTIPLY_ADD_H
#define QUORVANE_FUSED_MULTIPLY_ADD_H

#include "processor.h"

#if !defined(QUORVANE_FUSED_BY_DEFAULT)
#define QUORVANE_FUSED_BY_DEFAULT 0
#endif
#if !defined(QUORVANE_FUSED_AT_RUN_TIME)
#define QUORVANE_FUSED_AT_RUN_TIME 0
#endif

#if QUORVANE_FUSED_AT_RUN_TIME
#include <stdint.h>

namespace quorvane {

// Whether the processor and the system let the fused variant run: CPUID's FMA bit, and its OSXSAVE
// bit with XGETBV's word saying that the system saves the vector registers' state (the FMA
// instructions are VEX-encoded). Read on the first call and cached, so that nothing runs at load;
// two first calls on two threads both read the same answer and store it, which is harmless.
// (Each file of the library keeps its own cache.)
[[gnu::cold, gnu::noinline]] static inline int processor_fuses_read() {
    uint32_t a, b, c, d;
    __asm__("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(1), "c"(0));
    const bool fma = (c >> 12 & 1) != 0, osxsave = (c >> 27 & 1) != 0;
    if (!fma || !osxsave) return 1;
    uint32_t xcr0, high;
    __asm__("xgetbv" : "=a"(xcr0), "=d"(high) : "c"(0));
    return (xcr0 & 6) == 6 ? 2 : 1;  // the SSE and AVX states both saved
}

static inline bool processor_fuses() {
    static int known;  // 0 until read, then 1 (no) or 2 (yes)
    int k = __atomic_load_n(&known, __ATOMIC_RELAXED);
    if (__builtin_expect(k == 0, 0)) {
        k = processor_fuses_read();
        __atomic_store_n(&known, k, __ATOMIC_RELAXED);
    }
    return k == 2;
}

}  // namespace quorvane
#endif

#endif
