// The fast path of the library's own cos and sin, once for each variant: included by
// portable_trig.h inside the variant's namespace, with QUORVANE_VARIANT_FUSES (0 or 1) and
// QUORVANE_VARIANT_TESTED (1, or 0 for the benchmark's fast path without its rounding test)
// defined, and where they are not the plain variant's, QUORVANE_VARIANT (the attributes of each of
// its functions: the fused variant's own section, and its target's fused multiply-add where it is
// chosen at run time; none by default) and QUORVANE_VARIANT_LINKAGE (inline by default, static
// inline for the fused variant: a compiler may drop the section of a function that files share).
// It undefines all four after it. The plain variant rounds every product before it is added; the
// fused one takes some product-and-sum steps as one fused multiply-add, an explicit call in each
// place, each proven with its rounding (tests/proofs/fast_sin_fused.g, fast_cos_fused.g). Both are
// correctly rounded: the same bits.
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

// A reduced argument a + b (|a + b| up to a little over pi/4, |b| at most half a unit in the last
// place of a) as c + d + b: c = i/128 the multiple of 1/128 nearest to |a|, whose sine and cosine
// the table holds as pairs, and d = |a| - c, exact (by Sterbenz's lemma for i >= 1) and at most
// 1/256 in magnitude; b carries a's sign taken off. (One type per variant, so that a call with one
// finds its own variant's functions alone.)
struct table_point {
    const double* sin_c;  // hi, lo, and hi split
    const double* cos_c;
    double d, b;
    bool negative;
    double sin_part, cos_part;  // (sin(d) - d) and (cos(d) - 1)
};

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

// a * b exactly, for a given with its split (split(a)) and products far from underflow: Dekker's
// product in the plain variant, the rounded product and its error, which a fused multiply-add gives
// exactly, in the fused one. Both are the same pair.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double_double exact_product(double a, double_double a_split, double b) {
#if QUORVANE_VARIANT_FUSES
    (void)a_split;
    const double p = a * b;
    return {p, __builtin_fma(a, b, -p)};
#else
    return two_product(a, a_split, b);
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

// The reduction of pi/4 < x < 2^19 by pi/2 (radian_reduction.h gives its bound). Where a product is
// exact (k times the first piece of pi/2, whose 33 bits and k's 20 fit in a double) the fused variant
// takes it with the subtraction that follows as one fused multiply-add, which gives the same value.
// Its quotient k rounds x 2/pi once where the plain variant rounds it twice: either way k is an
// integer nearest to x 2/pi but for 2^-33, and |r| at most pi/4 + 2^-32, within the table's reach.
QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE reduced_angle reduce_medium(double x) {
    const double k = multiply_add(x, trig::two_over_pi, 0x1.8p52) - 0x1.8p52;
    const double r0 = multiply_subtract_from(k, trig::half_pi_1, x);
    if (k <= short_limit) {
        const double w = k * trig::half_pi_2_and_rest, r = r0 - w;
        if (!(r < 0x1p-10 && r > -0x1p-10))
            return {{r, (r0 - r) - w}, static_cast<unsigned>(static_cast<int32_t>(k)) & 3};
    }
    const double_double r1 = two_sum(r0, -(k * trig::half_pi_2));
    const double_double r2 = two_sum(r1.hi, -(k * trig::half_pi_3));
    const double rest = (r1.lo + r2.lo) - k * trig::half_pi_4;
    return {fast_two_sum(r2.hi, rest), static_cast<unsigned>(static_cast<int32_t>(k)) & 3};
}

// x >= pi/4, finite.
QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE reduced_angle reduce(double x) {
    return x < medium_limit ? reduce_medium(x) : reduce_huge(x);
}

QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE table_point split_at_table(double a, double b) {
    const bool negative = a < 0;
    const double t = negative ? -a : a;
    // i = t * 128 rounded to an integer by the sum that rounds it, and converted: no look at a
    // double's bits on this path, which costs the translation to JavaScript dear.
    // (Both products are exact: fused with their sums, the same values.)
    const double nearest = multiply_add(t, 128, 0x1.8p52) - 0x1.8p52;
    const int i = static_cast<int>(nearest);
    const double d = multiply_subtract_from(nearest, 0x1p-7, t), z = d * d;
    return {trig::sin_table[i], trig::cos_table[i], d, negative ? -b : b, negative,
            d * z * polynomial(trig::sin_part, z), z * polynomial(trig::cos_part, z)};
}

// sin(c + d + b) = sin(c) + cos(c) d, in pairs, plus the smaller terms sin(c) (cos(d) - 1),
// cos(c) (sin(d) - d) and b cos(c + d), taken in doubles: the pair is within 2^-66.37 of the
// exact value, relative to it, in the plain variant (tests/proofs/fast_sin.g, for every table
// entry) and 2^-66.49 in the fused one (fast_sin_fused.g).
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double_double sin_at(const table_point& p) {
    const double_double cd = exact_product(p.cos_c[0], {p.cos_c[2], p.cos_c[3]}, p.d);
    // sin(c) >= sin(1/128) > 2^-8 >= |cos(c) d| for i >= 1, or sin(c) = 0: the sum's condition
    const double_double main = fast_two_sum(p.sin_c[0], cd.hi);
    const double early = multiply_add(p.b, multiply_subtract_from(p.sin_c[0], p.d, p.cos_c[0]),
                                      multiply_add(p.cos_c[1], p.d, p.sin_c[1]));
    const double small =
        ((main.lo + cd.lo) + multiply_add(p.sin_c[0], p.cos_part, p.cos_c[0] * p.sin_part)) + early;
    return p.negative ? double_double{-main.hi, -small} : double_double{main.hi, small};
}

// cos(c + d + b) = cos(c) - sin(c) d, in pairs, plus cos(c) (cos(d) - 1), -sin(c) (sin(d) - d) and
// -b sin(c + d), likewise: within 2^-67.48 in the plain variant (tests/proofs/fast_cos.g) and
// 2^-67.67 in the fused one (fast_cos_fused.g).
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double_double cos_at(const table_point& p) {
    const double_double sd = exact_product(p.sin_c[0], {p.sin_c[2], p.sin_c[3]}, p.d);
    const double_double main = fast_two_sum(p.cos_c[0], -sd.hi);  // cos(c) > 0.7 > |sin(c) d|
    const double early = multiply_subtract_from(p.b, multiply_add(p.cos_c[0], p.d, p.sin_c[0]),
                                                multiply_subtract_from(p.sin_c[1], p.d, p.cos_c[1]));
    const double small =
        ((main.lo - sd.lo) + multiply_subtract(p.cos_c[0], p.cos_part, p.sin_c[0] * p.sin_part)) + early;
    return {main.hi, small};
}

// The rounding test (Ziv's, in the form of one product and one sum): r = hi + lo rounded, and
// err = hi + lo - r exactly (|lo| below |hi|). If r + err * rounding_test_factor rounds back to r,
// then |err| lies below half of r's unit in the last place h by more than h (1 - 1/factor(1 - 2^-53)),
// which, as h is at least 2^-54 |r|, is more than fast_path_bound |y| for the exact value y: y rounds
// to r as hi + lo does. Else NaN, which no finite argument gives otherwise, for the accurate path.
// The factor is 1 / ((1 - k)(1 - 2^-53)) with k = 2^54 fast_path_bound (1 + 2^-51), rounded up;
// tests/proofs/prove_fast_path.cpp checks it. The (1 - 2^-53) allows for the product's rounding
// in the plain variant; the fused one rounds the product and the sum once, which leaves the
// product whole and the conclusion only stronger. Without the test (QUORVANE_VARIANT_TESTED 0, for
// the benchmark alone) r.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double rounded_or_nan(double_double y) {
    const double r = y.hi + y.lo;
    if (!QUORVANE_VARIANT_TESTED) return r;
    const double err = y.lo - (r - y.hi);
    return multiply_add(err, rounding_test_factor, r) == r ? r : __builtin_nan("");
}

// The cosine and sine of x from one reduction: bit for bit what portable_cos and portable_sin give,
// as both are correctly rounded.
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE cos_and_sin portable_cos_sin(double x) {
    if (!(x - x == 0)) return {x - x, x - x};  // NaN, or an infinity
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return {1, x};
    reduced_angle reduced{{ax, 0}, 0};
    if (ax > quarter_turn) reduced = reduce(ax);
    const table_point point = split_at_table(reduced.r.hi, reduced.r.lo);
    const double c = rounded_or_nan(cos_at(point)), s = rounded_or_nan(sin_at(point));
    if (c != c || s != s) return accurate::cos_sin(x);
    return turned({c, s}, reduced.quadrant, x < 0);
}

// sin(a + b + turns pi/2) (sin, cos, -sin or -cos of a + b, by turns mod 4), where a + b is the
// reduction of x's magnitude and turns brings the cosine of x or the sign of its sine in: that of
// x, correctly rounded, from the accurate path where the rounding test fails. Every call is the
// caller's last step, so that the fast path holds nothing across a call.
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double turned_sin(double x, double a, double b, unsigned turns,
                                                                  bool sine_of_x) {
    const table_point p = split_at_table(a, b);
    const double v = (turns & 1) != 0 ? rounded_or_nan(cos_at(p)) : rounded_or_nan(sin_at(p));
    if (v != v) return sine_of_x ? accurate_sin(x) : accurate_cos(x);
    return (turns & 2) != 0 ? -v : v;
}

// The huge arguments out of line: the reductions below 2^19 then stay in registers (where a
// reduced angle's address is taken, in WebAssembly and its translation, each call keeps it in
// memory).
[[gnu::noinline]] QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double turned_sin_of_huge(double x, double ax, unsigned turns, bool sine_of_x) {
    const reduced_angle reduced = reduce_huge(ax);
    return turned_sin(x, reduced.r.hi, reduced.r.lo, reduced.quadrant + turns, sine_of_x);
}

// sin(|x| + turns pi/2) for finite x of 2^-27 or more in magnitude.
QUORVANE_VARIANT [[gnu::always_inline]] QUORVANE_VARIANT_LINKAGE double turned_sin_of_magnitude(double x, double ax, unsigned turns,
                                                                              bool sine_of_x) {
    double_double r = {ax, 0};
    if (ax > quarter_turn) {
        if (!(ax < medium_limit)) return turned_sin_of_huge(x, ax, turns, sine_of_x);
        const reduced_angle reduced = reduce_medium(ax);
        r = reduced.r, turns += reduced.quadrant;
    }
    return turned_sin(x, r.hi, r.lo, turns, sine_of_x);
}

// cos x = sin(|x| + pi/2).
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double portable_cos(double x) {
    if (!(x - x == 0)) return x - x;  // NaN, or an infinity
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return 1;
    return turned_sin_of_magnitude(x, ax, 1, false);
}

// sin x = sin(|x|), or sin(|x| + pi) for negative x.
QUORVANE_FAST_PATH_STEP QUORVANE_VARIANT QUORVANE_VARIANT_LINKAGE double portable_sin(double x) {
    if (!(x - x == 0)) return x - x;
    const double ax = __builtin_fabs(x);
    if (ax < tiny_limit) return x;
    return turned_sin_of_magnitude(x, ax, x < 0 ? 2 : 0, true);
}

#undef QUORVANE_VARIANT_LINKAGE
#undef QUORVANE_VARIANT
#undef QUORVANE_VARIANT_TESTED
#undef QUORVANE_VARIANT_FUSES
