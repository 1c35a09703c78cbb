// Direction math: degrees to radians, and the components of planar and spatial direction
// vectors. Angles are never wrapped here; any value goes straight into cos and sin.
#ifndef QUORVANE_DIRECTION_H
#define QUORVANE_DIRECTION_H

#include "crt_math.h"

namespace quorvane {

// The double nearest to pi (bit pattern 0x400921FB54442D18).
constexpr double pi = 3.141592653589793;

// x degrees in radians: x * pi, then / 180, each step one rounded double operation.
inline double degtorad(double x) { return x * pi / 180; }

// x radians in degrees: x * 180, then / pi.
inline double radtodeg(double x) { return x * 180 / pi; }

// cos(direction) * length: the x component of a planar vector. Note the argument order.
inline double lengthdir_x(double length, double direction) { return crt_cos(degtorad(direction)) * length; }

// sin(direction) * length: the y component of a planar vector; 90 degrees gives +length.
inline double lengthdir_y(double length, double direction) { return crt_sin(degtorad(direction)) * length; }

// The three spatial components of (direction, pitch, length), as the direction exports give them:
// the horizontal length cos(pitch) * length is rounded to a double before the direction's cosine
// or sine multiplies it.
inline double spatial_x(double direction, double pitch, double length) {
    return lengthdir_x(lengthdir_x(length, pitch), direction);
}
inline double spatial_y(double direction, double pitch, double length) {
    return lengthdir_y(lengthdir_x(length, pitch), direction);
}
inline double spatial_z(double, double pitch, double length) { return lengthdir_y(length, pitch); }

struct spatial_vector {
    double x, y, z;
};

// All three spatial components at once, each bit for bit what spatial_x, spatial_y and spatial_z
// give: the same roundings of the same operands, with the sine and cosine of each angle computed
// once: in the portable build those of both angles from one piece of code; otherwise the
// direction's first, as they do not wait for the pitch, which the camera wraps before use.
inline spatial_vector spatial_direction(double direction, double pitch, double length) {
    if constexpr (cos_sin_shares_reduction) {
        const two_cos_sin both = crt_cos_sin_pair(degtorad(direction), degtorad(pitch));
        const cos_and_sin d = both.first, p = both.second;
        const double h = p.cos * length;
        return {d.cos * h, d.sin * h, p.sin * length};
    } else {
        const cos_and_sin d = crt_cos_sin(degtorad(direction));
        const double h = lengthdir_x(length, pitch);
        return {d.cos * h, d.sin * h, lengthdir_y(length, pitch)};
    }
}

}  // namespace quorvane

#endif
