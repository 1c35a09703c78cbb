// The camera's pitch: wrapped into one turn, exactly and in constant time, then nudged off the
// vertical.
#ifndef QUORVANE_WRAP_DEGREES_H
#define QUORVANE_WRAP_DEGREES_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#include "fp_mask.h"

namespace quorvane {

// 2^e mod 360 for e = 3, 4, ..., 14. From e = 3 on the residues repeat with period 12, since
// 2^e mod 360 = 8 * (2^(e-3) mod 45) and 2 has order 12 modulo 45. (At namespace scope, with
// internal linkage: a static inside an inline function could become a unique symbol, and a
// library holding one is never unloaded.)
constexpr uint32_t pow2_mod_360_cycle[12] = {8, 16, 32, 64, 128, 256, 152, 304, 248, 136, 272, 184};

// 2^e mod 360 for e >= 1.
inline uint32_t pow2_mod_360(int e) {
    return e < 3 ? uint32_t{1} << e : pow2_mod_360_cycle[(e - 3) % 12];
}

// The exact remainder of x >= 2^53 by 360, in [0, 360): x is the integer m * 2^e with m below 2^53
// and e >= 1, and the remainder of the product is taken in integers. In 32-bit ones: m is
// high * 2^32 + low, and 2^32 mod 360 = 256, so no step needs a 64-bit division, which 32-bit
// processors leave to a helper of the compiler's runtime.
inline double large_turn_remainder(double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1075;
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const uint32_t high = static_cast<uint32_t>(m >> 32), low = static_cast<uint32_t>(m);
    const uint32_t m_mod_360 = (high % 360 * 256 + low % 360) % 360;
    return static_cast<double>(m_mod_360 * pow2_mod_360(e) % 360);
}

// The wrap of a pitch of 2^53 or more in magnitude, or NaN, or an infinity; see wrap_degrees.
inline double wrap_large_degrees(double degrees) {
    if (!isfinite(degrees)) return degrees - degrees;
    const double r = large_turn_remainder(magnitude(degrees));
    if (degrees > 0) return r == 0 ? 360 : r;
    return r == 0 ? 0 : 360 - r;
}

// The pitch wrap: what adding 360 to a pitch below 0, again and again until it is no longer
// below 0, or subtracting 360 from a pitch above 360 until it is no longer above 360, gives.
// [0, 360] (and -0) is left as it is; above 360 a whole number of turns gives 360; below 0 it
// gives +0, and any other remainder r gives r + 360 as one rounded addition, just as the last
// of the repeated additions would. NaN and the infinities, which have no wrapped value, give NaN.
// The cost does not depend on the size of the pitch.
inline double wrap_degrees(double degrees) {
    if (!(magnitude(degrees) < 0x1p53)) return wrap_large_degrees(degrees);
    // k is degrees / 360 rounded to an integer: the quotient is within a unit in its last place and
    // below 2^45 in magnitude, and adding and taking away 1.5 * 2^52 rounds it to an integer. k * 360
    // is 8 times an integer below 2^51 in magnitude, so exact. r, congruent to the pitch, is then
    // within a little over 180 of 0 and no larger in magnitude than the pitch, and a multiple of the
    // pitch's unit in the last place (which is at most 1): so it is a double, and exact too.
    const double k = (degrees * (1.0 / 360) + 0x1.8p52) - 0x1.8p52;
    const double r = degrees - k * 360;
    // The wrapped pitch is then r, or r + 360: from (0, 360) r stands, from (-360, 0) r + 360 is
    // the remainder of a pitch above 360 (exact, being a remainder), or the pitch itself from
    // [0, 360] (exact, the same), or the last of the repeated additions from below 0. A zero r
    // gives 360 for a whole number of turns above 180, and r itself, +0 or the pitch's own zero,
    // otherwise. The turn is taken away negated, as taking away +0 keeps the sign of a zero.
    const fp_mask add_turn = is_less(r, 0) | (is_equal(r, 0) & is_less(180, degrees));
    return r - masked(add_turn, -360.0);
}

// The nudge: a wrapped pitch of exactly 90 or 270, straight up or down, moves on by one degree;
// every other pitch, -0 included, stays as it is. A masked subtraction, not a branch to 91 and 271,
// whose cosine and sine the compiler could otherwise fold at build time and so differ in the last
// bit from what the C library gives at run time.
inline double nudge_pitch(double wrapped) {
    return wrapped - masked(is_equal(wrapped, 90) | is_equal(wrapped, 270), -1.0);
}

}  // namespace quorvane

#endif
