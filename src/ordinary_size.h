// Arguments of ordinary size: those with which a computing export raises no floating-point
// exception but inexact, whatever the host has unmasked, and meets no subnormal, so that flushing
// to zero and taking denormals as zero cannot change its result. Told apart by integer operations
// on their bits, which raise nothing themselves.
#ifndef QUORVANE_ORDINARY_SIZE_H
#define QUORVANE_ORDINARY_SIZE_H

#include <cstdint>
#include <cstring>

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
inline std::uint64_t magnitude_bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits << 1;  // the sign dropped: the exponent on top, then the fraction
}

// Whether x is 0 or its magnitude lies in [2^low, 2^high).
template <int low, int high>
inline bool is_zero_or_within(double x) {
    constexpr std::uint64_t lowest = std::uint64_t{1023 + low} << 53, span = std::uint64_t{high - low} << 53;
    const std::uint64_t m = magnitude_bits(x);
    return (m - lowest < span) | (m == 0);
}

inline bool is_ordinary_angle(double degrees) { return is_zero_or_within<-64, 64>(degrees); }
inline bool is_ordinary_length(double x) { return is_zero_or_within<-512, 512>(x); }

}  // namespace quorvane

#endif
