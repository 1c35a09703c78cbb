// The floating-point state each computing export runs in: the one platform-specific piece of the
// arithmetic, as crt_math.h is of cos and sin.
//
// A host may call with any control settings: the x87 at 24 or 64 bits of precision, a directed
// rounding mode, flush-to-zero, exceptions unmasked. Every export that computes gives the bits it
// gives in the default state (round to nearest, the x87 at 53 bits, no flushing, every exception
// masked), raises no exception in the host but inexact, and leaves the host's control settings as
// they were. When the host rounds as the default does and every argument is of ordinary size
// (ordinary_size.h), which is the common case, the export computes at once: nothing can then raise
// but inexact, nor meet a subnormal, so the masks and the flush modes cannot matter. A 32-bit host
// whose x87 differs from the default in its precision or rounding alone, as every program that
// mingw-w64, Free Pascal or Delphi builds starts, has only the x87's precision and rounding set for
// the call. Otherwise the export switches to the default state for the call and back after it,
// writing only the registers whose controls differ. Status flags raised by the computation stay
// raised, as they would in the host's own code, but for an x87 flag whose exception the host has
// unmasked, which would trap at the host's next x87 instruction.
//
// Each processor's controls are in a file of its own under fp_state/, which processor.h names and
// this includes, and which defines all of the following, in namespace quorvane:
//   struct fp_controls                     the host's controls, as read_fp_controls reads them
//   fp_controls read_fp_controls()
//   bool host_rounds_to_nearest()          as the default state does, read as cheaply as can be
//   void enter_default_state(fp_controls)  from the host's state, writing only what differs
//   given_back(fp_controls, double)        the host's controls back, and the result as returned
//                                          (its bits, as uint64_t, where a double is returned on
//                                          the x87 stack)
//   (fp_state/one_register.h defines these two, and the next, for a processor whose controls are
//   one register)
//   constexpr bool host_state_can_differ   false where there is no state (WebAssembly)
//   the x87 alone set, the tier for a host whose x87 differs only in its precision and rounding:
//   QUORVANE_HOST_X87_CAN_DIFFER (0 or 1), constexpr bool host_x87_can_differ, and
//   with_x87_alone_set<compute>(args...), which writes the x87's controls only where they differ
//   (fp_state/no_x87.h where nothing runs under the x87's controls)
// A new processor also has the tests' twin of that file, with the states a host may set, under
// tests/suite/host_fp_state/ (tests/suite/host_fp_state.h says what it defines).
#ifndef QUORVANE_FP_STATE_H
#define QUORVANE_FP_STATE_H

#include <stdint.h>
#include <string.h>

#include "field_value.h"
#include "processor.h"

#include QUORVANE_FP_STATE_FILE

namespace quorvane {

// Whether a computation runs with the x87 alone set (its precision and rounding the default ones
// for the call, nothing else switched) or not: the tier's one name, for what a caller chooses.
enum class x87_alone : bool { not_set, set };

// Out of line and cold. GCC is also kept from giving it a calling convention of its own (noipa),
// as it does with link-time optimization in a 32-bit library, where it would return the result in
// an SSE register for its caller to load onto the x87 stack under the host's masks.
#if defined(__clang__)
#define QUORVANE_SWITCHING_PATH [[gnu::noinline, gnu::cold]]
#else
#define QUORVANE_SWITCHING_PATH [[gnu::noipa, gnu::cold]]
#endif

// compute(args...) in the default state, with the host's controls given back after it: its result,
// or on 32-bit x86 its bits (see given_back in fp_state/x86.h). The call goes through a pointer the
// compiler cannot see through, so that it moves none of the arithmetic or stores across the
// switches.
template <auto compute, typename... Args>
QUORVANE_SWITCHING_PATH auto switched_to_default_state(Args... args) {
    decltype(compute) volatile const opaque_compute = compute;
    const fp_controls host = read_fp_controls();
    enter_default_state(host);
    return given_back(host, opaque_compute(args...));
}

inline double as_double(double result) { return result; }
inline double as_double(uint64_t bits) {
    double result;
    memcpy(&result, &bits, sizeof result);
    return result;
}

// compute(args...) in the default state, with the host's controls given back after it. Each
// computing export calls its computation through this when the host's rounding or the size of an
// argument leaves the common case. For arguments of ordinary size, the only ones that also compute
// in place, this gives the same bits, since they meet no NaN, whose sign and payload depend on
// which operand the compiler puts first; all others always come here, in any host state. The
// switches are out of line, so that the common case carries none of them.
template <auto compute, typename... Args>
[[gnu::always_inline]] inline double in_default_state(Args... args) {
    return as_double(switched_to_default_state<compute>(args...));
}

// Hands the result of an export's computation to the host. On 32-bit x86 a double comes back on the
// x87 stack, where no step after the host's controls are back may store it as a double or load it
// as one: a store of a subnormal raises underflow, and its load denormal operand, in a host that
// unmasks them. The switching path hands its result over as bits, and every result is loaded as a
// getter loads its field, which raises nothing for a subnormal; the host may then store it or keep
// it in 80 bits as it likes. Elsewhere the result is returned as it is.
#if defined(__i386__)
#define QUORVANE_RETURN_TO_HOST(...)          \
    do {                                      \
        const double result = __VA_ARGS__;    \
        return quorvane::loaded_on_x87(result); \
    } while (0)
#else
#define QUORVANE_RETURN_TO_HOST(...) return __VA_ARGS__
#endif

}  // namespace quorvane

#endif
