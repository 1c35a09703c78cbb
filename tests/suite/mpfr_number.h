// An MPFR number of `bits` bits as a value: made, copied and freed as a double is, for the writers
// of constants and the proofs that compute with MPFR.
#ifndef QUORVANE_TESTS_MPFR_NUMBER_H
#define QUORVANE_TESTS_MPFR_NUMBER_H

#include <mpfr.h>

template <mpfr_prec_t bits>
struct mpfr_number {
    mpfr_t v;
    mpfr_number() { mpfr_init2(v, bits); }
    explicit mpfr_number(double d) : mpfr_number() { mpfr_set_d(v, d, MPFR_RNDN); }
    mpfr_number(const mpfr_number& o) : mpfr_number() { mpfr_set(v, o.v, MPFR_RNDN); }
    mpfr_number& operator=(const mpfr_number& o) {
        mpfr_set(v, o.v, MPFR_RNDN);
        return *this;
    }
    ~mpfr_number() { mpfr_clear(v); }
};

#endif
