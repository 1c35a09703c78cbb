// The floating-point state each computing export runs in: the one platform-specific piece of the
// arithmetic, as crt_math.h is of cos and sin.
//
// A host may call with any control settings: the x87 at 24 or 64 bits of precision, a directed
// rounding mode, flush-to-zero. Every export that computes runs its arithmetic and its calls of
// cos and sin in the default state instead (round to nearest, the x87 at 53 bits, no flushing of
// subnormals) and gives the host's control settings back as they were before it returns. Exception
// masks are the host's and stay so; status flags raised by the computation stay raised, as they
// would in the host's own code. When the host's state is already the default, which is the common
// case, this costs a few additions (on 32 bits also a read of the x87 control word) and one
// branch.
#ifndef QUORVANE_FP_STATE_H
#define QUORVANE_FP_STATE_H

#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace quorvane {

#if defined(__i386__) || defined(__x86_64__)

// MXCSR: the rounding control (bits 13-14), flush-to-zero (15) and denormals-are-zero (6) decide
// results; the exception masks (7-12) are left alone and the status flags (0-5) accumulate.
struct fp_controls {
    std::uint32_t mxcsr;
#if defined(__i386__)
    // The x87 control word, which the C runtime's cos and sin compute under on 32 bits: precision
    // (bits 8-9; 10 is 53 bits) and rounding (10-11) decide results; its masks are left alone.
    std::uint16_t x87;
#endif
};

constexpr std::uint32_t mxcsr_result_bits = 0xE040, mxcsr_default = 0x0000, mxcsr_flags = 0x003F;
constexpr std::uint16_t x87_result_bits = 0x0F00, x87_default = 0x0200;

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("stmxcsr %0" : "=m"(c.mxcsr));
#if defined(__i386__)
    __asm__ __volatile__("fnstcw %0" : "=m"(c.x87));
#endif
    return c;
}

// Whether the host's state is the default, found without reading MXCSR: on some processors that
// read waits for every floating-point operation in flight, and costs a quarter of the time of a
// sine. Three operations that give distinct results in each other state stand in for it, two of
// them in one instruction. 1 + 2^-54 is 1 only when rounding to nearest or downward (or toward
// zero); 1 + 1.5 * 2^-53 is above 1 only when rounding to nearest or upward; 2^-1022 - 2^-1074,
// with a subnormal operand and an exact subnormal result, becomes 2^-1022 when denormals are taken
// as zero and 0 when results are flushed. None raises an exception flag that a call of cos or sin
// would not, but for the denormal operand's. (The mask reads the sign of each lane; the upper lane
// of the scalar comparison is 2^-1022, positive.)
inline bool host_state_is_default() {
    __m128d sums = _mm_set_pd(0x1p-1022, 1), terms = _mm_set_pd(-0x1p-1074, 0x1p-54);
    __m128d tie_above = _mm_set_sd(0x1.8p-53);
    __asm__("" : "+x"(sums), "+x"(terms), "+x"(tie_above));  // (not folded at build time)
    const __m128d rounded = _mm_add_pd(sums, terms), rounded_up = _mm_add_sd(sums, tie_above);
    const __m128d off = _mm_or_pd(_mm_cmpneq_pd(rounded, _mm_set_pd(0x0.fffffffffffffp-1022, 1)),
                                  _mm_cmpeq_sd(rounded_up, sums));
    const bool sse = _mm_movemask_pd(off) == 0;
#if defined(__i386__)
    std::uint16_t x87;
    __asm__ __volatile__("fnstcw %0" : "=m"(x87));
    return sse & ((x87 & x87_result_bits) == x87_default);
#else
    return sse;
#endif
}

inline fp_controls as_default(fp_controls c) {
    c.mxcsr = (c.mxcsr & ~mxcsr_result_bits) | mxcsr_default;
#if defined(__i386__)
    c.x87 = static_cast<std::uint16_t>((c.x87 & ~x87_result_bits) | x87_default);
#endif
    return c;
}

// Sets c, keeping the status flags that are raised now.
inline void write_fp_controls(fp_controls c) {
    std::uint32_t now;
    __asm__ __volatile__("stmxcsr %0" : "=m"(now));
    c.mxcsr = (c.mxcsr & ~mxcsr_flags) | (now & mxcsr_flags);
    __asm__ __volatile__("ldmxcsr %0" : : "m"(c.mxcsr) : "memory");
#if defined(__i386__)
    __asm__ __volatile__("fldcw %0" : : "m"(c.x87) : "memory");
#endif
}

#elif defined(__aarch64__)

// FPCR: the rounding mode (bits 22-23), flush-to-zero (24) and default NaN (25) decide results;
// the trap enables are left alone. The status flags live apart, in FPSR, and are not touched.
struct fp_controls {
    std::uint64_t fpcr;
};

constexpr std::uint64_t fpcr_result_bits = 0x3C00000, fpcr_default = 0;

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(c.fpcr));
    return c;
}
inline bool host_state_is_default() { return (read_fp_controls().fpcr & fpcr_result_bits) == fpcr_default; }
inline fp_controls as_default(fp_controls c) { return {(c.fpcr & ~fpcr_result_bits) | fpcr_default}; }
inline void write_fp_controls(fp_controls c) { __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory"); }

#else

// Elsewhere the host's state is taken as it is.
struct fp_controls {};
inline fp_controls read_fp_controls() { return {}; }
inline bool host_state_is_default() { return true; }
inline fp_controls as_default(fp_controls c) { return c; }
inline void write_fp_controls(fp_controls) {}

#endif

// entry(args...) called in the default state, with the host's controls restored after it. Each
// computing export begins by calling itself through this when it finds the host's state not the
// default, and then computes when called back: so the arithmetic of a call is the same machine
// code in either state, down to which operand's NaN a multiplication passes on. The call goes
// through a pointer the compiler cannot see through, so that it neither inlines nor specializes
// the export here, nor moves any of its arithmetic or stores across the switches. Out of line, so
// that the common case carries none of it.
template <auto entry, typename... Args>
[[gnu::noinline, gnu::cold]] double in_default_state(Args... args) {
    decltype(entry) volatile const opaque_entry = entry;
    const fp_controls host = read_fp_controls();
    write_fp_controls(as_default(host));
    const double result = opaque_entry(args...);
    write_fp_controls(host);
    return result;
}

}  // namespace quorvane

#endif
