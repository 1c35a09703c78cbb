// The reference cases file: calls of the exports with the results a correctly rounded cos and sin
// give, written on Linux and read by the tests of every target. One call a line, every double as
// the 16 hex digits of its bit pattern, so nothing is lost to decimal conversion:
//   L axis direction pitch length expected                        (axis: x, y or z)
//   C direction pitch ignored_angle x y z distance mode  9 x expected  9 x scale
// Camera lines run in file order on one loaded library: an unrecognised mode expects the points
// of the call before. A camera value's scale is the larger magnitude of the two doubles whose sum
// it is (the value itself where it is not a sum), the unit in which its error is judged.
#ifndef QUORVANE_TESTS_REFERENCE_CASES_H
#define QUORVANE_TESTS_REFERENCE_CASES_H

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace reference {

struct direction_case {
    char axis;
    double direction, pitch, length, expected;
};

struct camera_case {
    double args[8];
    double expected[9];
    double scale[9];
};

struct cases {
    std::vector<direction_case> directions;
    std::vector<camera_case> cameras;
};

inline void write_real(std::FILE* out, double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    std::fprintf(out, " %016" PRIx64, b);
}

inline void write(std::FILE* out, const direction_case& c) {
    std::fprintf(out, "L %c", c.axis);
    for (double x : {c.direction, c.pitch, c.length, c.expected}) write_real(out, x);
    std::fputc('\n', out);
}

inline void write(std::FILE* out, const camera_case& c) {
    std::fputc('C', out);
    for (double x : c.args) write_real(out, x);
    for (double x : c.expected) write_real(out, x);
    for (double x : c.scale) write_real(out, x);
    std::fputc('\n', out);
}

// Reads the doubles that follow on a line; false if there are fewer than n.
inline bool read_reals(const char*& p, double* into, int n) {
    for (int i = 0; i < n; ++i) {
        char* end = nullptr;
        const std::uint64_t b = std::strtoull(p, &end, 16);
        if (end == p) return false;
        std::memcpy(&into[i], &b, sizeof b);
        p = end;
    }
    return true;
}

// Reads a cases file; on failure returns false with the reason in error.
inline bool read(const std::string& path, cases& into, std::string& error) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    char line[1024];
    long number = 0;
    bool ok = true;
    while (ok && std::fgets(line, sizeof line, in)) {
        ++number;
        const char* p = line + 1;
        if (line[0] == 'L') {
            direction_case c{};
            double v[4];
            c.axis = p[1];
            p += 2;
            ok = (c.axis == 'x' || c.axis == 'y' || c.axis == 'z') && read_reals(p, v, 4);
            c.direction = v[0], c.pitch = v[1], c.length = v[2], c.expected = v[3];
            into.directions.push_back(c);
        } else if (line[0] == 'C') {
            camera_case c{};
            ok = read_reals(p, c.args, 8) && read_reals(p, c.expected, 9) && read_reals(p, c.scale, 9);
            into.cameras.push_back(c);
        } else {
            ok = false;
        }
        if (!ok) error = path + ":" + std::to_string(number) + ": malformed line";
    }
    std::fclose(in);
    return ok;
}

}  // namespace reference

#endif
