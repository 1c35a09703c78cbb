// The floating-point state each computing export runs in: the one platform-specific piece of the
// arithmetic, as crt_math.h is of cos and sin.
//
// A host may call with any control settings: the x87 at 24 or 64 bits of precision, a directed
// rounding mode, flush-to-zero, exceptions unmasked. Every export that computes gives the bits it
// gives in the default state (round to nearest, the x87 at 53 bits, no flushing, every exception
// masked), raises no exception in the host but inexact, and leaves the host's control settings as
// they were. When the host rounds as the default does and every argument is of ordinary size
// (ordinary_size.h), which is the common case, the export computes at once: nothing can then raise
// but inexact, nor meet a subnormal, so the masks and the flush modes cannot matter. Otherwise it
// switches to the default state for the call and back after it. Status flags raised by the
// computation stay raised, as they would in the host's own code, but for an x87 flag whose
// exception the host has unmasked, which would trap at the host's next x87 instruction.
#ifndef QUORVANE_FP_STATE_H
#define QUORVANE_FP_STATE_H

#include <stdint.h>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace quorvane {

#if defined(__i386__) || defined(__x86_64__)

// MXCSR: status flags (bits 0-5), denormals-are-zero (6), exception masks (7-12), rounding (13-14)
// and flush-to-zero (15). The default is every exception masked and nothing else set.
struct fp_controls {
    uint32_t mxcsr;
#if defined(__i386__)
    // The x87 control word, which the C runtime's cos and sin compute under on 32 bits: exception
    // masks (bits 0-5), precision (8-9; 10 is 53 bits) and rounding (10-11).
    uint16_t x87;
#endif
};

constexpr uint32_t mxcsr_flags = 0x003F, mxcsr_default = 0x1F80;
constexpr uint16_t x87_controls = 0x0F3F, x87_default = 0x023F, x87_precision_and_rounding = 0x0F00,
                        x87_double_to_nearest = 0x0200;

// Whether the host rounds as the default state does, found without reading MXCSR: on some
// processors that read waits for every floating-point operation in flight, and costs a quarter of
// the time of a sine. One addition of two lanes stands in for it: 1 + 2^-54 is 1 unless rounding
// upward, and 1 + 1.5 * 2^-53 is above 1 unless rounding downward or toward zero. Neither raises a
// flag but inexact. On 32 bits the x87's precision and rounding are read as well.
inline bool host_rounds_as_default() {
    __m128d ones = _mm_set1_pd(1), terms = _mm_set_pd(0x1.8p-53, 0x1p-54);
    __asm__("" : "+x"(ones), "+x"(terms));  // (not folded at build time)
    const __m128d off = _mm_cmpneq_pd(_mm_add_pd(ones, terms), _mm_set_pd(1 + 0x1p-52, 1));
    const bool sse = _mm_movemask_pd(off) == 0;
#if defined(__i386__)
    uint16_t x87;
    __asm__ __volatile__("fnstcw %0" : "=m"(x87));
    return sse & ((x87 & x87_precision_and_rounding) == x87_double_to_nearest);
#else
    return sse;
#endif
}

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("stmxcsr %0" : "=m"(c.mxcsr));
#if defined(__i386__)
    __asm__ __volatile__("fnstcw %0" : "=m"(c.x87));
#endif
    return c;
}

inline fp_controls as_default(fp_controls c) {
    c.mxcsr = (c.mxcsr & mxcsr_flags) | mxcsr_default;
#if defined(__i386__)
    c.x87 = static_cast<uint16_t>((c.x87 & ~x87_controls) | x87_default);
#endif
    return c;
}

// Sets MXCSR to c's, keeping the status flags that are raised now. (SSE traps only as an
// operation raises, never later for a flag already raised.)
inline void write_mxcsr(fp_controls c) {
    uint32_t now;
    __asm__ __volatile__("stmxcsr %0" : "=m"(now));
    c.mxcsr = (c.mxcsr & ~mxcsr_flags) | (now & mxcsr_flags);
    __asm__ __volatile__("ldmxcsr %0" : : "m"(c.mxcsr) : "memory");
}

#if defined(__i386__)

// The x87 environment as fnstenv stores it in 32-bit protected mode.
struct x87_environment {
    uint16_t control, unused_1, status, unused_2, tag, unused_3;
    uint32_t pointers[4];
};

inline void write_fp_controls(fp_controls c) {
    write_mxcsr(c);
    __asm__ __volatile__("fldcw %0" : : "m"(c.x87) : "memory");
}

// Gives the host its controls back and returns result, which a 32-bit function returns on the x87
// stack. It is loaded there first, under the default state's masks (a subnormal is a denormal
// operand to that load), and then every x87 status flag is cleared that would trap under the
// host's masks, with the summary and busy bits, since no flag then remains pending. The
// environment stored after the load keeps the tag of result's register.
[[gnu::always_inline]] inline double given_back(fp_controls host, double result) {
    write_mxcsr(host);
    double loaded;
    x87_environment environment;
    __asm__ __volatile__("fldl %2\n\tfnstenv %1" : "=t"(loaded), "=m"(environment) : "m"(result));
    const unsigned unmasked = ~unsigned{host.x87} & 0x3F;
    environment.status = static_cast<uint16_t>(environment.status & ~(unmasked | 0x8080));
    environment.control = host.x87;
    __asm__ __volatile__("fldenv %1" : "+t"(loaded) : "m"(environment) : "memory");
    return loaded;
}

#else

inline void write_fp_controls(fp_controls c) { write_mxcsr(c); }
inline double given_back(fp_controls host, double result) {
    write_mxcsr(host);
    return result;
}

#endif

#elif defined(__aarch64__)

// FPCR: the trap enables (bits 8-12, 15), the rounding mode (22-23), flush-to-zero (24), default NaN
// (25) and, where the processor has them, the alternate handling bits (0-2). The default has none
// set. The status flags live apart, in FPSR, and accumulate; ARM raises no trap for them later.
struct fp_controls {
    uint64_t fpcr;
};

constexpr uint64_t fpcr_controls = 0x3C09F07, fpcr_rounding = 0xC00000;

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(c.fpcr));
    return c;
}
inline bool host_rounds_as_default() { return (read_fp_controls().fpcr & fpcr_rounding) == 0; }
inline fp_controls as_default(fp_controls c) { return {c.fpcr & ~fpcr_controls}; }
inline void write_fp_controls(fp_controls c) { __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory"); }
inline double given_back(fp_controls host, double result) {
    write_fp_controls(host);
    return result;
}

#elif defined(__arm__)

// FPSCR holds both the controls and the status on 32-bit ARM. The controls: the trap enables (bits
// 8-12 and 15), the vector length and stride (16-18 and 20-21), the rounding mode (22-23),
// flush-to-zero (24) and default NaN (25); the default has none set. The status: the cumulative
// flags (0-4 and 7), the saturation flag (27) and the comparison flags N, Z, C and V (28-31), which
// are left as the computation leaves them, as the flags of the other processors are.
struct fp_controls {
    uint32_t fpscr;
};

constexpr uint32_t fpscr_controls = 0x03F79F00, fpscr_rounding_and_vector = 0x00F70000;

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("vmrs %0, fpscr" : "=r"(c.fpscr));
    return c;
}
// (A vector length or stride other than 1 would make every scalar operation a vector one.)
inline bool host_rounds_as_default() { return (read_fp_controls().fpscr & fpscr_rounding_and_vector) == 0; }
inline fp_controls as_default(fp_controls c) { return {c.fpscr & ~fpscr_controls}; }
// Sets FPSCR's controls to c's, keeping its status as it is now.
inline void write_fp_controls(fp_controls c) {
    const uint32_t fpscr = (c.fpscr & fpscr_controls) | (read_fp_controls().fpscr & ~fpscr_controls);
    __asm__ __volatile__("vmsr fpscr, %0" : : "r"(fpscr) : "memory");
}
inline double given_back(fp_controls host, double result) {
    write_fp_controls(host);
    return result;
}

#elif defined(__wasm__)

// WebAssembly has no floating-point state: it always rounds to nearest, never flushes and never
// traps. Every call computes at once, and the guard compiles away.
constexpr bool host_state_can_differ = false;
struct fp_controls {};
inline bool host_rounds_as_default() { return true; }
inline fp_controls read_fp_controls() { return {}; }
inline fp_controls as_default(fp_controls c) { return c; }
inline void write_fp_controls(fp_controls) {}
inline double given_back(fp_controls, double result) { return result; }

#else
#error "the floating-point controls of this processor are not known here"
#endif

#if !defined(__wasm__)
// Whether a host's floating-point state can differ from the default one at all.
constexpr bool host_state_can_differ = true;
#endif

// compute(args...) in the default state, with the host's controls given back after it. Each
// computing export calls its computation through this when the host's rounding or the size of an
// argument leaves the common case. For arguments of ordinary size, the only ones that also compute
// in place, this gives the same bits, since they meet no NaN, whose sign and payload depend on
// which operand the compiler puts first; all others always come here, in any host state. The call
// goes through a pointer the compiler cannot see through, so that it moves none of the arithmetic
// or stores across the switches. Out of line, so that the common case carries none of it.
template <auto compute, typename... Args>
[[gnu::noinline, gnu::cold]] double in_default_state(Args... args) {
    decltype(compute) volatile const opaque_compute = compute;
    const fp_controls host = read_fp_controls();
    write_fp_controls(as_default(host));
    return given_back(host, opaque_compute(args...));
}

// Returns the result of in_default_state as in_default_state returns it. On 32-bit x86 a double
// comes back on the x87 stack, where in_default_state leaves it loaded under the default state's
// masks: a caller that took it off that stack and loaded it again would load it under the host's,
// and a subnormal result would then raise the denormal-operand exception in a host that unmasks
// it. GCC makes such a return a jump to in_default_state of its own accord; clang is told to.
#if defined(__i386__) && defined(__clang__)
#define QUORVANE_RETURN_AS_COMPUTED [[clang::musttail]] return
#else
#define QUORVANE_RETURN_AS_COMPUTED return
#endif

}  // namespace quorvane

#endif
