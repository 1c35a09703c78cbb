// The floating-point state on 64-bit ARM: FPCR (see fp_state.h for what every processor's file
// defines).
#ifndef QUORVANE_FP_STATE_AARCH64_H
#define QUORVANE_FP_STATE_AARCH64_H

#include <stdint.h>

#include "no_x87.h"

namespace quorvane {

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

}  // namespace quorvane

#include "one_register.h"

#endif
