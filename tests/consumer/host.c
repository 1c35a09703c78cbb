/* A C host linked against the installed library: places the typical camera and checks the eye. */
#include <quorvane_extension.h>

#include <math.h>
#include <stdio.h>

int main(void) {
    const double placed = quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 1);
    const double eye_x = quorvane_camera_from_x();
    printf("C host: camera_set %.17g, eye x %.17g, target x %.17g, up z %.17g\n", placed, eye_x,
           quorvane_camera_to_x(), quorvane_camera_up_z());
    return placed == 1 && fabs(eye_x - 108.13797681349374) < 1e-12 && quorvane_camera_up_z() == 1 ? 0 : 1;
}
