// The host states on 64-bit ARM: FPCR, held in fp_controls::fpcr (see
// host_fp_state.h for what every processor's file defines).
#ifndef QUORVANE_TESTS_HOST_FP_STATE_AARCH64_H
#define QUORVANE_TESTS_HOST_FP_STATE_AARCH64_H

namespace host {

inline std::string describe(const fp_controls& c) {
    char text[96];
    std::snprintf(text, sizeof text, "FPCR 0x%08" PRIx64, c.fpcr);
    return text;
}

inline fp_controls read_fp_controls() {
    fp_controls c;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(c.fpcr));
    return c;
}

inline void write_fp_controls(const fp_controls& c) {
    __asm__ __volatile__("msr fpcr, %0" : : "r"(c.fpcr) : "memory");
}

inline fp_controls default_fp_controls() { return {}; }

// The trap enables: IOE (bit 8), DZE (9), OFE (10), UFE (11) and IDE (15).
inline fp_controls unmasking(fp_controls c, unsigned exceptions) {
    const auto enable = [&](unsigned e, int bit) { c.fpcr |= (exceptions & e) ? std::uint64_t{1} << bit : 0; };
    enable(invalid, 8), enable(divide_by_zero, 9), enable(overflow, 10), enable(underflow, 11);
    enable(denormal_operand, 15);
    return c;
}

inline fp_controls free_pascal_program() { return unmasking(default_fp_controls(), invalid | divide_by_zero | overflow); }

// A double comes back in a register that no store traps on.
inline bool can_receive(const fp_controls&, double) { return true; }

// Rounding in bits 22-23, flush-to-zero in 24, default NaN in 25.
inline std::vector<fp_state> processor_states() {
    std::vector<fp_state> states;
    const auto with = [&](const char* name, std::uint64_t bits) { states.push_back({name, fp_controls{bits, 0, 0}}); };
    with("round_toward_zero", std::uint64_t{3} << 22);
    with("round_up", std::uint64_t{1} << 22);
    with("round_down", std::uint64_t{2} << 22);
    with("flush_to_zero", std::uint64_t{1} << 24);
    with("default_nan", std::uint64_t{1} << 25);
    return states;
}

}  // namespace host

#endif
