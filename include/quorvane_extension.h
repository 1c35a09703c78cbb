/*
 * quorvane_extension: spatial direction vectors from angles in degrees, and one look-at camera.
 *
 * CONVENTIONS
 *   - Every argument and every result is a double (64-bit IEEE 754). No strings, pointers,
 *     integers or out-parameters cross the boundary; a mode is a double compared exactly.
 *   - Every function has C linkage, an undecorated name and the plain C calling convention, in
 *     which the caller removes the arguments (cdecl on 32-bit Windows, stated below so that a host
 *     compiled with another default still binds them correctly).
 *   - Angles are in degrees. Direction is the azimuth in the x-y plane, from +x toward +y; pitch
 *     is the elevation from the x-y plane toward +z.
 *   - Nothing is validated and nothing is reported: NaN and infinities flow through the
 *     arithmetic, and every call returns a double.
 *   - Results do not depend on the caller's floating-point control settings (x87 precision,
 *     rounding mode, flush-to-zero, exception masks): each function computes in round to nearest,
 *     in double precision, raises no exception but inexact whatever the caller has unmasked, and
 *     leaves the caller's settings as they were.
 *   - The camera is one record, used from one thread at a time. It holds nine zeros until the
 *     first placement. The direction functions keep no state and may be called from any thread.
 */
#ifndef QUORVANE_EXTENSION_H
#define QUORVANE_EXTENSION_H

#if defined(_WIN32)
#  define QUORVANE_CALL __cdecl
#  if defined(QUORVANE_EXTENSION_BUILDING)
#    define QUORVANE_API __declspec(dllexport)
#  else
#    define QUORVANE_API __declspec(dllimport)
#  endif
#else
/* (A host elsewhere that loads a Windows DLL through a loader of its own defines QUORVANE_CALL as
   that DLL's convention first.) */
#  ifndef QUORVANE_CALL
#    define QUORVANE_CALL
#  endif
#  define QUORVANE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* length * cos(pitch) * cos(direction): the x component of the spatial vector. */
QUORVANE_API double QUORVANE_CALL quorvane_lengthdir_x(double direction, double pitch, double length);
/* length * cos(pitch) * sin(direction): the y component of the spatial vector. */
QUORVANE_API double QUORVANE_CALL quorvane_lengthdir_y(double direction, double pitch, double length);
/* length * sin(pitch): the z component of the spatial vector; direction has no effect. */
QUORVANE_API double QUORVANE_CALL quorvane_lengthdir_z(double direction, double pitch, double length);

/* Places the camera: mode 0 takes the anchor as the eye, mode 1 as the target, any other mode
 * keeps both points; the up vector becomes (0, 0, 1). ignored_angle has no effect. Returns 1. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_set(double direction, double pitch, double ignored_angle,
                                                      double anchor_x, double anchor_y, double anchor_z,
                                                      double distance, double mode);

/* Eye point x of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_from_x(void);
/* Eye point y of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_from_y(void);
/* Eye point z of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_from_z(void);
/* Target point x of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_to_x(void);
/* Target point y of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_to_y(void);
/* Target point z of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_to_z(void);
/* Up vector x of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_up_x(void);
/* Up vector y of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_up_y(void);
/* Up vector z of the camera. */
QUORVANE_API double QUORVANE_CALL quorvane_camera_up_z(void);

#ifdef __cplusplus
}
#endif

#endif /* QUORVANE_EXTENSION_H */
