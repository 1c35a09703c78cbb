/* The part of the C library's <math.h> that the library's sources use, for the targets built here
 * without their platform's SDK (macOS, WebAssembly): the declarations the C standard gives them. */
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
