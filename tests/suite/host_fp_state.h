// The floating-point states a host may call the library in: x87 precision and rounding on 32-bit
// x86, MXCSR's rounding and flush modes on x86, FPCR's on 64-bit ARM, FPSCR's on 32-bit ARM and
// fcsr's rounding mode on RISC-V.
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

namespace host {

// The control registers that decide how doubles are computed, with their status flags left out
// (those accumulate, and are no part of the state a host sets).
struct fp_controls {
    std::uint64_t fpcr = 0;       // 64-bit ARM; FPSCR's controls on 32-bit ARM
    std::uint32_t mxcsr = 0;      // x86, status flags cleared
    std::uint16_t x87 = 0;        // 32-bit x86
    std::uint8_t frm = 0;         // RISC-V, fcsr's rounding mode
    bool operator==(const fp_controls& o) const {
        return fpcr == o.fpcr && mxcsr == o.mxcsr && x87 == o.x87 && frm == o.frm;
    }
    bool operator!=(const fp_controls& o) const { return !(*this == o); }
};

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

// Each processor's file defines, in namespace host:
//   std::string describe(const fp_controls&)
//   fp_controls read_fp_controls()                  the controls as they are, status flags left out
//   void write_fp_controls(const fp_controls&)      sets them, every status flag cleared, as a host
//                                                   that unmasks an exception clears them (and, where
//                                                   the system traps only a process that asks, as
//                                                   Linux on POWER with prctl(PR_SET_FPEXC), asks)
//   fp_controls default_fp_controls()               round to nearest, no flushing, every exception
//                                                   masked, the x87 at 53 bits: the state Windows
//                                                   gives a thread and the one the library computes in
//   fp_controls unmasking(fp_controls, unsigned)    with those exceptions unmasked
//   fp_controls free_pascal_program()               the state a Free Pascal, Delphi or C++Builder
//                                                   program starts in: invalid, divide-by-zero and
//                                                   overflow unmasked
//   (on 32-bit x86, where a double comes back on the x87 stack: the type `received` and
//   receive(f, args...), f's result as a host takes it off that stack)
//   std::vector<fp_state> processor_states()        the states of its own controls (rounding,
//                                                   flushing, precision), each one change from the
//                                                   default
//   fp_controls drawn_controls(fp_controls, std::uint16_t bits)
//                                                   the processor's own controls (rounding,
//                                                   flushing, precision) drawn from bits 5 on, over
//                                                   the given ones: the fuzz target's host states
// (The file is the one src/processor.h names for the processor.)
#include "../../src/processor.h"
#if !defined(QUORVANE_HOST_FP_STATE_FILE)
#error "the host states of this processor are not known here: src/processor.h names no file of them"
#endif
#include QUORVANE_HOST_FP_STATE_FILE

namespace host {

// c as the machine keeps it when a host sets it: a processor that cannot trap on floating-point
// exceptions, as qemu-user's ARM, reads FPCR's or FPSCR's trap enables back as 0.
inline fp_controls as_kept(const fp_controls& c) {
    const fp_controls before = read_fp_controls();
    write_fp_controls(c);
    const fp_controls kept = read_fp_controls();
    write_fp_controls(before);
    return kept;
}

#if !defined(__i386__)
// Elsewhere a double comes back in a register that no store traps on.
using received = double;
template <typename F, typename... Args>
received receive(F f, Args... args) {
    return f(args...);
}
#endif

// f(), called as a host in state c calls it, where f gives what receive gives; after holds the
// controls the call left. Returns in the default state, where the received value becomes a double.
template <typename F>
double call_in_state(const fp_controls& c, F f, fp_controls& after) {
    write_fp_controls(c);
    const received v = f();
    after = read_fp_controls();
    write_fp_controls(default_fp_controls());
    return static_cast<double>(v);
}

// The states a host may set, for this target: each differs from the default in one respect.
inline std::vector<fp_state> host_fp_states() {
    std::vector<fp_state> states = processor_states();
    const auto with = [&](const char* name, auto change) {
        fp_controls c = default_fp_controls();
        change(c);
        states.push_back({name, c});
    };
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
