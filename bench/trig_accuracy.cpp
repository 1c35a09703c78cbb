// The accuracy of the library's own cos and sin, against MPFR, beside the C library's on the same
// arguments: for each kind of argument, the worst error in units in the last place and the share
// of results that are correctly rounded. The kinds: uniform in [-2pi, 2pi]; a random fraction in
// every binade up to the largest double; the doubles nearest to multiples of pi/4, near and far,
// with their neighbours; and the tiny and the subnormal.
//
//   trig_accuracy [arguments per kind]        (default 2500000)
#include "portable_trig.h"

#include "../tests/fixed_seed.h"
#include "../tests/mpfr_judge.h"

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
    void add(mpfr_judge::function f, double x, double got) {
        const mpfr_judge::judged j = mpfr_judge::judge(f, x, got);
        ++count;
        if (got == j.correctly_rounded) ++correct;
        if (j.ulps > worst) worst = j.ulps, worst_at = x;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 2500000;
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    fixed_seed::generator g{20261225};
    const char* kinds[4] = {"uniform in [-2pi, 2pi]", "every binade", "near multiples of pi/4", "tiny and subnormal"};
    std::printf("%-26s %-8s %12s %12s %18s %18s\n", "arguments", "function", "worst ulps", "glibc worst",
                "correctly rounded", "glibc's");
    long all = 0, correct_portable = 0, correct_glibc = 0;
    double worst_portable = 0;
    for (int kind = 0; kind < 4; ++kind) {
        tally portable[2], glibc[2];
        double base = 1;  // the multiple of pi/4 whose neighbours are being taken
        for (long i = 0; i < n; ++i) {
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
            } else {
                x = g.with_exponent(-1074 + 52, -20);
                if (i % 4 == 0) x = std::ldexp(x, -60);  // into the subnormals
            }
            portable[0].add(mpfr_cos, x, quorvane::portable_cos(x));
            portable[1].add(mpfr_sin, x, quorvane::portable_sin(x));
            glibc[0].add(mpfr_cos, x, std::cos(x));
            glibc[1].add(mpfr_sin, x, std::sin(x));
        }
        for (int f = 0; f < 2; ++f) {
            std::printf("%-26s %-8s %12.6f %12.6f %17.5f%% %17.5f%%\n", kinds[kind], f ? "sin" : "cos", portable[f].worst,
                        glibc[f].worst, 100.0 * portable[f].correct / portable[f].count,
                        100.0 * glibc[f].correct / glibc[f].count);
            all += portable[f].count, correct_portable += portable[f].correct, correct_glibc += glibc[f].correct;
            worst_portable = std::max(worst_portable, portable[f].worst);
        }
    }
    std::printf("all %ld results: worst %.6f ulps; correctly rounded %.5f%% (glibc %.5f%%)\n", all, worst_portable,
                100.0 * correct_portable / all, 100.0 * correct_glibc / all);
}
