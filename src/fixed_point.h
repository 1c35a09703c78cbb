// Numbers in [0, 1) to 224 bits, in seven 32-bit words: the arithmetic of the accurate path of the
// library's own cos and sin. Integer operations alone (32 x 32 -> 64-bit products, additions,
// shifts), so that every processor, 32-bit ones and WebAssembly included, gives the same bits, and
// every error is a count of units of 2^-224 that the comments give.
#ifndef QUORVANE_FIXED_POINT_H
#define QUORVANE_FIXED_POINT_H

#include <stdint.h>

namespace quorvane {

constexpr int fixed_words = 7;

// The value of w[0] + w[1] 2^32 + ... + w[6] 2^192, times 2^-224 (one unit).
struct fixed {
    uint32_t w[fixed_words];
};

// a + b, exact where a + b < 1.
inline fixed add(const fixed& a, const fixed& b) {
    fixed s;
    uint64_t carry = 0;
    for (int i = 0; i < fixed_words; ++i) {
        const uint64_t t = uint64_t{a.w[i]} + b.w[i] + carry;
        s.w[i] = static_cast<uint32_t>(t), carry = t >> 32;
    }
    return s;
}

// a - b, exact where a >= b; modulo 1 otherwise (so that 0 - b is 1 - b, for b > 0).
inline fixed sub(const fixed& a, const fixed& b) {
    fixed d;
    uint64_t borrow = 0;
    for (int i = 0; i < fixed_words; ++i) {
        const uint64_t t = uint64_t{a.w[i]} - b.w[i] - borrow;
        d.w[i] = static_cast<uint32_t>(t), borrow = t >> 63;
    }
    return d;
}

// a * b, below it by less than 8 units: the word products are summed by columns of the full
// product from the one of weight 2^-256 up, whose words below 2^-224 are dropped (with what the
// columns below 2^-256, left out, would have carried: less than 7 units; and the last column's own
// word: less than 1).
// (Out of line: the accurate path is rare, and its two dozen products would otherwise take 4 KiB.)
[[gnu::noinline]] inline fixed mul(const fixed& a, const fixed& b) {
    fixed r;
    uint64_t low = 0;   // the column's sum, 96 bits: low + high 2^64
    uint32_t high = 0;
    for (int k = fixed_words - 1; k <= 2 * fixed_words - 2; ++k) {
        const int first = k - (fixed_words - 1);
        for (int i = first; i < fixed_words; ++i) {
            const uint64_t t = uint64_t{a.w[i]} * b.w[k - i];
            low += t;
            high += low < t;
        }
        if (k >= fixed_words) r.w[k - fixed_words] = static_cast<uint32_t>(low);
        low = low >> 32 | uint64_t{high} << 32, high = 0;
    }
    r.w[fixed_words - 1] = static_cast<uint32_t>(low);
    return r;
}

// The leading bit's position (0 for the unit, 223 for 2^-1), or -1 for zero.
inline int leading_bit(const fixed& a) {
    for (int i = fixed_words - 1; i >= 0; --i) {
        if (a.w[i] == 0) continue;
        int b = 31;
        while (!(a.w[i] >> b)) --b;
        return 32 * i + b;
    }
    return -1;
}

// The bits of positions s + 63 down to s (those above the number as zeros), for 0 <= s <= 191.
inline uint64_t bits_from(const fixed& a, int s) {
    const int q = s >> 5, o = s & 31;
    const uint64_t low = a.w[q] | uint64_t{a.w[q + 1]} << 32;
    const uint64_t high = q + 2 < fixed_words ? a.w[q + 2] : 0;
    return o == 0 ? low : low >> o | high << (64 - o);
}

}  // namespace quorvane

#endif
