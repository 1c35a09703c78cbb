// A fixed-seed stream of random numbers and doubles (splitmix64) that every machine draws alike:
// integer operations and exact double arithmetic only, never a C library's functions or the C++
// library's distributions, which differ between platforms.
#ifndef QUORVANE_TESTS_FIXED_SEED_H
#define QUORVANE_TESTS_FIXED_SEED_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fixed_seed {

struct generator {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double between(double a, double b) { return a + (b - a) * unit(); }
    // A double of either sign with a random fraction and an exponent in [low, high].
    double with_exponent(int low, int high) {
        const std::uint64_t e = static_cast<std::uint64_t>(1023 + low) + next() % static_cast<std::uint64_t>(high - low + 1);
        const std::uint64_t b = (next() & 0x800FFFFFFFFFFFFFu) | e << 52;
        double x;
        std::memcpy(&x, &b, sizeof x);
        return x;
    }
    double any_bits() {
        const std::uint64_t b = next();
        double x;
        std::memcpy(&x, &b, sizeof x);
        return x;
    }
};

}  // namespace fixed_seed

#endif
