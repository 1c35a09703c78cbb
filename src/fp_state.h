// The floating-point state each computing export runs in: the one platform-specific piece of the
// arithmetic, as crt_math.h is of cos and sin.
//
// A host may call with any control settings: the x87 at 24 or 64 bits of precision, a directed
// rounding mode, flush-to-zero. Every export that computes runs its arithmetic and its calls of
// cos and sin in the default state instead (round to nearest, the x87 at 53 bits, no flushing of
// subnormals) and gives the host's control settings back as they were before it returns. Exception
// masks are the host's and stay so; status flags raised by the computation stay raised, as they
// would in the host's own code. When the host's state is already the default, which is the common
// case, this costs reading the control registers and one branch.
#ifndef QUORVANE_FP_STATE_H
#define QUORVANE_FP_STATE_H

#include <cstdint>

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

inline bool is_default(const fp_controls& c) {
    const std::uint32_t off = (c.mxcsr & mxcsr_result_bits) ^ mxcsr_default;
#if defined(__i386__)
    return (off | ((c.x87 & x87_result_bits) ^ x87_default)) == 0;
#else
    return off == 0;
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

// Ties x to this point of the program, so the compiler computes with it neither earlier nor later.
inline void fp_fence(double& x) { __asm__ __volatile__("" : "+x"(x)); }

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
inline bool is_default(const fp_controls& c) { return ((c.fpcr & fpcr_result_bits) ^ fpcr_default) == 0; }
inline fp_controls as_default(fp_controls c) { return {(c.fpcr & ~fpcr_result_bits) | fpcr_default}; }
inline void write_fp_controls(fp_controls c) { __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory"); }
inline void fp_fence(double& x) { __asm__ __volatile__("" : "+w"(x)); }

#else

// Elsewhere the host's state is taken as it is.
struct fp_controls {};
inline fp_controls read_fp_controls() { return {}; }
inline bool is_default(const fp_controls&) { return true; }
inline fp_controls as_default(fp_controls c) { return c; }
inline void write_fp_controls(fp_controls) {}
inline void fp_fence(double&) {}

#endif

// compute(args...) evaluated in the default state, with the host's controls restored after it.
// The arguments pass through a fence once the state is set and the result through another before
// it is restored: the control registers are invisible to the compiler, which would otherwise be
// free to move arithmetic across the switch. Stores to memory stay inside, as each switch is a
// barrier to memory.
template <typename Compute, typename... Args>
inline double in_default_state(Compute compute, Args... args) {
    const fp_controls host = read_fp_controls();
    const bool switched = !is_default(host);
    if (__builtin_expect(switched, 0)) write_fp_controls(as_default(host));
    (fp_fence(args), ...);
    double result = compute(args...);
    fp_fence(result);
    if (__builtin_expect(switched, 0)) write_fp_controls(host);
    return result;
}

}  // namespace quorvane

#endif
