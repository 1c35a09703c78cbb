// The switch to the default state on a processor whose controls lie in one register (64-bit ARM's
// FPCR, 32-bit ARM's FPSCR, RISC-V's frm): that register is written only where the host's controls
// differ from the default ones, going in and coming back. Included by the processor's file after
// it defines, in namespace quorvane, fp_controls, is_default(fp_controls), as_default(fp_controls)
// (the host's controls with the default ones in place of those that matter) and
// write_fp_controls(fp_controls).
#ifndef QUORVANE_FP_STATE_ONE_REGISTER_H
#define QUORVANE_FP_STATE_ONE_REGISTER_H

namespace quorvane {

inline void enter_default_state(fp_controls host) {
    if (!is_default(host)) write_fp_controls(as_default(host));
}
inline double given_back(fp_controls host, double result) {
    if (!is_default(host)) write_fp_controls(host);
    return result;
}

// Whether a host's floating-point state can differ from the default one at all.
constexpr bool host_state_can_differ = true;

}  // namespace quorvane

#endif
