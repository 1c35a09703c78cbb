// A field of the camera record as its getter returns it: with its bits, but a NaN made quiet (its
// quiet bit set; in the legacy MIPS encoding, its signalling bit cleared). A placement stores its
// anchor as given and its computed point as computed, so a field may hold any double, a signalling
// NaN or a subnormal included; reading one back raises nothing in any host state, and no host
// state changes the bits returned (ARM's default NaN mode included), since only integer operations
// touch them.
#ifndef QUORVANE_FIELD_VALUE_H
#define QUORVANE_FIELD_VALUE_H

#include <stdint.h>
#include <string.h>

#if defined(__i386__)
#include <emmintrin.h>
#endif

namespace quorvane {

// Bit 51 set marks a quiet NaN, in IEEE 754's encoding of 2008; in the legacy MIPS encoding (MIPS
// before release 6 by default, as Debian's mips64el is built), bit 51 set marks a signalling one,
// and a quiet NaN has it clear.
constexpr uint64_t quiet_bit = uint64_t{1} << 51;
#if defined(__mips__) && !defined(__mips_nan2008)
constexpr bool legacy_nan_encoding = true;
#else
constexpr bool legacy_nan_encoding = false;
#endif

#if defined(__i386__)

// On 32-bit x86 a double is returned on the x87 stack, and an x87 load of a double raises invalid
// for a signalling NaN and denormal operand for a subnormal, either of which a host may have
// unmasked. Such a field, told apart by its exponent field of all zeros or all ones (the zeros and
// infinities with it), is loaded in the x87's 80-bit form instead, which raises neither: a double's
// subnormal is a normal extended number, and its NaN is loaded as the quiet NaN the host then
// stores as the double with the same payload and the quiet bit set.
struct x87_extended {
    uint64_t significand;  // with its integer bit, bit 63, explicit
    uint16_t sign_and_exponent;
};

// The 80-bit value equal to the double with these bits, a NaN made quiet. Integer operations alone.
[[gnu::noinline, gnu::cold]] inline void to_extended(uint64_t bits, x87_extended& out) {
    const uint16_t sign = static_cast<uint16_t>((bits >> 48) & 0x8000);
    const uint32_t exponent = static_cast<uint32_t>(bits >> 52) & 0x7FF;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        const uint64_t quiet = fraction != 0 ? uint64_t{1} << 62 : 0;
        out = {uint64_t{1} << 63 | quiet | fraction << 11, static_cast<uint16_t>(sign | 0x7FFF)};
    } else if (fraction == 0) {
        out = {0, sign};
    } else {
        // fraction * 2^-1074 with its leading bit moved to bit 63.
        const int shift = __builtin_clzll(fraction);
        out = {fraction << shift, static_cast<uint16_t>(sign | (16383 - 1011 - shift))};
    }
}

// The field read whole, with one 64-bit load: a reader on another thread while a placement runs
// (outside the one-thread use) sees a double that some placement stored, never halves of two.
[[gnu::always_inline]] inline double whole(const double& field) {
    double value;
    __asm__("movsd %1, %0" : "=x"(value) : "m"(field));
    return value;
}

// The field written whole, with one 64-bit store, for the same readers.
[[gnu::always_inline]] inline void store_whole(double& field, double value) {
    __asm__("movsd %1, %0" : "=m"(field) : "x"(value));
}

// value as the x87 stack receives it: loaded as a double, or in its 80-bit form where its exponent
// field is all zeros or all ones. The exponent is read from the register that holds value (its top
// 16 bits), with no store of value and partial load of its bits, which a processor may forward
// slowly or not at all.
[[gnu::always_inline]] inline double loaded_on_x87(double value) {
    const uint32_t top = static_cast<uint32_t>(_mm_extract_epi16(_mm_castpd_si128(_mm_set_sd(value)), 3));
    const uint32_t exponent = (top >> 4) & 0x7FF;
    const uint32_t as_extended = exponent - 1 >= 0x7FE;
    x87_extended extended;
    if (as_extended) {
        uint64_t bits;
        memcpy(&bits, &value, sizeof bits);
        to_extended(bits, extended);
    }
    // One piece of assembly for both loads, so that the compiler cannot store the loaded value and
    // load it again as a double on its way out.
    double loaded;
    __asm__(
        "testl %[as_extended], %[as_extended]\n\t"
        "jnz 1f\n\t"
        "fldl %[value]\n\t"
        "jmp 2f\n"
        "1:\n\t"
        "fldt %[extended]\n"
        "2:"
        : "=&t"(loaded)
        : [as_extended] "r"(as_extended), [value] "m"(value), [extended] "m"(extended)
        : "cc");
    return loaded;
}

[[gnu::always_inline]] inline double field_value(const double& field) { return loaded_on_x87(whole(field)); }

#else

// Elsewhere a double is returned in a register that no load of it can trap on, and a double's load
// and store are single accesses.
inline double whole(const double& field) { return field; }
inline void store_whole(double& field, double value) { field = value; }

inline double field_value(const double& field) {
    uint64_t bits;
    memcpy(&bits, &field, sizeof bits);
    const uint64_t is_nan = static_cast<uint64_t>((bits << 1) > (uint64_t{0x7FF} << 53));
    if (legacy_nan_encoding) {
        // Quiet there: bit 51 clear, and bit 50 set where no other bit of the payload would keep it
        // a NaN (and not an infinity).
        const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1) & ~quiet_bit;
        bits &= ~(is_nan * quiet_bit);
        bits |= is_nan * static_cast<uint64_t>(fraction == 0) * (uint64_t{1} << 50);
    } else {
        bits |= is_nan * quiet_bit;
    }
    double value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

#endif

}  // namespace quorvane

#endif
