// The accurate path of the library's own cos and sin, for the few arguments whose fast result the
// rounding test cannot round with certainty: the value to within 2^-153 of itself, in 224-bit fixed
// point (fixed_point.h), rounded once. That is about 2^-100 of a unit in the last place, nearer than
// the nearest to a midpoint between two doubles that this project's own search finds: among 10^8
// radian values of degrees, a cosine 2^-26.7 of a unit in the last place from one
// (tests/generators/find_hard_cases.cpp, tests/suite/trig_hard_cases.h), so that each result is
// the exact value correctly rounded. In the tests a hook checks it, counting any result that its
// bound could not round with certainty. Integer operations only, the same bits on every processor.
//
// The bound, in units u = 2^-224 (every product below the exact one by less than 8u):
// - The reduced argument r, |r| <= pi/4: x itself, exact, when x <= pi/4; otherwise x * 2/pi
//   modulo 4 from 288 bits of 2/pi starting where x's own bits make the earlier ones whole turns
//   (within 2^-233), and its fraction times pi/4: within 9.3u. The smallest r of any double lies
//   above 2^-62 (the double nearest a multiple of pi/2 is 2^-60.9 from it), so that 9.3u is within
//   2^-158 of r.
// - r = c + d with c = i/64, d in [0, 1/64): sin d = d - d^3/3! + ... - d^17/17!, whose first term
//   left out is below 2^-164 of sin d; 1 - cos d = d^2/2! - ... + d^18/18!, below 2^-181. Each by
//   Horner's rule in z = d^2, every partial sum positive and below the coefficient before it:
//   within 9.4u and 12u.
// - sin r = sin c + sin d - (1 - cos c) sin d - sin c (1 - cos d) and
//   cos r = 1 - ((1 - cos c) + (1 - cos d) - (1 - cos c)(1 - cos d) + sin c sin d), the table's
//   sin c and 1 - cos c within u/2: within 38u and 40u more.
// So each of sin r and cos r is within 64u + 2^-160 of itself, which the test of its rounding
// takes, and which is 2^-153 of the smallest.
#ifndef QUORVANE_ACCURATE_TRIG_H
#define QUORVANE_ACCURATE_TRIG_H

#include <stdint.h>
#include <string.h>

#include "accurate_trig_constants.h"
#include "cos_and_sin.h"
#include "fixed_point.h"
#include "portable_trig_constants.h"
#include "radian_reduction.h"

namespace quorvane {

#ifdef QUORVANE_ACCURATE_PATH_HOOK
// Tests only: how often the accurate path ran, and how often it found a result it could not round
// with certainty (never, if its bound holds).
struct accurate_path_counts {
    unsigned long long taken, undecided;
};
inline accurate_path_counts accurate_path_count;
#endif

namespace accurate {

// The pi/4 below which an argument is its own reduced argument: the fast path's limit.
constexpr double quarter_turn = 0x1.921fb54442d18p-1;

struct reduced_angle {
    fixed r;            // |x - k pi/2|
    unsigned quadrant;  // k mod 4
    bool negative;      // x - k pi/2 < 0
};

// m * 2^s units, for 0 <= s <= 171 and m below 2^53.
inline fixed placed(uint64_t m, int s) {
    fixed r = {};
    const int q = s >> 5, o = s & 31;
    const uint64_t low = m << o;  // the bits of words q and q + 1 (m << o is below 2^84: the rest)
    r.w[q] = static_cast<uint32_t>(low);
    r.w[q + 1] = static_cast<uint32_t>(low >> 32);
    if (q + 2 < fixed_words && o > 11) r.w[q + 2] = static_cast<uint32_t>(m >> (64 - o));
    return r;
}

// x > pi/4 (or any finite x >= 2^-27, for the tests), reduced by pi/2 within 9.3u (Payne and Hanek).
__attribute__((noinline, no_stack_protector)) inline reduced_angle reduce(double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1075;
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
    if (!(x > quarter_turn)) return {placed(m, e + 224), 0, false};

    // x 2/pi modulo 4 from the 288 bits of 2/pi that matter, within 2^-233.
    uint32_t p[9];
    times_two_over_pi(x, p);
    const quadrant_and_sign q = to_nearest_fraction(p);
    // Twice the fraction, below 1, to 224 bits (2^285 itself, a fraction of exactly 1/2, cannot
    // arise: no double lies so near an odd multiple of pi/4), times pi/4.
    fixed twice;
    for (int i = 0; i < fixed_words; ++i) twice.w[i] = p[i + 1] >> 29 | p[i + 2] << 3;
    return {mul(twice, trig::accurate_quarter_pi), q.quadrant, q.negative};
}

struct sin_and_cos_fixed {
    fixed sin, cos;
};

// c[0] - z (c[1] - z (c[2] - ...)), by Horner's rule from the last coefficient.
template <int n>
inline fixed alternating_series(const fixed (&c)[n], const fixed& z) {
    fixed t = c[n - 1];
    for (int k = n - 2; k >= 0; --k) t = sub(c[k], mul(z, t));
    return t;
}

// sin r and cos r, |r| <= pi/4 (r above 2^-62), each within 64u + 2^-160 of itself.
__attribute__((always_inline)) inline sin_and_cos_fixed of_reduced(const fixed& r) {
    const unsigned i = r.w[fixed_words - 1] >> 26;  // r * 64, whole
    fixed d = r;
    d.w[fixed_words - 1] &= 0x03FFFFFF;
    const fixed z = mul(d, d);

    // (1/3! - z/5! + ... - z^7/17!, and 1/2! - z/4! + ... + z^8/18!)
    const fixed sin_d = sub(d, mul(mul(d, z), alternating_series(trig::accurate_sin_series, z)));
    const fixed versine_d = mul(z, alternating_series(trig::accurate_cos_series, z));  // 1 - cos d

    const fixed& sin_c = trig::accurate_sin_table[i];
    const fixed& versine_c = trig::accurate_versine_table[i];  // 1 - cos c
    const fixed sin_r = sub(sub(add(sin_c, sin_d), mul(versine_c, sin_d)), mul(sin_c, versine_d));
    const fixed versine_r =
        add(sub(add(versine_c, versine_d), mul(versine_c, versine_d)), mul(sin_c, sin_d));
    return {sin_r, sub(fixed{}, versine_r)};
}

// y (at least 2^-100) rounded to the double nearest, ties away from zero, exactly: its 53 leading
// bits as two exact conversions and one exact sum, times a power of two.
inline double rounded(const fixed& y) {
    const int s = leading_bit(y) - 53;  // the rounding bit
    const uint64_t v = bits_from(y, s) & ((uint64_t{1} << 54) - 1);
    const uint64_t m = (v >> 1) + (v & 1);
    return from_53_bits(m) * power_of_two(s + 1 - 224);
}

// y rounded; the tests' hook counts it where its bound, 64u + 2^-160 y, leaves the exact value's
// rounding in doubt (never, if the bound holds).
inline double rounded_with_bound(const fixed& y) {
#ifdef QUORVANE_ACCURATE_PATH_HOOK
    const uint64_t relative = bits_from(y, 160);  // 2^-160 y, in units
    fixed bound = {};
    bound.w[0] = static_cast<uint32_t>(relative), bound.w[1] = static_cast<uint32_t>(relative >> 32);
    bound = add(bound, fixed{{65}});
    if (rounded(sub(y, bound)) != rounded(add(y, bound))) ++accurate_path_count.undecided;
#endif
    return rounded(y);
}

// The cosine and sine of x, finite and at least 2^-27 in magnitude, correctly rounded. (Its words'
// arrays are indexed within their bounds alone: no stack guard, as in the reductions.)
__attribute__((noinline, no_stack_protector)) inline cos_and_sin cos_sin(double x) {
#ifdef QUORVANE_ACCURATE_PATH_HOOK
    ++accurate_path_count.taken;
#endif
    const reduced_angle a = reduce(x < 0 ? -x : x);
    const sin_and_cos_fixed v = of_reduced(a.r);
    const double s = rounded_with_bound(v.sin), c = rounded_with_bound(v.cos);
    return turned({c, a.negative ? -s : s}, a.quadrant, x < 0);  // of rho = |x| - k pi/2
}

}  // namespace accurate
}  // namespace quorvane

#endif
