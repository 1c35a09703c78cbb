// The library's boundary: the thirteen exports and the load entry. Nothing else is visible to
// the host.
#include "quorvane_extension.h"

#include "camera.h"
#include "direction.h"
#include "fp_state.h"
#include "ordinary_size.h"

#if defined(_WIN32)
#include <windows.h>

// The DLL's entry point itself, with no runtime startup before it. Loading and unloading do
// nothing of the library's own: the camera record is zero-initialised static storage, so there is
// nothing to set up, and every notification succeeds.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif

using quorvane::host_rounds_as_default;
using quorvane::in_default_state;
using quorvane::are_ordinary;
using quorvane::quorvane_camera;

namespace {

// Whether an export can compute at once: the host rounds as the default state does and every
// argument it reads is of ordinary size, or the platform has no floating-point state a host could
// set. Otherwise it computes in the default state. (Both tests are made, and combined without a
// branch between them.)
template <typename... Arguments>
inline bool computes_in_place(Arguments... arguments) {
    if (!quorvane::host_state_can_differ) return true;
    return static_cast<int>(host_rounds_as_default()) & static_cast<int>(are_ordinary(arguments...));
}

}  // namespace

extern "C" {

double quorvane_lengthdir_x(double direction, double pitch, double length) {
    if (!computes_in_place(direction, pitch, length))
        QUORVANE_RETURN_AS_COMPUTED in_default_state<quorvane::spatial_x>(direction, pitch, length);
    return quorvane::spatial_x(direction, pitch, length);
}
double quorvane_lengthdir_y(double direction, double pitch, double length) {
    if (!computes_in_place(direction, pitch, length))
        QUORVANE_RETURN_AS_COMPUTED in_default_state<quorvane::spatial_y>(direction, pitch, length);
    return quorvane::spatial_y(direction, pitch, length);
}
double quorvane_lengthdir_z(double direction, double pitch, double length) {
    if (!computes_in_place(direction, pitch, length))
        QUORVANE_RETURN_AS_COMPUTED in_default_state<quorvane::spatial_z>(direction, pitch, length);
    return quorvane::spatial_z(direction, pitch, length);
}

// ignored_angle is never read, so its size does not matter.
double quorvane_camera_set(double direction, double pitch, double ignored_angle, double anchor_x, double anchor_y,
                           double anchor_z, double distance, double mode) {
    if (!computes_in_place(direction, pitch, anchor_x, anchor_y, anchor_z, distance, mode))
        QUORVANE_RETURN_AS_COMPUTED in_default_state<quorvane::place_camera>(direction, pitch, ignored_angle, anchor_x,
                                                                             anchor_y, anchor_z, distance, mode);
    return quorvane::place_camera(direction, pitch, ignored_angle, anchor_x, anchor_y, anchor_z, distance, mode);
}

double quorvane_camera_from_x() { return quorvane_camera.from_x; }
double quorvane_camera_from_y() { return quorvane_camera.from_y; }
double quorvane_camera_from_z() { return quorvane_camera.from_z; }
double quorvane_camera_to_x() { return quorvane_camera.to_x; }
double quorvane_camera_to_y() { return quorvane_camera.to_y; }
double quorvane_camera_to_z() { return quorvane_camera.to_z; }
double quorvane_camera_up_x() { return quorvane_camera.up_x; }
double quorvane_camera_up_y() { return quorvane_camera.up_y; }
double quorvane_camera_up_z() { return quorvane_camera.up_z; }

}  // extern "C"
