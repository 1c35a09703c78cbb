// Feeds arbitrary bit patterns into every export and checks what must hold for every
// input: the placement returns 1 and sets the up vector; modes 0 and 1 store the anchor bit for
// bit and any other mode keeps both points; for finite arguments of ordinary size the eye and the
// target lie |distance| apart; the pitch wrap lands in [0, 360] and is the exact remainder rule.
// Each computing call is then made again in a host state drawn from the input (any rounding, flush
// and denormal modes, any exception unmasked but inexact; on 32-bit x86 any x87 precision,
// rounding and masks too), and must give the default state's bits, raise nothing (a trap ends the
// run as a finding) and leave the drawn controls as they were. libFuzzer's -timeout turns a call
// that does not return promptly into a finding.
#include "quorvane_extension.h"

#include "../../src/wrap_degrees.h"
#include "../suite/host_fp_state.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

std::uint64_t bits_of(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

void require(bool holds, const char* what, const double* args) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n  arguments:", what);
    for (int i = 0; i < 8; ++i) std::fprintf(stderr, " %.17g (0x%016llx)", args[i], (unsigned long long)bits_of(args[i]));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool same_bits(double a, double b) { return bits_of(a) == bits_of(b); }

// A stored double as a getter returns it: with its bits, a NaN with its quiet bit set.
double as_read_back(double x) {
    if (!std::isnan(x)) return x;
    const std::uint64_t b = bits_of(x) | std::uint64_t{1} << 51;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

struct camera_points {
    double v[6];
};

camera_points read_points() {
    return {{quorvane_camera_from_x(), quorvane_camera_from_y(), quorvane_camera_from_z(), quorvane_camera_to_x(),
             quorvane_camera_to_y(), quorvane_camera_to_z()}};
}

// The wrap as its definition states it, with the C library's exact fmod.
double wrap_by_definition(double p) {
    if (p >= 0 && p <= 360) return p;
    const double r = std::fmod(p, 360.0);
    if (p > 360) return r == 0 ? 360 : r;
    return r == 0 ? 0 : r + 360;
}

// Ordinary size: 0, or a magnitude in [1e-6, 1e6], far from overflow and from the subnormals.
bool ordinary(double x) { return x == 0 || (std::fabs(x) >= 1e-6 && std::fabs(x) <= 1e6); }

// A host state from two bytes of input (exceptions to unmask, then the processor's own controls,
// host_fp_state.h's drawn_controls); 0 gives the default state.
host::fp_controls drawn_state(std::uint16_t bits) {
    return host::drawn_controls(host::unmasking(host::default_fp_controls(), bits & 0x1F), bits);
}

// f() in `state`; requires the controls given back as the machine kept them.
template <typename F>
double in_state(const host::fp_controls& state, F f, const double* args) {
    const host::fp_controls kept = host::as_kept(state);
    host::fp_controls after;
    const double v = host::call_in_state(state, f, after);
    if (after != kept) std::fprintf(stderr, "host state %s came back as %s\n", host::describe(kept).c_str(), host::describe(after).c_str());
    require(after == kept, "the host's controls come back as they were", args);
    return v;
}

void check_in_host_state(const double* a, double mode, const host::fp_controls& state) {
    const double args[8] = {a[0], a[1], a[2], a[3], a[4], a[5], a[6], mode};
    for (double direction : {a[0], a[2]}) {
        const double expected[3] = {quorvane_lengthdir_x(direction, a[1], a[6]),
                                    quorvane_lengthdir_y(direction, a[1], a[6]),
                                    quorvane_lengthdir_z(direction, a[1], a[6])};
        decltype(&quorvane_lengthdir_x) const exports[3] = {quorvane_lengthdir_x, quorvane_lengthdir_y,
                                                            quorvane_lengthdir_z};
        for (int axis = 0; axis < 3; ++axis) {
            const double v = in_state(state, [&] { return host::receive(exports[axis], direction, a[1], a[6]); }, args);
            require(same_bits(v, expected[axis]), "a direction export gives the default state's bits in any host state", args);
        }
    }
    quorvane_camera_set(a[0], a[1], a[2], a[3], a[4], a[5], a[6], mode);
    const camera_points expected = read_points();
    const double v = in_state(
        state, [&] { return host::receive(quorvane_camera_set, a[0], a[1], a[2], a[3], a[4], a[5], a[6], mode); }, args);
    const camera_points after = read_points();
    require(same_bits(v, 1), "quorvane_camera_set returns 1 in any host state", args);
    for (int i = 0; i < 6; ++i)
        require(same_bits(after.v[i], expected.v[i]), "a placement stores the default state's bits in any host state", args);
}

void check_placement(const double* a, double mode) {
    const double args[8] = {a[0], a[1], a[2], a[3], a[4], a[5], a[6], mode};
    const camera_points before = read_points();
    require(same_bits(quorvane_camera_set(args[0], args[1], args[2], args[3], args[4], args[5], args[6], mode), 1),
            "quorvane_camera_set returns 1", args);
    require(same_bits(quorvane_camera_up_x(), 0) && same_bits(quorvane_camera_up_y(), 0) &&
                same_bits(quorvane_camera_up_z(), 1),
            "the up vector is (0, 0, 1)", args);
    const camera_points after = read_points();
    if (mode == 0 || mode == 1) {
        const int anchored = mode == 0 ? 0 : 3;
        for (int i = 0; i < 3; ++i) require(same_bits(after.v[anchored + i], as_read_back(args[3 + i])),
                                              "the anchor is stored bit for bit, a NaN read back quiet", args);
        bool small = true;
        for (int i : {0, 1, 3, 4, 5, 6}) small = small && ordinary(args[i]);
        if (small) {
            const double dx = after.v[3] - after.v[0], dy = after.v[4] - after.v[1], dz = after.v[5] - after.v[2];
            const double apart = std::hypot(dx, std::hypot(dy, dz));
            const double scale = std::fabs(args[6]) + std::fabs(args[3]) + std::fabs(args[4]) + std::fabs(args[5]);
            require(std::fabs(apart - std::fabs(args[6])) <= 1e-12 * scale, "eye and target lie |distance| apart", args);
        }
    } else {
        for (int i = 0; i < 6; ++i) require(same_bits(after.v[i], before.v[i]), "an unrecognised mode keeps both points", args);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each record: one selector byte, two bytes of host state (little-endian; see drawn_state) and
    // eight doubles (direction, pitch, ignored_angle, x, y, z, distance, mode). The selector makes
    // modes 0 and 1 common; otherwise the mode's bits are used.
    constexpr std::size_t record = 3 + 8 * sizeof(double);
    for (; size >= record; data += record, size -= record) {
        double a[8];
        std::memcpy(a, data + 3, sizeof a);
        const host::fp_controls state = drawn_state(static_cast<std::uint16_t>(data[1] | data[2] << 8));
        const int selector = data[0] % 4;
        const double mode = selector == 0 ? 0.0 : selector == 1 ? 1.0 : selector == 2 ? -0.0 : a[7];

        if (std::isfinite(a[1])) {
            const double w = quorvane::wrap_degrees(a[1]);
            require(w >= 0 && w <= 360, "the wrapped pitch lies in [0, 360]", a);
            require(same_bits(w, wrap_by_definition(a[1])), "the wrapped pitch is the exact remainder rule", a);
        }
        for (double direction : {a[0], a[2]}) {
            const double z = quorvane_lengthdir_z(direction, a[1], a[6]);
            require(same_bits(z, quorvane_lengthdir_z(0, a[1], a[6])) || (std::isnan(z) && std::isnan(quorvane_lengthdir_z(0, a[1], a[6]))),
                    "quorvane_lengthdir_z ignores the direction", a);
            (void)quorvane_lengthdir_x(direction, a[1], a[6]);
            (void)quorvane_lengthdir_y(direction, a[1], a[6]);
        }
        check_placement(a, mode);
        check_in_host_state(a, mode, state);
    }
    return 0;
}
