# The long way's second step (src/portable_trig_variant.h, reduce_long): the bound of (yh + s) - R,
# where yh + s is the pair it returns (two_sum, exact: Knuth) for the remainder r = rh + rl by pi/2
# (|rh| at most 0.79, |rl| at most half a unit in its last place) and R = rh + rl - k pi/256
# exactly, for k in one range, @k0@ to @k1@, with |R| at most half a step and 2^-40 (the quotient
# k is an integer nearest to r 256/pi but for 2^-40). rh is positive here: a negative one gives
# every step's value with its sign changed; k = 0 leaves r as it is, exact. Gappa shows rh - k * P1
# exact (k's 7 bits and P1's 40 fit in a double, and the difference is a multiple of rh's unit
# below 2^-7), and yh + yl is two_sum's exact pair. tests/proofs/prove_fast_path.cpp fills in the
# @names@: the pieces of the step pi/256 and D = pi/256 - P1 - P2, from MPFR. One script for both
# variants: their steps here are the same roundings.
@rnd = float<ieee_64, ne>;
@integer = int<ne>;
P1 = @P1@;
P2 = @P2@;

rh = rnd(RH);
k = integer(kk);
r0 rnd= rh - k * P1;
w = rnd(k * P2);
y = r0 - w;
yh = rnd(y);
yl = y - yh;
s rnd= yl + rl;
R = rh + rl - k * P;
D = P - P1 - P2;

{ RH in [0x1.8p-8, 0.79] /\ kk in [@k0@, @k1@] /\ D in [@D0@, @D1@] /\ |rl| <= 1b-54
  /\ R in [-0x1.922p-8, 0x1.922p-8]
  -> yh + s - R in ? }

rh - k * P1 -> R - rl + k * (P - P1);
yh + s - R -> (s - (yl + rl)) + (k * P2 - w) + k * D + (r0 - (rh - k * P1));
