// The proof of one variant's fast-path bound (src/portable_trig.h, plain_fast_path_bound or
// fused_fast_path_bound): for each multiple c = i/128 of the table and each range of the reduced
// argument's part d, Gappa proves the absolute error of the pair that sin_at and cos_at round
// (fast_sin.g and fast_cos.g for the plain variant, fast_sin_fused.g and fast_cos_fused.g for the
// fused one, filled in here with the table's pairs, the coefficients and the exact sin c and cos c
// from MPFR); divided by the least
// exact value on that range, that is the relative error there. The ranges cover every case the
// path meets: |d| <= 2^-8 (c the nearest multiple of 1/128), d >= 0 for c = 0, and for sin at c = 0
// every binade of d from 2^-64 (a reduced argument lies above 2^-62, an unreduced one above 2^-27),
// with |b| at most half a unit in the last place of c + d. The reduction adds its own error, which
// moves sin(r) and cos(r) by no more, relative to them, since r cot r and r tan r are at most 1 for
// |r| <= pi/4 + 2^-8: Gappa proves the medium reduction's (reduction_short.g, reduction_long.g,
// the latter for each binade of the exact remainder R down to the least that any double below 2^19
// leaves, which the continued fraction of pi/2 gives: tests/suite/trig_hard_cases.h, written by
// tests/generators/find_hard_cases.cpp), and the huge reduction's is its argued bound
// (src/radian_reduction.h) over the least remainder of any double from 2^19 on, found the same
// way. Prints the worst case of each function, the reductions' and their sum, and fails unless
// BOUND, the sources' fast_path_bound, is at least that (with a
// margin of 2^-40 of it for the rounding of the test's own product), and unless 1 + FACTOR, the
// rounding test's factor, is at least 1 / ((1 - k)(1 - 2^-53)) with k = 2^54 BOUND (1 + 2^-51).
//   prove_fast_path GAPPA TEMPLATE_DIR WORK_DIR SIN_PART_ERROR COS_PART_ERROR BOUND FACTOR plain|fused
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../suite/mpfr_number.h"
#include "../suite/trig_hard_cases.h"
#include "portable_trig_constants.h"

namespace {

constexpr mpfr_prec_t precision = 300;

using mp = mpfr_number<precision>;

// x as Gappa reads it, rounded up or down to 200 bits.
std::string text(const mp& x, mpfr_rnd_t direction) {
    mpfr_t t;
    mpfr_init2(t, 200);
    mpfr_set(t, x.v, direction);
    char* s = nullptr;
    mpfr_asprintf(&s, "%Ra", t);
    std::string out = s;
    mpfr_free_str(s);
    mpfr_clear(t);
    return out;
}
std::string text(double x) { return text(mp(x), MPFR_RNDN); }

// The number Gappa prints as "<integer>b<exponent>" or "<integer>".
mp parse_dyadic(const std::string& token) {
    mp x;
    const auto b = token.find('b');
    mpfr_set_str(x.v, token.substr(0, b).c_str(), 10, MPFR_RNDN);
    if (b != std::string::npos) mpfr_mul_2si(x.v, x.v, std::atol(token.c_str() + b + 1), MPFR_RNDN);
    return x;
}

struct setting {
    std::string gappa, templates, work, suffix;  // "" or "_fused"
    double sin_part_error, cos_part_error;
};

struct range {
    bool sine;
    int i;
    double d0, d1;
    std::string script;  // its path
};

// Writes Gappa's script for one table entry and one range of d.
void write_script(const setting& s, range& r) {
    std::ifstream in(s.templates + (r.sine ? "/fast_sin" : "/fast_cos") + s.suffix + ".g");
    std::stringstream all;
    all << in.rdbuf();
    std::string script = all.str();
    const bool sine = r.sine;
    const int i = r.i;

    mp c(i / 128.0), sin_c, cos_c, ad(std::fmax(std::fabs(r.d0), std::fabs(r.d1)));
    mpfr_sin(sin_c.v, c.v, MPFR_RNDN), mpfr_cos(cos_c.v, c.v, MPFR_RNDN);
    mp b, e3, r2, t;
    mpfr_add(b.v, c.v, ad.v, MPFR_RNDU), mpfr_mul_2si(b.v, b.v, -53, MPFR_RNDU);
    // |E3| <= (the other of sin c, cos c) d^2/2 + (the one) |d|^3/6; |R2| <= b^2.
    mpfr_sqr(e3.v, ad.v, MPFR_RNDU), mpfr_mul(e3.v, e3.v, (sine ? cos_c : sin_c).v, MPFR_RNDU);
    mpfr_div_ui(e3.v, e3.v, 2, MPFR_RNDU);
    mpfr_pow_ui(t.v, ad.v, 3, MPFR_RNDU), mpfr_mul(t.v, t.v, (sine ? sin_c : cos_c).v, MPFR_RNDU);
    mpfr_div_ui(t.v, t.v, 6, MPFR_RNDU), mpfr_add(e3.v, e3.v, t.v, MPFR_RNDU);
    mpfr_sqr(r2.v, b.v, MPFR_RNDU);
    mp tiny(0x1p-250), s0, s1, c0, c1;
    mpfr_sub(s0.v, sin_c.v, tiny.v, MPFR_RNDD), mpfr_add(s1.v, sin_c.v, tiny.v, MPFR_RNDU);
    mpfr_sub(c0.v, cos_c.v, tiny.v, MPFR_RNDD), mpfr_add(c1.v, cos_c.v, tiny.v, MPFR_RNDU);

    const std::pair<const char*, std::string> fields[] = {
        {"@Sh@", text(quorvane::trig::sin_table[i][0])}, {"@Sl@", text(quorvane::trig::sin_table[i][1])},
        {"@Ch@", text(quorvane::trig::cos_table[i][0])}, {"@Cl@", text(quorvane::trig::cos_table[i][1])},
        {"@s0@", text(quorvane::trig::sin_part[0])},     {"@s1@", text(quorvane::trig::sin_part[1])},
        {"@s2@", text(quorvane::trig::sin_part[2])},     {"@c0@", text(quorvane::trig::cos_part[0])},
        {"@c1@", text(quorvane::trig::cos_part[1])},     {"@c2@", text(quorvane::trig::cos_part[2])},
        {"@d0@", text(r.d0)},                            {"@d1@", text(r.d1)},
        {"@b@", text(b, MPFR_RNDU)},                     {"@S0@", text(s0, MPFR_RNDD)},
        {"@S1@", text(s1, MPFR_RNDU)},                   {"@C0@", text(c0, MPFR_RNDD)},
        {"@C1@", text(c1, MPFR_RNDU)},                   {"@es@", text(s.sin_part_error)},
        {"@ec@", text(s.cos_part_error)},                {"@e3@", text(e3, MPFR_RNDU)},
        {"@r2@", text(r2, MPFR_RNDU)}};
    for (const auto& [name, value] : fields) {
        for (auto at = script.find(name); at != std::string::npos; at = script.find(name))
            script.replace(at, std::string(name).size(), value);
    }
    std::ofstream(r.script) << script;
}

// Gappa's bound of |label|, from what it printed for the script.
bool read_bound(const std::string& script, const std::string& label, mp& bound) {
    std::ifstream in(script + ".out");
    std::stringstream all;
    all << in.rdbuf();
    const std::string output = all.str();
    const auto at = output.find(label + " in [");
    if (at == std::string::npos) {
        std::fprintf(stderr, "gappa proved nothing on %s:\n%s", script.c_str(), output.c_str());
        return false;
    }
    // "[low {decimal, power}, high {decimal, power}]"
    const std::string interval = output.substr(at + label.size() + 5);
    const auto second = interval.find("}, ");
    std::string low, high;
    std::istringstream(interval) >> low;
    if (second != std::string::npos) std::istringstream(interval.substr(second + 3)) >> high;
    const mp l = parse_dyadic(low), h = parse_dyadic(high);
    mpfr_abs(bound.v, l.v, MPFR_RNDU);
    if (mpfr_cmpabs(h.v, bound.v) > 0) mpfr_abs(bound.v, h.v, MPFR_RNDU);
    return true;
}

// Fills in a script's @names@.
void fill(std::string& script, const std::vector<std::pair<std::string, std::string>>& fields) {
    for (const auto& [name, value] : fields) {
        for (auto at = script.find(name); at != std::string::npos; at = script.find(name))
            script.replace(at, name.size(), value);
    }
}

std::string read_template(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// v and an interval of 2^-250 about it, as Gappa reads them.
std::pair<std::string, std::string> around(const mp& v) {
    mp tiny(0x1p-250), low, high;
    mpfr_sub(low.v, v.v, tiny.v, MPFR_RNDD), mpfr_add(high.v, v.v, tiny.v, MPFR_RNDU);
    return {text(low, MPFR_RNDD), text(high, MPFR_RNDU)};
}

// pi/2, and |x - k pi/2| for the k nearest x / (pi/2).
mp half_pi() {
    mp p;
    mpfr_const_pi(p.v, MPFR_RNDN);
    mpfr_div_2ui(p.v, p.v, 1, MPFR_RNDN);
    return p;
}
mp remainder_of(double x) {
    // (with the 1,100 bits a quotient of up to 2^1024 / (pi/2) needs whole, and 200 more)
    mpfr_t p, q, r;
    mpfr_inits2(1300, p, q, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(p, MPFR_RNDN);
    mpfr_div_2ui(p, p, 1, MPFR_RNDN);
    mpfr_set_d(r, x, MPFR_RNDN);
    mpfr_div(q, r, p, MPFR_RNDN);
    mpfr_round(q, q);
    mpfr_mul(q, q, p, MPFR_RNDN);
    mpfr_sub(r, r, q, MPFR_RNDN);
    mpfr_abs(r, r, MPFR_RNDN);
    mp out;
    mpfr_set(out.v, r, MPFR_RNDD);
    mpfr_clears(p, q, r, static_cast<mpfr_ptr>(nullptr));
    return out;
}

// One of the medium reduction's scripts: its file, what it bounds and the least |R| there.
struct reduction_case {
    std::string script, label;
    mp least;
};

// Writes the medium reduction's scripts: the short way for each sign of r, and the long way for
// each binade of R, from 2^-1 (and [1/2, 0.79]) down to `least`, the least remainder below 2^19.
std::vector<reduction_case> write_reduction_scripts(const setting& s, const mp& least) {
    using namespace quorvane::trig;
    const mp p = half_pi();
    mp d, d2, d4;
    mpfr_sub_d(d.v, p.v, half_pi_1, MPFR_RNDN), mpfr_sub_d(d.v, d.v, half_pi_2_and_rest, MPFR_RNDN);
    mpfr_sub_d(d2.v, p.v, half_pi_1, MPFR_RNDN), mpfr_sub_d(d2.v, d2.v, half_pi_2, MPFR_RNDN);
    mpfr_sub_d(d4.v, d2.v, half_pi_3, MPFR_RNDN), mpfr_sub_d(d4.v, d4.v, half_pi_4, MPFR_RNDN);
    const auto [d0, d1] = around(d);
    const auto [d20, d21] = around(d2);
    const auto [d40, d41] = around(d4);
    std::vector<reduction_case> cases;
    const std::string short_way = read_template(s.templates + "/reduction_short.g");
    for (const bool negative : {false, true}) {
        std::string script = short_way;
        fill(script, {{"@P1@", text(half_pi_1)}, {"@H@", text(half_pi_2_and_rest)}, {"@D0@", d0}, {"@D1@", d1},
                      {"@r0@", negative ? "-0.8" : "1b-10"}, {"@r1@", negative ? "-1b-10" : "0.8"}});
        const std::string path = s.work + "/reduction_short_" + std::to_string(negative) + ".g";
        std::ofstream(path) << script;
        cases.push_back({path, "r + lo - R", mp(0x1p-10 - 0x1p-52)});
    }
    const std::string long_way = read_template(s.templates + "/reduction_long.g");
    for (int j = 0; mpfr_cmp_d(least.v, std::ldexp(1.0, -j)) < 0; ++j) {
        mp low(std::ldexp(1.0, -j - 1));
        if (mpfr_cmp(low.v, least.v) < 0) mpfr_set(low.v, least.v, MPFR_RNDD);
        const std::string high = j == 0 ? "0.79" : text(std::ldexp(1.0, -j));
        for (const bool negative : {false, true}) {
            std::string script = long_way;
            const std::string l = text(low, MPFR_RNDD);
            fill(script, {{"@P1@", text(half_pi_1)}, {"@P2@", text(half_pi_2)}, {"@P3@", text(half_pi_3)},
                          {"@P4@", text(half_pi_4)}, {"@D20@", d20}, {"@D21@", d21}, {"@D40@", d40}, {"@D41@", d41},
                          {"@R0@", negative ? "-" + high : l}, {"@R1@", negative ? "-" + l : high}});
            const std::string path =
                s.work + "/reduction_long_" + std::to_string(j) + "_" + std::to_string(negative) + ".g";
            std::ofstream(path) << script;
            cases.push_back({path, "r2h + rest - R", low});
        }
    }
    return cases;
}

// The least exact value of the function at c + d + b over the range: sin and cos are increasing
// and decreasing there.
mp least_value(bool sine, int i, double d0, double d1) {
    mp x(i / 128.0), b;
    mpfr_add_d(b.v, x.v, std::fmax(std::fabs(d0), std::fabs(d1)), MPFR_RNDU);
    mpfr_mul_2si(b.v, b.v, -53, MPFR_RNDU);
    if (sine) mpfr_add_d(x.v, x.v, d0, MPFR_RNDD), mpfr_sub(x.v, x.v, b.v, MPFR_RNDD), mpfr_sin(x.v, x.v, MPFR_RNDD);
    else mpfr_add_d(x.v, x.v, d1, MPFR_RNDU), mpfr_add(x.v, x.v, b.v, MPFR_RNDU), mpfr_cos(x.v, x.v, MPFR_RNDD);
    return x;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9 || (std::string(argv[8]) != "plain" && std::string(argv[8]) != "fused")) {
        std::fprintf(stderr,
                     "usage: %s GAPPA TEMPLATE_DIR WORK_DIR SIN_PART_ERROR COS_PART_ERROR BOUND FACTOR plain|fused\n",
                     argv[0]);
        return 2;
    }
    const mp bound_in_source(std::strtod(argv[6], nullptr)), factor_in_source(std::strtod(argv[7], nullptr));
    const std::string variant = argv[8];
    const setting s{argv[1], argv[2], argv[3], variant == "fused" ? "_fused" : "",
                    std::strtod(argv[4], nullptr), std::strtod(argv[5], nullptr)};
    std::printf("the %s variant:\n", variant.c_str());
    constexpr int entries = sizeof quorvane::trig::sin_table / sizeof quorvane::trig::sin_table[0];
    // The ranges of d: binades for sin at c = 0, [0, 2^-8] for cos there, and elsewhere
    // [-2^-8, 2^-8], in pieces where c is small and the value changes most across it.
    std::vector<range> ranges;
    for (const bool sine : {true, false}) {
        for (int i = 0; i < entries; ++i) {
            if (i == 0 && sine) {
                for (int k = 8; k < 64; ++k) ranges.push_back({sine, i, std::ldexp(1.0, -k - 1), std::ldexp(1.0, -k), ""});
            } else if (i == 0) {
                ranges.push_back({sine, i, 0.0, 0x1p-8, ""});
            } else {
                const int pieces = i < 16 ? 4 : 1;
                for (int p = 0; p < pieces; ++p)
                    ranges.push_back({sine, i, -0x1p-8 + p * 0x1p-7 / pieces, -0x1p-8 + (p + 1) * 0x1p-7 / pieces, ""});
            }
        }
    }
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        ranges[k].script = s.work + "/fast_" + std::to_string(k) + ".g";
        write_script(s, ranges[k]);
    }
    // The least remainders |x - k pi/2| of the doubles below 2^19 and from 2^19 on: the nearest to a
    // multiple of pi/2 in each binade, from the continued fraction of pi/2.
    mp least_medium(1.0), least_huge(1.0);
    for (const double x : trig_hard_cases::nearest_multiples_of_half_pi) {
        const mp r = remainder_of(x);
        mp& least = x < 0x1p19 ? least_medium : least_huge;
        if (mpfr_cmp(r.v, least.v) < 0) least = r;
    }
    const std::vector<reduction_case> reductions = write_reduction_scripts(s, least_medium);
    // Gappa on every script, two at a time, its intervals to 300 bits (the exact sin c and cos c
    // need more than its default 60).
    const std::string run = "cd '" + s.work + "' && ls *.g | xargs -P 2 -I{} sh -c '\"" + s.gappa + "\" -Eprecision=300 {} > {}.out 2>&1'";
    if (std::system(run.c_str()) != 0) {
        std::fprintf(stderr, "gappa failed: %s\n", run.c_str());
        return 1;
    }
    mp worst_of_both(0.0);
    for (const bool sine : {true, false}) {
        mp worst(0.0);
        std::string where;
        for (const range& r : ranges) {
            if (r.sine != sine) continue;
            mp bound;
            if (!read_bound(r.script, "small - SMALL", bound)) return 1;
            const mp least = least_value(sine, r.i, r.d0, r.d1);
            mpfr_div(bound.v, bound.v, least.v, MPFR_RNDU);
            if (mpfr_cmp(bound.v, worst.v) > 0) {
                worst = bound;
                char text[160];
                std::snprintf(text, sizeof text, "c = %d/128, d in [%a, %a]", r.i, r.d0, r.d1);
                where = text;
            }
        }
        std::printf("%s: relative error at most 2^%.3f, at %s\n", sine ? "sin" : "cos",
                    std::log2(mpfr_get_d(worst.v, MPFR_RNDU)), where.c_str());
        if (mpfr_cmp(worst.v, worst_of_both.v) > 0) worst_of_both = worst;
    }
    // The medium reduction's relative bound: each case's absolute one over its least |R|.
    mp medium(0.0), short_way(0.0);
    for (const reduction_case& c : reductions) {
        mp bound;
        if (!read_bound(c.script, c.label, bound)) return 1;
        mpfr_div(bound.v, bound.v, c.least.v, MPFR_RNDU);
        if (mpfr_cmp(bound.v, medium.v) > 0) medium = bound;
        if (c.label == "r + lo - R" && mpfr_cmp(bound.v, short_way.v) > 0) short_way = bound;
    }
    // The huge reduction's: x 2/pi within 2^-169 of a quarter turn, times pi/2, over the least
    // remainder; the fraction's 96 bits, exact but for the last; the product with pi/2 as a pair.
    mp huge(0x1p-169);
    mpfr_mul(huge.v, huge.v, half_pi().v, MPFR_RNDU);
    mpfr_div(huge.v, huge.v, least_huge.v, MPFR_RNDU);
    mpfr_add_d(huge.v, huge.v, 0x1p-95 + 0x1p-104, MPFR_RNDU);
    const auto log2_of = [](const mp& v) { return std::log2(mpfr_get_d(v.v, MPFR_RNDU)); };
    std::printf("the medium reduction within 2^%.3f, relative to the remainder (the short way 2^%.3f; the least "
                "remainder below 2^19 2^%.3f); the huge one within 2^%.3f (its least remainder 2^%.3f)\n",
                log2_of(medium), log2_of(short_way), log2_of(least_medium), log2_of(huge), log2_of(least_huge));
    mp total = mpfr_cmp(medium.v, huge.v) > 0 ? medium : huge;
    mpfr_add(total.v, total.v, worst_of_both.v, MPFR_RNDU);
    std::printf("the fast path within 2^%.3f of the exact value, relative to it\n",
                std::log2(mpfr_get_d(total.v, MPFR_RNDU)));
    mp needed, k, factor;
    mpfr_mul_d(needed.v, total.v, 1 + 0x1p-40, MPFR_RNDU);
    if (mpfr_cmp(bound_in_source.v, needed.v) < 0) {
        std::printf("%s_fast_path_bound, %s, is below that: make it at least %s\n", argv[8], argv[6],
                    text(needed, MPFR_RNDU).c_str());
        return 1;
    }
    mpfr_mul_d(k.v, bound_in_source.v, 0x1p54 * (1 + 0x1p-51), MPFR_RNDU);
    mpfr_ui_sub(k.v, 1, k.v, MPFR_RNDD);            // 1 - k
    mpfr_mul_d(k.v, k.v, 1 - 0x1p-53, MPFR_RNDD);   // (1 - k)(1 - 2^-53)
    mpfr_ui_div(factor.v, 1, k.v, MPFR_RNDU);
    mpfr_sub_ui(factor.v, factor.v, 1, MPFR_RNDU);
    if (mpfr_cmp(factor_in_source.v, factor.v) < 0) {
        std::printf("%s_rounding_test_factor, 1 + %s, is too small: make it at least 1 + %s\n", argv[8], argv[7],
                    text(factor, MPFR_RNDU).c_str());
        return 1;
    }
    std::printf("%s_fast_path_bound %s and %s_rounding_test_factor 1 + %s hold\n", argv[8], argv[6], argv[8], argv[7]);
    return 0;
}
