// The host states on 64-bit ARM: FPCR, read and written here (see host_fp_state.h for what
// every processor's file defines); the layout it shares with 32-bit ARM's FPSCR is arm_layout.h.
#ifndef QUORVANE_TESTS_HOST_FP_STATE_AARCH64_H
#define QUORVANE_TESTS_HOST_FP_STATE_AARCH64_H

#include "arm_layout.h"

namespace host {

inline std::string describe(const fp_controls& c) {
    char text[96];
    std::snprintf(text, sizeof text, "FPCR 0x%08" PRIx64, c.fpcr);
    return text;
}

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(c.fpcr));
    return c;
}

inline void write_fp_controls(const fp_controls& c) {
    __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory");
}

// FPSR's underflow flag, UFC (bit 3).
inline bool underflow_raised() {
    std::uint64_t fpsr;
    __asm__ __volatile__("mrs %0, fpsr" : "=r"(fpsr));
    return (fpsr & 0x8) != 0;
}

}  // namespace host

#endif
