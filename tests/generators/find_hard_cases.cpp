// Searches for the arguments hardest to round for cos and sin, with MPFR, and writes them as the
// table tests/suite/trig_hard_cases.h that the tests of the library's own cos and sin keep: a one-off
// tool, run again by hand when the search should go further.
// - In every binade, the doubles nearest to a multiple of pi/2, where the reduction cancels most,
//   found from the continued fraction of pi/2 in units of the binade's last place.
// - Among SAMPLES radian values that the exports make from degrees (x * pi / 180, rounded as
//   degtorad rounds it, for degrees uniform within a turn or two, on fine grids, and of every
//   magnitude), the ones whose cosine or sine lies nearest to a midpoint between two doubles.
//   find_hard_cases OUTPUT [SAMPLES] [THREADS]
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

struct hard_case {
    double x;
    bool sine;
    double closeness;  // -log2 of the distance from f(x) to the nearest midpoint, in ulps of f(x)
};

// How near f(x) lies to a midpoint between two doubles, as -log2 of the distance in ulps.
double closeness(mpfr_t y, mpfr_t t, bool sine, double x) {
    mpfr_set_d(t, x, MPFR_RNDN);
    if (sine) mpfr_sin(y, t, MPFR_RNDN);
    else mpfr_cos(y, t, MPFR_RNDN);
    mpfr_abs(y, y, MPFR_RNDN);
    if (mpfr_zero_p(y)) return 0;
    const long e = mpfr_get_exp(y);  // y in [2^(e-1), 2^e)
    const long unit = std::max(e - 53, -1074L);
    mpfr_mul_2si(y, y, -unit, MPFR_RNDN);  // in ulps
    mpfr_frac(y, y, MPFR_RNDN);
    mpfr_sub_d(y, y, 0.5, MPFR_RNDN);
    mpfr_abs(y, y, MPFR_RNDN);
    if (mpfr_zero_p(y)) return 1e9;
    return -std::log2(mpfr_get_d(y, MPFR_RNDN));
}

double degtorad(double degrees) {
    volatile double product = degrees * 3.141592653589793;
    return product / 180;
}

// The doubles of binade [2^e, 2^(e+1)) nearest to multiples of pi/2: x = m 2^(e-52) with m in
// [2^52, 2^53), for which m g lies nearest to an integer, g the fraction of 2^(e-52) 2/pi. The
// candidates m are the denominators of g's convergents and intermediate fractions below 2^53, and
// their first multiples within the binade.
void nearest_multiples_in_binade(int e, std::vector<double>& out) {
    mpfr_t g, a, r;
    mpfr_inits2(2400, g, a, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(g, MPFR_RNDN);
    mpfr_ui_div(g, 2, g, MPFR_RNDN);
    mpfr_mul_2si(g, g, e - 52, MPFR_RNDN);
    mpfr_frac(g, g, MPFR_RNDN);
    std::vector<std::uint64_t> denominators;
    std::uint64_t q_prev = 0, q = 1;
    mpfr_set(r, g, MPFR_RNDN);
    for (int n = 0; n < 120 && q < (std::uint64_t{1} << 53); ++n) {
        denominators.push_back(q);
        if (mpfr_zero_p(r)) break;
        mpfr_ui_div(r, 1, r, MPFR_RNDN);
        mpfr_floor(a, r);
        mpfr_sub(r, r, a, MPFR_RNDN);
        const double an = mpfr_get_d(a, MPFR_RNDN);
        if (an > 0x1p53) break;
        const auto step = static_cast<std::uint64_t>(an);
        for (std::uint64_t j = 1; j < step && j < 64; ++j) denominators.push_back(q_prev + j * q);
        const std::uint64_t next = step * q + q_prev;
        if (next / (step ? step : 1) < q) break;  // (overflow)
        q_prev = q, q = next;
    }
    for (const std::uint64_t d : denominators) {
        if (d == 0 || d >= (std::uint64_t{1} << 53)) continue;
        const std::uint64_t first = ((std::uint64_t{1} << 52) + d - 1) / d;
        for (std::uint64_t j = first; j < first + 4 && j * d < (std::uint64_t{1} << 53); ++j)
            out.push_back(std::ldexp(static_cast<double>(j * d), e - 52));
    }
    mpfr_clears(g, a, r, static_cast<mpfr_ptr>(nullptr));
}

// The reduced argument |x - k pi/2| of x, relative to 2^-64, for ranking the multiples.
double reduced_magnitude(double x) {
    mpfr_t v, h;
    mpfr_inits2(2400, v, h, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(h, MPFR_RNDN);
    mpfr_div_2ui(h, h, 1, MPFR_RNDN);
    mpfr_set_d(v, x, MPFR_RNDN);
    mpfr_div(v, v, h, MPFR_RNDN);
    mpfr_rint(h, v, MPFR_RNDN);
    mpfr_sub(v, v, h, MPFR_RNDN);
    const double m = std::fabs(mpfr_get_d(v, MPFR_RNDN));
    mpfr_clears(v, h, static_cast<mpfr_ptr>(nullptr));
    return m;
}

// A degree value of one of the kinds hosts use.
double degrees(std::mt19937_64& g, std::uint64_t n) {
    std::uniform_real_distribution<double> unit(0, 1);
    switch (n % 6) {
        case 0: return -720 + 1440 * unit(g);
        case 1: return -360 + 720 * unit(g);
        case 2: return static_cast<double>(static_cast<std::int64_t>(g() % 7200001) - 3600000) / 1000;
        case 3: return static_cast<double>(static_cast<std::int64_t>(g() % 1440001) - 720000) / 64;
        case 4: return std::ldexp(1 + unit(g), static_cast<int>(g() % 120) - 40) * (g() & 1 ? 1 : -1);
        default: return static_cast<double>(static_cast<std::int64_t>(g() % 200001) - 100000) / 10;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT [SAMPLES] [THREADS]\n", argv[0]);
        return 2;
    }
    const std::uint64_t samples = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 100000000;
    const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : std::thread::hardware_concurrency();
    constexpr std::size_t kept = 40;  // of each function, the closest to a midpoint

    // The multiples of pi/2: the nearest in each binade of the doubles above pi/4.
    std::vector<double> multiples;
    for (int e = -1; e <= 1023; ++e) {
        std::vector<double> candidates;
        nearest_multiples_in_binade(e, candidates);
        double best = 0, best_m = INFINITY;
        for (const double x : candidates) {
            if (!std::isfinite(x)) continue;
            const double m = reduced_magnitude(x);
            if (m < best_m) best_m = m, best = x;
        }
        if (best != 0) multiples.push_back(best);
    }

    // The sampled search, each thread keeping its closest cases.
    std::vector<hard_case> found;
    std::mutex lock;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < threads; ++w) {
        workers.emplace_back([&, w] {
            std::mt19937_64 g(0x9e3779b97f4a7c15ULL + w);
            mpfr_t y, t;
            mpfr_inits2(192, y, t, static_cast<mpfr_ptr>(nullptr));
            std::vector<hard_case> mine;
            double floor_closeness = 0;
            for (std::uint64_t n = w; n < samples; n += threads) {
                const double x = degtorad(degrees(g, n));
                if (std::fabs(x) < 0x1p-27) continue;
                for (const bool sine : {false, true}) {
                    const double c = closeness(y, t, sine, x);
                    if (c <= floor_closeness) continue;
                    mine.push_back({x, sine, c});
                    if (mine.size() > 8 * kept) {
                        std::sort(mine.begin(), mine.end(), [](const hard_case& a, const hard_case& b) {
                            return a.closeness > b.closeness;
                        });
                        mine.resize(2 * kept);
                        floor_closeness = mine.back().closeness;
                    }
                }
            }
            mpfr_clears(y, t, static_cast<mpfr_ptr>(nullptr));
            std::lock_guard<std::mutex> hold(lock);
            found.insert(found.end(), mine.begin(), mine.end());
        });
    }
    for (auto& w : workers) w.join();
    std::vector<hard_case> table;
    for (const bool sine : {false, true}) {
        std::vector<hard_case> of;
        for (const hard_case& c : found)  // (cos and sin are even and odd: one sign of each argument)
            if (c.sine == sine) of.push_back({std::fabs(c.x), c.sine, c.closeness});
        std::sort(of.begin(), of.end(), [](const hard_case& a, const hard_case& b) {
            return a.closeness != b.closeness ? a.closeness > b.closeness : a.x < b.x;
        });
        of.erase(std::unique(of.begin(), of.end(), [](const hard_case& a, const hard_case& b) { return a.x == b.x; }),
                 of.end());
        if (of.size() > kept) of.resize(kept);
        table.insert(table.end(), of.begin(), of.end());
    }

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Arguments hard to round for cos and sin, written by tests/generators/find_hard_cases.cpp\n"
                 "// (%" PRIu64 " sampled radian values of degrees; the multiples of pi/2 in every binade). Do not\n"
                 "// edit by hand.\n"
                 "#ifndef QUORVANE_TESTS_TRIG_HARD_CASES_H\n#define QUORVANE_TESTS_TRIG_HARD_CASES_H\n\n"
                 "namespace trig_hard_cases {\n\n",
                 samples);
    std::fprintf(out, "// In each binade from 2^-1 to 2^1023, the double nearest to a multiple of pi/2.\n"
                      "constexpr double nearest_multiples_of_half_pi[] = {\n");
    for (std::size_t i = 0; i < multiples.size(); ++i)
        std::fprintf(out, "%s%a,%s", i % 3 == 0 ? "    " : " ", multiples[i], i % 3 == 2 ? "\n" : "");
    std::fprintf(out, "%s};\n\n", multiples.size() % 3 ? "\n" : "");
    std::fprintf(out, "// Radian values of degrees whose cosine or sine lies nearest to a midpoint: the argument, and\n"
                      "// how near, as -log2 of the distance in units in the last place of the value.\n"
                      "struct nearest_midpoint {\n    double x;\n    bool sine;\n    double closeness;\n};\n"
                      "constexpr nearest_midpoint near_midpoints[] = {\n");
    for (const hard_case& c : table) std::fprintf(out, "    {%a, %s, %.1f},\n", c.x, c.sine ? "true" : "false", c.closeness);
    std::fprintf(out, "};\n\n}  // namespace trig_hard_cases\n\n#endif\n");
    std::fclose(out);
    std::printf("%zu multiples of pi/2; closest to a midpoint: cos 2^-%.1f, sin 2^-%.1f\n", multiples.size(),
                table.empty() ? 0.0 : table.front().closeness, table.size() > kept ? table[kept].closeness : 0.0);
    return 0;
}
