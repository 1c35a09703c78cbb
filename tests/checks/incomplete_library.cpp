// A stand-in for a wrong or outdated quorvane_extension: it lacks quorvane_camera_up_z, so a host
// binding every name must say which one is missing.
#if defined(_WIN32)
#define STAND_IN_EXPORT extern "C" __declspec(dllexport)
#else
#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

STAND_IN_EXPORT double quorvane_lengthdir_x(double, double, double) { return 0; }
STAND_IN_EXPORT double quorvane_lengthdir_y(double, double, double) { return 0; }
STAND_IN_EXPORT double quorvane_lengthdir_z(double, double, double) { return 0; }
STAND_IN_EXPORT double quorvane_camera_set(double, double, double, double, double, double, double, double) { return 1; }
STAND_IN_EXPORT double quorvane_camera_from_x() { return 0; }
STAND_IN_EXPORT double quorvane_camera_from_y() { return 0; }
STAND_IN_EXPORT double quorvane_camera_from_z() { return 0; }
STAND_IN_EXPORT double quorvane_camera_to_x() { return 0; }
STAND_IN_EXPORT double quorvane_camera_to_y() { return 0; }
STAND_IN_EXPORT double quorvane_camera_to_z() { return 0; }
STAND_IN_EXPORT double quorvane_camera_up_x() { return 0; }
STAND_IN_EXPORT double quorvane_camera_up_y() { return 0; }
