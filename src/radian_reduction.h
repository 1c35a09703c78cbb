// The reduction of a radian value x >= 0 by pi/2, the fast path's long way: x = k * pi/2 + r, with
// |r| at most a little over pi/4, r given as a pair of doubles and k modulo 4. Exact in all but the
// last bits of r: relative to r, the pair is within 2^-76.45 of x - k * pi/2 for every double x
// below 2^19, as Gappa proves (tests/proofs/reduction_long.g, run by prove_fast_path.cpp down to
// the least remainder of any such double, 2^-60.49), and within 2^-84.41 from 2^19 on, however
// large (huge_reduction_bound, below).
// Integer operations, double additions, subtractions and multiplications, and in the fast path's
// fused variant fused multiply-adds that give the same values, so that every processor gives the
// same bits.
#ifndef QUORVANE_RADIAN_REDUCTION_H
#define QUORVANE_RADIAN_REDUCTION_H

#include <stdint.h>
#include <string.h>

#include "double_double.h"
#include "portable_trig_constants.h"

namespace quorvane {

struct reduced_angle {
    double_double r;
    unsigned quadrant;  // k mod 4
};

// Below 2^19 the quotient k = x * 2/pi, rounded, is below 2^19 too, and x - k * pi/2 is taken with
// pi/2 in four pieces (Cody and Waite): k times each of the first three pieces is exact, as is x
// minus k times the first (a multiple of x's unit in the last place below 1 in magnitude), and each
// later subtraction is made exact by two_sum. What is lost is the rounding of k times the last
// piece and of two sums of rounding errors, and pi/2 beyond its 153 bits: together below
// 2^-104 |r| + 2^-136, against the smallest remainder of any double, above 2^-62: 2^-73 of r.
constexpr double medium_limit = 0x1p19;

// A 2^53 or less: exact, from the integer operations a 32-bit processor has.
inline double from_53_bits(uint64_t v) {
    return static_cast<double>(static_cast<int32_t>(v >> 26)) * 0x1p26 +
           static_cast<double>(static_cast<int32_t>(v & 0x3FFFFFF));
}

// 2^e for a normal e.
inline double power_of_two(int e) {
    const uint64_t bits = static_cast<uint64_t>(1023 + e) << 52;
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

// Bit word i of 2/pi's fraction; the words before the binary point are 0.
inline uint32_t two_over_pi_word(int i) { return i < 0 ? 0 : trig::two_over_pi_bits[i]; }

// x = M * 2^E (M an integer below 2^53) times 2/pi, modulo 4, as the low 32 * words bits of M times
// the bits of 2/pi from weight 2^-(E-1) on, least significant word first: the earlier bits give
// multiples of 4, and those after the window add less than M 2^(2 - 32 words). Its top two bits
// are k mod 4 and the rest the fraction. (Its arrays are indexed by loop counters within their
// bounds alone: no stack guard, which on Apple's platforms would bind the guard's symbols from
// libSystem.)
template <int words>
__attribute__((always_inline)) inline void times_two_over_pi(double x, uint32_t (&p)[words]) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1075;
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;

    // The window, from bit E - 1 on (bit i of weight 2^-i).
    const int first = e - 2;  // as a 0-based bit offset into the fraction; -55 or more for x >= pi/4
    const int word = (first + 64) / 32 - 2, shift = first - 32 * word;
    uint32_t window[words];
    for (int j = 0; j < words; ++j) {
        const uint64_t pair = uint64_t{two_over_pi_word(word + j)} << 32 | two_over_pi_word(word + j + 1);
        window[words - 1 - j] = static_cast<uint32_t>(pair >> (32 - shift));
    }

    const uint32_t m_low = static_cast<uint32_t>(m), m_high = static_cast<uint32_t>(m >> 32);
    uint64_t carry = 0;
    for (int i = 0; i < words; ++i) {
        const uint64_t t = uint64_t{m_low} * window[i] + carry;
        p[i] = static_cast<uint32_t>(t), carry = t >> 32;
    }
    carry = 0;
    for (int i = 0; i < words - 1; ++i) {
        const uint64_t t = uint64_t{m_high} * window[i] + p[i + 1] + carry;
        p[i + 1] = static_cast<uint32_t>(t), carry = t >> 32;
    }
}

// The quadrant k mod 4 of times_two_over_pi's p, which is left holding the fraction nearest 0 in
// magnitude: f, or 1 - f for f of 1/2 or more (negative, and of the next quadrant).
struct quadrant_and_sign {
    unsigned quadrant;
    bool negative;
};
template <int words>
__attribute__((always_inline)) inline quadrant_and_sign to_nearest_fraction(uint32_t (&p)[words]) {
    unsigned quadrant = p[words - 1] >> 30;
    p[words - 1] &= 0x3FFFFFFF;
    const bool negative = (p[words - 1] >> 29) != 0;
    if (negative) {
        ++quadrant;
        uint64_t borrow = 0;
        for (int i = 0; i < words; ++i) {
            const uint64_t t = uint64_t{0} - p[i] - borrow;
            p[i] = static_cast<uint32_t>(t), borrow = t >> 63;
        }
        p[words - 1] &= 0x3FFFFFFF;
    }
    return {quadrant & 3, negative};
}

// From 2^19 on (Payne and Hanek): 224 bits of 2/pi give x * 2/pi modulo 4 to within
// M * 2^-222 < 2^-169; its fraction is taken to [-1/2, 1/2) and times pi/2 is r. A fraction's
// leading bit lies within 2^-62 of the binary point for every double, so its leading word is the
// sixth or the fifth of seven, and four words from it on hold it whole but for less than one unit
// of the fourth. Those words' sum is rounded twice (the third and fourth words' 64 bits to 53, then
// added to two_sum's error of the first two), which with a leading word of 1 loses as much as 2^-85
// of the fraction: r is within huge_reduction_bound of the remainder, relative to it, for every
// leading word, as Gappa proves (tests/proofs/reduction_huge.g, run by prove_fast_path.cpp).
constexpr double huge_reduction_bound = 0x1.82p-85;
__attribute__((noinline, no_stack_protector)) inline reduced_angle reduce_huge(double x) {
    uint32_t p[7];
    times_two_over_pi(x, p);
    const quadrant_and_sign q = to_nearest_fraction(p);

    // The fraction from its leading word and the three below it, as a pair.
    int lead = 6;
    while (lead > 0 && p[lead] == 0) --lead;
    const auto limb = [&](int i) { return i < 0 ? 0.0 : from_53_bits(p[i]); };
    const double_double top = two_sum(limb(lead) * 0x1p96, limb(lead - 1) * 0x1p64);
    const double_double f = fast_two_sum(top.hi, top.lo + (limb(lead - 2) * 0x1p32 + limb(lead - 3)));
    const double scale = power_of_two(32 * (lead - 3) - 222);
    const double_double r = product({f.hi * scale, f.lo * scale}, {trig::half_pi_hi, trig::half_pi_lo});
    const double_double normal = fast_two_sum(r.hi, r.lo);
    return {q.negative ? double_double{-normal.hi, -normal.lo} : normal, q.quadrant};
}

}  // namespace quorvane

#endif
