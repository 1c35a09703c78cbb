// The direction math's conversions, from its header: each takes its two steps in the order it
// states (degtorad: times pi, then divided by 180; radtodeg: times 180, then divided by pi), on
// values where either other order gives other bits.
#include "direction.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

std::uint64_t bits_of(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

TEST(DirectionMath, ConversionsMultiplyFirstThenDivide) {
    const struct {
        const char* name;
        double (*convert)(double);
        double x, expected;
    } cases[] = {
        // 19 * pi / 180, against 19 / 180 * pi and 19 * (pi / 180), which both give ...ab4p-2.
        {"degtorad", quorvane::degtorad, 19, 0x1.53923e0c21ab3p-2},
        // 30.125 * 180 / pi, against 30.125 / pi * 180 and 30.125 * (180 / pi): ...99ap+10.
        {"radtodeg", quorvane::radtodeg, 30.125, 0x1.af82434d7e99bp+10},
    };
    for (const auto& c : cases) {
        const double got = c.convert(c.x);
        EXPECT_EQ(bits_of(got), bits_of(c.expected))
            << c.name << "(" << c.x << "): got " << std::hexfloat << got << ", expected " << c.expected;
    }
}

}  // namespace
