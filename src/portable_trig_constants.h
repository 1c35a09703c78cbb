// The constants of the library's own cos and sin, written by tests/generate_trig_constants.cpp
// from MPFR; the build checks that they are what it writes. Do not edit by hand.
#ifndef QUORVANE_PORTABLE_TRIG_CONSTANTS_H
#define QUORVANE_PORTABLE_TRIG_CONSTANTS_H

#include <stdint.h>

namespace quorvane {
namespace trig {

// 2/pi rounded to a double, for the quotient of the reduction.
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;

// pi/2 in pieces: the first three of 33 significant bits each, so that k times each is exact
// for k below 2^20, and the rest to 53 bits; together pi/2 to about 2^-153.
constexpr double half_pi_1 = 0x1.921fb544p+0;
constexpr double half_pi_2 = 0x1.0b4611a6p-34;
constexpr double half_pi_3 = 0x1.3198a2ep-69;
constexpr double half_pi_4 = 0x1.b839a252049c1p-104;

// pi/2 as a pair of doubles, for the reduction of huge arguments.
constexpr double half_pi_hi = 0x1.921fb54442d18p+0, half_pi_lo = 0x1.1a62633145c07p-54;

// The first 1280 fraction bits of 2/pi, 32 to a word, most significant first: word i holds the
// bits of weights 2^-(32i + 1) down to 2^-(32i + 32).
constexpr uint32_t two_over_pi_bits[40] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D};

// The leading Taylor coefficients, as pairs of doubles.
constexpr double sin_3_hi = -0x1.5555555555555p-3, sin_3_lo = -0x1.5555555555555p-57;
constexpr double sin_5_hi = 0x1.1111111111111p-7, sin_5_lo = 0x1.1111111111111p-63;
constexpr double cos_4_hi = 0x1.5555555555555p-5, cos_4_lo = 0x1.5555555555555p-59;

// sin_tail: the polynomial in z = r^2 that times r^7 is sin(r) - r + r^3/6 - r^5/120,
// on z up to 0.6171; its largest error there, relative to sin(r), is 6.11e-23 (2^-73.8).
constexpr double sin_tail[6] = {
    -0x1.a01a01a01a01ap-13,
    0x1.71de3a556c6f7p-19,
    -0x1.ae64567f30617p-26,
    0x1.612460be4e381p-33,
    -0x1.ae7dba11f138p-41,
    0x1.92fc882e48165p-49};

// cos_tail: the polynomial in z = r^2 that times r^6 is cos(r) - 1 + r^2/2 - r^4/24,
// on z up to 0.6171; its largest error there, relative to cos(r), is 1.76e-20 (2^-65.6).
constexpr double cos_tail[7] = {
    -0x1.6c16c16c16c17p-10,
    0x1.a01a01a01a01ap-16,
    -0x1.27e4fb7789ed8p-22,
    0x1.1eed8eff654edp-29,
    -0x1.939749d1b9c47p-37,
    0x1.ae7d83762c587p-45,
    -0x1.661cf6c1ece1dp-53};

}  // namespace trig
}  // namespace quorvane

#endif
