/* A host as Visual Studio builds it, with no C runtime at all: compiled by clang in MSVC mode and
 * linked by lld-link against quorvane_extension.lib as the release zip ships it (with /SAFESEH on
 * 32 bits). Its own entry point places the typical camera and reads a direction, and reports
 * through its exit code: 0 when every value is right, else one bit for each wrong one. */
#include "quorvane_extension.h"

/* The MSVC linker's mark of floating-point use, which a C runtime would otherwise define. */
int _fltused = 0;

static int near(double actual, double expected) {
    const double d = actual - expected;
    return d < 1e-12 && d > -1e-12;
}

int __cdecl host_entry(void) {
    int wrong = 0;
    if (quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 1) != 1) wrong |= 1;
    if (!near(quorvane_camera_from_x(), 108.13797681349374)) wrong |= 2;
    if (!near(quorvane_camera_from_y(), 195.30153689607044)) wrong |= 4;
    if (!near(quorvane_camera_from_z(), 46.579798566743314)) wrong |= 8;
    if (quorvane_camera_to_x() != 100 || quorvane_camera_to_y() != 200 || quorvane_camera_to_z() != 50) wrong |= 16;
    if (quorvane_camera_up_x() != 0 || quorvane_camera_up_y() != 0 || quorvane_camera_up_z() != 1) wrong |= 32;
    if (!near(quorvane_lengthdir_y(30, 20, 10), 4.698463103929542)) wrong |= 64;
    return wrong;
}
