// The floating-point state on x86, 32 and 64 bits: SSE's MXCSR and, on 32 bits, the x87's control
// word, which the C runtime's cos and sin compute under there (see fp_state.h for what every
// processor's file defines).
#ifndef QUORVANE_FP_STATE_X86_H
#define QUORVANE_FP_STATE_X86_H

#include <emmintrin.h>
#include <stdint.h>
#include <string.h>

namespace quorvane {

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
inline void set_x87_control_word(uint16_t x87) { __asm__ __volatile__("fldcw %0" : : "m"(x87) : "memory"); }

#if !defined(QUORVANE_PORTABLE_TRIG)
// Whether the C runtime's cos and sin compute under the x87's controls, which a host may have set
// otherwise than the default state does.
#define QUORVANE_HOST_X87_CAN_DIFFER 1
constexpr bool host_x87_can_differ = true;

// compute(args...) with the x87 at 53 bits and rounding to nearest for the call, and the host's
// control word back after it: written only where the host's precision or rounding differs. All a
// host needs whose rounding in SSE is to nearest, when every argument is of ordinary size: the C
// runtime's cos and sin then raise nothing but inexact, under any masks, and no subnormal is loaded
// onto the x87 stack, the result included. (The library's own arithmetic is in SSE, where the
// x87's controls do not reach; the calls of cos and sin, which do read them, stay between the two
// writes.) Each test and its write are one piece of assembly, so that the compiler keeps one copy
// of the computation for a host at 53 bits and one at 64 or 24, and each begins a 32-byte block of
// code of its own: placed anywhere else, the write cost some layouts of the library and its host in
// memory as much again as the call's cos and sin (on AMD's Zen, one layout in two, decided by where
// the loader put each module, which the library cannot choose). The host's word is put back from
// the very bytes fnstcw stored.
template <auto compute, typename... Args>
[[gnu::always_inline]] inline auto with_x87_alone_set(Args... args) {
    uint16_t words[2];  // the host's, then the call's
    __asm__ __volatile__("fnstcw (%0)" : : "r"(words) : "memory");
    words[1] = static_cast<uint16_t>((words[0] & ~x87_precision_and_rounding) | x87_double_to_nearest);
    const uint32_t differs = words[1] != words[0];
    __asm__ __volatile__(".p2align 5\n\ttestl %1, %1\n\tjz 1f\n\tfldcw 2(%0)\n1:" : : "r"(words), "r"(differs) : "memory", "cc");
    const auto result = compute(args...);
    __asm__ __volatile__(".p2align 5\n\ttestl %1, %1\n\tjz 1f\n\tfldcw (%0)\n1:" : : "r"(words), "r"(differs) : "memory", "cc");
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

// Gives the host its controls back and returns result's bits, which the export then hands to the
// host as a getter hands a field (field_value.h). result comes back from the computation on the x87
// stack and is stored as a double here, before anything is put back: a store under the host's
// masks would raise underflow for a subnormal result in a host that unmasks it, and no later step
// can take that back. Then the host's control word is put back. Where the host has unmasked an x87
// exception, every x87 status flag that would trap under its masks (the store's own underflow and
// the load's denormal operand among them) is cleared as well, with the summary and busy bits, since
// no flag then remains pending: the whole environment is stored, patched and loaded. Where it has
// unmasked none, no flag can trap, and the control word alone is written.
[[gnu::always_inline]] inline uint64_t given_back(fp_controls host, double result) {
    give_mxcsr_back(host);
    const uint32_t unmasked = ~uint32_t{host.x87} & 0x3F, kept_flags = ~(unmasked | 0x8080),
                   control = host.x87;
    x87_environment environment;
    double stored = result;
    __asm__ __volatile__(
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
        : [stored] "+m"(stored)
        : [unmasked] "r"(unmasked), [control_word] "m"(host.x87), [environment] "r"(&environment),
          [kept_flags] "r"(kept_flags), [control] "r"(control)
        : "memory", "cc");
    uint64_t bits;
    memcpy(&bits, &stored, sizeof bits);
    return bits;
}

#else

inline double given_back(fp_controls host, double result) {
    give_mxcsr_back(host);
    return result;
}

#endif

// Whether a host's floating-point state can differ from the default one at all.
constexpr bool host_state_can_differ = true;

}  // namespace quorvane

#if !defined(__i386__) || defined(QUORVANE_PORTABLE_TRIG)
#include "no_x87.h"
#endif

#endif
