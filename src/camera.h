// The library's one camera: the record its getters read and the placement that writes it.
#ifndef QUORVANE_CAMERA_H
#define QUORVANE_CAMERA_H

#include "fp_state.h"

namespace quorvane {

// Eye point, target point and up vector: the inputs of a look-at view transform. Each field on a
// boundary of its own size, where its one load and store are whole (32-bit x86 aligns a double in
// a structure to 4 bytes only).
struct alignas(8) camera_record {
    double from_x, from_y, from_z;
    double to_x, to_y, to_z;
    double up_x, up_y, up_z;
};

// The one camera, in static storage: nine zeros from load until the first placement, with no
// constructor to run. Unguarded: the host uses it from one thread at a time. Under its plain name,
// by which the WebAssembly module exports its address; no other target makes it visible.
extern "C" camera_record quorvane_camera;

// Places the camera: mode 0 anchors the eye, mode 1 the target, any other mode keeps both points.
// The up vector becomes (0, 0, 1) in every mode; ignored_angle has no effect. Returns 1, what the
// placement reports. With x87_alone::set, the x87 computes at 53 bits and rounds to nearest for its
// cosines and sines, set only where the host's differs from the default state there. (The
// export's own arguments, so that the export can hand them on as they are, and jump to it.)
template <x87_alone x87>
double place_camera(double direction, double pitch, double ignored_angle, double anchor_x, double anchor_y,
                    double anchor_z, double distance, double mode);

}  // namespace quorvane

#endif
