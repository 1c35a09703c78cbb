// The cosine and sine of one angle, as one value: what cos and sin computed together return; and
// those of an angle from those of its reduced one.
#ifndef QUORVANE_COS_AND_SIN_H
#define QUORVANE_COS_AND_SIN_H

namespace quorvane {

struct cos_and_sin {
    double cos, sin;
};

// Those of two angles.
struct two_cos_sin {
    cos_and_sin first, second;
};

// The cosine and sine of x from those of rho, where |x| = k pi/2 + rho and quadrant = k mod 4:
// each quadrant swaps or negates them, and sin(-|x|) = -sin(|x|). Negations only: exact.
inline cos_and_sin turned(cos_and_sin rho, unsigned quadrant, bool negative_x) {
    double cos_x, sin_x;
    switch (quadrant) {
        case 0: cos_x = rho.cos, sin_x = rho.sin; break;
        case 1: cos_x = -rho.sin, sin_x = rho.cos; break;
        case 2: cos_x = -rho.cos, sin_x = -rho.sin; break;
        default: cos_x = rho.sin, sin_x = -rho.cos; break;
    }
    return {cos_x, negative_x ? -sin_x : sin_x};
}

}  // namespace quorvane

#endif
