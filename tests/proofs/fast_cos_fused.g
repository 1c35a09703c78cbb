# The fused variant's cos(c + d + b) (src/portable_trig_variant.h, cos_at with
# QUORVANE_VARIANT_FUSES 1), for one multiple c of 1/128 and one range of d: as fast_cos.g, with
# each fused multiply-add rounded once. tests/proofs/prove_fast_path.cpp fills in the @names@.
@rnd = float<ieee_64, ne>;

Sh = @Sh@; Sl = @Sl@; Ch = @Ch@; Cl = @Cl@;
s0 = @s0@; s1 = @s1@; s2 = @s2@;
c0 = @c0@; c1 = @c1@; c2 = @c2@;

d = rnd(dx);
b = rnd(bx);

# The path, operation by operation, each fused multiply-add one rounding of a product and a sum;
# sdh + sdl (the product and its error, a fused multiply-add's) and mh + ml (fast_two_sum) are
# exact.
z rnd= d * d;
ps2 = rnd(s2 * z + s1);
ps = rnd(ps2 * z + s0);
sp rnd= (d * z) * ps;
pc2 = rnd(c2 * z + c1);
pc = rnd(pc2 * z + c0);
cp rnd= z * pc;
sdh rnd= Sh * d;
sdl = Sh * d - sdh;
mh rnd= Ch - sdh;
ml = Ch - sdh - mh;
early_sum = rnd(Cl - Sl * d);
early_factor = rnd(Sh + Ch * d);
early = rnd(early_sum - b * early_factor);
tsp = rnd(Sh * sp);
terms = rnd(Ch * cp - tsp);
small = rnd(rnd(rnd(ml - sdl) + terms) + early);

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
# (each fused step against the exact terms it stands for)
terms - (Ch * CP - Sh * SP) -> (terms - (Ch * cp - tsp)) + Ch * (cp - CP) - (tsp - Sh * SP);
early - EARLY0 -> (early - (early_sum - b * early_factor)) + (early_sum - (Cl - Sl * d))
                  - b * (early_factor - (Sh + Ch * d));
