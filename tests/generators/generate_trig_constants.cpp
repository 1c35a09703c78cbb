// Writes src/portable_trig_constants.h, the constants of the library's own cos and sin, from MPFR:
// the bits of 2/pi for the reduction of huge arguments, pi/2 in pieces for the long way of the
// others, the step pi/256 in two pieces for their short way, the sines of the multiples of pi/256
// over a whole turn as pairs of doubles, and the two short polynomials for what lies between them,
// as tests/proofs/fit_polynomials.sollya fits them (the proofs' check runs it again and compares).
// And src/accurate_trig_constants.h, the 224-bit fixed-point constants of the accurate path: pi/4,
// the coefficients of the series of sin and 1 - cos, and the sines and versines (1 - cos) of the
// multiples of 1/64 up to pi/4.
//   generate_trig_constants PORTABLE_OUTPUT ACCURATE_OUTPUT
#include <mpfr.h>

#include "../suite/mpfr_number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr mpfr_prec_t precision = 1600;

// An argument is taken as c + d, with c the nearest multiple of pi/256 (whose sine the table holds,
// a whole turn of them) and |d| at most a little over pi/512: the polynomials are fitted for d up
// to 0x1.922p-8.
constexpr int table_entries = 512;

// sin(d) = d + d^3 sin_part(d^2), cos(d) = 1 + d^2 cos_part(d^2): fpminimax's coefficients, and the
// bounds of the fits' errors that supnorm proves, from tests/proofs/fit_polynomials.sollya.
constexpr double sin_part[3] = {-0x1.5555555555555p-3, 0x1.11111110867d7p-7, -0x1.a00eb72000cf5p-13};
constexpr double cos_part[3] = {-0x1p-1, 0x1.5555555554cadp-5, -0x1.6c16aaf6dd654p-10};
constexpr double sin_part_error = 0x1.55556ap-57, cos_part_error = 0x1.edb7b4p-65;

using mp = mpfr_number<precision>;

double rounded(const mp& x) { return mpfr_get_d(x.v, MPFR_RNDN); }

// x rounded to `bits` significant bits, as a double.
double rounded_to_bits(const mp& x, mpfr_prec_t bits) {
    mpfr_t t;
    mpfr_init2(t, bits);
    mpfr_set(t, x.v, MPFR_RNDN);
    const double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    return d;
}

void print_pair(std::FILE* out, const char* name, const mp& x) {
    const double hi = rounded(x);
    mp rest;
    mpfr_sub_d(rest.v, x.v, hi, MPFR_RNDN);
    std::fprintf(out, "constexpr double %s_hi = %a, %s_lo = %a;\n", name, hi, name, rounded(rest));
}

// x, in [0, 1), rounded to the nearest multiple of 2^-224, as seven words, least significant first.
void print_fixed(std::FILE* out, const mp& x, const char* indent) {
    mp v = x;
    mpfr_mul_2ui(v.v, v.v, 224, MPFR_RNDN);
    mpfr_rint(v.v, v.v, MPFR_RNDN);
    std::uint32_t words[7];
    for (int i = 0; i < 7; ++i) {
        mp q, r;
        mpfr_div_2ui(q.v, v.v, 32, MPFR_RNDN);
        mpfr_floor(q.v, q.v);
        mpfr_mul_2ui(r.v, q.v, 32, MPFR_RNDN);
        mpfr_sub(r.v, v.v, r.v, MPFR_RNDN);
        words[i] = static_cast<std::uint32_t>(mpfr_get_ui(r.v, MPFR_RNDN));
        v = q;
    }
    std::fprintf(out, "%s{{", indent);
    for (int i = 0; i < 7; ++i) std::fprintf(out, "0x%08X%s", words[i], i < 6 ? ", " : "}}");
}

int write_accurate(const char* path, const mp& pi) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out) {
        std::perror(path);
        return 1;
    }
    std::fprintf(out,
                 "// The constants of the accurate path of the library's own cos and sin, in 224-bit fixed point,\n"
                 "// each the nearest multiple of 2^-224: written by tests/generators/generate_trig_constants.cpp\n"
                 "// from MPFR; the build checks that they are what it writes. Do not edit by hand.\n"
                 "#ifndef QUORVANE_ACCURATE_TRIG_CONSTANTS_H\n#define QUORVANE_ACCURATE_TRIG_CONSTANTS_H\n\n"
                 "#include \"fixed_point.h\"\n\nnamespace quorvane {\nnamespace trig {\n\n");
    mp v;
    mpfr_div_2ui(v.v, pi.v, 2, MPFR_RNDN);
    std::fprintf(out, "constexpr fixed accurate_quarter_pi = ");
    print_fixed(out, v, "");
    std::fprintf(out, ";\n\n// 1/3!, 1/5!, ..., 1/17!: the series of sin d, d - d^3/3! + ...\n"
                      "constexpr fixed accurate_sin_series[8] = {\n");
    for (int k = 1; k <= 8; ++k) {
        mpfr_fac_ui(v.v, 2 * k + 1, MPFR_RNDN), mpfr_ui_div(v.v, 1, v.v, MPFR_RNDN);
        print_fixed(out, v, "    "), std::fprintf(out, "%s\n", k < 8 ? "," : "};");
    }
    std::fprintf(out, "\n// 1/2!, 1/4!, ..., 1/18!: the series of 1 - cos d, d^2/2! - ...\n"
                      "constexpr fixed accurate_cos_series[9] = {\n");
    for (int k = 1; k <= 9; ++k) {
        mpfr_fac_ui(v.v, 2 * k, MPFR_RNDN), mpfr_ui_div(v.v, 1, v.v, MPFR_RNDN);
        print_fixed(out, v, "    "), std::fprintf(out, "%s\n", k < 9 ? "," : "};");
    }
    for (const bool sine : {true, false}) {
        std::fprintf(out, "\n// %s(i/64) for i = 0, 1, ..., 50.\nconstexpr fixed accurate_%s_table[51] = {\n",
                     sine ? "sin" : "1 - cos", sine ? "sin" : "versine");
        for (int i = 0; i <= 50; ++i) {
            mp c;
            mpfr_set_ui(c.v, i, MPFR_RNDN), mpfr_div_2ui(c.v, c.v, 6, MPFR_RNDN);
            if (sine) mpfr_sin(v.v, c.v, MPFR_RNDN);
            else mpfr_cos(v.v, c.v, MPFR_RNDN), mpfr_ui_sub(v.v, 1, v.v, MPFR_RNDN);
            print_fixed(out, v, "    "), std::fprintf(out, "%s\n", i < 50 ? "," : "};");
        }
    }
    std::fprintf(out, "\n}  // namespace trig\n}  // namespace quorvane\n\n#endif\n");
    return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PORTABLE_OUTPUT ACCURATE_OUTPUT\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    mp pi, half_pi, two_over_pi;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    mpfr_div_ui(half_pi.v, pi.v, 2, MPFR_RNDN);
    mpfr_ui_div(two_over_pi.v, 2, pi.v, MPFR_RNDN);

    std::fprintf(out,
                 "// The constants of the library's own cos and sin, written by\n"
                 "// tests/generators/generate_trig_constants.cpp from MPFR; the build checks that they are what\n"
                 "// it writes. Do not edit by hand.\n"
                 "#ifndef QUORVANE_PORTABLE_TRIG_CONSTANTS_H\n#define QUORVANE_PORTABLE_TRIG_CONSTANTS_H\n\n"
                 "#include <stdint.h>\n\nnamespace quorvane {\nnamespace trig {\n\n");

    std::fprintf(out, "// 2/pi rounded to a double, for the quotient of the long way's reduction.\n");
    std::fprintf(out, "constexpr double two_over_pi = %a;\n\n", rounded(two_over_pi));

    // The table's step pi/256: its reciprocal for the quotient, and the step as a piece of 40 bits
    // (k times it is exact for k below 2^13) and the rest rounded.
    mp step, steps_per_radian, rest_of_step;
    mpfr_div_2ui(step.v, pi.v, 8, MPFR_RNDN);
    mpfr_ui_div(steps_per_radian.v, 256, pi.v, MPFR_RNDN);
    const double step_1 = rounded_to_bits(step, 40);
    mpfr_sub_d(rest_of_step.v, step.v, step_1, MPFR_RNDN);
    std::fprintf(out, "// 256/pi rounded, for the quotient of the short way's reduction by the table's step pi/256; and\n"
                      "// the step in two pieces: the first of 40 significant bits, so that k times it is exact for k\n"
                      "// below 2^13, and the rest rounded.\n");
    std::fprintf(out, "constexpr double steps_per_radian = %a;\n", rounded(steps_per_radian));
    std::fprintf(out, "constexpr double step_1 = %a, step_2 = %a;\n\n", step_1, rounded(rest_of_step));

    // pi/2 as pieces of 33, 33, 33 and 53 bits: k times each of the first three is exact for k
    // below 2^20.
    std::fprintf(out, "// pi/2 in pieces, for the long way: the first three of 33 significant bits each, so that k\n"
                      "// times each is exact for k below 2^20, and the rest to 53 bits; together pi/2 to about 2^-153.\n");
    mp rest = half_pi;
    const char* names[4] = {"half_pi_1", "half_pi_2", "half_pi_3", "half_pi_4"};
    for (int i = 0; i < 4; ++i) {
        const double piece = rounded_to_bits(rest, i < 3 ? 33 : 53);
        std::fprintf(out, "constexpr double %s = %a;\n", names[i], piece);
        mpfr_sub_d(rest.v, rest.v, piece, MPFR_RNDN);
    }
    std::fprintf(out, "\n// pi/2 as a pair of doubles, for the reduction of huge arguments.\n");
    print_pair(out, "half_pi", half_pi);

    // The fraction bits of 2/pi, 32 to a word, most significant first: word i holds the bits of
    // weights 2^-(32i + 1) to 2^-(32i + 32).
    constexpr int words = 40;
    std::fprintf(out, "\n// The first %d fraction bits of 2/pi, 32 to a word, most significant first: word i holds the\n"
                      "// bits of weights 2^-(32i + 1) down to 2^-(32i + 32).\n", 32 * words);
    std::fprintf(out, "inline constexpr uint32_t two_over_pi_bits[%d] = {", words);
    mp fraction = two_over_pi;
    for (int i = 0; i < words; ++i) {
        mpfr_mul_2ui(fraction.v, fraction.v, 32, MPFR_RNDN);
        mp whole;
        mpfr_floor(whole.v, fraction.v);
        const auto word = static_cast<std::uint32_t>(mpfr_get_ui(whole.v, MPFR_RNDN));
        mpfr_sub(fraction.v, fraction.v, whole.v, MPFR_RNDN);
        std::fprintf(out, "%s0x%08X%s", i % 6 == 0 ? "\n    " : "", word, i + 1 == words ? "" : i % 6 == 5 ? "," : ", ");
    }
    std::fprintf(out, "};\n\n");

    std::fprintf(out, "// sin(j pi/256) for j = 0, 1, ..., %d, as pairs of doubles, hi and lo: the sine of j steps, and\n"
                      "// the cosine of j steps as the sine of j + 128. 0, 1 and -1 where they are exact. (Inline, as\n"
                      "// the tables above: one copy in the library, however many of its files read it.)\n",
                 table_entries - 1);
    std::fprintf(out, "inline constexpr double sin_steps[%d][2] = {", table_entries);
    for (int j = 0; j < table_entries; ++j) {
        mp v;
        if (j % 128 == 0) {
            mpfr_set_si(v.v, j == 128 ? 1 : j == 384 ? -1 : 0, MPFR_RNDN);
        } else {
            mpfr_mul_ui(v.v, step.v, static_cast<unsigned long>(j), MPFR_RNDN);
            mpfr_sin(v.v, v.v, MPFR_RNDN);
        }
        const double hi = rounded(v);
        mpfr_sub_d(v.v, v.v, hi, MPFR_RNDN);
        std::fprintf(out, "%s{%a, %a}%s", j % 2 == 0 ? "\n    " : " ", hi, rounded(v), j + 1 < table_entries ? "," : "");
    }
    std::fprintf(out, "};\n\n");

    for (const bool sine : {true, false}) {
        const double* p = sine ? sin_part : cos_part;
        std::fprintf(out,
                     "// %s: the polynomial in z = d^2 that times d^%d is %s, for |d| up to 0x1.922p-8, within\n"
                     "// %a (2^%.1f) of the function (tests/proofs/fit_polynomials.sollya).\n",
                     sine ? "sin_part" : "cos_part", sine ? 3 : 2, sine ? "sin(d) - d" : "cos(d) - 1",
                     sine ? sin_part_error : cos_part_error, std::log2(sine ? sin_part_error : cos_part_error));
        std::fprintf(out, "constexpr double %s[3] = {%a, %a, %a};\n%s", sine ? "sin_part" : "cos_part", p[0], p[1], p[2],
                     sine ? "\n" : "");
    }
    std::fprintf(out, "\n}  // namespace trig\n}  // namespace quorvane\n\n#endif\n");
    if (std::fclose(out) != 0) return 1;
    return write_accurate(argv[2], pi);
}
