# The fast path's cos(c + d + b) (src/portable_trig.h, cos_at), for one multiple c of 1/128 and one
# range of d: the bound of small - SMALL, where the pair mh + small is what the path rounds and
# mh + SMALL the exact value. tests/proofs/prove_fast_path.cpp fills in the @names@, as for
# fast_sin.g.
@rnd = float<ieee_64, ne>;

Sh = @Sh@; Sl = @Sl@; Ch = @Ch@; Cl = @Cl@;
s0 = @s0@; s1 = @s1@; s2 = @s2@;
c0 = @c0@; c1 = @c1@; c2 = @c2@;

d = rnd(dx);
b = rnd(bx);

# The path, operation by operation; sdh + sdl (two_product) and mh + ml (fast_two_sum) are exact.
z rnd= d * d;
ps rnd= (s2 * z + s1) * z + s0;
sp rnd= (d * z) * ps;
pc rnd= (c2 * z + c1) * z + c0;
cp rnd= z * pc;
sdh rnd= Sh * d;
sdl = Sh * d - sdh;
mh rnd= Ch - sdh;
ml = Ch - sdh - mh;
early rnd= (Cl - Sl * d) - b * (Sh + Ch * d);
small rnd= ((ml - sdl) + (Ch * cp - Sh * sp)) + early;

# The exact value: cos(c + d) = C - S d + C d^2 FC - S d^3 FS; E3 = sin(c + d) - (S + C d) and
# R2 = cos(c + d + b) - cos(c + d) + b sin(c + d). Then cos(c + d + b) - mh is SMALL.
Z = d * d;
PS = (s2 * Z + s1) * Z + s0;
PC = (c2 * Z + c1) * Z + c0;
CP = Z * FC;
SP = (d * Z) * FS;
REST = (C - Ch - Cl) - (S - Sh - Sl) * d + (C - Ch) * CP - (S - Sh) * SP
     - b * ((S - Sh) + (C - Ch) * d) - b * E3 + R2;
EARLY0 = (Cl - Sl * d) - b * (Sh + Ch * d);
EARLY = EARLY0 + REST;
SMALL = ((ml - sdl) + (Ch * CP - Sh * SP)) + EARLY;

{ dx in [@d0@, @d1@] /\ bx in [-@b@, @b@]
  /\ S in [@S0@, @S1@] /\ C in [@C0@, @C1@]
  /\ FS - PS in [-@es@, @es@] /\ FC - PC in [-@ec@, @ec@]
  /\ FS in [-0x1.5555555555556p-3, -0x1.5555p-3] /\ FC in [-0x1p-1, -0x1.ffffp-2]
  /\ E3 in [-@e3@, @e3@] /\ R2 in [-@r2@, @r2@]
  -> small - SMALL in ? }

ps - FS -> (ps - PS) + (PS - FS);
pc - FC -> (pc - PC) + (PC - FC);
early - EARLY -> (early - EARLY0) - REST;
