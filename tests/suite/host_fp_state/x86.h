// The host states on x86: SSE's MXCSR, and on 32 bits the x87's control word beside it (see
// host_fp_state.h for what every processor's file defines).
#ifndef QUORVANE_TESTS_HOST_FP_STATE_X86_H
#define QUORVANE_TESTS_HOST_FP_STATE_X86_H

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

// On 32 bits the result comes back on the x87 stack, and with the x87's underflow unmasked its
// store to memory as a double traps, in the host's own code, whenever the value is subnormal: no
// library can return such a value to such a host.
inline bool can_receive(const fp_controls& c, double result) {
#if defined(__i386__)
    return (c.x87 & underflow) != 0 || std::fpclassify(result) != FP_SUBNORMAL;
#else
    (void)c, (void)result;
    return true;
#endif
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

}  // namespace host

#endif
