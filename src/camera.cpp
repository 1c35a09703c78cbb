// The camera's one record and its placement.
#include "camera.h"

#include "direction.h"
#include "field_value.h"
#include "fp_state.h"
#include "wrap_degrees.h"

namespace quorvane {

camera_record quorvane_camera;

// The computed point is the anchor plus the x offset and minus the y and z offsets of the spatial
// vector (direction, pitch, distance); mode 0 turns the direction by a half turn first, which
// reverses the horizontal offset but not the vertical one. Each stored coordinate is bit for bit
// what the anchor and the three direction exports give, and each is stored whole (field_value.h).
template <x87_alone x87>
double place_camera(double direction, double pitch, double, double anchor_x, double anchor_y, double anchor_z,
                    double distance, double mode) {
    camera_record& camera = quorvane_camera;
    const bool eye_anchored = mode == 0;
    if (eye_anchored || mode == 1) {
        const double heading = eye_anchored ? direction + 180 : direction;
        const double placed_pitch = nudge_pitch(wrap_degrees(pitch));
        const spatial_vector offset = x87 == x87_alone::set
                                          ? with_x87_alone_set<spatial_direction>(heading, placed_pitch, distance)
                                          : spatial_direction(heading, placed_pitch, distance);
        const double x = anchor_x + offset.x;
        const double y = anchor_y - offset.y;
        const double z = anchor_z - offset.z;
        if (eye_anchored) {
            store_whole(camera.from_x, anchor_x), store_whole(camera.from_y, anchor_y);
            store_whole(camera.from_z, anchor_z);
            store_whole(camera.to_x, x), store_whole(camera.to_y, y), store_whole(camera.to_z, z);
        } else {
            store_whole(camera.to_x, anchor_x), store_whole(camera.to_y, anchor_y), store_whole(camera.to_z, anchor_z);
            store_whole(camera.from_x, x), store_whole(camera.from_y, y), store_whole(camera.from_z, z);
        }
    }
    store_whole(camera.up_x, 0);
    store_whole(camera.up_y, 0);
    store_whole(camera.up_z, 1);
    return 1;
}

template double place_camera<x87_alone::not_set>(double, double, double, double, double, double, double, double);
#if QUORVANE_HOST_X87_CAN_DIFFER
template double place_camera<x87_alone::set>(double, double, double, double, double, double, double, double);
#endif

}  // namespace quorvane
