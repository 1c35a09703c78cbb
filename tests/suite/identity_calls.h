// The calls by which the portable builds of every target are shown to give the same bits: every
// reference case and a fixed-seed stream of random calls of every export, in every mode,
// their results folded into digests, one for each block of values, so that a difference is found
// to its block. The random arguments come from integer operations and exact double arithmetic
// only, never from a C library's functions or the C++ library's distributions, which differ
// between platforms. A NaN counts as NaN whatever its bits, which WebAssembly leaves open.
#ifndef QUORVANE_TESTS_IDENTITY_CALLS_H
#define QUORVANE_TESTS_IDENTITY_CALLS_H

#include "camera_getters.h"
#include "fixed_seed.h"
#include "host_library.h"
#include "reference_cases.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace identity {

constexpr long random_directions = 1500000, random_placements = 150000;
constexpr std::size_t values_per_block = 1 << 16;

using fixed_seed::generator;

inline double from_bits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

inline double special(generator& g) {
    const double values[] = {0, -0.0, 90, 270, 360, 450, -90, -270, 720, -360, 89.999, 180, -180, 45, 1e22,
                             from_bits(0x7FF0000000000000), from_bits(0xFFF0000000000000), from_bits(0x7FF8000000000000),
                             from_bits(0x7FF4000000000001), from_bits(0x0000000000000001), from_bits(0x000FFFFFFFFFFFFF),
                             from_bits(0x7FEFFFFFFFFFFFFF), from_bits(0x0010000000000000)};
    return values[g.next() % (sizeof values / sizeof values[0])];
}

inline double angle(generator& g) {
    switch (g.next() % 6) {
        case 0: return g.between(-720, 720);
        case 1: return static_cast<double>(static_cast<std::int32_t>(g.next() % 2161) - 1080);
        case 2: return g.with_exponent(-30, 80);
        case 3: return g.with_exponent(-1074 + 52, 1023);
        case 4: return special(g);
        default: return g.between(0, 360);
    }
}

inline double length(generator& g) {
    switch (g.next() % 5) {
        case 0: return g.with_exponent(-1000, 1000);
        case 1: return special(g);
        case 2: return g.between(-1000, 1000);
        default: return g.between(0, 100);
    }
}

inline double mode(generator& g) {
    const double modes[] = {0, 0, 1, 1, -0.0, 2, 0.5, -1, from_bits(0x7FF8000000000000), 0x1p-1074};
    return modes[g.next() % (sizeof modes / sizeof modes[0])];
}

// Digests of a stream of values, FNV-1a over their bits, NaNs as one.
struct digests {
    std::vector<std::uint64_t> blocks;
    std::size_t count = 0;
    void add(double v) {
        std::uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        if ((b & 0x7FF0000000000000u) == 0x7FF0000000000000u && (b & 0x000FFFFFFFFFFFFFu) != 0) b = 0x7FF8000000000000u;
        if (count++ % values_per_block == 0) blocks.push_back(0xCBF29CE484222325u);
        for (int i = 0; i < 8; ++i) blocks.back() = (blocks.back() ^ ((b >> (8 * i)) & 0xFF)) * 0x100000001B3u;
    }
};

// Every value the calls give, on a library freshly loaded and bound into q.
inline digests run(const host::quorvane_exports& q, const reference::cases& cases) {
    digests d;
    const host::direction_export directions[3] = {q.lengthdir_x, q.lengthdir_y, q.lengthdir_z};
    const auto getters = camera_getters(q);
    const auto place = [&](const double* a) {
        d.add(q.camera_set(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]));
        for (const auto getter : getters) d.add(getter());
    };
    for (const auto& c : cases.directions)
        d.add(directions[c.axis - 'x'](c.direction, c.pitch, c.length));
    for (const auto& c : cases.cameras) place(c.args);
    generator g{20261225};
    for (long i = 0; i < random_directions; ++i) {
        const double direction = angle(g), pitch = angle(g), l = length(g);
        d.add(directions[i % 3](direction, pitch, l));
    }
    for (long i = 0; i < random_placements; ++i) {
        double a[8] = {angle(g), angle(g), g.any_bits(), length(g), length(g), length(g), length(g), mode(g)};
        place(a);
    }
    return d;
}

inline std::string to_text(const digests& d) {
    std::string text;
    char line[32];
    for (const std::uint64_t b : d.blocks) {
        std::snprintf(line, sizeof line, "%016llx\n", static_cast<unsigned long long>(b));
        text += line;
    }
    return text;
}

}  // namespace identity

#endif
