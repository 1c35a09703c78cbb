// Comparisons of doubles that give bit masks, and selects that are bitwise ands of them: selects the
// compiler keeps free of branches, for conditions that fall either way unpredictably. The one
// platform-specific piece of the pitch wrap. masked(m, value) is value where m is set and +0 where
// it is clear; magnitude(x) is |x|.
#ifndef QUORVANE_FP_MASK_H
#define QUORVANE_FP_MASK_H

#include <math.h>
#include <stdint.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

#if defined(__SSE2__)

// The scalar SSE2 comparisons and ands, one instruction each.
struct fp_mask {
    __m128d bits;
};
inline fp_mask is_less(double a, double b) { return {_mm_cmplt_sd(_mm_set_sd(a), _mm_set_sd(b))}; }
inline fp_mask is_equal(double a, double b) { return {_mm_cmpeq_sd(_mm_set_sd(a), _mm_set_sd(b))}; }
inline fp_mask operator|(fp_mask a, fp_mask b) { return {_mm_or_pd(a.bits, b.bits)}; }
inline fp_mask operator&(fp_mask a, fp_mask b) { return {_mm_and_pd(a.bits, b.bits)}; }
inline double masked(fp_mask m, double value) { return _mm_cvtsd_f64(_mm_and_pd(m.bits, _mm_set_sd(value))); }
#if defined(QUORVANE_PORTABLE_TRIG)
// |x|, the sign bit cleared in SSE, which keeps the x87 out of the portable build's arithmetic
// (mingw-w64's fabs is the x87's).
inline double magnitude(double x) { return _mm_cvtsd_f64(_mm_andnot_pd(_mm_set_sd(-0.0), _mm_set_sd(x))); }
#else
inline double magnitude(double x) { return fabs(x); }
#endif

#else

// The compiler's vector extension elsewhere, of which only the first lane is used.
using double_lanes = double __attribute__((vector_size(16)));
using mask_lanes = int64_t __attribute__((vector_size(16)));
struct fp_mask {
    mask_lanes bits;
};
inline fp_mask is_less(double a, double b) { return {double_lanes{a, a} < double_lanes{b, b}}; }
inline fp_mask is_equal(double a, double b) { return {double_lanes{a, a} == double_lanes{b, b}}; }
inline fp_mask operator|(fp_mask a, fp_mask b) { return {a.bits | b.bits}; }
inline fp_mask operator&(fp_mask a, fp_mask b) { return {a.bits & b.bits}; }
inline double masked(fp_mask m, double value) {
    return ((double_lanes)(m.bits & (mask_lanes)double_lanes{value, value}))[0];
}
inline double magnitude(double x) { return fabs(x); }

#endif

}  // namespace quorvane

#endif
