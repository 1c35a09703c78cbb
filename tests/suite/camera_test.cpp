// The camera: its record after load, the placement in both modes, the pitch wrap and nudge, and
// what unrecognised modes, NaN and infinities leave in the record.
#include "quorvane_host.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace quorvane_test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();

using Camera = Host;

// The record is laid out as eye in 0 to 2, target in 3 to 5 and up vector in 6 to 8. The bits are
// compared, so a -0.0 would fail, and up_z must still be 0 here: only a placement sets it to 1.
TEST_F(Camera, AllNineFieldsAreZeroRightAfterLoad) {
    const camera_values c = camera();
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(same_bits(c.v[i], 0)) << camera_field_names[i];
}

TEST_F(Camera, WorkedPlacementsMatchTheirFigures) {
    struct row {
        double direction, pitch, mode;
        camera_values expected;
    };
    // For direction 30, pitch 20 and distance 10 the horizontal reach is 10 cos 20 = 9.397. Mode 1
    // puts the eye at x = 100 + 9.397 cos 30 = 108.138, y = 200 - 9.397 sin 30 = 195.302 and z =
    // 50 - 10 sin 20 = 46.580. Mode 0 mirrors x and y about the anchor and keeps that z. The row
    // for pitch 90 holds the figures of pitch 91: z = 50 - 10 sin 91 = 40.0015.
    const row rows[] = {
        {30, 20, 0, {{100, 200, 50, 91.86202318650626, 204.69846310392956, 46.579798566743314, 0, 0, 1}}},
        {30, 20, 1, {{108.13797681349374, 195.30153689607044, 46.579798566743314, 100, 200, 50, 0, 0, 1}}},
        {30, 0, 0, {{100, 200, 50, 91.33974596215562, 205, 50, 0, 0, 1}}},
        {30, 90, 0, {{100, 200, 50, 100.15114227331858, 199.91273796781357, 40.001523048436084, 0, 0, 1}}},
        {0, 20, 1, {{109.39692620785908, 200, 46.579798566743314, 100, 200, 50, 0, 0, 1}}},
        {90, 20, 1, {{100, 190.60307379214092, 46.579798566743314, 100, 200, 50, 0, 0, 1}}},
    };
    for (const row& r : rows) {
        const camera_values c = place(r.direction, r.pitch, 0, 100, 200, 50, 10, r.mode);
        for (int i = 0; i < 9; ++i) {
            EXPECT_TRUE(within_ulps(c.v[i], r.expected.v[i], 2))
                << camera_field_names[i] << " for direction " << r.direction << ", pitch " << r.pitch << ", mode "
                << r.mode;
        }
    }
}

// The computed point is exactly the anchor plus the x offset and minus the y and z offsets that the
// direction exports give, with the direction turned by 180 in mode 0; signs of zero included.
TEST_F(Camera, ComputedPointIsTheAnchorMovedByTheDirectionExports) {
    // The second anchor brings out the signs of zero: -0.0 minus 0.0 is -0.0, but -0.0 minus -0.0
    // is 0.0, so an offset with the wrong sign of zero shows up in the bits.
    const double anchors[][3] = {{-3.5, 1e4, 0.25}, {-0.0, 0.0, -0.0}};
    for (const auto& anchor : anchors) {
        for (double mode : {0.0, 1.0}) {
            for (double direction : {-400.0, 0.0, 17.25, 123.0, 359.5, 1e6}) {
                // These pitches must be ones the camera uses unchanged, because the expected
                // values pass them straight to the exports. That rules out 90 and 270, which the
                // camera nudges, and anything outside 0 to 360. 360 itself belongs here, as it is
                // not reduced to 0.
                for (double pitch : {-0.0, 0.0, 0.5, 45.0, 89.999, 120.0, 260.0, 359.0, 360.0}) {
                    // The half turn is added in degrees and the sum is not wrapped, so direction
                    // 1e6 goes in as 1000180. Taking whole turns off first could round differently
                    // and miss the exact bits.
                    const double d = mode == 0 ? direction + 180 : direction;
                    const camera_values c = place(direction, pitch, 0, anchor[0], anchor[1], anchor[2], 42.5, mode);
                    // Mode 0 stores the anchor as the eye and computes the target; mode 1 does the
                    // reverse. These are the indices where the two points start.
                    const int computed = mode == 0 ? 3 : 0, anchored = mode == 0 ? 0 : 3;
                    const double expected[3] = {anchor[0] + q.lengthdir_x(d, pitch, 42.5),
                                                anchor[1] - q.lengthdir_y(d, pitch, 42.5),
                                                anchor[2] - q.lengthdir_z(d, pitch, 42.5)};
                    for (int i = 0; i < 3; ++i) {
                        EXPECT_TRUE(same_bits(c.v[computed + i], expected[i]))
                            << camera_field_names[computed + i] << " for mode " << mode << ", direction " << direction
                            << ", pitch " << describe(pitch) << ", anchor " << describe(anchor[i]);
                        EXPECT_TRUE(same_bits(c.v[anchored + i], anchor[i])) << camera_field_names[anchored + i];
                    }
                }
            }
        }
    }
}

// Both modes look the same way horizontally; vertically, mode 0 looks down at a target below the
// eye and mode 1 puts the eye below the target.
TEST_F(Camera, ModesShareTheHorizontalViewButNotTheVertical) {
    for (double direction : {0.0, 30.0, 135.0, 250.0}) {
        for (double pitch : {10.0, 45.0, 91.0, 170.0}) {
            const camera_values eye_anchored = place(direction, pitch, 0, 1, 2, 3, 5, 0);
            const camera_values target_anchored = place(direction, pitch, 0, 1, 2, 3, 5, 1);
            // The vector from eye to target. Mode 0 gives the computed point minus the anchor and
            // mode 1 the anchor minus the computed point; the half turn in mode 0 cancels that
            // change of sign in x and y, but not in z. The tolerance covers the different rounding
            // of the two routes.
            const auto view = [](const camera_values& c, int i) { return c.v[3 + i] - c.v[i]; };
            EXPECT_NEAR(view(eye_anchored, 0), view(target_anchored, 0), 1e-12) << direction << ", " << pitch;
            EXPECT_NEAR(view(eye_anchored, 1), view(target_anchored, 1), 1e-12) << direction << ", " << pitch;
            // The vertical part is -5 sin(pitch) in mode 0 and +5 sin(pitch) in mode 1, so the
            // signs hold only for pitches strictly between 0 and 180, as these are.
            EXPECT_LT(view(eye_anchored, 2), 0) << "mode 0, direction " << direction << ", pitch " << pitch;
            EXPECT_GT(view(target_anchored, 2), 0) << "mode 1, direction " << direction << ", pitch " << pitch;
        }
    }
}

// Each pitch is placed as the ordinary pitch beside it: the same record, bit for bit.
TEST_F(Camera, PitchIsWrappedIntoOneTurnThenNudgedOffTheVertical) {
    // The results are those of adding 360 while below 0 and subtracting it while above 360, so 720
    // ends at 360 but -360 at 0. Wrapping comes before the nudge: 450 becomes 90, then 91. -1e-300
    // plus 360 rounds to 360. Large pitches need an exact remainder, since 1e22 - 360 rounds back
    // to 1e22.
    const double same_as[][2] = {
        {90, 91}, {270, 271}, {450, 91}, {-270, 91}, {-90, 271}, {630, 271},
        {720, 360}, {-360, 0}, {-720, 0}, {361, 1}, {-1e-300, 360},
        {1e9, 280}, {-1e9, 80}, {1e22, 280}, {1000000000000000.5, 280.5},
        {0x1p60, 136}, {0x1p56 + 8, 256}, {largest, 128}, {-largest, 232},
    };
    for (const auto& p : same_as) {
        for (double mode : {0.0, 1.0}) {
            const camera_values wrapped = place(30, p[0], 0, 100, 200, 50, 10, mode);
            const camera_values plain = place(30, p[1], 0, 100, 200, 50, 10, mode);
            EXPECT_TRUE(same_record(wrapped, plain)) << "pitch " << describe(p[0]) << " against " << describe(p[1])
                                                     << ", mode " << mode;
        }
    }
    // Just off the vertical stays where it is.
    EXPECT_FALSE(same_record(place(30, 89.999, 0, 100, 200, 50, 10, 1), place(30, 91, 0, 100, 200, 50, 10, 1)));
}

TEST_F(Camera, UnrecognisedModesKeepBothPointsAndSetTheUpVector) {
    // This has to be the first placement of the test, while both points are still zero from
    // loading.
    const camera_values untouched = place(30, 20, 0, 100, 200, 50, 10, 2);
    EXPECT_TRUE(same_record(untouched, {{0, 0, 0, 0, 0, 0, 0, 0, 1}})) << "right after load";

    // 0.5 and 1e-300 show that the mode is neither truncated nor matched with a tolerance; NaN
    // compares equal to no mode.
    for (double mode : {2.0, 0.5, -1.0, nan, inf, 1e-300}) {
        const camera_values before = place(30, 20, 0, 100, 200, 50, 10, 1);
        // The direction, pitch, anchor and distance all differ from the call before, so a point
        // written by mistake would change the record.
        const camera_values after = place(75, 45, 0, -1, -2, -3, 99, mode);
        EXPECT_TRUE(same_record(after, before)) << "mode " << describe(mode);
    }
}

TEST_F(Camera, NegativeZeroModeAnchorsTheEye) {
    const camera_values zero = place(30, 20, 0, 100, 200, 50, 10, 0);
    EXPECT_TRUE(same_record(place(30, 20, 0, 100, 200, 50, 10, -0.0), zero));
}

TEST_F(Camera, IgnoredAngleHasNoEffect) {
    for (double mode : {0.0, 1.0}) {
        const camera_values reference = place(30, 20, 0, 100, 200, 50, 10, mode);
        // A NaN or infinity would spread into any coordinate computed from this argument.
        for (double ignored : {45.0, 90.0, 200.0, -45.0, nan, inf}) {
            EXPECT_TRUE(same_record(place(30, 20, ignored, 100, 200, 50, 10, mode), reference))
                << "ignored_angle " << describe(ignored) << ", mode " << mode;
        }
    }
}

TEST_F(Camera, NanAndInfinitePitchGiveANanPointBesideTheStoredAnchor) {
    for (double pitch : {nan, inf, -inf}) {
        const camera_values c = place(30, pitch, 0, 100, 200, 50, 10, 1);
        // The first three fields are compared with themselves, so this checks only the stored
        // anchor and the up vector; the loop below checks that the three are NaN.
        EXPECT_TRUE(same_record({{c.v[0], c.v[1], c.v[2], 100, 200, 50, 0, 0, 1}}, c)) << describe(pitch);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(c.v[i])) << camera_field_names[i] << ", pitch " << describe(pitch);
    }
}

TEST_F(Camera, NanDirectionLeavesTheVerticalOffset) {
    // Direction enters only x and y. The target's z is still 50 - 10 sin 20.
    const camera_values c = place(nan, 20, 0, 100, 200, 50, 10, 0);
    const camera_values ordinary = place(30, 20, 0, 100, 200, 50, 10, 0);
    EXPECT_TRUE(std::isnan(c.v[3]));
    EXPECT_TRUE(std::isnan(c.v[4]));
    EXPECT_TRUE(same_bits(c.v[5], ordinary.v[5]));
}

TEST_F(Camera, NanAndInfinitiesInDistanceOrAnchorFlowIntoTheRecord) {
    // At direction 30 and pitch 20 the sines and cosines are all positive, so the infinite offset
    // is added in x and subtracted in y and z.
    const camera_values distant = place(30, 20, 0, 100, 200, 50, inf, 1);
    EXPECT_EQ(distant.v[0], inf);
    EXPECT_EQ(distant.v[1], -inf);
    EXPECT_EQ(distant.v[2], -inf);

    // Mode 0 stores this anchor as the eye, where -inf survives, while the NaN distance makes all
    // three target coordinates NaN, whatever the anchor holds.
    const camera_values lost = place(30, 20, 0, nan, -inf, 50, nan, 0);
    EXPECT_TRUE(std::isnan(lost.v[0]));
    EXPECT_EQ(lost.v[1], -inf);
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(std::isnan(lost.v[i])) << camera_field_names[i];
}

// Whether x is a NaN that arithmetic takes without raising invalid: a quiet one, in whatever
// encoding the processor has (bit 51 set in IEEE 754's of 2008, clear in legacy MIPS's).
bool quiet_nan(double x) {
    if (!std::isnan(x)) return false;
    std::feclearexcept(FE_INVALID);
    volatile double operand = x, sum = operand + 1.0;
    (void)sum;
    return std::fetestexcept(FE_INVALID) == 0;
}

// The anchor comes back as given, bit for bit, but a NaN, which comes back quiet with its sign kept
// (and in the 2008 encoding its payload: its bits with the quiet bit set): a signalling one no
// longer signals in the host that reads it.
TEST_F(Camera, StoredAnchorComesBackWithItsBitsAndANanQuieted) {
    const std::uint64_t quiet = std::uint64_t{1} << 51;
    const std::uint64_t anchors[] = {
        0x7FF0000000000123,  // NaN with a payload (signalling in the 2008 encoding)
        0xFFF4000000000000,  // negative NaN (signalling in the 2008 encoding)
        0x7FF8000000000456,  // NaN with a payload (quiet in the 2008 encoding)
        0x7FF8000000000000,  // the NaN with bit 51 alone (signalling in the legacy encoding)
        0x0000000000000001,  // smallest subnormal
        0x800A800000000000,  // negative subnormal
        0x8000000000000000,  // -0
        0x7FF0000000000000,  // infinity
    };
#if defined(__mips__) && !defined(__mips_nan2008)
    constexpr bool legacy_nan_encoding = true;
#else
    constexpr bool legacy_nan_encoding = false;
#endif
    for (const std::uint64_t bits : anchors) {
        double given;
        std::memcpy(&given, &bits, sizeof given);
        for (double mode : {0.0, 1.0}) {
            const int anchored = mode == 0 ? 0 : 3;
            const camera_values c = place(30, 20, 0, given, given, given, 10, mode);
            for (int i = 0; i < 3; ++i) {
                const double v = c.v[anchored + i];
                const std::string what = std::string(camera_field_names[anchored + i]) + ", anchor " + describe(given) +
                                         ", mode " + std::to_string(static_cast<int>(mode)) + ": " + describe(v);
                if (!std::isnan(given)) {
                    EXPECT_TRUE(same_bits(v, given)) << what;
                    continue;
                }
                EXPECT_TRUE(quiet_nan(v)) << what << " is not a quiet NaN";
                EXPECT_EQ(bits_of(v) >> 63, bits >> 63) << what << ": the sign";
                if (!legacy_nan_encoding) {
                    EXPECT_TRUE(same_bits(v, from_bits(bits | quiet))) << what;
                }
            }
        }
    }
}

TEST_F(Camera, DistanceZeroGivesTheAnchorAndANegativeOneTheOppositeSide) {
    for (double mode : {0.0, 1.0}) {
        const int computed = mode == 0 ? 3 : 0;
        const camera_values at = place(30, 20, 0, 100, 200, 50, 0, mode);
        const camera_values ahead = place(30, 20, 0, 100, 200, 50, 10, mode);
        const camera_values behind = place(30, 20, 0, 100, 200, 50, -10, mode);
        const double anchor[3] = {100, 200, 50};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(at.v[computed + i], anchor[i]) << camera_field_names[computed + i];
            // The two points lie opposite each other about the anchor: in mode 1, x is 108.138
            // ahead and 91.862 behind, both 8.138 from 100. Each sum is rounded on its own, hence
            // the tolerance.
            EXPECT_NEAR(behind.v[computed + i] - anchor[i], anchor[i] - ahead.v[computed + i], 1e-12)
                << camera_field_names[computed + i];
        }
    }
}

}  // namespace
}  // namespace quorvane_test
