// The host states on 32-bit ARM: FPSCR's controls, read and written here (see host_fp_state.h for
// what every processor's file defines); the layout they share with 64-bit ARM's FPCR is
// arm_layout.h.
#ifndef QUORVANE_TESTS_HOST_FP_STATE_ARM_H
#define QUORVANE_TESTS_HOST_FP_STATE_ARM_H

#include "arm_layout.h"

namespace host {

inline std::string describe(const fp_controls& c) {
    char text[96];
    std::snprintf(text, sizeof text, "FPSCR 0x%08" PRIx64, c.fpcr);
    return text;
}

inline fp_controls read_fp_controls() {
    fp_controls c;
    // (Without the comparison, saturation and cumulative flags: bits 27-31, 7 and 0-4.)
    std::uint32_t fpscr;
    __asm__ __volatile__("vmrs %0, fpscr" : "=r"(fpscr));
    c.fpcr = fpscr & ~std::uint32_t{0xF800009F};
    return c;
}

inline void write_fp_controls(const fp_controls& c) {
    __asm__ __volatile__("vmsr fpscr, %0" : : "r"(static_cast<std::uint32_t>(c.fpcr)) : "memory");
}

// FPSCR's underflow flag, UFC (bit 3), beside its controls in the one register.
inline bool underflow_raised() {
    std::uint32_t fpscr;
    __asm__ __volatile__("vmrs %0, fpscr" : "=r"(fpscr));
    return (fpscr & 0x8) != 0;
}

}  // namespace host

#endif
