// The proof of one variant's fast-path bound (src/portable_trig.h, plain_fast_path_bound or
// fused_fast_path_bound): for each multiple c = j pi/256 of the table and each range of the reduced
// argument's part d, Gappa proves the absolute error of the pair that sin_at rounds (fast_sin.g for
// the plain variant, fast_sin_fused.g for the fused one, filled in here with the table's pairs, the
// coefficients and the exact sin c and cos c from MPFR); divided by the least exact value on that
// range, that is the relative error there. The entries from 0 to 128 steps (a quarter turn) stand
// for all: the others are theirs with the signs of sin c, cos c, d and b changed, which changes
// every rounding of the path by its sign alone, and the cosine is the sine 128 steps on. The ranges
// cover every case the path meets: |d| <= 0x1.922p-8, and at c = 0, where the value is sin d, every
// binade of d from 2^-64 (a reduced argument lies above 2^-62, an unreduced one above 2^-27), with
// |b| at most 2^-53 |d| (and a little), and where the short way leaves |d| below 2^-30, what
// reduction_short.g proves of b there, which the least of those bounds about d = 0 must hold. The
// reduction adds its own error, which moves sin x and cos x by no more, relative to them, than it
// moves the remainder r = x - q pi/2 (|r| at most pi/4 and a little), relative to r, since r cot r
// and r tan r are at most 1 there: Gappa proves the short way's (reduction_short.g, an absolute
// bound, over the least remainder that way leaves, 2^-10, and half a step less 2^-30 where |d| is
// below 2^-30), and the long way's first reduction by pi/2 (reduction_long.g, for each binade of
// the exact remainder R down to the least that any double below 2^19 leaves, which the continued
// fraction of pi/2 gives: tests/suite/trig_hard_cases.h, written by
// tests/generators/find_hard_cases.cpp); the huge reduction's (reduction_huge.g, relative, for each
// binade of the fraction's leading word, which the least remainder of any double from 2^19 on,
// found the same way, places); and the long way's second step, by the table's step
// (reduction_step.g, an absolute bound, over the least remainder by pi/2 that it leaves, half a
// step less 2^-40, where it is not exact). Prints the worst case of the evaluation, the reductions'
// and their sum, and fails unless BOUND, the sources' fast_path_bound, is at least that (with a
// margin of 2^-40 of it for the rounding of the test's own product), and unless 1 + FACTOR, the
// rounding test's factor, is at least 1 / ((1 - k)(1 - 2^-53)) with k = 2^54 BOUND (1 + 2^-51); and
// the same of NEAR_ZERO_BOUND and NEAR_ZERO_FACTOR, next to a zero of the sine (j = 0, 1 or 255
// modulo 256), where the path's relative error is largest.
//   prove_fast_path GAPPA TEMPLATE_DIR WORK_DIR SIN_PART_ERROR COS_PART_ERROR BOUND FACTOR
//       NEAR_ZERO_BOUND NEAR_ZERO_FACTOR plain|fused
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../suite/mpfr_number.h"
#include "../suite/trig_hard_cases.h"
#include "portable_trig_constants.h"
#include "radian_reduction.h"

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
    int j;
    double d0, d1;
    std::string script;  // its path
};

// The largest |d|: a little over half the table's step.
constexpr double d_max = 0x1.922p-8;

// c = j pi/256.
mp steps(int j) {
    mp c;
    mpfr_const_pi(c.v, MPFR_RNDN);
    mpfr_mul_si(c.v, c.v, j, MPFR_RNDN);
    mpfr_div_2ui(c.v, c.v, 8, MPFR_RNDN);
    return c;
}

// |b| at most 2^-53 (1 + 2^-50) |d|: half a unit in the last place of d where b is what a sum
// rounds away, and what the short way's reduction_short.g proves beyond 2^-30.
constexpr double b_over_d = 0x1p-53 * (1 + 0x1p-50);
mp b_bound(const range& r) {
    mp b(std::fmax(std::fabs(r.d0), std::fabs(r.d1)));
    mpfr_mul_d(b.v, b.v, b_over_d, MPFR_RNDU);
    return b;
}

// Writes Gappa's script for one table entry and one range of d.
void write_script(const setting& s, range& r) {
    std::ifstream in(s.templates + "/fast_sin" + s.suffix + ".g");
    std::stringstream all;
    all << in.rdbuf();
    std::string script = all.str();
    const int j = r.j;

    mp c = steps(j), sin_c, cos_c, ad(std::fmax(std::fabs(r.d0), std::fabs(r.d1)));
    mpfr_sin(sin_c.v, c.v, MPFR_RNDN), mpfr_cos(cos_c.v, c.v, MPFR_RNDN);
    mp b = b_bound(r), e3, r2, t;
    // |E3| <= |cos c| d^2/2 + |sin c| |d|^3/6; |R2| <= b^2.
    mpfr_sqr(e3.v, ad.v, MPFR_RNDU), mpfr_mul(e3.v, e3.v, cos_c.v, MPFR_RNDU);
    mpfr_abs(e3.v, e3.v, MPFR_RNDU), mpfr_div_ui(e3.v, e3.v, 2, MPFR_RNDU);
    mpfr_pow_ui(t.v, ad.v, 3, MPFR_RNDU), mpfr_mul(t.v, t.v, sin_c.v, MPFR_RNDU);
    mpfr_abs(t.v, t.v, MPFR_RNDU), mpfr_div_ui(t.v, t.v, 6, MPFR_RNDU), mpfr_add(e3.v, e3.v, t.v, MPFR_RNDU);
    mpfr_sqr(r2.v, b.v, MPFR_RNDU);
    mp tiny(0x1p-250), s0, s1, c0, c1;
    mpfr_sub(s0.v, sin_c.v, tiny.v, MPFR_RNDD), mpfr_add(s1.v, sin_c.v, tiny.v, MPFR_RNDU);
    mpfr_sub(c0.v, cos_c.v, tiny.v, MPFR_RNDD), mpfr_add(c1.v, cos_c.v, tiny.v, MPFR_RNDU);

    using quorvane::trig::sin_steps;
    const std::pair<const char*, std::string> fields[] = {
        {"@Sh@", text(sin_steps[j][0])},             {"@Sl@", text(sin_steps[j][1])},
        {"@Ch@", text(sin_steps[j + 128][0])},       {"@Cl@", text(sin_steps[j + 128][1])},
        {"@s0@", text(quorvane::trig::sin_part[0])}, {"@s1@", text(quorvane::trig::sin_part[1])},
        {"@s2@", text(quorvane::trig::sin_part[2])}, {"@c0@", text(quorvane::trig::cos_part[0])},
        {"@c1@", text(quorvane::trig::cos_part[1])}, {"@c2@", text(quorvane::trig::cos_part[2])},
        {"@d0@", text(r.d0)},                        {"@d1@", text(r.d1)},
        {"@b@", text(b, MPFR_RNDU)},                 {"@S0@", text(s0, MPFR_RNDD)},
        {"@S1@", text(s1, MPFR_RNDU)},               {"@C0@", text(c0, MPFR_RNDD)},
        {"@C1@", text(c1, MPFR_RNDU)},               {"@es@", text(s.sin_part_error)},
        {"@ec@", text(s.cos_part_error)},            {"@e3@", text(e3, MPFR_RNDU)},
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

// One of the reduction's scripts: its file, what it bounds and the least |R| there; and, for the
// short way, what it proves of b, and how large that may be for the evaluation's scripts.
struct reduction_case {
    std::string script, label;
    mp least;
    std::string b_label = "";
    mp b_limit = mp(0.0);
};

// Writes the reduction's scripts: the short way for each sign of d beyond 2^-30 and within it (where
// |b| must be within `least_b`, the least b_bound of an entry j other than 0 about d = 0), the long
// way's reduction by
// pi/2 for each binade of R, from 2^-1 (and [1/2, 0.79]) down to `least`, the least remainder below
// 2^19, the long way's second step, and the huge reduction's for each binade of the fraction's
// leading word (whose bound is relative: its least |R|, 1).
std::vector<reduction_case> write_reduction_scripts(const setting& s, const mp& least, const mp& least_b) {
    using namespace quorvane::trig;
    const mp p = half_pi();
    mp d, d2, d4;
    d = steps(1);
    mpfr_sub_d(d.v, d.v, step_1, MPFR_RNDN), mpfr_sub_d(d.v, d.v, step_2, MPFR_RNDN);
    mpfr_sub_d(d2.v, p.v, half_pi_1, MPFR_RNDN), mpfr_sub_d(d2.v, d2.v, half_pi_2, MPFR_RNDN);
    mpfr_sub_d(d4.v, d2.v, half_pi_3, MPFR_RNDN), mpfr_sub_d(d4.v, d4.v, half_pi_4, MPFR_RNDN);
    const auto [d0, d1] = around(d);
    const auto [d20, d21] = around(d2);
    const auto [d40, d41] = around(d4);
    std::vector<reduction_case> cases;
    // (The short way's bound is absolute; over the least remainder by pi/2 it leaves, 2^-10 less the
    // bound where j is a multiple of 128, it is relative; where |d| is below 2^-30, j is none, and
    // that remainder is at least half a step less 2^-30.)
    const std::string short_way = read_template(s.templates + "/reduction_short.g");
    mp least_within(steps(1));
    mpfr_div_2ui(least_within.v, least_within.v, 1, MPFR_RNDD), mpfr_sub_d(least_within.v, least_within.v, 0x1p-30, MPFR_RNDD);
    const struct {
        const char *name, *d0, *d1;
        bool within;
    } pieces[] = {{"below", "-0x1.922p-8", "-1b-30", false}, {"within", "-1b-30", "1b-30", true},
                  {"above", "1b-30", "0x1.922p-8", false}};
    for (const auto& piece : pieces) {
        std::string script = short_way;
        fill(script, {{"@P1@", text(step_1)}, {"@P2@", text(step_2)}, {"@D0@", d0}, {"@D1@", d1},
                      {"@d0@", piece.d0}, {"@d1@", piece.d1}, {"@B@", piece.within ? "b" : "b / d"}});
        const std::string path = s.work + "/reduction_short_" + piece.name + ".g";
        std::ofstream(path) << script;
        cases.push_back({path, "d + b - R", piece.within ? least_within : mp(0x1p-10 - 0x1p-52),
                         piece.within ? "b" : "b / d", piece.within ? least_b : mp(b_over_d)});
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
    // The long way's second step, by the table's step: nothing lost where k is 0; elsewhere |r| is
    // at least the step's half less 2^-40, and the bound over that is relative to r.
    std::string step_script = read_template(s.templates + "/reduction_step.g");
    fill(step_script, {{"@P1@", text(step_1)}, {"@P2@", text(step_2)}, {"@D0@", d0}, {"@D1@", d1}, {"@k0@", "1"},
                       {"@k1@", "65"}});
    std::ofstream(s.work + "/reduction_step.g") << step_script;
    mp least_step = steps(1);
    mpfr_div_2ui(least_step.v, least_step.v, 1, MPFR_RNDD), mpfr_sub_d(least_step.v, least_step.v, 0x1p-40, MPFR_RNDD);
    cases.push_back({s.work + "/reduction_step.g", "yh + s - R", least_step});
    // The huge reduction's, relative already, for each binade of the fraction's leading word.
    mp pd;
    mpfr_sub_d(pd.v, p.v, half_pi_hi, MPFR_RNDN), mpfr_sub_d(pd.v, pd.v, half_pi_lo, MPFR_RNDN);
    const auto [p0, p1] = around(p);
    const auto [pd0, pd1] = around(pd);
    const std::string huge = read_template(s.templates + "/reduction_huge.g");
    for (int e = 0; e < 32; ++e) {
        std::string script = huge;
        fill(script, {{"@H@", text(half_pi_hi)}, {"@L@", text(half_pi_lo)}, {"@P0@", p0}, {"@P1@", p1},
                      {"@PD0@", pd0}, {"@PD1@", pd1}, {"@W00@", std::to_string(std::uint64_t{1} << e)},
                      {"@W01@", std::to_string((std::uint64_t{2} << e) - 1)}});
        const std::string path = s.work + "/reduction_huge_" + std::to_string(e) + ".g";
        std::ofstream(path) << script;
        cases.push_back({path, "(V - X) / X", mp(1.0)});
    }
    return cases;
}

// The least exact value of sin at c + d + b over the range, c + d within [0, pi/2 + d_max], where
// sin is concave: the least of its ends.
mp least_value(const range& r) {
    const mp c = steps(r.j), b = b_bound(r);
    mp low, high;
    mpfr_add_d(low.v, c.v, r.d0, MPFR_RNDD), mpfr_sub(low.v, low.v, b.v, MPFR_RNDD);
    mpfr_add_d(high.v, c.v, r.d1, MPFR_RNDU), mpfr_add(high.v, high.v, b.v, MPFR_RNDU);
    mpfr_sin(low.v, low.v, MPFR_RNDD), mpfr_sin(high.v, high.v, MPFR_RNDD);
    return mpfr_cmp(low.v, high.v) < 0 ? low : high;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 11 || (std::string(argv[10]) != "plain" && std::string(argv[10]) != "fused")) {
        std::fprintf(stderr,
                     "usage: %s GAPPA TEMPLATE_DIR WORK_DIR SIN_PART_ERROR COS_PART_ERROR BOUND FACTOR NEAR_ZERO_BOUND "
                     "NEAR_ZERO_FACTOR plain|fused\n",
                     argv[0]);
        return 2;
    }
    const std::string variant = argv[10];
    const setting s{argv[1], argv[2], argv[3], variant == "fused" ? "_fused" : "",
                    std::strtod(argv[4], nullptr), std::strtod(argv[5], nullptr)};
    std::printf("the %s variant:\n", variant.c_str());
    // The ranges of d: binades at c = 0 (d > 0: the value is odd in d and b), and elsewhere
    // [-d_max, d_max], in pieces where c is small and the value changes most across it.
    std::vector<range> ranges;
    for (int j = 0; j <= 128; ++j) {
        if (j == 0) {
            ranges.push_back({j, 0x1p-8, d_max, ""});
            for (int k = 8; k < 64; ++k) {
                const int pieces = k < 11 ? 4 : 1;
                for (int p = 0; p < pieces; ++p)
                    ranges.push_back({j, std::ldexp(1.0 + p / double(pieces), -k - 1),
                                      std::ldexp(1.0 + (p + 1) / double(pieces), -k - 1), ""});
            }
        } else {
            const int pieces = j < 4 ? 16 : j < 16 ? 4 : 1;
            for (int p = 0; p < pieces; ++p)
                ranges.push_back({j, -d_max + p * 2 * d_max / pieces, -d_max + (p + 1) * 2 * d_max / pieces, ""});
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
    // (the least b_bound of the entries other than 0 about d = 0, which the short way's d within
    // 2^-30 of it meets)
    mp least_b(1.0);
    for (const range& r : ranges) {
        if (r.j != 0 && r.d0 <= 0x1p-30 && r.d1 >= -0x1p-30 && mpfr_cmp(b_bound(r).v, least_b.v) < 0) least_b = b_bound(r);
    }
    const std::vector<reduction_case> reductions = write_reduction_scripts(s, least_medium, least_b);
    // Gappa on every script, as many at a time as the machine has processors, its intervals to
    // 300 bits (the exact sin c and cos c need more than its default 60).
    const unsigned processors = std::max(2u, std::thread::hardware_concurrency());
    const std::string run = "cd '" + s.work + "' && ls *.g | xargs -P " + std::to_string(processors) +
                            " -I{} sh -c '\"" + s.gappa + "\" -Eprecision=300 {} > {}.out 2>&1'";
    if (std::system(run.c_str()) != 0) {
        std::fprintf(stderr, "gappa failed: %s\n", run.c_str());
        return 1;
    }
    // The worst over the entries next to a zero of the sine (0 and 1 steps, and those the same
    // but for signs: j = 0, 1, 255 modulo 256), where the value may be as small as sin(pi/512) and
    // the rounding test has a factor of its own, and over the others.
    mp worst[2] = {mp(0.0), mp(0.0)};
    std::string where[2];
    for (const range& r : ranges) {
        mp bound;
        if (!read_bound(r.script, "small - SMALL", bound)) return 1;
        mpfr_div(bound.v, bound.v, least_value(r).v, MPFR_RNDU);
        const int near_zero = r.j <= 1 ? 1 : 0;
        if (mpfr_cmp(bound.v, worst[near_zero].v) > 0) {
            worst[near_zero] = bound;
            char text[160];
            std::snprintf(text, sizeof text, "c = %d pi/256, d in [%a, %a]", r.j, r.d0, r.d1);
            where[near_zero] = text;
        }
    }
    const auto log2_of = [](const mp& v) { return std::log2(mpfr_get_d(v.v, MPFR_RNDU)); };
    std::printf("sin and cos: relative error at most 2^%.3f, at %s; next to a zero of the sine 2^%.3f, at %s\n",
                log2_of(worst[0]), where[0].c_str(), log2_of(worst[1]), where[1].c_str());
    // The reduction's relative bounds: each case's absolute one over its least |R|.
    mp short_way(0.0), medium(0.0), huge(0.0), second(0.0), short_b(0.0);
    for (const reduction_case& c : reductions) {
        mp bound;
        if (!read_bound(c.script, c.label, bound)) return 1;
        mpfr_div(bound.v, bound.v, c.least.v, MPFR_RNDU);
        mp b;
        if (!c.b_label.empty() && (!read_bound(c.script, c.b_label, b) || mpfr_cmp(b.v, c.b_limit.v) > 0)) {
            std::printf("%s: |%s| is not proved within %s, which the evaluation's scripts take\n", c.script.c_str(),
                        c.b_label.c_str(), text(c.b_limit, MPFR_RNDU).c_str());
            return 1;
        }
        if (c.b_label == "b") short_b = b;
        mp& kind = c.label == "d + b - R"        ? short_way
                   : c.label == "r2h + rest - R" ? medium
                   : c.label == "yh + s - R"     ? second
                                                 : huge;
        if (mpfr_cmp(bound.v, kind.v) > 0) kind = bound;
    }
    // The huge reduction's script takes the fraction's leading word to be the sixth or the fifth:
    // so it is for a fraction of 2^-62 of a quarter turn or more, a remainder of 2^-62 pi/2.
    mp least_huge_needed(0x1p-62);
    mpfr_mul(least_huge_needed.v, least_huge_needed.v, half_pi().v, MPFR_RNDU);
    if (mpfr_cmp(least_huge.v, least_huge_needed.v) < 0) {
        std::printf("a double from 2^19 on leaves a remainder below 2^-62 pi/2, which reduction_huge.g does not cover\n");
        return 1;
    }
    // (and no more than 2^-6 above it, so that the bound it states is the one proved)
    mp loosest = huge;
    mpfr_mul_d(loosest.v, loosest.v, 1 + 0x1p-6, MPFR_RNDU);
    if (mpfr_cmp_d(huge.v, quorvane::huge_reduction_bound) > 0 || mpfr_cmp_d(loosest.v, quorvane::huge_reduction_bound) < 0) {
        std::printf("huge_reduction_bound, %a, is not what Gappa proves, 2^%.3f, rounded up\n",
                    quorvane::huge_reduction_bound, std::log2(mpfr_get_d(huge.v, MPFR_RNDU)));
        return 1;
    }
    // The long way: either reduction by pi/2, then its second step.
    mp long_way = mpfr_cmp(medium.v, huge.v) > 0 ? medium : huge;
    mpfr_add(long_way.v, long_way.v, second.v, MPFR_RNDU);
    std::printf("the short way within 2^%.3f, relative to the remainder by pi/2 (|b| at most 2^-53 |d| and a "
                "little beyond 2^-30, 2^%.3f within it); the long way within 2^%.3f: by "
                "pi/2 below 2^19 2^%.3f (the least remainder 2^%.3f), from 2^19 on 2^%.3f (for every leading word "
                "of the fraction, within huge_reduction_bound; the least remainder 2^%.3f), then by the table's "
                "step 2^%.3f\n",
                log2_of(short_way), log2_of(short_b), log2_of(long_way), log2_of(medium), log2_of(least_medium), log2_of(huge),
                log2_of(least_huge), log2_of(second));
    const mp& reduction = mpfr_cmp(short_way.v, long_way.v) > 0 ? short_way : long_way;
    // Each bound and factor in the sources against what is proved.
    const auto holds = [&](int near_zero, const char* name, const char* bound_text, const char* factor_text) {
        mp total, needed, k, factor;
        mpfr_add(total.v, reduction.v, worst[near_zero].v, MPFR_RNDU);
        std::printf("the fast path %swithin 2^%.3f of the exact value, relative to it\n",
                    near_zero ? "next to a zero of the sine " : "", log2_of(total));
        const mp bound_in_source(std::strtod(bound_text, nullptr)), factor_in_source(std::strtod(factor_text, nullptr));
        mpfr_mul_d(needed.v, total.v, 1 + 0x1p-40, MPFR_RNDU);
        if (mpfr_cmp(bound_in_source.v, needed.v) < 0) {
            std::printf("%s_fast_path_bound, %s, is below that: make it at least %s\n", name, bound_text,
                        text(needed, MPFR_RNDU).c_str());
            return false;
        }
        mpfr_mul_d(k.v, bound_in_source.v, 0x1p54 * (1 + 0x1p-51), MPFR_RNDU);
        mpfr_ui_sub(k.v, 1, k.v, MPFR_RNDD);            // 1 - k
        mpfr_mul_d(k.v, k.v, 1 - 0x1p-53, MPFR_RNDD);   // (1 - k)(1 - 2^-53)
        mpfr_ui_div(factor.v, 1, k.v, MPFR_RNDU);
        mpfr_sub_ui(factor.v, factor.v, 1, MPFR_RNDU);
        if (mpfr_cmp(factor_in_source.v, factor.v) < 0) {
            std::printf("%s_rounding_test_factor, 1 + %s, is too small: make it at least 1 + %s\n", name, factor_text,
                        text(factor, MPFR_RNDU).c_str());
            return false;
        }
        std::printf("%s_fast_path_bound %s and %s_rounding_test_factor 1 + %s hold\n", name, bound_text, name,
                    factor_text);
        return true;
    };
    const std::string near_zero = variant + "_near_zero";
    const bool far_holds = holds(0, variant.c_str(), argv[6], argv[7]);
    return far_holds && holds(1, near_zero.c_str(), argv[8], argv[9]) ? 0 : 1;
}
