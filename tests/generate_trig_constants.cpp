// Writes src/portable_trig_constants.h, the constants of the library's own cos and sin, from MPFR:
// the bits of 2/pi for the reduction of huge arguments, pi/2 in pieces for the reduction of the
// others, the sines and cosines of the multiples of 1/64 up to pi/4 as pairs of doubles, and the
// two short polynomials for what lies between them, fitted here by interpolation at Chebyshev
// nodes. It prints, for each fit, the largest error of the polynomial with its coefficients rounded
// to doubles, measured on a fine grid.
//   generate_trig_constants OUTPUT
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr mpfr_prec_t precision = 1600;

// The reduced argument r is taken as c + d, with c the nearest multiple of 1/64 (whose sine and
// cosine a table holds) and |d| at most 1/128: the polynomials are fitted for d^2 up to 2^-14.
constexpr double z_max = 0x1p-14;
constexpr int table_entries = 52;  // c up to 51/64, beyond pi/4 and a little

// sin(d) = d + d^3 * sin_part(d^2), cos(d) = 1 + d^2 * cos_part(d^2).
constexpr int sin_part_terms = 3, cos_part_terms = 3;

struct mp {
    mpfr_t v;
    mp() { mpfr_init2(v, precision); }
    explicit mp(double d) : mp() { mpfr_set_d(v, d, MPFR_RNDN); }
    mp(const mp& o) : mp() { mpfr_set(v, o.v, MPFR_RNDN); }
    mp& operator=(const mp& o) {
        mpfr_set(v, o.v, MPFR_RNDN);
        return *this;
    }
    ~mp() { mpfr_clear(v); }
};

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

// (sin(r) - r) / r^3 or (cos(r) - 1) / r^2 at z = r^2, in full precision.
mp tail(bool sine, const mp& z) {
    mp r, s, rp;
    mpfr_sqrt(r.v, z.v, MPFR_RNDN);
    if (sine) {
        mpfr_sin(s.v, r.v, MPFR_RNDN);
        mpfr_sub(s.v, s.v, r.v, MPFR_RNDN);
        mpfr_pow_ui(rp.v, r.v, 3, MPFR_RNDN);
    } else {
        mpfr_cos(s.v, r.v, MPFR_RNDN);
        mpfr_sub_ui(s.v, s.v, 1, MPFR_RNDN);
        mpfr_pow_ui(rp.v, r.v, 2, MPFR_RNDN);
    }
    mpfr_div(s.v, s.v, rp.v, MPFR_RNDN);
    return s;
}

// The polynomial of degree n - 1 in z that equals the tail at n Chebyshev nodes of (0, z_max],
// found by Gaussian elimination in full precision and rounded to doubles.
std::vector<double> fit(bool sine, int n) {
    std::vector<std::vector<mp>> rows(n, std::vector<mp>(n + 1));
    mp pi;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    for (int i = 0; i < n; ++i) {
        mp node, c;
        // z_max * (1 + cos((2i + 1) pi / 2n)) / 2
        mpfr_mul_ui(c.v, pi.v, 2 * i + 1, MPFR_RNDN), mpfr_div_ui(c.v, c.v, 2 * n, MPFR_RNDN);
        mpfr_cos(c.v, c.v, MPFR_RNDN), mpfr_add_ui(c.v, c.v, 1, MPFR_RNDN);
        mpfr_mul_d(node.v, c.v, z_max / 2, MPFR_RNDN);
        mp power(1.0);
        for (int j = 0; j < n; ++j) {
            rows[i][j] = power;
            mpfr_mul(power.v, power.v, node.v, MPFR_RNDN);
        }
        rows[i][n] = tail(sine, node);
    }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int i = col + 1; i < n; ++i)
            if (mpfr_cmpabs(rows[i][col].v, rows[pivot][col].v) > 0) pivot = i;
        std::swap(rows[col], rows[pivot]);
        for (int i = 0; i < n; ++i) {
            if (i == col) continue;
            mp f;
            mpfr_div(f.v, rows[i][col].v, rows[col][col].v, MPFR_RNDN);
            for (int j = col; j <= n; ++j) {
                mp t;
                mpfr_mul(t.v, f.v, rows[col][j].v, MPFR_RNDN);
                mpfr_sub(rows[i][j].v, rows[i][j].v, t.v, MPFR_RNDN);
            }
        }
    }
    std::vector<double> coefficients(n);
    for (int i = 0; i < n; ++i) {
        mp c;
        mpfr_div(c.v, rows[i][n].v, rows[i][i].v, MPFR_RNDN);
        coefficients[i] = rounded(c);
    }
    return coefficients;
}

// The largest error, relative to the whole function's value, of the fitted part times its power
// of d, over a grid of (0, z_max].
double worst_relative_error(bool sine, const std::vector<double>& c) {
    double worst = 0;
    for (int k = 1; k <= 4000; ++k) {
        const mp z(z_max * k / 4000);  // (exact: a multiple of 2^-14 / 4000 in 53 bits)
        mp p(0.0);
        for (int j = static_cast<int>(c.size()) - 1; j >= 0; --j) {
            mpfr_mul(p.v, p.v, z.v, MPFR_RNDN);
            mpfr_add_d(p.v, p.v, c[j], MPFR_RNDN);
        }
        mp e, r, whole, power;
        mpfr_sub(e.v, p.v, tail(sine, z).v, MPFR_RNDN);
        mpfr_sqrt(r.v, z.v, MPFR_RNDN);
        mpfr_pow_ui(power.v, r.v, sine ? 3 : 2, MPFR_RNDN);
        mpfr_mul(e.v, e.v, power.v, MPFR_RNDN);
        if (sine) mpfr_sin(whole.v, r.v, MPFR_RNDN);
        else mpfr_cos(whole.v, r.v, MPFR_RNDN);
        mpfr_div(e.v, e.v, whole.v, MPFR_RNDN);
        worst = std::fmax(worst, std::fabs(rounded(e)));
    }
    return worst;
}

void print_pair(std::FILE* out, const char* name, const mp& x) {
    const double hi = rounded(x);
    mp rest;
    mpfr_sub_d(rest.v, x.v, hi, MPFR_RNDN);
    std::fprintf(out, "constexpr double %s_hi = %a, %s_lo = %a;\n", name, hi, name, rounded(rest));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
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
                 "// The constants of the library's own cos and sin, written by tests/generate_trig_constants.cpp\n"
                 "// from MPFR; the build checks that they are what it writes. Do not edit by hand.\n"
                 "#ifndef QUORVANE_PORTABLE_TRIG_CONSTANTS_H\n#define QUORVANE_PORTABLE_TRIG_CONSTANTS_H\n\n"
                 "#include <stdint.h>\n\nnamespace quorvane {\nnamespace trig {\n\n");

    std::fprintf(out, "// 2/pi rounded to a double, for the quotient of the reduction.\n");
    std::fprintf(out, "constexpr double two_over_pi = %a;\n\n", rounded(two_over_pi));

    // pi/2 as pieces of 33, 33, 33 and 53 bits: k times each of the first three is exact for k
    // below 2^20.
    std::fprintf(out, "// pi/2 in pieces: the first three of 33 significant bits each, so that k times each is exact\n"
                      "// for k below 2^20, and the rest to 53 bits; together pi/2 to about 2^-153.\n");
    mp rest = half_pi;
    const char* names[4] = {"half_pi_1", "half_pi_2", "half_pi_3", "half_pi_4"};
    for (int i = 0; i < 4; ++i) {
        const double piece = rounded_to_bits(rest, i < 3 ? 33 : 53);
        std::fprintf(out, "constexpr double %s = %a;\n", names[i], piece);
        mpfr_sub_d(rest.v, rest.v, piece, MPFR_RNDN);
    }
    {
        const double p1 = rounded_to_bits(half_pi, 33);
        mp tail;
        mpfr_sub_d(tail.v, half_pi.v, p1, MPFR_RNDN);
        std::fprintf(out, "// pi/2 less its first piece, rounded: for the short reduction of the smallest arguments.\n");
        std::fprintf(out, "constexpr double half_pi_2_and_rest = %a;\n", rounded(tail));
    }
    std::fprintf(out, "\n// pi/2 as a pair of doubles, for the reduction of huge arguments.\n");
    print_pair(out, "half_pi", half_pi);

    // The fraction bits of 2/pi, 32 to a word, most significant first: word i holds the bits of
    // weights 2^-(32i + 1) to 2^-(32i + 32).
    constexpr int words = 40;
    std::fprintf(out, "\n// The first %d fraction bits of 2/pi, 32 to a word, most significant first: word i holds the\n"
                      "// bits of weights 2^-(32i + 1) down to 2^-(32i + 32).\n", 32 * words);
    std::fprintf(out, "constexpr uint32_t two_over_pi_bits[%d] = {", words);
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

    std::fprintf(out, "// sin(i/64) and cos(i/64) for i = 0, 1, ..., %d, each as a pair of doubles: hi, lo.\n",
                 table_entries - 1);
    for (const bool sine : {true, false}) {
        std::fprintf(out, "constexpr double %s_table[%d][2] = {", sine ? "sin" : "cos", table_entries);
        for (int i = 0; i < table_entries; ++i) {
            mp c, v;
            mpfr_set_ui(c.v, i, MPFR_RNDN), mpfr_div_2ui(c.v, c.v, 6, MPFR_RNDN);
            if (sine) mpfr_sin(v.v, c.v, MPFR_RNDN);
            else mpfr_cos(v.v, c.v, MPFR_RNDN);
            const double hi = rounded(v);
            mpfr_sub_d(v.v, v.v, hi, MPFR_RNDN);
            std::fprintf(out, "\n    {%a, %a}%s", hi, rounded(v), i + 1 < table_entries ? "," : "");
        }
        std::fprintf(out, "};\n\n");
    }

    for (const bool sine : {true, false}) {
        const std::vector<double> p = fit(sine, sine ? sin_part_terms : cos_part_terms);
        const double worst = worst_relative_error(sine, p);
        std::fprintf(out,
                     "// %s: the polynomial in z = d^2 that times d^%d is %s, for z up to 2^-14;\n"
                     "// its largest error there, relative to %s(d), is %.3g (2^%.1f).\n",
                     sine ? "sin_part" : "cos_part", sine ? 3 : 2, sine ? "sin(d) - d" : "cos(d) - 1",
                     sine ? "sin" : "cos", worst, std::log2(worst));
        std::fprintf(out, "constexpr double %s[%zu] = {", sine ? "sin_part" : "cos_part", p.size());
        for (std::size_t i = 0; i < p.size(); ++i) std::fprintf(out, "%a%s", p[i], i + 1 < p.size() ? ", " : "");
        std::fprintf(out, "};\n%s", sine ? "\n" : "");
        std::printf("%s: %zu terms, largest relative error %.3g\n", sine ? "sin_part" : "cos_part", p.size(), worst);
    }
    std::fprintf(out, "\n}  // namespace trig\n}  // namespace quorvane\n\n#endif\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
