// A C++ host linked against the installed library: the direction exports and the camera.
#include <quorvane_extension.h>

#include <cmath>
#include <cstdio>

int main() {
    const double x = quorvane_lengthdir_x(30, 20, 10);
    quorvane_camera_set(30, 20, 0, 100, 200, 50, 10, 0);
    const double target_x = quorvane_camera_to_x();
    std::printf("C++ host: lengthdir_x %.17g, target x %.17g\n", x, target_x);
    return std::fabs(x - 8.137976813493738) < 1e-12 && std::fabs(target_x - 91.86202318650626) < 1e-12 ? 0 : 1;
}
