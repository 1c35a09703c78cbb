// The floating-point states a host may call the library in, on the processor the tests are built
// for: its controls and what a host may set of them are in its own file under host_fp_state/
// (src/processor.h names it), as the library's are under src/fp_state/.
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

// Each processor's file defines, in namespace host:
//   struct fp_controls                              the control registers that decide how doubles
//                                                   are computed, their status flags left out
//                                                   (those accumulate, and are no part of the
//                                                   state a host sets), with == and !=; then it
//                                                   includes host_fp_state/states.h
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
//   bool underflow_raised()                         whether the underflow flag is raised (a
//                                                   subnormal result raises it)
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

// The states a host may set, for this target: each differs from the default in one respect. One
// the processor lacks, as an exception it cannot trap, is the default state again, and left out.
inline std::vector<fp_state> host_fp_states() {
    std::vector<fp_state> states = processor_states();
    const auto with = [&](const char* name, auto change) {
        fp_controls c = default_fp_controls();
        change(c);
        if (c != default_fp_controls()) states.push_back({name, c});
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
    with("free_pascal_program", [&](fp_controls& c) { c = free_pascal_program(); });
    return states;
}

}  // namespace host

#endif
