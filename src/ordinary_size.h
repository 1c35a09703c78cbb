// Arguments of ordinary size: those with which a computing export raises no floating-point
// exception but inexact, whatever the host has unmasked, and meets no subnormal, so that flushing
// to zero and taking denormals as zero cannot change its result. Told apart by integer operations
// on their bits, which raise nothing themselves.
#ifndef QUORVANE_ORDINARY_SIZE_H
#define QUORVANE_ORDINARY_SIZE_H

#include <stdint.h>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

// An angle of ordinary size is 0 or has a magnitude in [2^-64, 2^64); a length, distance,
// coordinate or mode is 0 or has one in [2^-512, 2^512). With every argument so (ignored_angle is
// never read), each step of an export, in round to nearest, gives 0 or a normal double below
// 2^513 in magnitude:
//   - degtorad: |angle * pi| lies in [2^-63, 2^66), and / 180 takes it into [2^-71, 2^59).
//   - The half turn direction + 180 is below 2^65, and 0 or at least 2^-45: it comes near 0 only
//     for a direction near -180, whose unit in the last place is 2^-45.
//   - The pitch wrap: pitch / 360 is 0 or at least 2^-73, and k * 360 is exact. A pitch of 180
//     or more in magnitude, the only kind that loses whole turns, has a unit in the last place of
//     at least 2^-45, and its remainder, that plus 360, and their nudge are multiples of it; any
//     other pitch stays as it is or, below 0, becomes pitch + 360, above 180. So the wrapped and
//     nudged pitch is 0 or in [2^-64, 361], and each radian value handed to cos or sin is 0 or in
//     [2^-71, 2^59).
//   - cos and sin of such a value are at most 1 in magnitude, and 0 only as the sine of 0: the
//     sine of a radian value r up to 1 is above r / 2, and no double lies within 2^-62 of a
//     nonzero multiple of pi / 2 (the closest, the known worst case of argument reduction, is
//     about 2^-60.9 away). So every cosine and sine is 0 or at least 2^-72 in magnitude.
//   - Products: cos(pitch) * length and sin(pitch) * length are 0 or in [2^-584, 2^512); their
//     products with the direction's cosine and sine are 0 or in [2^-656, 2^512).
//   - The camera's sums: anchor plus or minus offset is below 2^513 and, unless 0, a multiple of
//     2^-708, the unit in the last place of the smaller operand's least possible magnitude.
//   - The mode is compared for equality with 0 and 1, quietly.
// No value is infinite, NaN or subnormal; nothing overflows or underflows, nor divides by zero;
// no operand is a denormal. The C library's cos and sin of finite arguments raise only inexact,
// and of arguments of these sizes meet no subnormal themselves. (The bounds are far inside what
// the steps allow, so that the cos and sin of every C runtime are well inside them too.)

// The exponents that bound each kind of argument.
constexpr int angle_low = -64, angle_high = 64, length_low = -512, length_high = 512;

#if defined(__SSE2__)

// Four arguments tested at once in 32-bit lanes, on the upper halves of their bit patterns (sign,
// exponent and the fraction's top 20 bits): with the sign cleared, such a half is at least that
// of 2^low and below that of 2^high exactly when the double's magnitude lies in [2^low, 2^high).
// A double is 0 when both halves are, the sign aside. Angles in the first two lanes, lengths in
// the last two.
constexpr int32_t upper_half(int exponent) { return (1023 + exponent) << 20; }

inline __m128i four_ordinary(__m128d first_two, __m128d last_two, __m128i below, __m128i above) {
    const __m128 a = _mm_castpd_ps(first_two), b = _mm_castpd_ps(last_two);
    const __m128i upper = _mm_and_si128(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))),
                                        _mm_set1_epi32(0x7FFFFFFF));
    const __m128i lower = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i within = _mm_and_si128(_mm_cmpgt_epi32(upper, below), _mm_cmpgt_epi32(above, upper));
    const __m128i zero = _mm_cmpeq_epi32(_mm_or_si128(upper, lower), _mm_setzero_si128());
    return _mm_or_si128(within, zero);
}

inline __m128i angles_then_lengths_below() {
    return _mm_setr_epi32(upper_half(angle_low) - 1, upper_half(angle_low) - 1, upper_half(length_low) - 1,
                          upper_half(length_low) - 1);
}
inline __m128i angles_then_lengths_above() {
    return _mm_setr_epi32(upper_half(angle_high), upper_half(angle_high), upper_half(length_high),
                          upper_half(length_high));
}

// Two arguments side by side in one register. On 32-bit x86 they lie side by side on the stack,
// which a caller may have left aligned to 4 bytes only, and clang would read them with one load
// that assumes 16: each is taken in on its own.
inline __m128d pair(double first, double second) {
#if defined(__i386__) && defined(__clang__)
    __asm__("" : "+x"(first), "+x"(second));
#endif
    return _mm_unpacklo_pd(_mm_set_sd(first), _mm_set_sd(second));
}

// Whether the arguments of a direction export are all of ordinary size.
inline bool are_ordinary(double direction, double pitch, double length) {
    const __m128i ok = four_ordinary(pair(direction, pitch), _mm_set1_pd(length),
                                     angles_then_lengths_below(), angles_then_lengths_above());
    return _mm_movemask_ps(_mm_castsi128_ps(ok)) == 0xF;
}

// Whether the arguments of a placement that it reads are all of ordinary size.
inline bool are_ordinary(double direction, double pitch, double anchor_x, double anchor_y, double anchor_z,
                         double distance, double mode) {
    const __m128i first = four_ordinary(pair(direction, pitch),
                                        pair(anchor_x, anchor_y),
                                        angles_then_lengths_below(), angles_then_lengths_above());
    const __m128i second = four_ordinary(pair(anchor_z, distance),
                                         _mm_set1_pd(mode), _mm_set1_epi32(upper_half(length_low) - 1),
                                         _mm_set1_epi32(upper_half(length_high)));
    return _mm_movemask_ps(_mm_castsi128_ps(_mm_and_si128(first, second))) == 0xF;
}

#else

// One argument at a time elsewhere, on the whole bit pattern shifted left by one, which drops the
// sign and leaves the exponent on top.
template <int low, int high>
inline unsigned is_zero_or_within(double x) {
    constexpr uint64_t lowest = uint64_t{1023 + low} << 53, span = uint64_t{high - low} << 53;
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    const uint64_t m = bits << 1;
    return static_cast<unsigned>(m - lowest < span) | static_cast<unsigned>(m == 0);
}
inline unsigned is_ordinary_angle(double x) { return is_zero_or_within<angle_low, angle_high>(x); }
inline unsigned is_ordinary_length(double x) { return is_zero_or_within<length_low, length_high>(x); }

inline bool are_ordinary(double direction, double pitch, double length) {
    return (is_ordinary_angle(direction) & is_ordinary_angle(pitch) & is_ordinary_length(length)) != 0;
}
inline bool are_ordinary(double direction, double pitch, double anchor_x, double anchor_y, double anchor_z,
                         double distance, double mode) {
    return (is_ordinary_angle(direction) & is_ordinary_angle(pitch) & is_ordinary_length(anchor_x) &
            is_ordinary_length(anchor_y) & is_ordinary_length(anchor_z) & is_ordinary_length(distance) &
            is_ordinary_length(mode)) != 0;
}

#endif

}  // namespace quorvane

#endif
