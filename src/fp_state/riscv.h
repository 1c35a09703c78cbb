// The floating-point state on RISC-V: fcsr's rounding mode, frm (see fp_state.h for what every
// processor's file defines).
#ifndef QUORVANE_FP_STATE_RISCV_H
#define QUORVANE_FP_STATE_RISCV_H

#include <stdint.h>

#include "no_x87.h"

namespace quorvane {

// frm, fcsr's bits 5-7: the rounding mode of every instruction that takes the dynamic one, as the
// compiler's arithmetic does; 0 rounds to nearest, ties to even. RISC-V has no flush-to-zero and
// never traps on a floating-point exception: the status flags (fflags) only accumulate. So frm is
// the whole of a host's state, and a subnormal argument costs nothing.
struct fp_controls {
    uint32_t frm;
};

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("frrm %0" : "=r"(c.frm));
    return c;
}
inline bool host_rounds_to_nearest() { return read_fp_controls().frm == 0; }
inline bool is_default(fp_controls c) { return c.frm == 0; }
inline fp_controls as_default(fp_controls) { return {0}; }
inline void write_fp_controls(fp_controls c) { __asm__ __volatile__("fsrm %0" : : "r"(c.frm) : "memory"); }

}  // namespace quorvane

#include "one_register.h"

#endif
