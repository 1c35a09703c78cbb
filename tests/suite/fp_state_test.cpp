// The host's floating-point state: whatever precision, rounding or flush mode a host calls in, every
// export gives the bits it gives in the default state, the host's controls are as they were after
// each call, and the flags the computation raised stay raised.
#include "host_fp_state.h"
#include "quorvane_host.h"
#include "reference_cases.h"

#include <cmath>
#include <vector>

namespace quorvane_test {
namespace {

// Every value the reference cases produce on a freshly loaded library, with each call made in
// `state`: the direction results, then the result and the nine fields of each placement. Stops at
// the first call after which the host's controls differ from `state`, and says which. A call that
// raises an exception the state unmasks ends the test program; each result is taken as a host
// takes it (host::receive).
::testing::AssertionResult values_in_state(const reference::cases& cases, const host::fp_controls& state,
                                           std::vector<double>& values) {
    const loaded_library library(library_path());
    host::quorvane_exports q{};
    if (!library.loaded() || !host::bind_exports(library, q).empty())
        return ::testing::AssertionFailure() << "cannot load and bind " << library.path() << ": " << library.error();
    const host::fp_controls kept = host::as_kept(state);
    const auto changed = [&](const std::string& call, const host::fp_controls& after) {
        return ::testing::AssertionFailure() << call << " left " << host::describe(after) << " where the host had "
                                             << host::describe(kept);
    };
    values.clear();
    // Calls f in `state`; false once a call leaves the host's controls changed.
    ::testing::AssertionResult failure = ::testing::AssertionSuccess();
    const auto call = [&](const std::string& name, auto f) {
        host::fp_controls after;
        values.push_back(host::call_in_state(state, f, after));
        if (after != kept) failure = changed(name, after);
        return after == kept;
    };
    for (const auto& c : cases.directions) {
        const auto f = c.axis == 'x' ? q.lengthdir_x : c.axis == 'y' ? q.lengthdir_y : q.lengthdir_z;
        if (!call(std::string("quorvane_lengthdir_") + c.axis, [&] { return host::receive(f, c.direction, c.pitch, c.length); }))
            return failure;
    }
    // Each placement, then its nine fields, each read back in the state as well.
    const auto getters = camera_getters(q);
    for (const auto& c : cases.cameras) {
        const double* a = c.args;
        if (!call("quorvane_camera_set", [&] {
                return host::receive(q.camera_set, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            }))
            return failure;
        for (int i = 0; i < camera_field_count; ++i) {
            const auto getter = getters[i];
            if (!call(std::string("quorvane_camera_") + camera_field_names[i], [&] { return host::receive(getter); }))
                return failure;
        }
    }
    return ::testing::AssertionSuccess();
}

// Names value i of values_in_state.
std::string which_value(const reference::cases& cases, std::size_t i) {
    if (i < cases.directions.size()) {
        const auto& c = cases.directions[i];
        return std::string("quorvane_lengthdir_") + c.axis + "(" + describe(c.direction) + ", " + describe(c.pitch) +
               ", " + describe(c.length) + ")";
    }
    i -= cases.directions.size();
    const auto& c = cases.cameras[i / 10];
    std::string text = i % 10 ? camera_field_names[i % 10 - 1] + std::string(" after ") : std::string("result of ");
    text += "quorvane_camera_set(";
    for (int k = 0; k < 8; ++k) text += describe(c.args[k]) + (k < 7 ? ", " : ")");
    return text + " (placement " + std::to_string(i / 10) + ")";
}

class HostFpState : public ::testing::Test, public ::testing::WithParamInterface<host::fp_state> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(reference::read(QUORVANE_REFERENCE_CASES, cases_, error))
            << error << " (the Linux build writes the cases: build the default preset first)";
    }
    static reference::cases cases_;
};
reference::cases HostFpState::cases_;

TEST_P(HostFpState, GivesTheDefaultStatesBitsAndLeavesTheHostsControls) {
    const host::fp_state& state = GetParam();
    // Every processor keeps a rounding mode written to it: where one reads back otherwise, the
    // machine (an emulator) keeps no controls, and no test of them here could fail.
    if (std::string(state.name).rfind("round_", 0) == 0) {
        ASSERT_TRUE(host::as_kept(state.controls) == state.controls)
            << "wrote " << host::describe(state.controls) << ", read back " << host::describe(host::as_kept(state.controls))
            << ": this machine keeps no rounding mode";
    }
    std::vector<double> standard, in_state;
    ASSERT_TRUE(values_in_state(cases_, host::default_fp_controls(), standard)) << "in the default state";
    ASSERT_TRUE(values_in_state(cases_, state.controls, in_state)) << "in " << host::describe(state.controls);
    ASSERT_EQ(in_state.size(), standard.size());
    long differing = 0;
    std::string first;
    for (std::size_t i = 0; i < standard.size(); ++i) {
        if (bits_of(in_state[i]) == bits_of(standard[i])) continue;
        if (differing++ == 0) first = which_value(cases_, i) + ": " + describe(in_state[i]) + ", default state " + describe(standard[i]);
    }
    EXPECT_EQ(differing, 0) << differing << " of " << standard.size() << " values differ in "
                            << host::describe(state.controls) << "; first " << first;
}

// The flags a computation raises stay raised in the host, as they would in the host's own code,
// when the export switches to the default state for the call and back (as it does for arguments
// outside the ordinary sizes, in any state): a subnormal result raises underflow, which a
// processor's file that writes its register back whole, as it read it, loses. (But for a host that
// unmasks underflow, whose x87 flag the library clears so that it cannot trap.)
TEST_P(HostFpState, LeavesTheComputationsFlagsRaised) {
    const loaded_library library(library_path());
    host::quorvane_exports q{};
    ASSERT_TRUE(library.loaded() && host::bind_exports(library, q).empty()) << library.path() << ": " << library.error();
    const auto underflow_after = [](const host::fp_controls& c, auto f) {
        host::write_fp_controls(c);
        (void)f();
        const bool raised = host::underflow_raised();
        host::write_fp_controls(host::default_fp_controls());
        return raised;
    };
    const host::fp_controls standard = host::default_fp_controls();
    const bool traps_underflow = host::unmasking(standard, host::underflow) != standard;
    for (const host::fp_state& s : {host::fp_state{"the default state", standard}, GetParam()}) {
        if (traps_underflow && host::unmasking(s.controls, host::underflow) == s.controls) continue;
        // 1e-310 cos(20 degrees) cos(30 degrees), and the placement's offset 1e-310 from the origin
        EXPECT_TRUE(underflow_after(s.controls, [&] { return host::receive(q.lengthdir_x, 30.0, 20.0, 1e-310); }))
            << "quorvane_lengthdir_x(30, 20, 1e-310) in " << s.name << " lost the underflow flag";
        EXPECT_TRUE(underflow_after(s.controls, [&] {
            return host::receive(q.camera_set, 30.0, 20.0, 0.0, 0.0, 0.0, 0.0, 1e-310, 0.0);
        })) << "quorvane_camera_set(30, 20, 0, 0, 0, 0, 1e-310, 0) in " << s.name << " lost the underflow flag";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, HostFpState, ::testing::ValuesIn(host::host_fp_states()),
                         [](const ::testing::TestParamInfo<host::fp_state>& info) { return info.param.name; });

using UnderflowUnmaskedHost = Host;

// Subnormal results reach a host that unmasks underflow and denormal operands, which on 32 bits
// takes them off the x87 stack (host::receive): no step of the library's may store or load them
// as doubles under those masks. Each direction export's, and each getter's after a placement that
// stores subnormal coordinates; the placement computes its point from a subnormal anchor.
TEST_F(UnderflowUnmaskedHost, ReceivesSubnormalResultsWithTheDefaultStatesBits) {
    const double tiny = 5e-324, small = -0x1.8p-1030;
    const struct {
        const char* name;
        host::direction_export f;
        double direction, pitch;
    } directions[] = {{"quorvane_lengthdir_x", q.lengthdir_x, 0, 0},
                      {"quorvane_lengthdir_y", q.lengthdir_y, 90, 0},
                      {"quorvane_lengthdir_z", q.lengthdir_z, 0, 90}};
    const host::fp_controls unmasked = host::unmasking(host::default_fp_controls(), host::underflow | host::denormal_operand);
    const host::fp_controls kept = host::as_kept(unmasked);
    host::fp_controls after;
    for (const auto& d : directions) {
        for (double length : {tiny, small}) {
            const double expected = d.f(d.direction, d.pitch, length);
            ASSERT_EQ(std::fpclassify(expected), FP_SUBNORMAL) << d.name;
            const double v = host::call_in_state(unmasked, [&] { return host::receive(d.f, d.direction, d.pitch, length); }, after);
            EXPECT_TRUE(same_bits(v, expected)) << d.name << "(" << d.direction << ", " << d.pitch << ", " << describe(length) << ")";
            EXPECT_TRUE(after == kept) << d.name << " left " << host::describe(after);
        }
    }
    for (double mode : {0.0, 1.0}) {
        const double placed = host::call_in_state(
            unmasked, [&] { return host::receive(q.camera_set, 0.0, 0.0, 0.0, small, tiny, -tiny, 0.0, mode); }, after);
        EXPECT_TRUE(same_bits(placed, 1)) << "mode " << mode;
        const auto getters = camera_getters(q);
        for (int i = 0; i < 6; ++i) {
            const auto getter = getters[i];
            const double expected = getter();
            ASSERT_EQ(std::fpclassify(expected), FP_SUBNORMAL) << camera_field_names[i];
            const double v = host::call_in_state(unmasked, [&] { return host::receive(getter); }, after);
            EXPECT_TRUE(same_bits(v, expected)) << camera_field_names[i] << " after a placement in mode " << mode;
            EXPECT_TRUE(after == kept) << camera_field_names[i] << " left " << host::describe(after);
        }
    }
}

using FreePascalHost = Host;

// The calls that once took such a host down: cos of an infinity, a degree conversion that
// overflows, an ordered comparison of a NaN pitch, and an anchor plus offset that overflows. Each
// returns what it returns in the default state and leaves the host's controls as they were.
TEST_F(FreePascalHost, CallsThatRaiseInTheDefaultStateReturnItsBits) {
    const double inf = INFINITY, nan = NAN;
    const struct {
        bool placement;
        double args[8];
    } calls[] = {
        {false, {0, inf, 1}},
        {false, {1e308, 0, 1}},
        {true, {0, nan, 0, 0, 0, 0, 10, 1}},
        {true, {0, 20, 0, 1.7e308, 0, 0, 1e308, 1}},
    };
    const host::fp_controls pascal_host = host::free_pascal_program(), kept = host::as_kept(pascal_host);
    for (const auto& call : calls) {
        const double* a = call.args;
        const auto make = [&] {
            return call.placement ? q.camera_set(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7])
                                  : q.lengthdir_x(a[0], a[1], a[2]);
        };
        const std::string what = std::string(call.placement ? "quorvane_camera_set(" : "quorvane_lengthdir_x(") +
                                 describe(a[0]) + ", " + describe(a[1]) + ", ...)";
        const double expected = make();
        const camera_values expected_record = camera();
        host::fp_controls after;
        const double v = host::call_in_state(pascal_host, make, after);
        EXPECT_TRUE(same_bits(v, expected)) << what;
        EXPECT_TRUE(same_record(camera(), expected_record)) << what;
        EXPECT_TRUE(after == kept) << what << " left " << host::describe(after) << ", not " << host::describe(kept);
    }
}

using SinglePrecisionHost = Host;

// In single precision, the 32-bit C runtime's argument reduction of a huge angle overruns its stack
// and takes the host down with it.
TEST_F(SinglePrecisionHost, HugeAngleReturnsTheDefaultStatesValue) {
#if !defined(__i386__)
    GTEST_SKIP() << "no x87 in play on this target";
#else
    const double expected = q.lengthdir_x(1e22, 0, 1);
    host::write_fp_controls(host::x87_single_precision());
    const double v = q.lengthdir_x(1e22, 0, 1);
    host::write_fp_controls(host::default_fp_controls());
    EXPECT_TRUE(same_bits(v, expected));
#endif
}

}  // namespace
}  // namespace quorvane_test
