// Exact sums and products of doubles, from additions, subtractions and multiplications alone, each
// rounded to nearest (no fused multiply-add, no wider intermediates): the building blocks of the
// library's own cos and sin, which give the same bits on every processor.
#ifndef QUORVANE_DOUBLE_DOUBLE_H
#define QUORVANE_DOUBLE_DOUBLE_H

namespace quorvane {

// An unevaluated sum hi + lo, with |lo| at most half a unit in the last place of hi.
struct double_double {
    double hi, lo;
};

// a + b exactly, whatever their magnitudes (Knuth).
inline double_double two_sum(double a, double b) {
    const double s = a + b, b_part = s - a, a_part = s - b_part;
    return {s, (a - a_part) + (b - b_part)};
}

// a + b exactly, for |a| >= |b| or a = 0 (Dekker).
inline double_double fast_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a - b exactly, for |a| >= |b| or a = 0: fast_two_sum(a, -b), each step's negation taken into it.
inline double_double fast_two_difference(double a, double b) {
    const double s = a - b;
    return {s, (a - s) - b};
}

// a split into a high part of 26 bits and a low part of 27, whose products are exact (Veltkamp).
// Exact for |a| below 2^995.
inline double_double split(double a) {
    const double c = 0x1.0000002p27 * a, high = c - (c - a);
    return {high, a - high};
}

// a * b exactly, for a given with its split (split(a), made beforehand where a is a constant) and
// products far from overflow and underflow (Dekker).
inline double_double two_product(double a, double_double a_split, double b) {
    const double p = a * b;
    const double_double y = split(b);
    return {p, ((a_split.hi * y.hi - p) + a_split.hi * y.lo + a_split.lo * y.hi) + a_split.lo * y.lo};
}

// a * b exactly, for products far from overflow and underflow.
inline double_double two_product(double a, double b) { return two_product(a, split(a), b); }

// (a.hi + a.lo) * (b.hi + b.lo) to about 2^-102 of the product, its lo's lo dropped.
inline double_double product(double_double a, double_double b) {
    const double_double p = two_product(a.hi, b.hi);
    return {p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi)};
}

}  // namespace quorvane

#endif
