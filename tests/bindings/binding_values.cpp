// Checks what a binding's program printed: binding_values LIBRARY OUTPUT reads OUTPUT, twelve lines
// "name value" (the nine fields after the typical placement, then lengthdir_x, _y and _z of
// (30, 20, 10)), and requires each name in its place and each value, read back as a double, to be
// the one LIBRARY itself gives, bit for bit. Prints each line it refuses; exits 0 when all pass.
#include "host_library.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint64_t bits_of(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LIBRARY OUTPUT\n", argv[0]);
        return 2;
    }
    host::shared_library library(argv[1]);
    host::quorvane_exports q{};
    if (!library.loaded() || !host::bind_exports(library, q).empty()) {
        std::fprintf(stderr, "cannot load and bind %s: %s\n", argv[1], library.error().c_str());
        return 2;
    }
    q.camera_set(30, 20, 0, 100, 200, 50, 10, 1);
    const std::vector<std::pair<std::string, double>> expected = {
        {"from_x", q.camera_from_x()}, {"from_y", q.camera_from_y()}, {"from_z", q.camera_from_z()},
        {"to_x", q.camera_to_x()},     {"to_y", q.camera_to_y()},     {"to_z", q.camera_to_z()},
        {"up_x", q.camera_up_x()},     {"up_y", q.camera_up_y()},     {"up_z", q.camera_up_z()},
        {"lengthdir_x", q.lengthdir_x(30, 20, 10)},
        {"lengthdir_y", q.lengthdir_y(30, 20, 10)},
        {"lengthdir_z", q.lengthdir_z(30, 20, 10)}};
    std::ifstream output(argv[2]);
    std::string line;
    std::size_t i = 0;
    int wrong = 0;
    while (std::getline(output, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string name, text;
        fields >> name >> text;
        if (i >= expected.size()) {
            std::printf("line %zu, \"%s\": more lines than the twelve values\n", i + 1, line.c_str());
            ++wrong;
            ++i;
            continue;
        }
        const auto& [want_name, want] = expected[i++];
        char* end = nullptr;
        errno = 0;
        const double got = std::strtod(text.c_str(), &end);
        if (name != want_name || text.empty() || *end != '\0' || errno != 0 || bits_of(got) != bits_of(want)) {
            std::printf("line %zu, \"%s\": expected %s %.17g (bits 0x%016" PRIx64 ")\n", i, line.c_str(),
                        want_name.c_str(), want, bits_of(want));
            ++wrong;
        }
    }
    if (i < expected.size()) {
        std::printf("%zu lines where twelve values belong\n", i);
        ++wrong;
    }
    if (wrong == 0) std::printf("all twelve values are the library's own, bit for bit\n");
    return wrong == 0 ? 0 : 1;
}
