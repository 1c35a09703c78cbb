// What 64-bit ARM's FPCR and 32-bit ARM's FPSCR share, as the tests hold them in
// fp_controls::fpcr: the trap enables IOE (bit 8), DZE (9), OFE (10), UFE (11) and IDE (15), the
// rounding mode (22-23), flush-to-zero (24) and default NaN (25), none of them set by default.
// Included by aarch64.h and arm.h, which read and write the register (FPCR holds the controls
// alone, FPSR the flags; FPSCR holds both, its flags left out here).
#ifndef QUORVANE_TESTS_HOST_FP_STATE_ARM_LAYOUT_H
#define QUORVANE_TESTS_HOST_FP_STATE_ARM_LAYOUT_H

namespace host {

struct fp_controls {
    std::uint64_t fpcr = 0;
    bool operator==(const fp_controls& o) const { return fpcr == o.fpcr; }
    bool operator!=(const fp_controls& o) const { return !(*this == o); }
};

}  // namespace host

#include "states.h"

namespace host {

inline fp_controls default_fp_controls() { return {}; }

inline fp_controls unmasking(fp_controls c, unsigned exceptions) {
    const auto enable = [&](unsigned e, int bit) { c.fpcr |= (exceptions & e) ? std::uint64_t{1} << bit : 0; };
    enable(invalid, 8), enable(divide_by_zero, 9), enable(overflow, 10), enable(underflow, 11);
    enable(denormal_operand, 15);
    return c;
}

inline fp_controls free_pascal_program() { return unmasking(default_fp_controls(), invalid | divide_by_zero | overflow); }

// FPCR's, or FPSCR's, rounding (bits 5-6), flush-to-zero and default NaN (7-8).
inline fp_controls drawn_controls(fp_controls c, std::uint16_t bits) {
    c.fpcr |= static_cast<std::uint64_t>(bits >> 5 & 0x3) << 22 | static_cast<std::uint64_t>(bits >> 7 & 0x3) << 24;
    return c;
}

inline std::vector<fp_state> processor_states() {
    std::vector<fp_state> states;
    const auto with = [&](const char* name, std::uint64_t bits) { states.push_back({name, fp_controls{bits}}); };
    with("round_toward_zero", std::uint64_t{3} << 22);
    with("round_up", std::uint64_t{1} << 22);
    with("round_down", std::uint64_t{2} << 22);
    with("flush_to_zero", std::uint64_t{1} << 24);
    with("default_nan", std::uint64_t{1} << 25);
    return states;
}

}  // namespace host

#endif
