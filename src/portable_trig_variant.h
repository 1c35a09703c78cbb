// The fast path of the library's own cos and sin, once for each variant: included by
// portable_trig.h inside the variant's namespace, with QUORVANE_VARIANT_FUSES (0 or 1) and
// QUORVANE_VARIANT_TESTED (1, or 0 for the benchmark's fast path without its rounding test)
// defined, and where they are not the plain variant's, QUORVANE_VARIANT (the attributes of each of
// its functions: the fused variant's own section, and its target's fused multiply-add where it is
// chosen at run time; none by default) and QUORVANE_VARIANT_LINKAGE (inline by default, static
// inline for the fused variant: a compiler may drop the section of a function that files share).
// It undefines all four after it. The plain variant rounds every product before it is added; the
// fused one takes some product-and-sum steps as one fused multiply-add, an explicit call in each
// place, each proven with its rounding (tests/proofs/fast_sin_fused.g). Both are correctly
// rounded: the same bits.
// (No include guard: read once per variant.)
#if !defined(QUORVANE_VARIANT)
#define QUORVANE_VARIANT
#endif
#if !defined(QUORVANE_VARIANT_LINKAGE)
#define QUORVANE_VARIANT_LINKAGE inline
#endif

// The fast path's pair y = hi + lo lies within fast_path_bound of the exact value, relative to it
// (portable_trig.h gives each variant's, and what proves it).
constexpr double fast_path_bound = QUORVANE_VARIANT_FUSES ? fused_fast_path_bound : plain_fast_path_bound;
constexpr double rounding_test_factor =
    QUORVANE_VARIANT_FUSES ? fused_rounding_test_factor : plain_rounding_test_factor;
constexpr double near_zero_fast_path_bound =
    QUORVANE_VARIANT_FUSES ? fused_near_zero_fast_path_bound : plain_near_zero_fast_path_bound;
constexpr double near_zero_rounding_test_factor =
    QUORVANE_VARIANT_FUSES ? fused_near_zero_rounding_test_factor : plain_near_zero_rounding_test_factor;

// c + a * b, c - a * b and a * b - c: rounded once in the fused variant, twice in the plain one.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double multiply_add(double a, double b, double c) {
#if QUORVANE_VARIANT_FUSES
    return __builtin_fma(a, b, c);
#else
    return c + a * b;
#endif
}
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double multiply_subtract_from(double a, double b,
                                                                                              double c) {
#if QUORVANE_VARIANT_FUSES
    return __builtin_fma(-a, b, c);
#else
    return c - a * b;
#endif
}
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double multiply_subtract(double a, double b, double c) {
#if QUORVANE_VARIANT_FUSES
    return __builtin_fma(a, b, -c);
#else
    return a * b - c;
#endif
}

// a * b exactly, for products far from underflow: Dekker's product in the plain variant, the
// rounded product and its error, which a fused multiply-add gives exactly, in the fused one. Both
// are the same pair.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double_double exact_product(double a, double b) {
#if QUORVANE_VARIANT_FUSES
    const double p = a * b;
    return {p, __builtin_fma(a, b, -p)};
#else
    return two_product(a, b);
#endif
}

// c[0] + z (c[1] + z (c[2] + ...)), by Horner's rule: each step a product and a sum, fused in the
// fused variant.
template <int n>
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double polynomial(const double (&c)[n], double z) {
    double p = c[n - 1];
    for (int i = n - 2; i >= 0; --i) p = multiply_add(p, z, c[i]);  // (c[i] + p z)
    return p;
}

// x times scale rounded to an integer, by the sum that rounds it (|x scale| below 2^51): no look
// at a double's bits, which costs the translation to JavaScript dear. The fused variant rounds the
// product and the sum once, the plain one twice: each an integer nearest to x scale but for the
// product's rounding.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double nearest_integer(double x, double scale) {
    return multiply_add(x, scale, 0x1.8p52) - 0x1.8p52;
}

// x = j pi/256 + d + b modulo 2 pi: j steps of the table (modulo 512, a whole turn), and d + b,
// |d| at most 0x1.922p-8 (a little over half a step) and |b| at most 2^-53 |d|, or 2^-82.95 where
// |d| is below 2^-30 (on the short way). (One type per variant, so that a call with one finds its
// own variant's functions alone.)
struct step_point {
    double d, b;
    unsigned j;
};

// The short way, for |x| below step_limit: k = x 256/pi rounded to an integer, j = k modulo 512,
// and d + b = x - k pi/256 with the step in two pieces. k is below 2^13 in magnitude, so that k
// times the first piece is exact, and so is x less it (by Sterbenz's lemma, for k other than 0);
// d is that less k times the rest, rounded, and b what that subtraction rounds away. What is lost
// is the rounding of k times the rest, the step beyond its pieces and, where |d| is below 2^-30
// and so as small as k times the rest, b's own roundings: within 2^-87.79 of the remainder, and
// 2^-86.89 where |d| is below 2^-30, with |b| at most 2^-53 |d|, and below 2^-82.95 there
// (tests/proofs/reduction_short.g). Relative to the remainder by pi/2, which moves the sine and the
// cosine of x by no more, relative to them (prove_fast_path.cpp): within 2^-80 where j is no
// multiple of 128 (that remainder is then at least half a step, less 2^-30 where |d| is below
// 2^-30: 2^-79.5), and 2^-77.79 where it is one and |d| is at least 2^-10. A smaller d there, where
// the subtraction cancels, takes the long way (long_way true).
// Either variant's k is an integer nearest to x 256/pi but for 2^-40 (the plain one rounds the
// quotient twice): any such k does.
constexpr double step_limit = 64;
struct short_reduction {
    step_point p;
    bool long_way;
};
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE short_reduction reduce_short(double x) {
    const double k = nearest_integer(x, trig::steps_per_radian);
    const unsigned j = static_cast<unsigned>(static_cast<int32_t>(k));
    const double r0 = multiply_subtract_from(k, trig::step_1, x), w = k * trig::step_2, d = r0 - w;
    // (|d| against 2^-10 as d^2, rounded, against 2^-20, which gives the same answer, 2^-20 being a
    // double, and is what the polynomials take.)
    const double z = d * d;
    const bool long_way = (j & 127) == 0 && j != 0 && !(z >= 0x1p-20);
    return {{d, (r0 - d) - w, j}, long_way};
}

// The reduction of pi/4 < x < 2^19 by pi/2, for the long way (radian_reduction.h gives its bound).
// Where a product is exact (k times the first piece of pi/2, whose 33 bits and k's 20 fit in a
// double) the fused variant takes it with the subtraction that follows as one fused multiply-add,
// which gives the same value. Its quotient k rounds x 2/pi once where the plain variant rounds it
// twice: either way k is an integer nearest to x 2/pi but for 2^-33, and |r| at most
// pi/4 + 2^-32.
QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE reduced_angle reduce_medium(double x) {
    const double k = nearest_integer(x, trig::two_over_pi);
    const double r0 = multiply_subtract_from(k, trig::half_pi_1, x);
    const double_double r1 = two_sum(r0, -(k * trig::half_pi_2));
    const double_double r2 = two_sum(r1.hi, -(k * trig::half_pi_3));
    const double rest = (r1.lo + r2.lo) - k * trig::half_pi_4;
    return {fast_two_sum(r2.hi, rest), static_cast<unsigned>(static_cast<int32_t>(k)) & 3};
}

// The long way, for every finite x of 2^-27 or more in magnitude: |x| by pi/2, to a remainder r
// within 2^-76.45 of itself (2^-84.41 from 2^19 on: radian_reduction.h), then r by the table's step
// (|d| at most half a step and 2^-40), as the short way takes x: k (at most 65 in magnitude) times
// the step's first piece is exact, and so is r less it; the rest of the step and r's lo come in
// by exact sums (two_sum), and what is lost, k times the rest rounded, the step beyond its pieces
// and the rounding of r's lo with a sum's error, is within 2^-93.4 of the remainder: nothing at all
// where k is 0 and the remainder is r itself, and 2^-87.33 of r elsewhere, where it is at least
// half a step less 2^-40 (tests/proofs/reduction_step.g, run by prove_fast_path.cpp). x's sign taken
// back.
[[gnu::noinline]] QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE step_point reduce_long(double x) {
    const double ax = __builtin_fabs(x);
    reduced_angle reduced{{ax, 0}, 0};
    if (ax > quarter_turn) reduced = ax < medium_limit ? reduce_medium(ax) : reduce_huge(ax);
    const double r = reduced.r.hi;
    const double k = nearest_integer(r, trig::steps_per_radian);
    const double_double y = two_sum(multiply_subtract_from(k, trig::step_1, r), -(k * trig::step_2));
    const double_double db = two_sum(y.hi, y.lo + reduced.r.lo);
    const unsigned j = reduced.quadrant * 128 + static_cast<unsigned>(static_cast<int32_t>(k));
    return x < 0 ? step_point{-db.hi, -db.lo, 0u - j} : step_point{db.hi, db.lo, j};
}

// One argument's share of the evaluation: (sin(d) - d) and (cos(d) - 1), the same for the sine
// and the cosine.
struct step_parts {
    double sin_part, cos_part;
};
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE step_parts parts_of(const step_point& p) {
    const double z = p.d * p.d;
    return {p.d * z * polynomial(trig::sin_part, z), z * polynomial(trig::cos_part, z)};
}

// The table's sin(c) and cos(c) for c = j pi/256, each a pair: cos(c) is the sine of j + 128 steps.
struct step_entries {
    const double* sin_c;
    const double* cos_c;
};
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE step_entries entries_of(unsigned j) {
    return {trig::sin_steps[j & 511], trig::sin_steps[(j + 128) & 511]};
}

// sin(c + d + b): sin(c) + cos(c) d, in pairs, plus the smaller terms sin(c) (cos(d) - 1),
// cos(c) (sin(d) - d) and b cos(c + d), taken in doubles: the pair is within 2^-66.34 of the exact
// value, relative to it, in the plain variant, and 2^-66.58 in the fused one, and next to a zero
// of the sine (j = 0, 1 or 255 modulo 256) within 2^-65.39 and 2^-65.59 (tests/proofs/fast_sin.g
// and fast_sin_fused.g, for every table entry).
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double_double sin_at(const step_entries& e,
                                                                                      const step_point& p,
                                                                                      const step_parts& parts) {
    const double *const s = e.sin_c, *const c = e.cos_c;
    const double_double cd = exact_product(c[0], p.d);
    // |sin(c)| >= sin(pi/256) > 0.0122 > 0x1.922p-8 >= |cos(c) d|, or sin(c) = 0: the sum's condition
    const double_double main = fast_two_sum(s[0], cd.hi);
    const double early =
        multiply_add(p.b, multiply_subtract_from(s[0], p.d, c[0]), multiply_add(c[1], p.d, s[1]));
    // (the smallest first, and the largest, sin(c) (cos(d) - 1), last: one rounding of its size)
    const double low = (main.lo + cd.lo) + early;
    const double small = multiply_add(s[0], parts.cos_part, multiply_add(c[0], parts.sin_part, low));
    return {main.hi, small};
}

// cos(c + d + b), the sine 128 steps on, whose entries are cos(c) and -sin(c): sin_at's steps with
// those, each negation taken into the operation beside it, which rounds to the same value negated:
// the same pair, bit for bit, and so the same bound, from the same two entries as sin_at.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double_double cos_at(const step_entries& e,
                                                                                      const step_point& p,
                                                                                      const step_parts& parts) {
    const double *const s = e.sin_c, *const c = e.cos_c;
    const double_double sd = exact_product(s[0], p.d);
    const double_double main = fast_two_difference(c[0], sd.hi);
    const double early =
        multiply_subtract_from(p.b, multiply_add(c[0], p.d, s[0]), multiply_subtract_from(s[1], p.d, c[1]));
    const double low = (main.lo - sd.lo) + early;
    const double small = multiply_add(c[0], parts.cos_part, multiply_subtract_from(s[0], parts.sin_part, low));
    return {main.hi, small};
}

// The rounding test (Ziv's, in the form of one product and one sum): r = hi + lo rounded, and
// err = hi + lo - r exactly (|lo| below |hi|). If r + err * factor rounds back to r, then |err|
// lies below half of r's unit in the last place h by more than h (1 - 1/factor(1 - 2^-53)), which,
// as h is at least 2^-54 |r|, is more than bound |y| for the exact value y: y rounds to r as
// hi + lo does, and r is sure: test, the sum, is r. The factor is 1 / ((1 - k)(1 - 2^-53)) with k = 2^54 bound
// (1 + 2^-51), rounded up, for the bound of the table entry's kind: next to a zero of the sine
// (j = 0, 1 or 255 modulo 256) or not; tests/proofs/prove_fast_path.cpp checks both. The
// (1 - 2^-53) allows for the product's rounding in the plain variant; the fused one rounds the
// product and the sum once, which leaves the product whole and the conclusion only stronger.
// Without the test (QUORVANE_VARIANT_TESTED 0, for the benchmark alone) r, always sure.
struct rounding {
    double r, test;  // sure where test == r
};
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE rounding rounded(double_double y, unsigned j) {
    const double r = y.hi + y.lo;
    if (!QUORVANE_VARIANT_TESTED) return {r, r};
    const double err = y.lo - (r - y.hi);
    const double factor = ((j + 1) & 255) < 3 ? near_zero_rounding_test_factor : rounding_test_factor;
    return {r, multiply_add(err, factor, r)};
}

// The sine (turn 0) or the cosine (turn 128) of j steps and d + b: that of x, correctly rounded,
// from the accurate path where the rounding test is not sure (each call the caller's last step, so
// that the fast path holds nothing across a call).
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double sin_of_steps(double x, const step_point& p,
                                                                                     unsigned turn) {
    const step_entries e = entries_of(p.j);
    const step_parts parts = parts_of(p);
    const rounding v = rounded(turn == 0 ? sin_at(e, p, parts) : cos_at(e, p, parts), p.j + turn);
    if (v.test != v.r) return turn == 0 ? accurate_sin(x) : accurate_cos(x);
    return v.r;
}
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE cos_and_sin cos_sin_of_steps(double x,
                                                                                              const step_point& p) {
    const step_entries e = entries_of(p.j);
    const step_parts parts = parts_of(p);
    const rounding c = rounded(cos_at(e, p, parts), p.j + 128), s = rounded(sin_at(e, p, parts), p.j);
    if (c.test != c.r || s.test != s.r) return accurate::cos_sin(x);
    return {c.r, s.r};
}

// The long way's sine of turn + x, and cosine and sine of x, out of line.
[[gnu::noinline]] QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double sin_the_long_way(double x, unsigned turn) {
    return sin_of_steps(x, reduce_long(x), turn);
}
[[gnu::noinline]] QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE cos_and_sin cos_sin_the_long_way(double x) {
    return cos_sin_of_steps(x, reduce_long(x));
}

// sin(turn + x) for finite x of 2^-27 or more in magnitude.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double sin_of_magnitude(double x, double ax,
                                                                                         unsigned turn) {
    if (!(ax < step_limit)) return sin_the_long_way(x, turn);
    const short_reduction reduced = reduce_short(x);
    if (reduced.long_way) return sin_the_long_way(x, turn);
    return sin_of_steps(x, reduced.p, turn);
}

// cos x = sin(x + pi/2), 128 steps on.
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double portable_cos(double x) {
    if (!(x - x == 0)) return x - x;  // NaN, or an infinity
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return 1;
    return sin_of_magnitude(x, ax, 128);
}

QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double portable_sin(double x) {
    if (!(x - x == 0)) return x - x;
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return x;
    return sin_of_magnitude(x, ax, 0);
}

// The cosine and sine of x from one reduction: bit for bit what portable_cos and portable_sin give,
// as both are correctly rounded.
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE cos_and_sin portable_cos_sin(double x) {
    if (!(x - x == 0)) return {x - x, x - x};  // NaN, or an infinity
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return {1, x};
    if (!(ax < step_limit)) return cos_sin_the_long_way(x);
    const short_reduction reduced = reduce_short(x);
    if (reduced.long_way) return cos_sin_the_long_way(x);
    return cos_sin_of_steps(x, reduced.p);
}

// The cosines and sines of two arguments, each bit for bit what portable_cos_sin gives. Where both
// take the short way, as the camera's heading and pitch nearly always do, their reductions and
// evaluations are one piece of straight code, which a processor overlaps as it cannot overlap two
// calls; anything else, or a rounding test not sure, takes each argument through portable_cos_sin.
// (On 64-bit processors: in WebAssembly, where the fast path is in line in each caller, the two
// calls are that already, and on 32-bit ones, with half the registers, the straight code gained a
// 32-bit placement 5% for 4 KB of code.)
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE two_cos_sin portable_cos_sin_pair(double x,
                                                                                                 double y) {
#if __SIZEOF_POINTER__ == 8 && !defined(__wasm__)
    const double ax = __builtin_fabs(x), ay = __builtin_fabs(y);
    // (NaN and the infinities fail the comparisons with step_limit)
    if (ax >= tiny_limit && ax < step_limit && ay >= tiny_limit && ay < step_limit) {
        const short_reduction rx = reduce_short(x), ry = reduce_short(y);
        if (!(rx.long_way | ry.long_way)) {
            const step_entries ex = entries_of(rx.p.j), ey = entries_of(ry.p.j);
            const step_parts px = parts_of(rx.p), py = parts_of(ry.p);
            const rounding cx = rounded(cos_at(ex, rx.p, px), rx.p.j + 128), sx = rounded(sin_at(ex, rx.p, px), rx.p.j);
            const rounding cy = rounded(cos_at(ey, ry.p, py), ry.p.j + 128), sy = rounded(sin_at(ey, ry.p, py), ry.p.j);
            if ((cx.test == cx.r) & (sx.test == sx.r) & (cy.test == cy.r) & (sy.test == sy.r))
                return {{cx.r, sx.r}, {cy.r, sy.r}};
        }
    }
#endif
    return {portable_cos_sin(x), portable_cos_sin(y)};
}

#undef QUORVANE_VARIANT_LINKAGE
#undef QUORVANE_VARIANT
#undef QUORVANE_VARIANT_TESTED
#undef QUORVANE_VARIANT_FUSES
