// The host states on x86: SSE's MXCSR, and on 32 bits the x87's control word beside it (see
// host_fp_state.h for what every processor's file defines).
#ifndef QUORVANE_TESTS_HOST_FP_STATE_X86_H
#define QUORVANE_TESTS_HOST_FP_STATE_X86_H

namespace host {

// MXCSR with its status flags cleared, and on 32 bits the x87's control word.
struct fp_controls {
    std::uint32_t mxcsr = 0;
    std::uint16_t x87 = 0;
    bool operator==(const fp_controls& o) const { return mxcsr == o.mxcsr && x87 == o.x87; }
    bool operator!=(const fp_controls& o) const { return !(*this == o); }
};

}  // namespace host

#include "states.h"

namespace host {

inline std::string describe(const fp_controls& c) {
    char text[96];
#if defined(__i386__)
    std::snprintf(text, sizeof text, "MXCSR 0x%04" PRIx32 ", x87 control 0x%04x", c.mxcsr, unsigned{c.x87});
#else
    std::snprintf(text, sizeof text, "MXCSR 0x%04" PRIx32, c.mxcsr);
#endif
    return text;
}

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("stmxcsr %0" : "=m"(c.mxcsr));
    c.mxcsr &= ~std::uint32_t{0x3F};
#if defined(__i386__)
    __asm__ __volatile__("fnstcw %0" : "=m"(c.x87));
#endif
    return c;
}

// (With the x87's flags cleared: one raised earlier, under a mask, would trap at the next x87
// instruction once unmasked.)
inline void write_fp_controls(const fp_controls& c) {
    __asm__ __volatile__("ldmxcsr %0" : : "m"(c.mxcsr) : "memory");
#if defined(__i386__)
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(c.x87) : "memory");
#endif
}

inline fp_controls default_fp_controls() {
    fp_controls c;
    c.mxcsr = 0x1F80;
#if defined(__i386__)
    c.x87 = 0x027F;
#endif
    return c;
}

#if defined(__i386__)
// The default with the x87 at 24 bits, as Direct3D 9 leaves a 32-bit host.
inline fp_controls x87_single_precision() {
    fp_controls c = default_fp_controls();
    c.x87 = static_cast<std::uint16_t>(c.x87 & ~0x0300);
    return c;
}
#endif

// MXCSR's masks are the x87's, 7 bits higher.
inline fp_controls unmasking(fp_controls c, unsigned exceptions) {
    c.mxcsr &= ~(std::uint32_t{exceptions} << 7);
#if defined(__i386__)
    c.x87 = static_cast<std::uint16_t>(c.x87 & ~exceptions);
#endif
    return c;
}

// (On 32 bits the x87 at 64 bits of precision too.)
inline fp_controls free_pascal_program() {
    fp_controls c;
    c.mxcsr = 0x1900;
#if defined(__i386__)
    c.x87 = 0x1372;
#endif
    return c;
}

#if defined(__i386__)
// On 32 bits a host takes a result off the x87 stack as it likes: a store as a double would raise
// underflow for a subnormal one under its own masks, in its own code, so the tests take it as a
// host does that keeps the 80-bit value or stores it whole, with fstpt, which raises nothing
// whatever the value (but traps for a flag the call left pending under an unmasked exception).
// take_extended calls f with count doubles from args on a 16-byte aligned stack (cdecl: the
// caller removes them) and stores what it returns in out.
[[gnu::naked, gnu::noinline]] static void take_extended(void (*)(), const double*, unsigned, long double*) {
    __asm__(
        "pushl %ebp\n\t"
        "movl %esp, %ebp\n\t"
        "pushl %esi\n\t"
        "pushl %edi\n\t"
        "movl 16(%ebp), %ecx\n\t"
        "leal (,%ecx,8), %eax\n\t"
        "subl %eax, %esp\n\t"
        "andl $-16, %esp\n\t"
        "movl 12(%ebp), %esi\n\t"
        "movl %esp, %edi\n\t"
        "shll $1, %ecx\n\t"
        "cld\n\t"
        "rep movsl\n\t"
        "call *8(%ebp)\n\t"
        "movl 20(%ebp), %eax\n\t"
        "fstpt (%eax)\n\t"
        "leal -8(%ebp), %esp\n\t"
        "popl %edi\n\t"
        "popl %esi\n\t"
        "popl %ebp\n\t"
        "ret");
}

using received = long double;
template <typename F, typename... Args>
received receive(F f, Args... args) {
    const double values[] = {static_cast<double>(args)..., 0};
    long double out;
    take_extended(reinterpret_cast<void (*)()>(f), values, sizeof...(Args), &out);
    return out;
}
#endif

// MXCSR's rounding (bits 5-6), flush-to-zero (7) and denormals-are-zero (8), and on 32 bits the
// x87's precision and rounding (9-12).
inline fp_controls drawn_controls(fp_controls c, std::uint16_t bits) {
    c.mxcsr |= static_cast<std::uint32_t>(bits >> 5 & 0x3) << 13 | (bits & 0x80 ? 0x8000u : 0u) | (bits & 0x100 ? 0x40u : 0u);
#if defined(__i386__)
    c.x87 = static_cast<std::uint16_t>((c.x87 & ~0x0F00) | (bits >> 9 & 0xF) << 8);
#endif
    return c;
}

// Rounding: MXCSR bits 13-14 and, on 32 bits, the x87's bits 10-11 alike; SSE's flush modes; and
// on 32 bits the x87's precision, bits 8-9.
inline std::vector<fp_state> processor_states() {
    std::vector<fp_state> states;
    const auto rounding = [&](const char* name, std::uint16_t mode) {
        fp_controls c = default_fp_controls();
        c.mxcsr |= std::uint32_t{mode} << 13;
#if defined(__i386__)
        c.x87 = static_cast<std::uint16_t>(c.x87 | mode << 10);
#endif
        states.push_back({name, c});
    };
    rounding("round_toward_zero", 3);
    rounding("round_up", 2);
    rounding("round_down", 1);
    fp_controls flushing = default_fp_controls();
    flushing.mxcsr |= 0x8040;
    states.push_back({"flush_to_zero_and_denormals_are_zero", flushing});
#if defined(__i386__)
    states.push_back({"x87_single_precision", x87_single_precision()});
    fp_controls extended = default_fp_controls();
    extended.x87 |= 0x0300;
    states.push_back({"x87_extended_precision", extended});
#endif
    return states;
}

// MXCSR's underflow flag (bit 4), or on 32 bits the x87's beside it.
inline bool underflow_raised() {
    std::uint32_t mxcsr;
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr));
#if defined(__i386__)
    std::uint16_t status;
    __asm__ __volatile__("fnstsw %0" : "=m"(status));
    return ((mxcsr | status) & 0x10) != 0;
#else
    return (mxcsr & 0x10) != 0;
#endif
}

}  // namespace host

#endif
