// The library's own cos and sin on the arguments hardest for them, judged against MPFR: the doubles
// nearest to multiples of pi/2 in every binade (where the reduction cancels most) and to the
// multiples of the table's step (where the short way gives the argument to the long one), the radian values
// of degrees whose cosine or sine lies nearest to a midpoint between two doubles (the hardest to
// round, from tests/generators/find_hard_cases.cpp), the edges of each way of reducing, the largest and
// smallest doubles, the zeros (sin keeps the sign) and the non-finite ones (NaN). Each result is
// the exact value correctly rounded, the cosine and sine of one reduction are those of the two
// functions, and the accurate path, which the rounding test sends the hardest ones to, is taken
// in every range of arguments and is correctly rounded there too. Each in both variants of the fast
// path, plain and fused (the fused one where this processor has fused multiply-adds).
#include "fixed_seed.h"
#include "mpfr_judge.h"
#include "portable_trig.h"
#include "trig_hard_cases.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One variant of the fast path, with whether it can run on this processor.
struct trig_variant {
    const char* name;
    double (*cos)(double);
    double (*sin)(double);
    quorvane::cos_and_sin (*cos_sin)(double);
    quorvane::two_cos_sin (*cos_sin_pair)(double, double);
    bool runs;
};
const trig_variant variants[] = {
    {"plain", quorvane::plain::portable_cos, quorvane::plain::portable_sin, quorvane::plain::portable_cos_sin,
     quorvane::plain::portable_cos_sin_pair, true},
#if QUORVANE_FUSED_AT_RUN_TIME
    {"fused", quorvane::fused::portable_cos, quorvane::fused::portable_sin, quorvane::fused::portable_cos_sin,
     quorvane::fused::portable_cos_sin_pair, quorvane::processor_fuses()},
#elif QUORVANE_FUSED_BY_DEFAULT
    {"fused", quorvane::fused::portable_cos, quorvane::fused::portable_sin, quorvane::fused::portable_cos_sin,
     quorvane::fused::portable_cos_sin_pair, true},
#endif
};

void PrintTo(const trig_variant& v, std::ostream* out) { *out << v.name; }

class PortableTrig : public ::testing::TestWithParam<trig_variant> {
protected:
    void SetUp() override {
        if (!GetParam().runs) GTEST_SKIP() << "this processor has no fused multiply-add";
    }
    double portable_cos(double x) const { return GetParam().cos(x); }
    double portable_sin(double x) const { return GetParam().sin(x); }
    quorvane::cos_and_sin portable_cos_sin(double x) const { return GetParam().cos_sin(x); }
    quorvane::two_cos_sin portable_cos_sin_pair(double x, double y) const { return GetParam().cos_sin_pair(x, y); }
};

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

std::vector<double> hard_arguments() {
    std::vector<double> xs = {
        0x1p-27, std::nextafter(0x1p-27, 0.0), 0x1p-26, 0x1.921fb54442d18p-1, std::nextafter(0x1.921fb54442d18p-1, 1.0),
        0x1p19, std::nextafter(0x1p19, 0.0), DBL_MIN, DBL_TRUE_MIN, 0x1p-1000, DBL_MAX, std::nextafter(DBL_MAX, 0.0),
        0x1p1023, 1e300, 1e22, 0x1p53, 0x1p64, 1.0, 0.5, 2.0, 64, 0x1.922p-8,
        // The double closest to a multiple of pi/2 of all, 2^-60.9 from it.
        std::ldexp(6381956970095103.0, 797)};
    for (int k = 1; k <= 200; ++k) xs.push_back(mpfr_judge::nearest_multiple_of_pi(k / 2.0));
    for (double k = 1e3; k < 1e300; k *= 7.3) xs.push_back(mpfr_judge::nearest_multiple_of_pi(std::floor(k) / 2));
    // The doubles nearest to the multiples of the table's step pi/256 below 64 and a little beyond,
    // whose remainder by the step is below 2^-30 (where the short way's b is no longer exactly what
    // its subtraction rounds away, and the long way takes every 128th step), and for the first
    // steps and every 64th, those 2^-31 and 2^-29 away, either side of that, and 2^-11 and 2^-9,
    // either side of the short way's check of the remainder.
    for (int k = 1; k <= 5300; ++k) {
        const double x = mpfr_judge::nearest_multiple_of_pi(k / 256.0);
        xs.push_back(x);
        if (k > 300 && k % 64 != 0) continue;
        for (const double away : {0x1p-31, 0x1p-29, 0x1p-11, 0x1p-9}) xs.insert(xs.end(), {x - away, x + away});
    }
    for (const double x : trig_hard_cases::nearest_multiples_of_half_pi) xs.push_back(x);
    for (const auto& c : trig_hard_cases::near_midpoints) xs.push_back(c.x);
    std::vector<double> all;
    for (const double x : xs) {
        for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)}) {
            if (std::isfinite(y)) all.insert(all.end(), {y, -y});
        }
    }
    return all;
}

double correctly_rounded(mpfr_judge::function f, double x) { return mpfr_judge::judge(f, x, 0).correctly_rounded; }

TEST_P(PortableTrig, HardArgumentsAreCorrectlyRounded) {
    int checked = 0;
    double previous = 1;
    for (const double x : hard_arguments()) {
        const double c = portable_cos(x), s = portable_sin(x);
        EXPECT_EQ(bits_of(c), bits_of(correctly_rounded(mpfr_cos, x))) << "cos " << describe(x) << " gives " << describe(c);
        EXPECT_EQ(bits_of(s), bits_of(correctly_rounded(mpfr_sin, x))) << "sin " << describe(x) << " gives " << describe(s);
        const quorvane::cos_and_sin both = portable_cos_sin(x);
        EXPECT_EQ(bits_of(both.cos), bits_of(c)) << "cos_sin " << describe(x);
        EXPECT_EQ(bits_of(both.sin), bits_of(s)) << "cos_sin " << describe(x);
        // Each argument paired with the one before, either way round: a pair's two paths may differ.
        const quorvane::cos_and_sin before = portable_cos_sin(previous);
        const quorvane::two_cos_sin pair = portable_cos_sin_pair(x, previous), swapped = portable_cos_sin_pair(previous, x);
        for (const auto& [got, want, what] : {std::tuple{pair.first, both, "first"}, std::tuple{pair.second, before, "second"},
                                              std::tuple{swapped.first, before, "first"}, std::tuple{swapped.second, both, "second"}}) {
            EXPECT_EQ(bits_of(got.cos), bits_of(want.cos)) << "cos_sin_pair's " << what << " of " << describe(x) << " and " << describe(previous);
            EXPECT_EQ(bits_of(got.sin), bits_of(want.sin)) << "cos_sin_pair's " << what << " of " << describe(x) << " and " << describe(previous);
        }
        previous = x;
        ++checked;
    }
    std::printf("%d arguments, each of their cosines and sines correctly rounded (%s)\n", checked, GetParam().name);
}

// The ranges of arguments that the paths treat each their own way: within the table's first step
// (below and above 2^-17, where the hardest cases need more of the accurate path), reduced by the
// short way (below 64, ten turns), the long way by pi/2 below 2^19, and the huge reduction beyond.
struct argument_range {
    const char* name;
    double low, high;
};
constexpr argument_range ranges[] = {{"the first step, below 2^-17", 0x1p-27, 0x1p-17},
                                     {"the first step, up to pi/512", 0x1p-17, 0x1.921fb54442d18p-8},
                                     {"the short way", 0x1.921fb54442d18p-8, 64},
                                     {"the long way below 2^19", 64, 0x1p19},
                                     {"the huge reduction", 0x1p19, 0x1p1000}};

// An argument of the range, log-uniform.
double in_range(fixed_seed::generator& random, const argument_range& range) {
    const double t = random.unit();
    return std::exp2(std::log2(range.low) + t * (std::log2(range.high) - std::log2(range.low)));
}

TEST_P(PortableTrig, TheAccuratePathIsTakenInEveryRangeAndIsCorrectlyRoundedThere) {
    // For each function and range, the first arguments (of a fixed seed) whose fast result the
    // rounding test cannot round: each takes the accurate path once, and its result is MPFR's.
    fixed_seed::generator random{0x5eed};
    for (const auto& range : ranges) {
        for (const int function : {0, 1, 2}) {  // cos, sin, the cosine and sine of one reduction
            int taken = 0;
            for (long n = 0; n < 2000000 && taken < 3; ++n) {
                const double x = in_range(random, range) * (n & 1 ? -1 : 1);
                const auto before = quorvane::accurate_path_count.taken;
                double c = 0, s = 0;
                if (function == 0) c = portable_cos(x);
                if (function == 1) s = portable_sin(x);
                if (function == 2) {
                    const quorvane::cos_and_sin both = portable_cos_sin(x);
                    c = both.cos, s = both.sin;
                }
                if (quorvane::accurate_path_count.taken == before) continue;
                ASSERT_EQ(quorvane::accurate_path_count.taken, before + 1) << describe(x);
                ++taken;
                if (function != 1) {
                    EXPECT_EQ(bits_of(c), bits_of(correctly_rounded(mpfr_cos, x))) << range.name << ": cos " << describe(x);
                }
                if (function != 0) {
                    EXPECT_EQ(bits_of(s), bits_of(correctly_rounded(mpfr_sin, x))) << range.name << ": sin " << describe(x);
                }
            }
            EXPECT_EQ(taken, 3) << range.name << ", function " << function << ": the accurate path was not taken";
        }
    }
    EXPECT_EQ(quorvane::accurate_path_count.undecided, 0u);
}

TEST(AccurateTrig, IsCorrectlyRoundedInEveryRange) {
    // The accurate path on arguments its callers would not send it, 4,000 of each range: each
    // result correctly rounded, and each rounded with certainty by its own bound.
    fixed_seed::generator random{0x5eed};
    const auto undecided = quorvane::accurate_path_count.undecided;
    for (const auto& range : ranges) {
        for (int n = 0; n < 4000; ++n) {
            const double x = in_range(random, range) * (n & 1 ? -1 : 1);
            const quorvane::cos_and_sin both = quorvane::accurate::cos_sin(x);
            ASSERT_EQ(bits_of(both.cos), bits_of(correctly_rounded(mpfr_cos, x))) << range.name << ": cos " << describe(x);
            ASSERT_EQ(bits_of(both.sin), bits_of(correctly_rounded(mpfr_sin, x))) << range.name << ": sin " << describe(x);
        }
    }
    EXPECT_EQ(quorvane::accurate_path_count.undecided, undecided);
}

// The huge reduction's remainder against MPFR's, relative to it, on the doubles nearest to multiples
// of pi/2 from 2^19 on and on those whose fraction has the smallest leading words, where its two
// roundings of the words' sum lose most: within the bound Gappa proves for it.
TEST(HugeReduction, IsWithinItsProvenBound) {
    std::vector<double> xs = {0x1.04b2dd85cee8dp+22, 0x1.e88c07dd87daep+24, 0x1.69815aff42737p+23};
    for (const double x : trig_hard_cases::nearest_multiples_of_half_pi)
        if (x >= 0x1p19) xs.push_back(x);
    mpfr_t half_pi, k, exact, got;
    mpfr_inits2(1300, half_pi, k, exact, got, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(half_pi, MPFR_RNDN);
    mpfr_div_2ui(half_pi, half_pi, 1, MPFR_RNDN);
    // The doubles nearest to (n + 1.5 2^-30) pi/2 from 2^19 to 2^25, whose units in the last place
    // are small enough to keep the fraction near 1.5 2^-30 of a quarter turn: those whose leading
    // word of it is 1 to 3.
    for (int e = 19; e < 25; ++e) {
        for (int m = 0; m < 400; ++m) {
            mpfr_set_d(k, std::ldexp(1.0, e), MPFR_RNDN);
            mpfr_div(k, k, half_pi, MPFR_RNDN);
            mpfr_floor(k, k);
            mpfr_add_ui(k, k, 7919u * m, MPFR_RNDN);
            mpfr_add_d(k, k, 0x1.8p-30, MPFR_RNDN);
            mpfr_mul(k, k, half_pi, MPFR_RNDN);
            const double x = mpfr_get_d(k, MPFR_RNDN);
            std::uint32_t p[7];
            quorvane::times_two_over_pi(x, p);
            quorvane::to_nearest_fraction(p);
            if (p[6] != 0 && p[6] < 4) xs.push_back(x);
        }
    }
    double worst = 0, worst_at = 0;
    for (const double x : xs) {
        const quorvane::reduced_angle r = quorvane::reduce_huge(x);
        mpfr_set_d(exact, x, MPFR_RNDN);
        mpfr_div(k, exact, half_pi, MPFR_RNDN);
        mpfr_round(k, k);
        mpfr_fmod_ui(k, k, 4, MPFR_RNDN);
        ASSERT_EQ(static_cast<unsigned>(mpfr_get_ui(k, MPFR_RNDN)), r.quadrant) << describe(x);
        mpfr_set_d(k, x, MPFR_RNDN);
        mpfr_remainder(exact, k, half_pi, MPFR_RNDN);
        mpfr_set_d(got, r.r.hi, MPFR_RNDN);
        mpfr_add_d(got, got, r.r.lo, MPFR_RNDN);
        mpfr_sub(got, got, exact, MPFR_RNDN);
        mpfr_div(got, got, exact, MPFR_RNDN);
        const double error = std::fabs(mpfr_get_d(got, MPFR_RNDU));
        EXPECT_LE(error, quorvane::huge_reduction_bound) << describe(x) << " leaves 2^" << std::log2(error);
        if (error > worst) worst = error, worst_at = x;
    }
    mpfr_clears(half_pi, k, exact, got, static_cast<mpfr_ptr>(nullptr));
    std::printf("%zu huge arguments reduced within 2^%.3f of the remainder (the proven bound 2^%.3f), the worst %a\n",
                xs.size(), std::log2(worst), std::log2(quorvane::huge_reduction_bound), worst_at);
}

TEST_P(PortableTrig, ZerosKeepTheirSignInSinAndNonFiniteArgumentsGiveNan) {
    EXPECT_EQ(bits_of(portable_sin(0.0)), bits_of(0.0));
    EXPECT_EQ(bits_of(portable_sin(-0.0)), bits_of(-0.0));
    EXPECT_EQ(portable_cos(0.0), 1.0);
    EXPECT_EQ(portable_cos(-0.0), 1.0);
    for (const double x : {INFINITY, -INFINITY, NAN}) {
        EXPECT_TRUE(std::isnan(portable_cos(x))) << describe(x);
        EXPECT_TRUE(std::isnan(portable_sin(x))) << describe(x);
        const quorvane::cos_and_sin both = portable_cos_sin(x);
        EXPECT_TRUE(std::isnan(both.cos) && std::isnan(both.sin)) << describe(x);
    }
}

INSTANTIATE_TEST_SUITE_P(BothVariants, PortableTrig, ::testing::ValuesIn(variants),
                         [](const ::testing::TestParamInfo<trig_variant>& info) { return info.param.name; });

}  // namespace
