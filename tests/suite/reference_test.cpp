// Every export against the correctly rounded reference cases: each value within a few units in
// the last place of its scale (QUORVANE_REFERENCE_MAX_ULPS), and at least a share of them the
// reference's bit for bit (QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS and _CAMERAS, in percent),
// all set for each target by the build. Prints those shares and the worst distances seen.
#include "quorvane_host.h"
#include "reference_cases.h"

#include <cfloat>

namespace quorvane_test {
namespace {

constexpr double max_ulps = QUORVANE_REFERENCE_MAX_ULPS;
constexpr double min_identical_directions = QUORVANE_REFERENCE_MIN_IDENTICAL_DIRECTIONS;
constexpr double min_identical_cameras = QUORVANE_REFERENCE_MIN_IDENTICAL_CAMERAS;

// The unit in the last place of |x| (of the smallest subnormal for 0).
double ulp(double x) {
    x = std::fabs(x);
    if (x < DBL_MIN) return DBL_TRUE_MIN;
    if (std::isinf(x)) return std::ldexp(1.0, 1023 - 52);
    return std::ldexp(1.0, std::ilogb(x) - 52);
}

// How far actual lies from expected, in units of scale; 0 for the same value or two NaNs.
double distance(double actual, double expected, double scale) {
    if (std::isnan(expected) || std::isnan(actual)) return std::isnan(expected) && std::isnan(actual) ? 0 : INFINITY;
    if (actual == expected) return 0;
    if (std::isinf(expected) || std::isinf(actual)) return INFINITY;
    return std::fabs(actual - expected) / ulp(scale);
}

struct tally {
    long values = 0, identical = 0;
    double worst = 0;
    std::string worst_case;

    // describe_call() names the call, and is asked only when this value is the worst so far.
    template <typename F>
    void add(double actual, double expected, double scale, F describe_call) {
        ++values;
        if (bits_of(actual) == bits_of(expected) || (std::isnan(actual) && std::isnan(expected))) ++identical;
        const double d = distance(actual, expected, scale);
        if (d > worst) {
            worst = d;
            worst_case = describe_call() + ": got " + describe(actual) + ", expected " + describe(expected);
        }
    }
    double identical_percent() const { return 100.0 * identical / (values ? values : 1); }
    void report(const char* what) const {
        std::printf("%s: %ld values, %.4f%% bit-identical to the reference, worst %.3g ulps\n", what, values,
                    identical_percent(), worst);
        if (worst > 0) std::printf("  worst: %s\n", worst_case.c_str());
    }
};

std::string describe_call(const reference::direction_case& c) {
    return std::string("quorvane_lengthdir_") + c.axis + "(" + describe(c.direction) + ", " + describe(c.pitch) +
           ", " + describe(c.length) + ")";
}

std::string describe_call(const reference::camera_case& c) {
    std::string text = "quorvane_camera_set(";
    for (int i = 0; i < 8; ++i) text += describe(c.args[i]) + (i < 7 ? ", " : ")");
    return text;
}

using Reference = Host;

TEST_F(Reference, EveryExportIsWithinAFewUlpsOfTheCorrectlyRoundedReference) {
    reference::cases cases;
    std::string error;
    ASSERT_TRUE(reference::read(QUORVANE_REFERENCE_CASES, cases, error))
        << error << " (the Linux build writes the cases: build the default preset first)";
    ASSERT_GT(cases.directions.size(), 1000u);
    ASSERT_GT(cases.cameras.size(), 1000u);

    tally directions;
    for (const auto& c : cases.directions) {
        const auto f = c.axis == 'x' ? q.lengthdir_x : c.axis == 'y' ? q.lengthdir_y : q.lengthdir_z;
        directions.add(f(c.direction, c.pitch, c.length), c.expected, c.expected, [&] { return describe_call(c); });
    }
    directions.report("direction exports");

    tally cameras;
    for (const auto& c : cases.cameras) {
        const double* a = c.args;
        const double result = q.camera_set(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        ASSERT_TRUE(same_bits(result, 1)) << describe_call(c);
        const camera_values stored = camera();
        for (int i = 0; i < 9; ++i) cameras.add(stored.v[i], c.expected[i], c.scale[i], [&] { return describe_call(c); });
    }
    cameras.report("camera record");

    EXPECT_LE(directions.worst, max_ulps) << directions.worst_case;
    EXPECT_LE(cameras.worst, max_ulps) << cameras.worst_case;
    EXPECT_GE(directions.identical_percent(), min_identical_directions) << "percent of direction values bit-identical";
    EXPECT_GE(cameras.identical_percent(), min_identical_cameras) << "percent of camera values bit-identical";
}

}  // namespace
}  // namespace quorvane_test
