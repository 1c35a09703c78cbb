// The library's own double-precision cos and sin: the exact value correctly rounded, for every
// argument, and so the same bits on every processor. NaN and the infinities give NaN; every finite
// argument is reduced exactly by the step pi/256 of a table of sines over a whole turn
// (portable_trig_variant.h; the largest and the few that cancel by pi/2 first, radian_reduction.h),
// and what is left over is taken with the table's sine and cosine and short polynomials, in pairs
// of doubles where it matters, to a pair within a proven bound of the exact value (near 2^-66). A
// rounding test returns that pair rounded when nothing so near rounds another way; the few others
// (about 1 in 5,000) take the accurate path (accurate_trig.h).
//
// The fast path comes in two variants (portable_trig_variant.h), each in a namespace of its own:
// plain, whose products are all rounded before they are added, and fused, which takes some steps
// as fused multiply-adds, where the processor has them (fused_multiply_add.h). Both give the same
// bits, and each its own symbols. A program that includes this header gets, under the plain names
// (quorvane::portable_cos, ...), the fused variant where its compiler's target has fused
// multiply-adds and the plain one otherwise; it may also name either (quorvane::plain::, and
// where the processor may fuse, quorvane::fused::), as the library does on x86-64 to choose at run
// time. The tables, the reductions and the accurate path are shared.
#ifndef QUORVANE_PORTABLE_TRIG_H
#define QUORVANE_PORTABLE_TRIG_H

#include <stdint.h>
#include <string.h>

#include "accurate_trig.h"
#include "cos_and_sin.h"
#include "double_double.h"
#include "fused_multiply_add.h"
#include "portable_trig_constants.h"
#include "radian_reduction.h"

namespace quorvane {

// The fast path's pair y = hi + lo lies within these bounds of the exact value, relative to it:
// the reduction's (portable_trig_variant.h, radian_reduction.h) and the worst of sin_at's, which
// Gappa proves for every table entry and range of d (tests/proofs/prove_fast_path.cpp, with
// fast_sin.g for the plain variant and fast_sin_fused.g for the fused one, and the polynomials'
// errors that tests/proofs/fit_polynomials.sollya proves); next to a zero of the sine (0, 1 or 255
// steps modulo 256), where the value may be as small as sin(pi/512) against terms of the size of
// sin(pi/256) d^2, the larger near_zero bounds. Each rounding test's factor follows from its bound
// (rounded_or_nan). A test runs the proofs again and requires each bound and factor to be at least
// what they prove.
constexpr double plain_fast_path_bound = 0x1.94p-67;
constexpr double plain_rounding_test_factor = 1 + 0x1.942p-13;
constexpr double plain_near_zero_fast_path_bound = 0x1.87p-66;
constexpr double plain_near_zero_rounding_test_factor = 1 + 0x1.873p-12;
constexpr double fused_fast_path_bound = 0x1.57p-67;
constexpr double fused_rounding_test_factor = 1 + 0x1.571p-13;
constexpr double fused_near_zero_fast_path_bound = 0x1.54p-66;
constexpr double fused_near_zero_rounding_test_factor = 1 + 0x1.542p-12;

// The fast path's steps: each out of line, once, however many exports use it; but inline in
// WebAssembly, whose translation to JavaScript hands every double from one function to another
// boxed, where the whole fast path in one function keeps its doubles in registers.
#if defined(__wasm__)
#define QUORVANE_FAST_PATH_STEP [[gnu::always_inline]]
#else
#define QUORVANE_FAST_PATH_STEP [[gnu::noinline]]
#endif

// Below 2^-27 in magnitude sin x rounds to x and cos x to 1 (x^3/6 and x^2/2 are below a quarter
// of a unit in the last place), which keeps the smallest arguments, the subnormal ones included,
// from meeting an intermediate that underflows.
constexpr double tiny_limit = 0x1p-27;
constexpr double quarter_turn = accurate::quarter_turn;  // pi/4 rounded, the limit of the unreduced

[[gnu::noinline]] inline double accurate_cos(double x) { return accurate::cos_sin(x).cos; }
[[gnu::noinline]] inline double accurate_sin(double x) { return accurate::cos_sin(x).sin; }

namespace plain {
#define QUORVANE_VARIANT_FUSES 0
#define QUORVANE_VARIANT_TESTED 1
#include "portable_trig_variant.h"
}  // namespace plain

// The fused variant's functions in a section of their own, the only one of the library where a
// fused multiply-add may lie, as the checks of the built files require; and with internal linkage,
// as a compiler may drop the section of a function that several files share.
#if defined(__APPLE__)
#define QUORVANE_FUSED_SECTION "__TEXT,__fused,regular,pure_instructions"
#else
#define QUORVANE_FUSED_SECTION ".fused"
#endif

#if QUORVANE_FUSED_BY_DEFAULT || QUORVANE_FUSED_AT_RUN_TIME
namespace fused {
#define QUORVANE_VARIANT_FUSES 1
#define QUORVANE_VARIANT_TESTED 1
#if QUORVANE_FUSED_BY_DEFAULT
#define QUORVANE_VARIANT [[gnu::section(QUORVANE_FUSED_SECTION)]]
#else
#define QUORVANE_VARIANT [[gnu::target("fma"), gnu::section(QUORVANE_FUSED_SECTION)]]
#endif
#define QUORVANE_VARIANT_LINKAGE static inline
#include "portable_trig_variant.h"
}  // namespace fused
#endif

// The plain variant without its rounding test, for the benchmark alone (which defines
// QUORVANE_UNTESTED_FAST_PATH): what the test costs.
#if defined(QUORVANE_UNTESTED_FAST_PATH)
namespace plain_untested {
#define QUORVANE_VARIANT_FUSES 0
#define QUORVANE_VARIANT_TESTED 0
#include "portable_trig_variant.h"
}  // namespace plain_untested
#endif

// The plain names: the variant of the compiler's target.
#if QUORVANE_FUSED_BY_DEFAULT
namespace target_variant = fused;
#else
namespace target_variant = plain;
#endif
using target_variant::fast_path_bound;
using target_variant::near_zero_fast_path_bound;
using target_variant::portable_cos;
using target_variant::portable_cos_sin;
using target_variant::portable_cos_sin_pair;
using target_variant::portable_sin;
using target_variant::rounding_test_factor;

}  // namespace quorvane

#endif
