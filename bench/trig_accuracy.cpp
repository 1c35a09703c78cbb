// The accuracy of the library's own cos and sin, against MPFR, beside the C library's on the same
// arguments: for each kind of argument, the worst error in units in the last place and the share
// of results that are correctly rounded, the number that are not, and how often the library's
// functions took their accurate path. The kinds: uniform in [-2pi, 2pi]; a random fraction in every
// binade up to the largest double; the doubles nearest to multiples of pi/4, near and far, with
// their neighbours; the tiny and the subnormal; the radian values that the exports make from
// degrees within two turns; and (a fixed set) the doubles nearest to multiples of pi/2 in every
// binade, with their neighbours, where a reduction loses most. Each result of the fast path's plain
// variant, and where this processor has fused multiply-adds of its fused variant too, whose
// results must be the plain one's bit for bit.
//
//   trig_accuracy [arguments per kind]        (default 10000000)
#include "portable_trig.h"

#include "../tests/suite/fixed_seed.h"
#include "../tests/suite/mpfr_judge.h"
#include "../tests/suite/trig_hard_cases.h"

#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {


struct tally {
    long count = 0, correct = 0;
    double worst = 0, worst_at = 0;
    unsigned long long accurate = 0;
    void add(mpfr_judge::function f, double x, double got) {
        const mpfr_judge::judged j = mpfr_judge::judge(f, x, got);
        ++count;
        if (got == j.correctly_rounded) ++correct;
        if (j.ulps > worst) worst = j.ulps, worst_at = x;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 10000000;
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    fixed_seed::generator g{20261225};
    const char* kinds[6] = {"uniform in [-2pi, 2pi]", "every binade",       "near multiples of pi/4",
                            "tiny and subnormal",     "degrees, two turns", "nearest multiples of pi/2"};
    constexpr long multiples = sizeof trig_hard_cases::nearest_multiples_of_half_pi / sizeof(double);
    std::printf("%-26s %-8s %12s %12s %18s %10s %10s %14s\n", "arguments", "function", "worst ulps", "glibc worst",
                "correctly rounded", "not", "glibc not", "accurate path");
    long all = 0, correct_portable = 0, correct_glibc = 0, fused_differ = 0;
    unsigned long long accurate_all = 0;
#if QUORVANE_FUSED_AT_RUN_TIME || QUORVANE_FUSED_BY_DEFAULT
    const bool fused_runs = QUORVANE_FUSED_BY_DEFAULT || quorvane::processor_fuses();
    const auto fused_cos = quorvane::fused::portable_cos;
    const auto fused_sin = quorvane::fused::portable_sin;
#else
    const bool fused_runs = false;
    const auto fused_cos = quorvane::plain::portable_cos;
    const auto fused_sin = quorvane::plain::portable_sin;
#endif
    double worst_portable = 0;
    for (int kind = 0; kind < 6; ++kind) {
        tally portable[2], glibc[2];
        double base = 1;  // the multiple of pi/4 whose neighbours are being taken
        const long count = kind == 5 ? 3 * multiples : n;
        for (long i = 0; i < count; ++i) {
            double x;
            if (kind == 0) {
                x = (2 * g.unit() - 1) * 0x1.921fb54442d18p+2;
            } else if (kind == 1) {
                x = g.with_exponent(-60, 1023);
            } else if (kind == 2) {
                if (i % 64 == 0) {
                    const double k = (i / 64) % 2 ? static_cast<double>(g.next() % 4096) : std::ldexp(g.unit(), static_cast<int>(g.next() % 1000));
                    x = mpfr_judge::nearest_multiple_of_pi((std::floor(k) + 1) / 4);
                } else {
                    if (i % 64 == 1) base = mpfr_judge::nearest_multiple_of_pi((static_cast<double>(g.next() % 4096) + 1) / 4);
                    x = base + static_cast<double>(static_cast<int>(i % 64) - 32) * std::ldexp(1.0, std::ilogb(base) - 52);
                }
            } else if (kind == 3) {
                x = g.with_exponent(-1074 + 52, -20);
                if (i % 4 == 0) x = std::ldexp(x, -60);  // into the subnormals
            } else if (kind == 4) {
                volatile double degrees = (2 * g.unit() - 1) * 720, product = degrees * 3.141592653589793;
                x = product / 180;
            } else {
                x = std::nextafter(trig_hard_cases::nearest_multiples_of_half_pi[i / 3], i % 3 == 0 ? 0.0 : INFINITY);
                if (i % 3 == 1) x = trig_hard_cases::nearest_multiples_of_half_pi[i / 3];
            }
            for (int f = 0; f < 2; ++f) {
                const auto before = quorvane::accurate_path_count.taken;
                const double plain = f ? quorvane::plain::portable_sin(x) : quorvane::plain::portable_cos(x);
                portable[f].add(f ? mpfr_sin : mpfr_cos, x, plain);
                portable[f].accurate += quorvane::accurate_path_count.taken - before;
                if (fused_runs) {
                    const double fused = f ? fused_sin(x) : fused_cos(x);
                    if (std::memcmp(&fused, &plain, sizeof fused) != 0) ++fused_differ;
                }
            }
            glibc[0].add(mpfr_cos, x, std::cos(x));
            glibc[1].add(mpfr_sin, x, std::sin(x));
        }
        for (int f = 0; f < 2; ++f) {
            const tally& p = portable[f];
            std::printf("%-26s %-8s %12.6f %12.6f %17.5f%% %10ld %10ld %8.4f%% (1 in %.0f)\n", kinds[kind],
                        f ? "sin" : "cos", p.worst, glibc[f].worst, 100.0 * p.correct / p.count, p.count - p.correct,
                        glibc[f].count - glibc[f].correct, 100.0 * p.accurate / p.count,
                        p.accurate ? static_cast<double>(p.count) / p.accurate : 0.0);
            if (glibc[f].worst > 1) std::printf("  glibc's worst: %a\n", glibc[f].worst_at);
            all += p.count, correct_portable += p.correct, correct_glibc += glibc[f].correct;
            accurate_all += p.accurate;
            worst_portable = std::max(worst_portable, p.worst);
        }
    }
    std::printf("all %ld results: worst %.6f ulps; not correctly rounded %ld (glibc %ld); accurate path 1 in %.0f\n",
                all, worst_portable, all - correct_portable, all - correct_glibc,
                accurate_all ? static_cast<double>(all) / accurate_all : 0.0);
    if (fused_runs) std::printf("the fused variant: %ld of the %ld results differ from the plain one's\n", fused_differ, all);
    else std::printf("the fused variant: not run (this processor has no fused multiply-add)\n");
}
