# The fused variant's sin(c + d + b) (src/portable_trig_variant.h, sin_at with
# QUORVANE_VARIANT_FUSES 1), for one multiple c = j pi/256 and one range of d: as fast_sin.g, with
# each fused multiply-add rounded once. tests/proofs/prove_fast_path.cpp fills in the @names@.
@rnd = float<ieee_64, ne>;

Sh = @Sh@; Sl = @Sl@; Ch = @Ch@; Cl = @Cl@;
s0 = @s0@; s1 = @s1@; s2 = @s2@;
c0 = @c0@; c1 = @c1@; c2 = @c2@;

d = rnd(dx);
b = rnd(bx);

# The path, operation by operation, each fused multiply-add one rounding of a product and a sum;
# cdh + cdl (the product and its error, a fused multiply-add's) and mh + ml (fast_two_sum) are
# exact.
z rnd= d * d;
ps2 = rnd(s2 * z + s1);
ps = rnd(ps2 * z + s0);
sp rnd= (d * z) * ps;
pc2 = rnd(c2 * z + c1);
pc = rnd(pc2 * z + c0);
cp rnd= z * pc;
cdh rnd= Ch * d;
cdl = Ch * d - cdh;
mh rnd= Sh + cdh;
ml = Sh + cdh - mh;
early_sum = rnd(Sl + Cl * d);
early_factor = rnd(Ch - Sh * d);
early = rnd(b * early_factor + early_sum);
mlc = rnd(ml + cdl);
low = rnd(mlc + early);
inner = rnd(Ch * sp + low);
small = rnd(Sh * cp + inner);

# The exact value. FS = (sin d - d)/d^3 and FC = (cos d - 1)/d^2, within the fits' bounds of the
# polynomials PS and PC at d^2; sin(c + d) = S + C d + S d^2 FC + C d^3 FS; E3 = cos(c + d) - (C - S d)
# and R2 = sin(c + d + b) - sin(c + d) - b cos(c + d). Then sin(c + d + b) - mh is SMALL, which the
# path's terms approximate one by one: the small terms it leaves out are in REST.
Z = d * d;
PS = (s2 * Z + s1) * Z + s0;
PC = (c2 * Z + c1) * Z + c0;
CP = Z * FC;
SP = (d * Z) * FS;
REST = (S - Sh - Sl) + (C - Ch - Cl) * d + (S - Sh) * CP + (C - Ch) * SP
     + b * ((C - Ch) - (S - Sh) * d) + b * E3 + R2;
EARLY0 = (Sl + Cl * d) + b * (Ch - Sh * d);
EARLY = EARLY0 + REST;
LOW = (ml + cdl) + EARLY;
INNER = Ch * SP + LOW;
SMALL = Sh * CP + INNER;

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
small - SMALL -> (small - (Sh * cp + inner)) + Sh * (cp - CP) + (inner - INNER);
inner - INNER -> (inner - (Ch * sp + low)) + Ch * (sp - SP) + (low - LOW);
low - LOW -> (low - (mlc + early)) + (mlc - (ml + cdl)) + (early - EARLY);
early - EARLY0 -> (early - (b * early_factor + early_sum)) + b * (early_factor - (Ch - Sh * d))
                  + (early_sum - (Sl + Cl * d));
