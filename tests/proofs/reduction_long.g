# The medium reduction's long way (src/portable_trig_variant.h, reduce_medium): the bound of
# (hi + lo) - R, where hi + lo = r2h + rest is the pair it returns (fast_two_sum, exact: Dekker) for
# an argument x below 2^19 and R = x - k pi/2 exactly, for R in one range, @R0@ to @R1@. k is any
# integer with |R| at most a little over pi/4. r1h + r1l and r2h + r2l are two_sum's pairs, exact
# (Knuth); Gappa shows k times each of the first three pieces exact, and x - k * P1. The pieces and
# D2 = pi/2 - P1 - P2, D4 = pi/2 - P1 - P2 - P3 - P4 from MPFR (prove_fast_path.cpp). One script
# for both variants.
@rnd = float<ieee_64, ne>;
@integer = int<ne>;
P1 = @P1@; P2 = @P2@; P3 = @P3@; P4 = @P4@;

x = rnd(xx);
k = integer(kk);
r0 rnd= x - k * P1;
m2 rnd= k * P2;
r1h = rnd(r0 - m2);
r1l = (r0 - m2) - r1h;
m3 rnd= k * P3;
r2h = rnd(r1h - m3);
r2l = (r1h - m3) - r2h;
m4 rnd= k * P4;
rest rnd= (r1l + r2l) - m4;
R = x - k * P;
D2 = P - P1 - P2;
D4 = P - P1 - P2 - P3 - P4;

{ xx in [0.785, 524288] /\ kk in [0, 333773] /\ D2 in [@D20@, @D21@] /\ D4 in [@D40@, @D41@]
  /\ R in [@R0@, @R1@]
  -> r2h + rest - R in ? }

x - k * P1 -> R + k * (P - P1);
r0 - m2 -> R + k * D2 + (r0 - (x - k * P1)) - (m2 - k * P2);
r2h + rest - R -> (rest - ((r1l + r2l) - m4)) - (m4 - k * P4) + k * D4 + (r0 - (x - k * P1))
                  - (m2 - k * P2) - (m3 - k * P3);
