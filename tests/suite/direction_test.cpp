// The three direction exports: figures, symmetries and what NaN and infinities give.
#include "quorvane_host.h"

#include <limits>

namespace quorvane_test {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

enum class axis { x, y, z };

host::direction_export component(const host::quorvane_exports& q, axis a) {
    return a == axis::x ? q.lengthdir_x : a == axis::y ? q.lengthdir_y : q.lengthdir_z;
}

const char* name_of(axis a) { return a == axis::x ? "x" : a == axis::y ? "y" : "z"; }

using Direction = Host;

// Expected values are the correctly rounded results of the library's own steps.
TEST_F(Direction, ComponentsMatchCorrectlyRoundedFigures) {
    struct figure {
        axis a;
        double direction, pitch, length, expected;
    };
    const figure figures[] = {
        {axis::x, 0, 0, 1, 1},
        {axis::y, 90, 0, 1, 1},
        {axis::z, 0, 90, 1, 1},
        // The cosine of the double nearest pi/2, not 0. The x87 fcos gives 6.1230317691118863e-17.
        {axis::x, 0, 90, 1, 6.123233995736766e-17},
        {axis::x, 30, 20, 10, 8.137976813493738},
        {axis::y, 30, 20, 10, 4.698463103929542},
        {axis::z, 30, 20, 10, 3.420201433256687},
        // Huge angles need the C library's full argument reduction; the x87's is far off here.
        {axis::x, 1e22, 0, 1, -0.99955748276850187},
        {axis::y, 1e22, 0, 1, -0.029746237434271357},
        {axis::z, 0, 1e300, 1, 0.99824444333137508},
        {axis::x, 123456789, 0, 2, -1.9753766812551994},
    };
    for (const figure& f : figures) {
        EXPECT_TRUE(within_ulps(component(q, f.a)(f.direction, f.pitch, f.length), f.expected, 2))
            << "lengthdir_" << name_of(f.a) << "(" << describe(f.direction) << ", " << describe(f.pitch) << ", "
            << describe(f.length) << ")";
    }
}

TEST_F(Direction, ZIgnoresTheDirection) {
    const double reference = q.lengthdir_z(0, 37.5, 12.25);
    for (double direction : {-720.0, -90.0, 1.0, 45.0, 180.0, 1e22, nan, inf}) {
        EXPECT_TRUE(same_bits(q.lengthdir_z(direction, 37.5, 12.25), reference)) << "direction " << describe(direction);
    }
}

TEST_F(Direction, NegativeLengthReversesAndZeroLengthGivesZero) {
    for (axis a : {axis::x, axis::y, axis::z}) {
        const auto f = component(q, a);
        for (double direction : {0.0, 30.0, 135.0, 250.0, -10.0}) {
            for (double pitch : {0.0, 20.0, 89.0, 200.0}) {
                const double forward = f(direction, pitch, 7.5);
                EXPECT_TRUE(same_bits(f(direction, pitch, -7.5), -forward))
                    << "lengthdir_" << name_of(a) << "(" << direction << ", " << pitch << ")";
                EXPECT_EQ(f(direction, pitch, 0), 0) << "lengthdir_" << name_of(a) << "(" << direction << ", " << pitch << ")";
            }
        }
    }
}

// Angles are not wrapped: 370 degrees is converted as it stands, so it agrees with 10 only to
// within the rounding of the conversion.
// The direction is never wrapped: one turn on agrees up to rounding, but 2^40 turns on, where the
// radian value carries the rounding of pi times 2^41, lands measurably elsewhere, as it would not if
// the turns were taken off first.
TEST_F(Direction, DirectionsOneTurnApartAgreeUpToRoundingAndManyTurnsApartDoNot) {
    for (axis a : {axis::x, axis::y}) {
        const double once = component(q, a)(10, 20, 1), again = component(q, a)(370, 20, 1);
        EXPECT_NEAR(once, again, 1e-14) << "lengthdir_" << name_of(a);
        const double turned = component(q, a)(10 + 360 * 0x1p40, 20, 1);
        EXPECT_GT(std::fabs(turned - once), 1e-9)
            << "lengthdir_" << name_of(a) << ": " << describe(turned) << " against " << describe(once);
    }
}

TEST_F(Direction, NanAndInfinitiesGiveNan) {
    struct call {
        axis a;
        double direction, pitch, length;
    };
    const call calls[] = {
        {axis::x, nan, 0, 1}, {axis::x, inf, 0, 1}, {axis::x, 0, -inf, 1}, {axis::x, 0, 0, nan},
        {axis::y, -inf, 0, 1}, {axis::y, 0, nan, 1}, {axis::y, 10, 10, nan},
        {axis::z, 0, inf, 1}, {axis::z, 0, nan, 1}, {axis::z, 0, 10, nan},
    };
    for (const call& c : calls) {
        const double r = component(q, c.a)(c.direction, c.pitch, c.length);
        EXPECT_TRUE(std::isnan(r)) << "lengthdir_" << name_of(c.a) << "(" << describe(c.direction) << ", "
                                   << describe(c.pitch) << ", " << describe(c.length) << ") = " << describe(r);
    }
}

}  // namespace
}  // namespace quorvane_test
