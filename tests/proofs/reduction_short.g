# The medium reduction's short way (src/portable_trig_variant.h, reduce_medium, k up to 16): the
# bound of (r + lo) - R, where r + lo is the pair it returns for an argument x and R = x - k pi/2
# exactly, for r of at least 2^-10 in magnitude, which it checks (the sign of r is filled in:
# @r0@ to @r1@). k is any integer with |R| at most a little over pi/4, as both variants' quotients
# are. Gappa shows x - k * P1 exact (k's 5 bits and P1's 33 fit in a double, and the difference is
# a multiple of x's unit below 1). tests/proofs/prove_fast_path.cpp fills in the @names@: the
# pieces of pi/2 and D = pi/2 - P1 - H, from MPFR. One script for both variants: their steps
# here are the same roundings.
@rnd = float<ieee_64, ne>;
@integer = int<ne>;
P1 = @P1@;
H = @H@;

x = rnd(xx);
k = integer(kk);
r0 rnd= x - k * P1;
w = rnd(k * H);
r = rnd(r0 - w);
t rnd= r0 - r;
lo = rnd(t - w);
R = x - k * P;
D = P - P1 - H;

{ xx in [0.785, 26] /\ kk in [1, 16] /\ D in [@D0@, @D1@]
  /\ R in [-0.79, 0.79] /\ r in [@r0@, @r1@]
  -> (r + lo) - R in ? }

x - k * P1 -> R + k * (P - P1);
r0 - r -> w - (r - (r0 - w));
t - w -> (t - (r0 - r)) - (r - (r0 - w));
(r + lo) - R -> (lo - (t - w)) + (t - (r0 - r)) + (k * H - w) + k * D + (r0 - (x - k * P1));
