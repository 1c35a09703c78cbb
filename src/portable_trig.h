// The library's own double-precision cos and sin: the exact value correctly rounded, for every
// argument, and so the same bits on every processor. NaN and the infinities give NaN; every finite
// argument is reduced exactly (radian_reduction.h), and the reduced one is taken from a table of
// sines and cosines of the multiples of 1/128 and short polynomials, in pairs of doubles where it
// matters, to a pair within a proven 2^-66.34 of the exact value. A rounding test returns that pair
// rounded when nothing so near rounds another way; the few others (about 1 in 5,000) take the
// accurate path (accurate_trig.h).
#ifndef QUORVANE_PORTABLE_TRIG_H
#define QUORVANE_PORTABLE_TRIG_H

#include <stdint.h>
#include <string.h>

#include "accurate_trig.h"
#include "double_double.h"
#include "portable_trig_constants.h"
#include "radian_reduction.h"

namespace quorvane {

template <int n>
inline double polynomial(const double (&c)[n], double z) {
    double p = c[n - 1];
    for (int i = n - 2; i >= 0; --i) p = p * z + c[i];
    return p;
}

// A reduced argument a + b (|a + b| up to a little over pi/4, |b| at most half a unit in the last
// place of a) as c + d + b: c = i/128 the multiple of 1/128 nearest to |a|, whose sine and cosine
// the table holds as pairs, and d = |a| - c, exact (by Sterbenz's lemma for i >= 1) and at most
// 1/256 in magnitude; b carries a's sign taken off.
struct table_point {
    const double* sin_c;  // hi, lo, and hi split
    const double* cos_c;
    double d, b;
    bool negative;
    double sin_part, cos_part;  // (sin(d) - d) and (cos(d) - 1)
};

inline table_point split_at_table(double a, double b) {
    const bool negative = a < 0;
    const double t = negative ? -a : a;
    // i = t * 128 rounded to an integer by the sum that rounds it, and converted: no look at a
    // double's bits on this path, which costs the translation to JavaScript dear.
    const double nearest = (t * 128 + 0x1.8p52) - 0x1.8p52;
    const int i = static_cast<int>(nearest);
    const double d = t - nearest * 0x1p-7, z = d * d;
    return {trig::sin_table[i], trig::cos_table[i], d, negative ? -b : b, negative,
            d * z * polynomial(trig::sin_part, z), z * polynomial(trig::cos_part, z)};
}

// sin(c + d + b) = sin(c) + cos(c) d, in pairs, plus the smaller terms sin(c) (cos(d) - 1),
// cos(c) (sin(d) - d) and b cos(c + d), taken in doubles: the pair is within 2^-66.37 of the
// exact value, relative to it (tests/proofs/fast_sin.g, for every table entry).
inline double_double sin_at(const table_point& p) {
    const double_double cd = two_product(p.cos_c[0], {p.cos_c[2], p.cos_c[3]}, p.d);
    const double_double main = fast_two_sum(p.sin_c[0], cd.hi);  // sin(c) >= 1/128 >= |cos(c) d|, or 0
    const double early = (p.sin_c[1] + p.cos_c[1] * p.d) + p.b * (p.cos_c[0] - p.sin_c[0] * p.d);
    const double small = ((main.lo + cd.lo) + (p.sin_c[0] * p.cos_part + p.cos_c[0] * p.sin_part)) + early;
    return p.negative ? double_double{-main.hi, -small} : double_double{main.hi, small};
}

// cos(c + d + b) = cos(c) - sin(c) d, in pairs, plus cos(c) (cos(d) - 1), -sin(c) (sin(d) - d) and
// -b sin(c + d), likewise: within 2^-67.48 (tests/proofs/fast_cos.g).
inline double_double cos_at(const table_point& p) {
    const double_double sd = two_product(p.sin_c[0], {p.sin_c[2], p.sin_c[3]}, p.d);
    const double_double main = fast_two_sum(p.cos_c[0], -sd.hi);  // cos(c) > 0.7 > |sin(c) d|
    const double early = (p.cos_c[1] - p.sin_c[1] * p.d) - p.b * (p.sin_c[0] + p.cos_c[0] * p.d);
    const double small = ((main.lo - sd.lo) + (p.cos_c[0] * p.cos_part - p.sin_c[0] * p.sin_part)) + early;
    return {main.hi, small};
}

// The fast path's pair y = hi + lo lies within 2^-66.34 of the exact value, relative to it: the
// reduction's 2^-72 (radian_reduction.h) and sin_at's 2^-66.37 or cos_at's 2^-67.48, which Gappa
// proves for every table entry and range of d (tests/proofs/prove_fast_path.cpp, fast_sin.g and
// fast_cos.g, with the polynomials' errors that tests/proofs/fit_polynomials.sollya proves). A
// test runs the proofs again and requires this bound to be at least what they prove.
constexpr double fast_path_bound = 0x1.94p-67;

// The rounding test (Ziv's, in the form of one product and one sum): r = hi + lo rounded, and
// err = hi + lo - r exactly (|lo| below |hi|). If r + err * rounding_test_factor rounds back to r,
// then |err| lies below half of r's unit in the last place h by more than h (1 - 1/factor(1 - 2^-53)),
// which, as h is at least 2^-54 |r|, is more than fast_path_bound |y| for the exact value y: y rounds
// to r as hi + lo does. Else NaN, which no finite argument gives otherwise, for the accurate path.
// The factor is 1 / ((1 - k)(1 - 2^-53)) with k = 2^54 fast_path_bound (1 + 2^-51), rounded up;
// tests/proofs/prove_fast_path.cpp checks it. Without the test (for the benchmark alone) r.
constexpr double rounding_test_factor = 1 + 0x1.95p-13;

template <bool tested>
inline double rounded_or_nan(double_double y) {
    const double r = y.hi + y.lo;
    if (!tested) return r;
    const double err = y.lo - (r - y.hi);
    return r + err * rounding_test_factor == r ? r : __builtin_nan("");
}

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

// The cosine and sine of x from one reduction: bit for bit what portable_cos and portable_sin give,
// as both are correctly rounded.
template <bool tested = true>
QUORVANE_FAST_PATH_STEP inline cos_and_sin portable_cos_sin(double x) {
    if (!(x - x == 0)) return {x - x, x - x};  // NaN, or an infinity
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return {1, x};
    reduced_angle reduced{{ax, 0}, 0};
    if (ax > quarter_turn) reduced = reduce(ax);
    const table_point point = split_at_table(reduced.r.hi, reduced.r.lo);
    const double c = rounded_or_nan<tested>(cos_at(point)), s = rounded_or_nan<tested>(sin_at(point));
    if (c != c || s != s) return accurate::cos_sin(x);
    return turned({c, s}, reduced.quadrant, x < 0);
}

[[gnu::noinline]] inline double accurate_cos(double x) { return accurate::cos_sin(x).cos; }
[[gnu::noinline]] inline double accurate_sin(double x) { return accurate::cos_sin(x).sin; }

// sin(a + b + turns pi/2) (sin, cos, -sin or -cos of a + b, by turns mod 4), where a + b is the
// reduction of x's magnitude and turns brings the cosine of x or the sign of its sine in: that of
// x, correctly rounded, from the accurate path where the rounding test fails. Every call is the
// caller's last step, so that the fast path holds nothing across a call.
template <bool tested>
QUORVANE_FAST_PATH_STEP inline double turned_sin(double x, double a, double b, unsigned turns, bool sine_of_x) {
    const table_point p = split_at_table(a, b);
    const double v = (turns & 1) != 0 ? rounded_or_nan<tested>(cos_at(p)) : rounded_or_nan<tested>(sin_at(p));
    if (v != v) return sine_of_x ? accurate_sin(x) : accurate_cos(x);
    return (turns & 2) != 0 ? -v : v;
}

// The huge arguments out of line: the reductions below 2^19 then stay in registers (where a
// reduced angle's address is taken, in WebAssembly and its translation, each call keeps it in
// memory).
template <bool tested>
[[gnu::noinline]] inline double turned_sin_of_huge(double x, double ax, unsigned turns, bool sine_of_x) {
    const reduced_angle reduced = reduce_huge(ax);
    return turned_sin<tested>(x, reduced.r.hi, reduced.r.lo, reduced.quadrant + turns, sine_of_x);
}

// sin(|x| + turns pi/2) for finite x of 2^-27 or more in magnitude.
template <bool tested>
[[gnu::always_inline]] inline double turned_sin_of_magnitude(double x, double ax, unsigned turns, bool sine_of_x) {
    double_double r = {ax, 0};
    if (ax > quarter_turn) {
        if (!(ax < medium_limit)) return turned_sin_of_huge<tested>(x, ax, turns, sine_of_x);
        const reduced_angle reduced = reduce_medium(ax);
        r = reduced.r, turns += reduced.quadrant;
    }
    return turned_sin<tested>(x, r.hi, r.lo, turns, sine_of_x);
}

// cos x = sin(|x| + pi/2).
template <bool tested = true>
QUORVANE_FAST_PATH_STEP inline double portable_cos(double x) {
    if (!(x - x == 0)) return x - x;  // NaN, or an infinity
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return 1;
    return turned_sin_of_magnitude<tested>(x, ax, 1, false);
}

// sin x = sin(|x|), or sin(|x| + pi) for negative x.
template <bool tested = true>
QUORVANE_FAST_PATH_STEP inline double portable_sin(double x) {
    if (!(x - x == 0)) return x - x;
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return x;
    return turned_sin_of_magnitude<tested>(x, ax, x < 0 ? 2 : 0, true);
}

}  // namespace quorvane

#endif
