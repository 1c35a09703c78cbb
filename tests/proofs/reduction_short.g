# The short way's reduction (src/portable_trig_variant.h, reduce_short): the bound of (d + b) - R,
# where d + b is the pair it returns for an argument x below 64 and R = x - k pi/256 exactly, for
# d in one range, @d0@ to @d1@, of at least 2^-30 in magnitude, which it checks. x is positive here:
# a negative one gives every step's value with its sign changed. k is any integer from 1 on with |R|
# at most 0x1.922p-8, as both variants' quotients are (k = 0 leaves x as it is, exact). Gappa shows
# x - k * P1 exact (k's 13 bits and P1's 40 fit in a double, and the difference is a multiple of
# x's unit below 2^-7), and b what the subtraction of w rounds away. tests/proofs/prove_fast_path.cpp
# fills in the @names@: the pieces of the step pi/256 and D = pi/256 - P1 - P2, from MPFR. One
# script for both variants: their steps here are the same roundings.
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
  -> d + b - R in ? }

x - k * P1 -> R + k * (P - P1);
r0 - d -> w - (d - (r0 - w));
t - w -> (t - (r0 - d)) - (d - (r0 - w));
(d + b) - R -> (b - (t - w)) + (t - (r0 - d)) + (k * P2 - w) + k * D + (r0 - (x - k * P1));
