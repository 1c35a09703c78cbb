# The short way's reduction (src/portable_trig_variant.h, reduce_short): the bounds of (d + b) - R,
# where d + b is the pair it returns for an argument x below 64 and R = x - k pi/256 exactly, and of
# @B@, for d in one range, @d0@ to @d1@: beyond 2^-30 in magnitude, where b is what the subtraction
# of w rounds away and |b / d| at most 2^-53 (and a little), or within it, where b's own roundings
# count and |b| is bounded instead. x is positive here: a negative one gives every step's value with
# its sign changed. k is any integer from 1 on with |R| at most 0x1.922p-8, as both variants'
# quotients are (k = 0 leaves x as it is, exact). Gappa shows x - k * P1 exact (k's 13 bits and
# P1's 40 fit in a double, and the difference is a multiple of x's unit below 2^-7).
# tests/proofs/prove_fast_path.cpp fills in the @names@: the pieces of the step pi/256 and
# D = pi/256 - P1 - P2, from MPFR. One script for both variants: their steps here are the same
# roundings.
@rnd = float<ieee_64, ne>;
@integer = int<ne>;
P1 = @P1@;
P2 = @P2@;

x = rnd(xx);
k = integer(kk);
r0 rnd= x - k * P1;
w = rnd(k * P2);
d = rnd(r0 - w);
t rnd= r0 - d;
b = rnd(t - w);
R = x - k * P;
D = P - P1 - P2;

{ xx in [0x1.8p-8, 64] /\ kk in [1, 5216] /\ D in [@D0@, @D1@]
  /\ R in [-0x1.922p-8, 0x1.922p-8] /\ d in [@d0@, @d1@]
  -> d + b - R in ? /\ @B@ in ? }

x - k * P1 -> R + k * (P - P1);
r0 - d -> w - (d - (r0 - w));
t - w -> (t - (r0 - d)) - (d - (r0 - w));
(d + b) - R -> (b - (t - w)) + (t - (r0 - d)) + (k * P2 - w) + k * D + (r0 - (x - k * P1));
# (b, less its roundings, is the rounding of d negated: over d that is its relative error)
b / d -> ((b - (t - w)) + (t - (r0 - d))) / d - ((d - (r0 - w)) / (r0 - w)) / (1 + (d - (r0 - w)) / (r0 - w));
