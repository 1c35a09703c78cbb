// An example host: loads quorvane_extension from beside this program, binds every export
// by name, places the camera from the command line and prints the eye, the target and the up
// vector that the library reports.
//
//   place_camera [direction pitch ignored_angle x y z distance mode]
//
// With no arguments it places the typical camera: direction 30, pitch 20, target (100, 200, 50),
// distance 10, mode 1.
#include "host_library.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int argument_count = 8;
const char* const argument_names[argument_count] = {"direction", "pitch", "ignored_angle", "x",
                                                    "y",         "z",     "distance",      "mode"};
const double typical_request[argument_count] = {30, 20, 0, 100, 200, 50, 10, 1};

void print_usage(std::FILE* to, const char* program) {
    std::fprintf(to,
                 "usage: %s [direction pitch ignored_angle x y z distance mode]\n"
                 "Places the camera of %s and prints its eye, target and up vector.\n"
                 "Angles are in degrees. Mode 0: (x, y, z) is the eye; mode 1: it is the target.\n"
                 "With no arguments: %s 30 20 0 100 200 50 10 1\n",
                 program, host::library_file_name, program);
}

// Reads text as a whole double, as strtod spells them (nan and inf included).
bool parse_real(const char* text, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && errno != ERANGE;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "place_camera";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        print_usage(stdout, program);
        return 0;
    }
    if (argc != 1 && argc != argument_count + 1) {
        std::fprintf(stderr, "%s: expected %d arguments or none, got %d\n", program, argument_count, argc - 1);
        print_usage(stderr, program);
        return 2;
    }

    double request[argument_count];
    for (int i = 0; i < argument_count; ++i) {
        request[i] = typical_request[i];
        if (argc > 1 && !parse_real(argv[i + 1], request[i])) {
            std::fprintf(stderr, "%s: argument %d (%s) is not a number: '%s'\n", program, i + 1,
                         argument_names[i], argv[i + 1]);
            return 2;
        }
    }

    const host::shared_library library(host::beside_executable(host::library_file_name));
    if (!library.loaded()) {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", program, library.path().c_str(), library.error().c_str());
        return 1;
    }
    host::quorvane_exports q{};
    const std::string missing = host::bind_exports(library, q);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s: %s has no export %s\n", program, library.path().c_str(), missing.c_str());
        return 1;
    }

    const double* r = request;
    q.camera_set(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
    std::printf("eye    %.17g %.17g %.17g\n", q.camera_from_x(), q.camera_from_y(), q.camera_from_z());
    std::printf("target %.17g %.17g %.17g\n", q.camera_to_x(), q.camera_to_y(), q.camera_to_z());
    std::printf("up     %.17g %.17g %.17g\n", q.camera_up_x(), q.camera_up_y(), q.camera_up_z());
    return 0;
}
