// The floating-point state in WebAssembly: none (see fp_state.h for what every processor's file
// defines).
#ifndef QUORVANE_FP_STATE_WASM_H
#define QUORVANE_FP_STATE_WASM_H

#include "no_x87.h"

namespace quorvane {

// WebAssembly has no floating-point state: it always rounds to nearest, never flushes and never
// traps. Every call computes at once, and the guard compiles away.
constexpr bool host_state_can_differ = false;
struct fp_controls {};
inline bool host_rounds_to_nearest() { return true; }
inline fp_controls read_fp_controls() { return {}; }
inline void enter_default_state(fp_controls) {}
inline double given_back(fp_controls, double result) { return result; }

}  // namespace quorvane

#endif
