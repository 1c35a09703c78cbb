// The floating-point state on 32-bit ARM: FPSCR (see fp_state.h for what every processor's file
// defines).
#ifndef QUORVANE_FP_STATE_ARM_H
#define QUORVANE_FP_STATE_ARM_H

#include <stdint.h>

#include "no_x87.h"

namespace quorvane {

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

}  // namespace quorvane

#include "one_register.h"

#endif
