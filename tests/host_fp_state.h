// The floating-point states a host may call the library in: x87 precision and rounding on 32-bit
// x86, MXCSR's rounding and flush modes on x86, FPCR's on 64-bit ARM and FPSCR's on 32-bit ARM.
// The tests set one around each call and read the control registers back after it.
#ifndef QUORVANE_TESTS_HOST_FP_STATE_H
#define QUORVANE_TESTS_HOST_FP_STATE_H

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// The processors whose controls are known here; any other must add its own before the tests can
// say anything of its host states.
#if !(defined(__aarch64__) || defined(__arm__) || defined(__i386__) || defined(__x86_64__))
#error "the floating-point controls of this processor are not known here"
#endif

namespace host {

// The control registers that decide how doubles are computed, with their status flags left out
// (those accumulate, and are no part of the state a host sets).
struct fp_controls {
    std::uint64_t fpcr = 0;       // 64-bit ARM; FPSCR's controls on 32-bit ARM
    std::uint32_t mxcsr = 0;      // x86, status flags cleared
    std::uint16_t x87 = 0;        // 32-bit x86
    bool operator==(const fp_controls& o) const { return fpcr == o.fpcr && mxcsr == o.mxcsr && x87 == o.x87; }
    bool operator!=(const fp_controls& o) const { return !(*this == o); }
};

inline std::string describe(const fp_controls& c) {
    char text[96];
#if defined(__aarch64__)
    std::snprintf(text, sizeof text, "FPCR 0x%08" PRIx64, c.fpcr);
#elif defined(__arm__)
    std::snprintf(text, sizeof text, "FPSCR 0x%08" PRIx64, c.fpcr);
#elif defined(__i386__)
    std::snprintf(text, sizeof text, "MXCSR 0x%04" PRIx32 ", x87 control 0x%04x", c.mxcsr, unsigned{c.x87});
#else
    std::snprintf(text, sizeof text, "MXCSR 0x%04" PRIx32, c.mxcsr);
#endif
    return text;
}

inline fp_controls read_fp_controls() {
    fp_controls c;
#if defined(__aarch64__)
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(c.fpcr));
#elif defined(__arm__)
    // (Without the comparison, saturation and cumulative flags: bits 27-31, 7 and 0-4.)
    std::uint32_t fpscr;
    __asm__ __volatile__("vmrs %0, fpscr" : "=r"(fpscr));
    c.fpcr = fpscr & ~std::uint32_t{0xF800009F};
#elif defined(__i386__) || defined(__x86_64__)
    __asm__ __volatile__("stmxcsr %0" : "=m"(c.mxcsr));
    c.mxcsr &= ~std::uint32_t{0x3F};
#if defined(__i386__)
    __asm__ __volatile__("fnstcw %0" : "=m"(c.x87));
#endif
#endif
    return c;
}

// Sets c, with every status flag cleared, as a host that unmasks an exception clears it: an x87
// flag raised earlier, under a mask, would trap at the next x87 instruction once unmasked.
inline void write_fp_controls(const fp_controls& c) {
#if defined(__aarch64__)
    __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory");
#elif defined(__arm__)
    __asm__ __volatile__("vmsr fpscr, %0" : : "r"(static_cast<std::uint32_t>(c.fpcr)) : "memory");
#elif defined(__i386__) || defined(__x86_64__)
    __asm__ __volatile__("ldmxcsr %0" : : "m"(c.mxcsr) : "memory");
#if defined(__i386__)
    __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(c.x87) : "memory");
#endif
#endif
}

// c as the machine keeps it when a host sets it: a processor that cannot trap on floating-point
// exceptions, as qemu-user's ARM, reads FPCR's or FPSCR's trap enables back as 0.
inline fp_controls as_kept(const fp_controls& c) {
    const fp_controls before = read_fp_controls();
    write_fp_controls(c);
    const fp_controls kept = read_fp_controls();
    write_fp_controls(before);
    return kept;
}

// Round to nearest, no flushing, every exception masked, and the x87 at 53 bits: the state
// Windows gives a thread and the one the library computes in.
inline fp_controls default_fp_controls() {
    fp_controls c;
#if defined(__i386__) || defined(__x86_64__)
    c.mxcsr = 0x1F80;
#if defined(__i386__)
    c.x87 = 0x027F;
#endif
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

// Exceptions a host may unmask, as the bits of the x87's masks, which MXCSR's repeat 7 bits
// higher. FPCR's and FPSCR's trap enables are IOE (bit 8), DZE (9), OFE (10), UFE (11) and IDE
// (15).
enum exception : unsigned { invalid = 0x01, denormal_operand = 0x02, divide_by_zero = 0x04, overflow = 0x08,
                            underflow = 0x10 };

inline fp_controls unmasking(fp_controls c, unsigned exceptions) {
#if defined(__aarch64__) || defined(__arm__)
    const auto enable = [&](unsigned e, int bit) { c.fpcr |= (exceptions & e) ? std::uint64_t{1} << bit : 0; };
    enable(invalid, 8), enable(divide_by_zero, 9), enable(overflow, 10), enable(underflow, 11);
    enable(denormal_operand, 15);
#elif defined(__i386__) || defined(__x86_64__)
    c.mxcsr &= ~(std::uint32_t{exceptions} << 7);
#if defined(__i386__)
    c.x87 = static_cast<std::uint16_t>(c.x87 & ~exceptions);
#endif
#endif
    return c;
}

// The state a Free Pascal program starts in (Delphi's and C++Builder's alike): invalid operation,
// divide-by-zero and overflow unmasked; on 32 bits the x87 also at 64 bits of precision.
inline fp_controls free_pascal_program() {
#if defined(__aarch64__) || defined(__arm__)
    return unmasking(default_fp_controls(), invalid | divide_by_zero | overflow);
#elif defined(__i386__)
    fp_controls c;
    c.mxcsr = 0x1900;
    c.x87 = 0x1372;
    return c;
#else
    fp_controls c;
    c.mxcsr = 0x1900;
    return c;
#endif
}

// Whether a host in state c can receive result from a function at all. On 32 bits the result
// comes back on the x87 stack, and with the x87's underflow unmasked its store to memory as a
// double traps, in the host's own code, whenever the value is subnormal: no library can return
// such a value to such a host.
inline bool can_receive(const fp_controls& c, double result) {
#if defined(__i386__)
    return (c.x87 & underflow) != 0 || std::fpclassify(result) != FP_SUBNORMAL;
#else
    (void)c, (void)result;
    return true;
#endif
}

// f(), called as a host in state c calls it; after holds the controls the call left. Returns in
// the default state.
template <typename F>
double call_in_state(const fp_controls& c, F f, fp_controls& after) {
    write_fp_controls(c);
    const double v = f();
    after = read_fp_controls();
    write_fp_controls(default_fp_controls());
    return v;
}

struct fp_state {
    const char* name;  // a test name: letters, digits and underscores
    fp_controls controls;
};
// A state prints by its name in test listings and failures.
inline void PrintTo(const fp_state& state, std::ostream* out) { *out << state.name; }

// The states a host may set, for this target: each differs from the default in one respect.
inline std::vector<fp_state> host_fp_states() {
    std::vector<fp_state> states;
    const auto with = [&](const char* name, auto change) {
        fp_controls c = default_fp_controls();
        change(c);
        states.push_back({name, c});
    };
#if defined(__aarch64__) || defined(__arm__)
    // FPCR and FPSCR alike: rounding in bits 22-23, flush-to-zero in 24, default NaN in 25.
    with("round_toward_zero", [](fp_controls& c) { c.fpcr |= std::uint64_t{3} << 22; });
    with("round_up", [](fp_controls& c) { c.fpcr |= std::uint64_t{1} << 22; });
    with("round_down", [](fp_controls& c) { c.fpcr |= std::uint64_t{2} << 22; });
    with("flush_to_zero", [](fp_controls& c) { c.fpcr |= std::uint64_t{1} << 24; });
    with("default_nan", [](fp_controls& c) { c.fpcr |= std::uint64_t{1} << 25; });
#elif defined(__i386__) || defined(__x86_64__)
    // Rounding: MXCSR bits 13-14 and, on 32 bits, the x87's bits 10-11 alike.
    const auto rounding = [](std::uint16_t mode) {
        return [mode](fp_controls& c) {
            c.mxcsr |= std::uint32_t{mode} << 13;
#if defined(__i386__)
            c.x87 = static_cast<std::uint16_t>(c.x87 | mode << 10);
#endif
        };
    };
    with("round_toward_zero", rounding(3));
    with("round_up", rounding(2));
    with("round_down", rounding(1));
    with("flush_to_zero_and_denormals_are_zero", [](fp_controls& c) { c.mxcsr |= 0x8040; });
#if defined(__i386__)
    // Precision: the x87's bits 8-9.
    states.push_back({"x87_single_precision", x87_single_precision()});
    with("x87_extended_precision", [](fp_controls& c) { c.x87 |= 0x0300; });
#endif
#endif
    // Exceptions unmasked (on 32 bits in the x87 and MXCSR together): as Free Pascal and Delphi
    // programs start, then with underflow too, then every one but inexact, which every cos and
    // sin raises.
    const unsigned pascal_unmasks = invalid | divide_by_zero | overflow;
    // A host that catches denormal operands in its own code: on 32 bits a library whose result
    // reached it through memory would load a subnormal one under its masks, and trap it.
    with("denormal_operand_unmasked", [&](fp_controls& c) { c = unmasking(c, denormal_operand); });
    with("invalid_zero_divide_overflow_unmasked", [&](fp_controls& c) { c = unmasking(c, pascal_unmasks); });
    with("and_underflow_unmasked", [&](fp_controls& c) { c = unmasking(c, pascal_unmasks | underflow); });
    with("all_but_inexact_unmasked", [&](fp_controls& c) { c = unmasking(c, pascal_unmasks | underflow | denormal_operand); });
    states.push_back({"free_pascal_program", free_pascal_program()});
    return states;
}

}  // namespace host

#endif
