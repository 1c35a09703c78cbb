// The camera's getters as one table, in the order of the record's fields, with each field's name:
// what the tests that read every field back loop over.
#ifndef QUORVANE_TESTS_CAMERA_GETTERS_H
#define QUORVANE_TESTS_CAMERA_GETTERS_H

#include "host_library.h"

#include <array>

inline constexpr int camera_field_count = 9;
inline constexpr const char* camera_field_names[camera_field_count] = {"from_x", "from_y", "from_z", "to_x", "to_y",
                                                                       "to_z",   "up_x",   "up_y",   "up_z"};

inline std::array<host::getter_export, camera_field_count> camera_getters(const host::quorvane_exports& q) {
    return {q.camera_from_x, q.camera_from_y, q.camera_from_z, q.camera_to_x, q.camera_to_y,
            q.camera_to_z,   q.camera_up_x,   q.camera_up_y,   q.camera_up_z};
}

#endif
