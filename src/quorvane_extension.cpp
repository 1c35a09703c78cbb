// The library's boundary: every export and the load entry. Nothing else is visible to
// the host.
#include "quorvane_extension.h"

#include "camera.h"
#include "direction.h"
#include "field_value.h"
#include "fp_state.h"
#include "ordinary_size.h"

#if defined(_WIN32)
#include <windows.h>

// The DLL's entry point itself, with no runtime startup before it. Loading and unloading do
// nothing of the library's own: the camera record is zero-initialised static storage, so there is
// nothing to set up, and every notification succeeds.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif

using quorvane::are_ordinary;
using quorvane::field_value;
using quorvane::in_default_state;
using quorvane::quorvane_camera;
using quorvane::with_x87_alone_set;
using quorvane::x87_alone;

namespace {

// Whether an export can compute at once, where the x87's controls reach no computation: the host
// rounds as the default state does and every argument it reads is of ordinary size, or the
// platform has no state a host could set. (The tests are combined without a branch between them.)
template <typename... Arguments>
inline bool computes_at_once(Arguments... arguments) {
    if (!quorvane::host_state_can_differ) return true;
    return static_cast<int>(quorvane::host_rounds_to_nearest()) & static_cast<int>(are_ordinary(arguments...));
}

// Whether a call needs no more than the x87's precision and rounding set for it, where they may
// differ: on 32 bits in the runtime build, whenever the host rounds to nearest in SSE and every
// argument is of ordinary size (with the x87 at 53 bits already, nothing is written).
template <typename... Arguments>
inline bool needs_x87_alone_set(Arguments... arguments) {
    return (static_cast<int>(quorvane::host_rounds_to_nearest()) & static_cast<int>(are_ordinary(arguments...))) != 0;
}

// Each computing export: at once (on 32 bits in the runtime build, with the x87 alone set where it
// differs), or in the default state.
template <auto compute>
[[gnu::always_inline]] inline double direction_export(double direction, double pitch, double length) {
    if constexpr (quorvane::host_x87_can_differ) {
        if (needs_x87_alone_set(direction, pitch, length)) return with_x87_alone_set<compute>(direction, pitch, length);
    } else if (computes_at_once(direction, pitch, length)) {
        return compute(direction, pitch, length);
    }
    return in_default_state<compute>(direction, pitch, length);
}

// ignored_angle is never read, so its size does not matter.
[[gnu::always_inline]] inline double placement_export(double direction, double pitch, double ignored_angle,
                                                      double anchor_x, double anchor_y, double anchor_z,
                                                      double distance, double mode) {
    if constexpr (quorvane::host_x87_can_differ) {
        if (needs_x87_alone_set(direction, pitch, anchor_x, anchor_y, anchor_z, distance, mode))
            return quorvane::place_camera<x87_alone::set>(direction, pitch, ignored_angle, anchor_x, anchor_y, anchor_z,
                                                          distance, mode);
    } else if (computes_at_once(direction, pitch, anchor_x, anchor_y, anchor_z, distance, mode)) {
        return quorvane::place_camera<x87_alone::not_set>(direction, pitch, ignored_angle, anchor_x, anchor_y,
                                                          anchor_z, distance, mode);
    }
    return in_default_state<quorvane::place_camera<x87_alone::not_set>>(direction, pitch, ignored_angle, anchor_x,
                                                                        anchor_y, anchor_z, distance, mode);
}

}  // namespace

extern "C" {

double quorvane_lengthdir_x(double direction, double pitch, double length) {
    QUORVANE_RETURN_TO_HOST(direction_export<quorvane::spatial_x>(direction, pitch, length));
}
double quorvane_lengthdir_y(double direction, double pitch, double length) {
    QUORVANE_RETURN_TO_HOST(direction_export<quorvane::spatial_y>(direction, pitch, length));
}
double quorvane_lengthdir_z(double direction, double pitch, double length) {
    QUORVANE_RETURN_TO_HOST(direction_export<quorvane::spatial_z>(direction, pitch, length));
}
double quorvane_camera_set(double direction, double pitch, double ignored_angle, double anchor_x, double anchor_y,
                           double anchor_z, double distance, double mode) {
    QUORVANE_RETURN_TO_HOST(
        placement_export(direction, pitch, ignored_angle, anchor_x, anchor_y, anchor_z, distance, mode));
}

double quorvane_camera_from_x() { return field_value(quorvane_camera.from_x); }
double quorvane_camera_from_y() { return field_value(quorvane_camera.from_y); }
double quorvane_camera_from_z() { return field_value(quorvane_camera.from_z); }
double quorvane_camera_to_x() { return field_value(quorvane_camera.to_x); }
double quorvane_camera_to_y() { return field_value(quorvane_camera.to_y); }
double quorvane_camera_to_z() { return field_value(quorvane_camera.to_z); }
double quorvane_camera_up_x() { return field_value(quorvane_camera.up_x); }
double quorvane_camera_up_y() { return field_value(quorvane_camera.up_y); }
double quorvane_camera_up_z() { return field_value(quorvane_camera.up_z); }

}  // extern "C"
