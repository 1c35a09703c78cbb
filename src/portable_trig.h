// The library's own double-precision cos and sin: the same bits on every processor, for every
// argument. NaN and the infinities give NaN; every finite argument is reduced exactly
// (radian_reduction.h), and the reduced one is taken through polynomials in pairs of doubles, so
// that each result is its value to within about 2^-60 of itself, rounded once: within 0.5 ulp and a
// small fraction of one of the exact value, and correctly rounded but where the exact value lies
// within that fraction of a midpoint between two doubles. The measured worst error is in the README.
#ifndef QUORVANE_PORTABLE_TRIG_H
#define QUORVANE_PORTABLE_TRIG_H

#include <stdint.h>
#include <string.h>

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

// sin(a + b) for |a + b| up to a little over pi/4, |b| at most half a unit in the last place of a.
// sin(a) = a + a^3 * v, with v = -1/6 + z/120 + z^2 * tail(z) in pairs, z = a^2 exactly; b adds
// b * cos(a). The rounding of the tail, the one part taken in plain doubles, is below 2^-62 of v;
// with the fit's 2^-73 and the pairs' 2^-100, the result is a + a^3 v + b cos(a) to within 2^-65 of
// itself before its one rounding.
[[gnu::noinline]] inline double sin_of_reduced(double a, double b) {
    const double_double z = two_product(a, a);
    const double w = z.hi * polynomial(trig::sin_tail, z.hi);
    const double_double u0 = fast_two_sum(trig::sin_5_hi, w);
    const double_double zu = product(z, {u0.hi, u0.lo + trig::sin_5_lo});
    const double_double v0 = two_sum(trig::sin_3_hi, zu.hi);
    const double_double v = {v0.hi, v0.lo + (trig::sin_3_lo + zu.lo)};
    const double_double a3 = two_product(a, z.hi);
    const double_double q = product({a3.hi, a3.lo + a * z.lo}, v);
    const double_double s = fast_two_sum(a, q.hi);
    const double cos_a = 1 - z.hi * (0.5 - z.hi * (1.0 / 24));
    return s.hi + (s.lo + (q.lo + b * cos_a));
}

// cos(a + b) likewise: cos(a) = 1 - z/2 + z^2 * u, with u = 1/24 + z * tail(z) in pairs, z = a^2
// exactly; b adds -b * sin(a). The tail's rounding is below 2^-63 of the result, the fit's 2^-65.
[[gnu::noinline]] inline double cos_of_reduced(double a, double b) {
    const double_double z = two_product(a, a);
    const double w = z.hi * polynomial(trig::cos_tail, z.hi);
    const double_double u0 = fast_two_sum(trig::cos_4_hi, w);
    const double_double t = product(product(z, z), {u0.hi, u0.lo + trig::cos_4_lo});
    const double_double s0 = two_sum(1, -0.5 * z.hi);
    const double_double s = fast_two_sum(s0.hi, t.hi);
    const double sin_a = a * (1 - z.hi * (1.0 / 6));
    return s.hi + (s.lo + ((s0.lo + (t.lo - 0.5 * z.lo)) - b * sin_a));
}

struct cos_and_sin {
    double cos, sin;
};

// Below 2^-27 in magnitude sin x rounds to x and cos x to 1 (x^3/6 and x^2/2 are below a quarter
// of a unit in the last place), which keeps the smallest arguments, the subnormal ones included,
// from meeting an intermediate that underflows.
constexpr double tiny_limit = 0x1p-27;
constexpr double quarter_turn = 0x1.921fb54442d18p-1;  // pi/4 rounded, the limit of the unreduced

// The cosine and sine of x from one reduction: bit for bit what portable_cos and portable_sin give.
// (Each of the three out of line, once, however many exports use it.)
[[gnu::noinline]] inline cos_and_sin portable_cos_sin(double x) {
    if (x != x || x - x != 0) return {x - x, x - x};  // NaN, or an infinity
    const double ax = x < 0 ? -x : x;
    if (ax < tiny_limit) return {1, x};
    reduced_angle reduced{{ax, 0}, 0};
    if (ax > quarter_turn) reduced = reduce(ax);
    const double c = cos_of_reduced(reduced.r.hi, reduced.r.lo), s = sin_of_reduced(reduced.r.hi, reduced.r.lo);
    // cos and sin of ax in each quadrant; then sin(-ax) = -sin(ax).
    double cos_x, sin_x;
    switch (reduced.quadrant) {
        case 0: cos_x = c, sin_x = s; break;
        case 1: cos_x = -s, sin_x = c; break;
        case 2: cos_x = -c, sin_x = -s; break;
        default: cos_x = s, sin_x = -c; break;
    }
    return {cos_x, x < 0 ? -sin_x : sin_x};
}

[[gnu::noinline]] inline double portable_cos(double x) {
    if (x != x || x - x != 0) return x - x;
    const double ax = x < 0 ? -x : x;
    if (ax < tiny_limit) return 1;
    if (!(ax > quarter_turn)) return cos_of_reduced(ax, 0);
    const reduced_angle reduced = reduce(ax);
    const double a = reduced.r.hi, b = reduced.r.lo;
    switch (reduced.quadrant) {
        case 0: return cos_of_reduced(a, b);
        case 1: return -sin_of_reduced(a, b);
        case 2: return -cos_of_reduced(a, b);
        default: return sin_of_reduced(a, b);
    }
}

[[gnu::noinline]] inline double portable_sin(double x) {
    if (x != x || x - x != 0) return x - x;
    const double ax = x < 0 ? -x : x;
    if (ax < tiny_limit) return x;
    double s;
    if (!(ax > quarter_turn)) {
        s = sin_of_reduced(ax, 0);
    } else {
        const reduced_angle reduced = reduce(ax);
        const double a = reduced.r.hi, b = reduced.r.lo;
        switch (reduced.quadrant) {
            case 0: s = sin_of_reduced(a, b); break;
            case 1: s = cos_of_reduced(a, b); break;
            case 2: s = -sin_of_reduced(a, b); break;
            default: s = -cos_of_reduced(a, b); break;
        }
    }
    return x < 0 ? -s : s;
}

}  // namespace quorvane

#endif
