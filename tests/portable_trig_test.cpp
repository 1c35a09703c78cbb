// The library's own cos and sin on the arguments hardest for them, judged against MPFR: the doubles
// nearest to multiples of pi/2, near and far (where the reduction cancels most), the edges of each
// way of reducing, the largest and smallest doubles, the zeros (sin keeps the sign) and the
// non-finite ones (NaN). Each result lies within a little over half a unit in the last place of
// the exact value, and the cosine and sine of one reduction are those of the two functions.
#include "mpfr_judge.h"
#include "portable_trig.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using quorvane::portable_cos;
using quorvane::portable_sin;

std::uint64_t bits_of(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

std::string describe(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016" PRIx64 ")", x, bits_of(x));
    return text;
}

double ulps_from_exact(mpfr_judge::function f, double x, double got) { return mpfr_judge::judge(f, x, got).ulps; }

std::vector<double> hard_arguments() {
    std::vector<double> xs = {
        0x1p-27, std::nextafter(0x1p-27, 0.0), 0x1p-26, 0x1.921fb54442d18p-1, std::nextafter(0x1.921fb54442d18p-1, 1.0),
        0x1p19, std::nextafter(0x1p19, 0.0), DBL_MIN, DBL_TRUE_MIN, 0x1p-1000, DBL_MAX, std::nextafter(DBL_MAX, 0.0),
        0x1p1023, 1e300, 1e22, 0x1p53, 0x1p64, 1.0, 0.5, 2.0,
        // The double closest to a multiple of pi/2 of all, 2^-60.9 from it.
        std::ldexp(6381956970095103.0, 797)};
    for (int k = 1; k <= 200; ++k) xs.push_back(mpfr_judge::nearest_multiple_of_pi(k / 2.0));
    for (double k = 1e3; k < 1e300; k *= 7.3) xs.push_back(mpfr_judge::nearest_multiple_of_pi(std::floor(k) / 2));
    std::vector<double> all;
    for (const double x : xs) {
        for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)}) {
            if (std::isfinite(y)) all.insert(all.end(), {y, -y});
        }
    }
    return all;
}

TEST(PortableTrig, HardArgumentsAreWithinJustOverHalfAnUlpOfTheExactValue) {
    // Measured over ten million arguments of every kind: 0.500034.
    constexpr double bound = 0.501;
    double worst = 0;
    std::string worst_case;
    for (const double x : hard_arguments()) {
        const double c = portable_cos(x), s = portable_sin(x);
        const double ec = ulps_from_exact(mpfr_cos, x, c), es = ulps_from_exact(mpfr_sin, x, s);
        EXPECT_LE(ec, bound) << "cos " << describe(x) << " gives " << describe(c);
        EXPECT_LE(es, bound) << "sin " << describe(x) << " gives " << describe(s);
        const quorvane::cos_and_sin both = quorvane::portable_cos_sin(x);
        EXPECT_EQ(bits_of(both.cos), bits_of(c)) << "cos_sin " << describe(x);
        EXPECT_EQ(bits_of(both.sin), bits_of(s)) << "cos_sin " << describe(x);
        if (std::fmax(ec, es) > worst) worst = std::fmax(ec, es), worst_case = describe(x);
    }
    std::printf("worst %.4f ulps, at %s\n", worst, worst_case.c_str());
}

TEST(PortableTrig, ZerosKeepTheirSignInSinAndNonFiniteArgumentsGiveNan) {
    EXPECT_EQ(bits_of(portable_sin(0.0)), bits_of(0.0));
    EXPECT_EQ(bits_of(portable_sin(-0.0)), bits_of(-0.0));
    EXPECT_EQ(portable_cos(0.0), 1.0);
    EXPECT_EQ(portable_cos(-0.0), 1.0);
    for (const double x : {INFINITY, -INFINITY, NAN}) {
        EXPECT_TRUE(std::isnan(portable_cos(x))) << describe(x);
        EXPECT_TRUE(std::isnan(portable_sin(x))) << describe(x);
        const quorvane::cos_and_sin both = quorvane::portable_cos_sin(x);
        EXPECT_TRUE(std::isnan(both.cos) && std::isnan(both.sin)) << describe(x);
    }
}

}  // namespace
