// What every processor's file of host states builds them of, included by each after it defines
// its fp_controls (host_fp_state.h).
#ifndef QUORVANE_TESTS_HOST_FP_STATE_STATES_H
#define QUORVANE_TESTS_HOST_FP_STATE_STATES_H

#include <ostream>

namespace host {

// Exceptions a host may unmask, as the bits of the x87's masks.
enum exception : unsigned { invalid = 0x01, denormal_operand = 0x02, divide_by_zero = 0x04, overflow = 0x08,
                            underflow = 0x10 };

struct fp_state {
    const char* name;  // a test name: letters, digits and underscores; round_... for a rounding mode
    fp_controls controls;
};
// A state prints by its name in test listings and failures.
inline void PrintTo(const fp_state& state, std::ostream* out) { *out << state.name; }

}  // namespace host

#endif
