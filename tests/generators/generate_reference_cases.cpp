// Writes the reference cases: a fixed-seed table of calls of every export, with the results that
// the library's own steps give in double arithmetic when cos and sin are correctly rounded
// (MPFR's). The pitch wrap is computed here independently of the library, through MPFR's exact
// remainder.
//   generate_reference_cases OUTPUT
#include "../suite/fixed_seed.h"
#include "../suite/reference_cases.h"

#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Correctly rounded cos or sin of a double, subnormal results included.
double correctly_rounded(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
    if (!std::isfinite(x)) return nan;
    mpfr_t in, out;
    mpfr_inits2(53, in, out, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(in, x, MPFR_RNDN);
    const int inexact = f(out, in, MPFR_RNDN);
    mpfr_subnormalize(out, inexact, MPFR_RNDN);
    const double r = mpfr_get_d(out, MPFR_RNDN);
    mpfr_clears(in, out, static_cast<mpfr_ptr>(nullptr));
    return r;
}

double degtorad(double x) { return x * pi / 180; }
double cr_cos_degrees(double x) { return correctly_rounded(mpfr_cos, degtorad(x)); }
double cr_sin_degrees(double x) { return correctly_rounded(mpfr_sin, degtorad(x)); }

double reference_x(double d, double p, double l) { return cr_cos_degrees(d) * (cr_cos_degrees(p) * l); }
double reference_y(double d, double p, double l) { return cr_sin_degrees(d) * (cr_cos_degrees(p) * l); }
double reference_z(double, double p, double l) { return cr_sin_degrees(p) * l; }

// The pitch wrap: in [0, 360] as it is; otherwise the exact remainder by 360, with a whole number
// of turns above 360 giving 360, below 0 giving 0, and any other negative remainder r giving
// 360 + r rounded once.
double reference_wrap(double p) {
    if (std::isnan(p) || std::isinf(p)) return nan;
    if (p >= 0 && p <= 360) return p;
    mpfr_t x, turn, r;
    mpfr_inits2(64, x, turn, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(x, p, MPFR_RNDN);
    mpfr_set_d(turn, 360, MPFR_RNDN);
    mpfr_fmod(r, x, turn, MPFR_RNDN);
    const double rem = mpfr_get_d(r, MPFR_RNDN);  // exact: a remainder of doubles is a double
    mpfr_clears(x, turn, r, static_cast<mpfr_ptr>(nullptr));
    if (p > 360) return rem == 0 ? 360 : rem;
    return rem == 0 ? 0 : rem + 360;
}

double reference_nudge(double p) { return p == 90 ? 91 : p == 270 ? 271 : p; }

// The fixed-seed stream, with the draws of these cases' own.
struct generator : fixed_seed::generator {
    double sign() { return next() & 1 ? -1 : 1; }
    double log_uniform(double lo, double hi) { return sign() * std::exp(between(std::log(lo), std::log(hi))); }
};

const double special_pitches[] = {
    0, -0.0, 90, 270, 360, 450, -90, -270, 630, 720, -360, -720, 361, -1, 89.999, 90.000000000000014,
    std::nextafter(360.0, 0.0), std::nextafter(360.0, 1000.0), std::nextafter(0.0, -1.0), -1e-300, -DBL_MIN,
    1e9, -1e9, 0x1p52, 0x1p53, 0x1p53 + 2, 0x1p56, -0x1p56, 0x1p56 + 8, 0x1p60, 0x1p64, 0x1p80, 1e22, -1e22,
    1e300, 0x1p1000, DBL_MAX, -DBL_MAX, nan, inf, -inf};

double angle(generator& g) {
    switch (g.below(8)) {
        case 0: return g.between(-720, 720);
        case 1: return std::floor(g.between(-1080, 1081));
        case 2: return g.between(-360, 360);
        case 3: return g.log_uniform(1e-6, 1e22);
        case 4: return special_pitches[g.below(sizeof special_pitches / sizeof special_pitches[0])];
        case 5: return g.log_uniform(1e3, 1e300);
        case 6: return std::floor(g.between(0, 8)) * 45;
        default: return g.between(0, 360);
    }
}

double length(generator& g) {
    switch (g.below(10)) {
        case 0: return 0;
        case 1: return -0.0;
        case 2: return g.log_uniform(1e-300, 1e300);
        case 3: { const double odd[] = {nan, inf, -inf, DBL_MAX, DBL_TRUE_MIN, 1}; return odd[g.below(6)]; }
        case 4: return g.between(-1000, 1000);
        default: return g.between(0, 100);
    }
}

double coordinate(generator& g) {
    switch (g.below(8)) {
        case 0: return 0;
        case 1: return -0.0;
        case 2: return g.log_uniform(1e-300, 1e300);
        case 3: { const double odd[] = {nan, inf, -inf, DBL_MAX}; return odd[g.below(4)]; }
        default: return g.between(-1e4, 1e4);
    }
}

double mode(generator& g) {
    const double modes[] = {0, 0, 0, 1, 1, 1, -0.0, 2, 0.5, -1, nan, inf, 1e-300, 0x1p-1074};
    return modes[g.below(sizeof modes / sizeof modes[0])];
}

double larger_magnitude(double a, double b) { return std::fmax(std::fabs(a), std::fabs(b)); }

// A signalling NaN with a payload, and a subnormal: what a 32-bit host's x87 traps on loading when it
// unmasks invalid or the denormal operand.
const double hard_to_read_back[] = {std::numeric_limits<double>::signaling_NaN(), -0x1.5p-1060};

// Writes camera cases in turn, each with the record the one before it left.
struct camera_writer {
    std::FILE* out;
    double record[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    double scale[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    void write(const double (&args)[8]) {
        reference::camera_case c{};
        std::memcpy(c.args, args, sizeof args);
        const double direction = args[0], pitch = args[1], anchor[3] = {args[3], args[4], args[5]};
        const double distance = args[6], m = args[7];
        if (m == 0 || m == 1) {
            const double d = m == 0 ? direction + 180 : direction;
            const double p = reference_nudge(reference_wrap(pitch));
            const double offset[3] = {reference_x(d, p, distance), -reference_y(d, p, distance), -reference_z(d, p, distance)};
            const int anchored = m == 0 ? 0 : 3, computed = m == 0 ? 3 : 0;
            for (int k = 0; k < 3; ++k) {
                record[anchored + k] = anchor[k];
                scale[anchored + k] = anchor[k];
                record[computed + k] = anchor[k] + offset[k];
                scale[computed + k] = larger_magnitude(anchor[k], offset[k]);
            }
        }
        record[6] = 0, record[7] = 0, record[8] = 1;
        scale[6] = 0, scale[7] = 0, scale[8] = 1;
        std::memcpy(c.expected, record, sizeof record);
        std::memcpy(c.scale, scale, sizeof scale);
        reference::write(out, c);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    generator g{{20261222}};

    for (int i = 0; i < 30000; ++i) {
        const double d = angle(g), p = angle(g), l = length(g);
        const char axis = "xyz"[i % 3];
        const double expected = axis == 'x' ? reference_x(d, p, l) : axis == 'y' ? reference_y(d, p, l) : reference_z(d, p, l);
        reference::write(out, reference::direction_case{axis, d, p, l, expected});
    }

    // Values that are hard to hand back to a host: a signalling NaN and a subnormal in each
    // argument's place, around a typical call.
    for (int place = 0; place < 3; ++place) {
        for (const double hard : hard_to_read_back) {
            double args[3] = {30, 20, 10};
            args[place] = hard;
            for (const char axis : {'x', 'y', 'z'}) {
                const double expected = axis == 'x'   ? reference_x(args[0], args[1], args[2])
                                        : axis == 'y' ? reference_y(args[0], args[1], args[2])
                                                      : reference_z(args[0], args[1], args[2]);
                reference::write(out, reference::direction_case{axis, args[0], args[1], args[2], expected});
            }
        }
    }

    // The camera, from a freshly loaded library: nine zeros.
    camera_writer camera{out};
    for (int i = 0; i < 15000; ++i) {
        const double direction = angle(g), pitch = angle(g), anchor[3] = {coordinate(g), coordinate(g), coordinate(g)};
        const double distance = length(g), m = mode(g);
        const double ignored = (i % 5 == 0) ? g.any_bits() : 0;
        camera.write({direction, pitch, ignored, anchor[0], anchor[1], anchor[2], distance, m});
    }
    // The hard values in every place of a placement, in both modes, and a distance so small that
    // the computed point comes out subnormal.
    for (const double m : {0.0, 1.0}) {
        for (int place = 0; place < 8; ++place) {
            for (const double hard : hard_to_read_back) {
                double args[8] = {30, 20, 0, 100, 200, 50, 10, m};
                args[place] = hard;
                camera.write(args);
            }
        }
        camera.write({30, 20, 0, 0, 0, 0, 1e-310, m});
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
