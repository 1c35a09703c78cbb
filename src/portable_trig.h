// The library's own double-precision cos and sin: the same bits on every processor, for every
// argument. NaN and the infinities give NaN; every finite argument is reduced exactly
// (radian_reduction.h), and the reduced one is taken from a table of sines and cosines of the
// multiples of 1/64 and short polynomials, in pairs of doubles where it matters, so that each result
// is its value to within about 2^-66 of itself, rounded once: within 0.5 ulp and a small fraction
// of one of the exact value, and correctly rounded but where the exact value lies within that
// fraction of a midpoint between two doubles. The measured worst error is in the README.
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

// A reduced argument a + b (|a + b| up to a little over pi/4, |b| at most half a unit in the last
// place of a) as c + d + b: c = i/64 the multiple of 1/64 nearest to |a|, whose sine and cosine
// the table holds as pairs, and d = |a| - c, exact (by Sterbenz's lemma for i >= 1) and at most
// 1/128 in magnitude; b carries a's sign taken off.
struct table_point {
    const double* sin_c;  // hi, lo
    const double* cos_c;
    double d, b;
    bool negative;
    double sin_part, cos_part;  // (sin(d) - d) and (cos(d) - 1)
};

inline table_point split_at_table(double a, double b) {
    const bool negative = a < 0;
    const double t = negative ? -a : a;
    // i = t * 64 rounded to an integer, from the low bits of the sum that rounds it.
    const double shifted = t * 64 + 0x1.8p52;
    uint64_t bits;
    memcpy(&bits, &shifted, sizeof bits);
    const int i = static_cast<int>(bits & 0xFF);
    const double d = t - (shifted - 0x1.8p52) * 0x1p-6, z = d * d;
    return {trig::sin_table[i], trig::cos_table[i], d, negative ? -b : b, negative,
            d * z * polynomial(trig::sin_part, z), z * polynomial(trig::cos_part, z)};
}

// sin(c + d + b) = sin(c) + cos(c) d, in pairs, plus the smaller terms sin(c) (cos(d) - 1),
// cos(c) (sin(d) - d) and b cos(c + d): each of those is below 2^-14 of the result and taken in
// doubles, so that their roundings, with the fits' 2^-70 and the table's 2^-106, stay below 2^-66
// of the result before its one rounding.
inline double sin_at(const table_point& p) {
    const double_double cd = two_product(p.cos_c[0], p.d);
    const double_double main = fast_two_sum(p.sin_c[0], cd.hi);  // sin(c) >= 1/128 >= |cos(c) d|, or 0
    const double early = (p.sin_c[1] + p.cos_c[1] * p.d) + p.b * (p.cos_c[0] - p.sin_c[0] * p.d);
    const double small = ((main.lo + cd.lo) + (p.sin_c[0] * p.cos_part + p.cos_c[0] * p.sin_part)) + early;
    const double s = main.hi + small;
    return p.negative ? -s : s;
}

// cos(c + d + b) = cos(c) - sin(c) d, in pairs, plus cos(c) (cos(d) - 1), -sin(c) (sin(d) - d) and
// -b sin(c + d), likewise.
inline double cos_at(const table_point& p) {
    const double_double sd = two_product(p.sin_c[0], p.d);
    const double_double main = fast_two_sum(p.cos_c[0], -sd.hi);  // cos(c) > 0.7 > |sin(c) d|
    const double early = (p.cos_c[1] - p.sin_c[1] * p.d) - p.b * (p.sin_c[0] + p.cos_c[0] * p.d);
    const double small = ((main.lo - sd.lo) + (p.cos_c[0] * p.cos_part - p.sin_c[0] * p.sin_part)) + early;
    return main.hi + small;
}

[[gnu::noinline]] inline double sin_of_reduced(double a, double b) { return sin_at(split_at_table(a, b)); }
[[gnu::noinline]] inline double cos_of_reduced(double a, double b) { return cos_at(split_at_table(a, b)); }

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
    const table_point point = split_at_table(reduced.r.hi, reduced.r.lo);
    const double c = cos_at(point), s = sin_at(point);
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
