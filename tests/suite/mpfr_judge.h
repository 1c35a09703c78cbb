// How far a double lies from the exact cosine or sine of a double, judged with MPFR, and what the
// correctly rounded result is: the measure of the library's own cos and sin.
#ifndef QUORVANE_TESTS_MPFR_JUDGE_H
#define QUORVANE_TESTS_MPFR_JUDGE_H

#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace mpfr_judge {

using function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct judged {
    double ulps;               // |got - f(x)| in units in the last place of f(x), f taken to 256 bits
    double correctly_rounded;  // f(x) rounded to nearest, subnormal results included
};

// (MPFR's exponent range must be the doubles', mpfr_set_emin(-1073) and mpfr_set_emax(1024), for
// the correctly rounded subnormals.)
inline judged judge(function f, double x, double got) {
    mpfr_t in, exact, rounded, error;
    mpfr_inits2(256, in, exact, error, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(rounded, 53);
    mpfr_set_d(in, x, MPFR_RNDN);
    f(exact, in, MPFR_RNDN);
    const int inexact = mpfr_set(rounded, exact, MPFR_RNDN);
    mpfr_subnormalize(rounded, inexact, MPFR_RNDN);
    mpfr_set_d(error, got, MPFR_RNDN);
    mpfr_sub(error, error, exact, MPFR_RNDN);
    const double value = mpfr_get_d(exact, MPFR_RNDN);
    const double ulp = value == 0 ? DBL_TRUE_MIN : std::ldexp(1.0, std::max(std::ilogb(value) - 52, -1074));
    const judged result{std::fabs(mpfr_get_d(error, MPFR_RNDN)) / ulp, mpfr_get_d(rounded, MPFR_RNDN)};
    mpfr_clears(in, exact, error, rounded, static_cast<mpfr_ptr>(nullptr));
    return result;
}

// The double nearest to k * pi, for k * pi within the doubles (k a multiple of a power of two).
inline double nearest_multiple_of_pi(double k) {
    mpfr_t x;
    mpfr_init2(x, 2200);
    mpfr_const_pi(x, MPFR_RNDN);
    mpfr_mul_d(x, x, k, MPFR_RNDN);
    const double d = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    return d;
}

}  // namespace mpfr_judge

#endif
