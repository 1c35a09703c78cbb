// The floating-point state each computing export runs in: the one platform-specific piece of the
// arithmetic, as crt_math.h is of cos and sin.
//
// A host may call with any control settings: the x87 at 24 or 64 bits of precision, a directed
// rounding mode, flush-to-zero, exceptions unmasked. Every export that computes gives the bits it
// gives in the default state (round to nearest, the x87 at 53 bits, no flushing, every exception
// masked), raises no exception in the host but inexact, and leaves the host's control settings as
// they were. When the host rounds as the default does and every argument is of ordinary size
// (ordinary_size.h), which is the common case, the export computes at once: nothing can then raise
// but inexact, nor meet a subnormal, so the masks and the flush modes cannot matter. A 32-bit host
// whose x87 differs from the default in its precision or rounding alone, as every program that
// mingw-w64, Free Pascal or Delphi builds starts, has only the x87's precision and rounding set for
// the call. Otherwise the export switches to the default state for the call and back after it,
// writing only the registers whose controls differ. Status flags raised by the computation stay
// raised, as they would in the host's own code, but for an x87 flag whose exception the host has
// unmasked, which would trap at the host's next x87 instruction.
#ifndef QUORVANE_FP_STATE_H
#define QUORVANE_FP_STATE_H

#include <stdint.h>

#include "field_value.h"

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

// Whether the host rounds to nearest in SSE, found without reading MXCSR: on some processors that
// read waits for every floating-point operation in flight, and costs a quarter of the time of a
// sine. One addition of two lanes stands in for it: 1 + 2^-54 is 1 unless rounding upward, and
// 1 + 1.5 * 2^-53 is above 1 unless rounding downward or toward zero. Neither raises a flag but
// inexact.
inline bool host_rounds_to_nearest() {
    __m128d ones = _mm_set1_pd(1), terms = _mm_set_pd(0x1.8p-53, 0x1p-54);
    __asm__("" : "+x"(ones), "+x"(terms));  // (not folded at build time)
    const __m128d off = _mm_cmpneq_pd(_mm_add_pd(ones, terms), _mm_set_pd(1 + 0x1p-52, 1));
    return _mm_movemask_pd(off) == 0;
}

#if defined(__i386__)
inline uint16_t x87_control_word() {
    uint16_t x87;
    __asm__ __volatile__("fnstcw %0" : "=m"(x87));
    return x87;
}
inline void set_x87_control_word(uint16_t x87) { __asm__ __volatile__("fldcw %0" : : "m"(x87) : "memory"); }

#if !defined(QUORVANE_PORTABLE_TRIG)
// Whether the C runtime's cos and sin compute under the x87's controls, which a host may have set
// otherwise than the default state does.
#define QUORVANE_HOST_X87_CAN_DIFFER 1
constexpr bool host_x87_can_differ = true;

// Whether the host's x87 computes at 53 bits and rounds to nearest, as the C runtime's cos and sin
// must on 32 bits.
inline bool host_x87_as_default() {
    return (x87_control_word() & x87_precision_and_rounding) == x87_double_to_nearest;
}

// compute(args...) with the x87 at 53 bits and rounding to nearest for the call, and the host's
// control word back after it. All a host needs whose rounding in SSE is to nearest, when every
// argument is of ordinary size: the C runtime's cos and sin then raise nothing but inexact, under
// any masks, and no subnormal is loaded onto the x87 stack, the result included. (The library's own
// arithmetic is in SSE, where the x87's controls do not reach; the calls of cos and sin, which do
// read them, stay between the two writes of the control word.)
template <auto compute, typename... Args>
[[gnu::always_inline]] inline auto with_x87_as_default(Args... args) {
    const uint16_t host = x87_control_word();
    set_x87_control_word(static_cast<uint16_t>((host & ~x87_precision_and_rounding) | x87_double_to_nearest));
    const auto result = compute(args...);
    set_x87_control_word(host);
    return result;
}
#endif
#endif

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

// Switches from the host's state to the default one, writing only the registers whose controls
// differ. (The status flags are the host's, as just read: nothing has raised one since.)
inline void enter_default_state(fp_controls host) {
    const fp_controls standard = as_default(host);
    if (standard.mxcsr != host.mxcsr) __asm__ __volatile__("ldmxcsr %0" : : "m"(standard.mxcsr) : "memory");
#if defined(__i386__)
    if (standard.x87 != host.x87) set_x87_control_word(standard.x87);
#endif
}

// Gives MXCSR the host's controls back, if they were not the default ones, keeping the status
// flags that are raised now. (SSE traps only as an operation raises, never later for a flag
// already raised.)
inline void give_mxcsr_back(fp_controls host) {
    if (host.mxcsr == as_default(host).mxcsr) return;
    uint32_t now;
    __asm__ __volatile__("stmxcsr %0" : "=m"(now));
    const uint32_t mxcsr = (host.mxcsr & ~mxcsr_flags) | (now & mxcsr_flags);
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

#if defined(__i386__)

// The x87 environment as fnstenv stores it in 32-bit protected mode.
struct x87_environment {
    uint16_t control, unused_1, status, unused_2, tag, unused_3;
    uint32_t pointers[4];
};

// Gives the host its controls back and returns result, which a 32-bit function returns on the x87
// stack. It is loaded there first, under the default state's masks (a subnormal is a denormal
// operand to that load), and then the host's control word is put back. Where the host has unmasked
// an x87 exception, every x87 status flag that would trap under its masks is cleared as well, with
// the summary and busy bits, since no flag then remains pending: the whole environment is stored
// after the load (keeping the tag of result's register), patched and loaded. Where it has unmasked
// none, no flag can trap, and the control word alone is written. Both ways are one piece of
// assembly, so that the compiler cannot join them by storing the result and loading it again
// under the host's masks.
[[gnu::always_inline]] inline double given_back(fp_controls host, double result) {
    give_mxcsr_back(host);
    const uint32_t unmasked = ~uint32_t{host.x87} & 0x3F, kept_flags = ~(unmasked | 0x8080),
                   control = host.x87;
    x87_environment environment;
    double loaded;
    __asm__ __volatile__(
        "fldl %[result]\n\t"
        "testl %[unmasked], %[unmasked]\n\t"
        "jnz 1f\n\t"
        "fldcw %[control_word]\n\t"
        "jmp 2f\n"
        "1:\n\t"
        "fnstenv (%[environment])\n\t"
        "andw %w[kept_flags], 4(%[environment])\n\t"
        "movw %w[control], (%[environment])\n\t"
        "fldenv (%[environment])\n"
        "2:"
        : "=&t"(loaded)
        : [result] "m"(result), [unmasked] "r"(unmasked), [control_word] "m"(host.x87),
          [environment] "r"(&environment), [kept_flags] "r"(kept_flags), [control] "r"(control)
        : "memory", "cc");
    return loaded;
}

#else

inline double given_back(fp_controls host, double result) {
    give_mxcsr_back(host);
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
inline bool host_rounds_to_nearest() { return (read_fp_controls().fpcr & fpcr_rounding) == 0; }
inline fp_controls as_default(fp_controls c) { return {c.fpcr & ~fpcr_controls}; }
inline bool is_default(fp_controls c) { return (c.fpcr & fpcr_controls) == 0; }
inline void write_fp_controls(fp_controls c) { __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory"); }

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
inline bool host_rounds_to_nearest() { return (read_fp_controls().fpscr & fpscr_rounding_and_vector) == 0; }
inline fp_controls as_default(fp_controls c) { return {c.fpscr & ~fpscr_controls}; }
inline bool is_default(fp_controls c) { return (c.fpscr & fpscr_controls) == 0; }
// Sets FPSCR's controls to c's, keeping its status as it is now.
inline void write_fp_controls(fp_controls c) {
    const uint32_t fpscr = (c.fpscr & fpscr_controls) | (read_fp_controls().fpscr & ~fpscr_controls);
    __asm__ __volatile__("vmsr fpscr, %0" : : "r"(fpscr) : "memory");
}

#elif defined(__wasm__)

// WebAssembly has no floating-point state: it always rounds to nearest, never flushes and never
// traps. Every call computes at once, and the guard compiles away.
constexpr bool host_state_can_differ = false;
struct fp_controls {};
inline bool host_rounds_to_nearest() { return true; }
inline fp_controls read_fp_controls() { return {}; }
inline void enter_default_state(fp_controls) {}
inline double given_back(fp_controls, double result) { return result; }

#else
#error "the floating-point controls of this processor are not known here"
#endif

#if defined(__aarch64__) || defined(__arm__)
// On ARM the one register of controls is written only where the host's differ from the default
// ones, going in and coming back.
inline void enter_default_state(fp_controls host) {
    if (!is_default(host)) write_fp_controls(as_default(host));
}
inline double given_back(fp_controls host, double result) {
    if (!is_default(host)) write_fp_controls(host);
    return result;
}
#endif

#if !defined(__wasm__)
// Whether a host's floating-point state can differ from the default one at all.
constexpr bool host_state_can_differ = true;
#endif

#if !defined(__i386__) || defined(QUORVANE_PORTABLE_TRIG)
// Elsewhere the C runtime does not compute under the x87's controls; nor, on 32-bit x86, does the
// portable build's own cos and sin, which computes in SSE2 like everything else: a host's x87
// precision and rounding then reach nothing an export computes.
#define QUORVANE_HOST_X87_CAN_DIFFER 0
constexpr bool host_x87_can_differ = false;
inline bool host_x87_as_default() { return true; }
template <auto compute, typename... Args>
inline auto with_x87_as_default(Args... args) {
    return compute(args...);
}
#endif

// Out of line and cold. GCC is also kept from giving it a calling convention of its own (noipa),
// as it does with link-time optimization in a 32-bit library, where it would return the result in
// an SSE register for its caller to load onto the x87 stack under the host's masks.
#if defined(__clang__)
#define QUORVANE_SWITCHING_PATH [[gnu::noinline, gnu::cold]]
#else
#define QUORVANE_SWITCHING_PATH [[gnu::noipa, gnu::cold]]
#endif

// compute(args...) in the default state, with the host's controls given back after it. Each
// computing export calls its computation through this when the host's rounding or the size of an
// argument leaves the common case. For arguments of ordinary size, the only ones that also compute
// in place, this gives the same bits, since they meet no NaN, whose sign and payload depend on
// which operand the compiler puts first; all others always come here, in any host state. The call
// goes through a pointer the compiler cannot see through, so that it moves none of the arithmetic
// or stores across the switches. Out of line, so that the common case carries none of it.
template <auto compute, typename... Args>
QUORVANE_SWITCHING_PATH double in_default_state(Args... args) {
    decltype(compute) volatile const opaque_compute = compute;
    const fp_controls host = read_fp_controls();
    enter_default_state(host);
    return given_back(host, opaque_compute(args...));
}

// Hands the result of an export's computation to the host. On 32-bit x86 a double comes back on the
// x87 stack, where in_default_state leaves it loaded under the default state's masks: a caller that
// took it off that stack and loaded it again, as a double, would load it under the host's, and a
// subnormal result would then raise the denormal-operand exception in a host that unmasks it. GCC
// for Windows makes the return of in_default_state a jump of its own accord. An export whose frame
// is realigned (outside Windows, for hosts that keep the stack 4-byte aligned) cannot jump, and
// clang, which inlines the computation into the export, does not: every result of theirs is loaded
// as a getter loads its field, which raises nothing for a subnormal. Elsewhere the result is
// returned as it is.
#if defined(__i386__) && (defined(__clang__) || !defined(_WIN32))
#define QUORVANE_RETURN_TO_HOST(...)          \
    do {                                      \
        const double result = __VA_ARGS__;    \
        return quorvane::field_value(result); \
    } while (0)
#else
#define QUORVANE_RETURN_TO_HOST(...) return __VA_ARGS__
#endif

}  // namespace quorvane

#endif
