// The library's boundary: the thirteen exports and the load entry. Nothing else is visible to
// the host.
#include "quorvane_extension.h"

#include "camera.h"
#include "direction.h"
#include "fp_state.h"

#if defined(_WIN32)
#include <windows.h>

// Loading and unloading do nothing of the library's own: the camera record is zero-initialised
// static storage, so there is nothing to set up, and every notification succeeds.
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif

using quorvane::in_default_state;
using quorvane::lengthdir_x;
using quorvane::lengthdir_y;
using quorvane::quorvane_camera;

namespace {

// The three spatial components, as the exports give them. The horizontal length
// cos(pitch) * length is rounded to a double before the direction's cosine or sine multiplies it.
double spatial_x(double direction, double pitch, double length) {
    return lengthdir_x(lengthdir_x(length, pitch), direction);
}
double spatial_y(double direction, double pitch, double length) {
    return lengthdir_y(lengthdir_x(length, pitch), direction);
}
double spatial_z(double pitch, double length) { return lengthdir_y(length, pitch); }

double placement(double direction, double pitch, double anchor_x, double anchor_y, double anchor_z,
                 double distance, double mode) {
    quorvane::place_camera(direction, pitch, anchor_x, anchor_y, anchor_z, distance, mode);
    return 1;
}

}  // namespace

extern "C" {

// The computing exports run in the default floating-point state, whatever the host's.
double quorvane_lengthdir_x(double direction, double pitch, double length) {
    return in_default_state(spatial_x, direction, pitch, length);
}
double quorvane_lengthdir_y(double direction, double pitch, double length) {
    return in_default_state(spatial_y, direction, pitch, length);
}
double quorvane_lengthdir_z(double, double pitch, double length) {
    return in_default_state(spatial_z, pitch, length);
}

double quorvane_camera_set(double direction, double pitch, double, double anchor_x, double anchor_y,
                           double anchor_z, double distance, double mode) {
    return in_default_state(placement, direction, pitch, anchor_x, anchor_y, anchor_z, distance, mode);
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
