// The cos and sin the direction math computes with: the one platform-specific piece of the math.
// The C runtime's double-precision ones, or, in the portable build, the library's own, which give
// the same bits on every target. Both give the cosine and sine of one angle as the two calls would.
#ifndef QUORVANE_CRT_MATH_H
#define QUORVANE_CRT_MATH_H

#if defined(QUORVANE_PORTABLE_TRIG)

#include "portable_trig.h"

namespace quorvane {
// (Never a call of their own: the fast path is in line in WebAssembly, portable_trig.h.) On x86-64
// the fused variant where the processor has fused multiply-adds, the plain one elsewhere; the
// variant of the compiler's target everywhere else.
#if QUORVANE_FUSED_AT_RUN_TIME
[[gnu::always_inline]] inline double crt_cos(double x) {
    return processor_fuses() ? fused::portable_cos(x) : plain::portable_cos(x);
}
[[gnu::always_inline]] inline double crt_sin(double x) {
    return processor_fuses() ? fused::portable_sin(x) : plain::portable_sin(x);
}
// One reduction for both.
[[gnu::always_inline]] inline cos_and_sin crt_cos_sin(double x) {
    return processor_fuses() ? fused::portable_cos_sin(x) : plain::portable_cos_sin(x);
}
// Both reductions in one piece of code.
[[gnu::always_inline]] inline two_cos_sin crt_cos_sin_pair(double x, double y) {
    return processor_fuses() ? fused::portable_cos_sin_pair(x, y) : plain::portable_cos_sin_pair(x, y);
}
#else
[[gnu::always_inline]] inline double crt_cos(double x) { return portable_cos(x); }
[[gnu::always_inline]] inline double crt_sin(double x) { return portable_sin(x); }
// One reduction for both.
[[gnu::always_inline]] inline cos_and_sin crt_cos_sin(double x) { return portable_cos_sin(x); }
// Both reductions in one piece of code.
[[gnu::always_inline]] inline two_cos_sin crt_cos_sin_pair(double x, double y) { return portable_cos_sin_pair(x, y); }
#endif
constexpr bool cos_sin_shares_reduction = true;
}  // namespace quorvane

#elif defined(_WIN32)

// mingw-w64 links its own static cos and sin ahead of the C runtime's, and those are the x87
// fcos and fsin, whose argument reduction is poor (the cosine of the double nearest pi/2 comes out
// wrong in its fifth digit). These bind the import slots of msvcrt.dll's own, accurate cos and sin,
// exactly as a dllimport declaration of them would, and so never reach the static ones.
#define QUORVANE_CRT_STRING_(x) #x
#define QUORVANE_CRT_STRING(x) QUORVANE_CRT_STRING_(x)
#define QUORVANE_CRT_IMPORT(name) "__imp_" QUORVANE_CRT_STRING(__USER_LABEL_PREFIX__) #name

extern "C" double(__cdecl* const msvcrt_cos)(double) __asm__(QUORVANE_CRT_IMPORT(cos));
extern "C" double(__cdecl* const msvcrt_sin)(double) __asm__(QUORVANE_CRT_IMPORT(sin));

namespace quorvane {
inline double crt_cos(double x) { return msvcrt_cos(x); }
inline double crt_sin(double x) { return msvcrt_sin(x); }
}  // namespace quorvane

#elif defined(__wasm__)

// A WebAssembly module has no C library: cos and sin are the host's, imported as env.cos and
// env.sin, to which a JavaScript host passes its runtime's own Math.cos and Math.sin. (Under names
// of their own, which the compiler knows for no builtin: it would take ::cos for one, compute it
// itself where it can and drop the import.)
extern "C" double env_cos(double) __attribute__((import_module("env"), import_name("cos")));
extern "C" double env_sin(double) __attribute__((import_module("env"), import_name("sin")));

namespace quorvane {
inline double crt_cos(double x) { return env_cos(x); }
inline double crt_sin(double x) { return env_sin(x); }
}  // namespace quorvane

#else

#include <math.h>

namespace quorvane {
inline double crt_cos(double x) { return ::cos(x); }
inline double crt_sin(double x) { return ::sin(x); }
}  // namespace quorvane

#endif

#if !defined(QUORVANE_PORTABLE_TRIG)
#include "cos_and_sin.h"

namespace quorvane {
inline cos_and_sin crt_cos_sin(double x) { return {crt_cos(x), crt_sin(x)}; }
inline two_cos_sin crt_cos_sin_pair(double x, double y) { return {crt_cos_sin(x), crt_cos_sin(y)}; }
constexpr bool cos_sin_shares_reduction = false;
}  // namespace quorvane
#endif

#endif
