// The camera's pitch wrap: the exact remainder of an angle by one turn, in constant time.
#ifndef QUORVANE_WRAP_DEGREES_H
#define QUORVANE_WRAP_DEGREES_H

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvane {

// 2^e mod 360 for e = 3, 4, ..., 14. From e = 3 on the residues repeat with period 12, since
// 2^e mod 360 = 8 * (2^(e-3) mod 45) and 2 has order 12 modulo 45. (At namespace scope, with
// internal linkage: a static inside an inline function could become a unique symbol, and a
// library holding one is never unloaded.)
constexpr std::uint32_t pow2_mod_360_cycle[12] = {8, 16, 32, 64, 128, 256, 152, 304, 248, 136, 272, 184};

// 2^e mod 360 for e >= 1.
inline std::uint32_t pow2_mod_360(int e) {
    return e < 3 ? std::uint32_t{1} << e : pow2_mod_360_cycle[(e - 3) % 12];
}

// The exact remainder of a finite x >= 0 by 360, in [0, 360). The remainder of two doubles is
// always a double, so no step below rounds; the cost does not depend on the size of x.
inline double turn_remainder(double x) {
    if (x < 0x1p53) {
        // q is x / 360 to within a unit in its last place, and below 2^45, so k, q rounded to an
        // integer, is floor(x / 360) or one more.
        const double q = x * (1.0 / 360);
        const double k = (q + 0x1p52) - 0x1p52;
        // k * 360 is a multiple of 8 below 2^54, hence exact. x - k * 360 is then the remainder, or
        // the remainder less 360: a multiple of the unit of x (or, below 720, a difference exact by
        // Sterbenz's lemma) under 2^53 units, so exact, and the correction gives the remainder.
        const double r = x - k * 360;
        // r + 360 is a remainder, hence a double, and so exact; adding +0 leaves r as it is. (An
        // addition rather than a branch: r is negative for about half of all angles.)
        return r + 360 * static_cast<double>(r < 0);
    }
    // From 2^53 on, x is the integer m * 2^e with m below 2^53 and e >= 1.
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1075;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    return static_cast<double>(m % 360 * pow2_mod_360(e) % 360);
}

// The pitch wrap: what adding 360 to a pitch below 0, again and again until it is no longer
// below 0, or subtracting 360 from a pitch above 360 until it is no longer above 360, gives.
// [0, 360] (and -0) is left as it is; above 360 a whole number of turns gives 360; below 0 it
// gives +0, and any other remainder r gives 360 - r as one rounded addition, just as the last
// of the repeated additions would. NaN and the infinities, which have no wrapped value, give NaN.
inline double wrap_degrees(double degrees) {
    if (!std::isfinite(degrees)) return degrees - degrees;
    const double r = turn_remainder(std::fabs(degrees));
    // A whole number of turns, rare in practice, is the one case that keeps a branch.
    if (r == 0) return degrees > 0 ? 360 : degrees == 0 ? degrees : 0;
    // Otherwise a pitch in (0, 360) is its own remainder, one above 360 becomes its remainder and
    // one below 0 becomes -r + 360; the sign is taken over and 360 added, rather than branched on,
    // as a host's pitches fall on either side of 0 unpredictably.
    return std::copysign(r, degrees) + 360 * static_cast<double>(degrees < 0);
}

}  // namespace quorvane

#endif
