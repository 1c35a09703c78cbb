# The huge reduction (src/radian_reduction.h, reduce_huge): the bound of (V - X) / X, where V is the
# pair it returns (its last fast_two_sum exact: Dekker) and X = Fx * pi/2 the exact remainder, for the
# fraction's words w0 (the leading one, nonzero, in [@W00@, @W01@]) to w3 in units of w3 and the rest
# t: the words below, and the bits of 2/pi beyond the 224 taken, in [-1, 1]. The least remainder of
# any double from 2^19 on, from the continued fraction of pi/2, makes the fraction at least 2^-61.5
# of a quarter turn, so its leading word is the sixth or the fifth of seven: w3 is then a word
# taken, and the bits of 2/pi left out weigh less than one unit of it. top = two_sum of the first
# two words' parts (exact: Knuth), the fraction's pair fh + fl = th + d (fast_two_sum, exact), the
# product with pi/2 as the pair H + L, its two_product exact (Dekker), P = pi/2 and PD = P - H - L
# from MPFR (prove_fast_path.cpp). The power of two that scales the fraction changes no rounding.
@rnd = float<ieee_64, ne>;
@integer = int<ne>;
H = @H@; L = @L@;

w0 = integer(W0); w1 = integer(W1); w2 = integer(W2); w3 = integer(W3);
A = w0 * 0x1p96 + w1 * 0x1p64;
th = rnd(A);
tl = A - th;
c rnd= w2 * 0x1p32 + w3;
d rnd= tl + c;
F = th + d;
fh = rnd(F);
fl = F - fh;
ph = rnd(fh * H);
pl = fh * H - ph;
m1 rnd= fh * L;
m2 rnd= fl * H;
s rnd= m1 + m2;
rl rnd= pl + s;
V = ph + rl;
Fx = A + (w2 * 0x1p32 + w3) + t;
X = Fx * P;
PD = P - H - L;

{ W0 in [@W00@, @W01@] /\ W1 in [0, 4294967295] /\ W2 in [0, 4294967295] /\ W3 in [0, 4294967295]
  /\ t in [-1, 1] /\ P in [@P0@, @P1@] /\ PD in [@PD0@, @PD1@]
  -> (V - X) / X in ? }

V - X -> (c - (w2 * 0x1p32 + w3)) * P + (d - (tl + c)) * P - t * P - F * PD - fl * L
         + (m1 - fh * L) + (m2 - fl * H) + (s - (m1 + m2)) + (rl - (pl + s));
(V - X) / X -> ((c - (w2 * 0x1p32 + w3)) + (d - (tl + c)) - t) / Fx - (F / Fx) * (PD / P)
               + ((m1 - fh * L) + (m2 - fl * H) + (s - (m1 + m2)) + (rl - (pl + s)) - fl * L) / X;
