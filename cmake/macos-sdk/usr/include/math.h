/* The part of the C library's <math.h> that the library's sources use, for the macOS build here,
 * where no Apple SDK is present: the declarations the C standard gives them. */
#ifndef QUORVANE_MACOS_SDK_MATH_H
#define QUORVANE_MACOS_SDK_MATH_H

#ifdef __cplusplus
extern "C" {
#endif

double cos(double);
double sin(double);
double fabs(double);

#ifdef __cplusplus
}
#endif

#define isfinite(x) __builtin_isfinite(x)

#endif
