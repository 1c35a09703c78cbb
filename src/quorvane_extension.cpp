// The library's boundary: the thirteen exports and the load entry. Nothing else is visible to
// the host.
#include "quorvane_extension.h"

#include "camera.h"
#include "direction.h"
#include "fp_state.h"

#if defined(_WIN32)
#include <windows.h>

// The DLL's entry point itself, with no runtime startup before it. Loading and unloading do
// nothing of the library's own: the camera record is zero-initialised static storage, so there is
// nothing to set up, and every notification succeeds.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif

using quorvane::host_state_is_default;
using quorvane::in_default_state;
using quorvane::lengthdir_x;
using quorvane::lengthdir_y;
using quorvane::quorvane_camera;

extern "C" {

// The computing exports run in the default floating-point state, whatever the host's. The
// horizontal length cos(pitch) * length is rounded to a double before the direction's cosine or
// sine multiplies it.
double quorvane_lengthdir_x(double direction, double pitch, double length) {
    if (!host_state_is_default()) return in_default_state<quorvane_lengthdir_x>(direction, pitch, length);
    return lengthdir_x(lengthdir_x(length, pitch), direction);
}
double quorvane_lengthdir_y(double direction, double pitch, double length) {
    if (!host_state_is_default()) return in_default_state<quorvane_lengthdir_y>(direction, pitch, length);
    return lengthdir_y(lengthdir_x(length, pitch), direction);
}
double quorvane_lengthdir_z(double direction, double pitch, double length) {
    if (!host_state_is_default()) return in_default_state<quorvane_lengthdir_z>(direction, pitch, length);
    return lengthdir_y(length, pitch);
}

double quorvane_camera_set(double direction, double pitch, double ignored_angle, double anchor_x, double anchor_y,
                           double anchor_z, double distance, double mode) {
    if (!host_state_is_default())
        return in_default_state<quorvane_camera_set>(direction, pitch, ignored_angle, anchor_x, anchor_y, anchor_z,
                                                     distance, mode);
    quorvane::place_camera(direction, pitch, anchor_x, anchor_y, anchor_z, distance, mode);
    return 1;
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
