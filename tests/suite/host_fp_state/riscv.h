// The host states on RISC-V: fcsr's rounding mode, frm, held in fp_controls::frm (see
// host_fp_state.h for what every processor's file defines). RISC-V has no flush-to-zero and never
// traps, so the states that unmask an exception elsewhere are the default state here, and not run.
#ifndef QUORVANE_TESTS_HOST_FP_STATE_RISCV_H
#define QUORVANE_TESTS_HOST_FP_STATE_RISCV_H

namespace host {

// fcsr's rounding mode, frm.
struct fp_controls {
    std::uint8_t frm = 0;
    bool operator==(const fp_controls& o) const { return frm == o.frm; }
    bool operator!=(const fp_controls& o) const { return !(*this == o); }
};

}  // namespace host

#include "states.h"

namespace host {

inline std::string describe(const fp_controls& c) {
    char text[96];
    std::snprintf(text, sizeof text, "frm %u", static_cast<unsigned>(c.frm));
    return text;
}

inline fp_controls read_fp_controls() {
    fp_controls c;
    std::uint32_t frm;
    __asm__ __volatile__("frrm %0" : "=r"(frm));
    c.frm = static_cast<std::uint8_t>(frm);
    return c;
}

inline void write_fp_controls(const fp_controls& c) {
    __asm__ __volatile__("fsrm %0\n\tcsrw fflags, zero" : : "r"(static_cast<std::uint32_t>(c.frm)) : "memory");
}

inline fp_controls default_fp_controls() { return {}; }
inline fp_controls unmasking(fp_controls c, unsigned) { return c; }
inline fp_controls free_pascal_program() { return default_fp_controls(); }

// fcsr's rounding mode, one of its five (bits 5-7).
inline fp_controls drawn_controls(fp_controls c, std::uint16_t bits) {
    c.frm = static_cast<std::uint8_t>((bits >> 5 & 0x7) % 5);
    return c;
}

inline std::vector<fp_state> processor_states() {
    std::vector<fp_state> states;
    const auto with = [&](const char* name, std::uint8_t frm) {
        fp_controls c;
        c.frm = frm;
        states.push_back({name, c});
    };
    with("round_toward_zero", 1);
    with("round_down", 2);
    with("round_up", 3);
    with("round_to_nearest_ties_away", 4);
    return states;
}

// fflags' underflow flag, UF (bit 1).
inline bool underflow_raised() {
    std::uint32_t flags;
    __asm__ __volatile__("frflags %0" : "=r"(flags));
    return (flags & 2) != 0;
}

}  // namespace host

#endif
