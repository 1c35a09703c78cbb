// Writes the digests of the identity calls (identity_calls.h) as the library beside this program
// gives them: run by the portable build for Linux, whose digests every other portable build's
// tests require.
//   write_identity_digest REFERENCE_CASES OUTPUT
#include "../suite/identity_calls.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s REFERENCE_CASES OUTPUT\n", argv[0]);
        return 2;
    }
    reference::cases cases;
    std::string error;
    if (!reference::read(argv[1], cases, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const host::shared_library library(host::beside_executable(host::library_file_name));
    host::quorvane_exports q{};
    if (!library.loaded() || !host::bind_exports(library, q).empty()) {
        std::fprintf(stderr, "cannot load and bind %s: %s\n", library.path().c_str(), library.error().c_str());
        return 1;
    }
    const std::string text = identity::to_text(identity::run(q, cases));
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
