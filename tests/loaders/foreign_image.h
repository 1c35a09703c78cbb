// What the tests' loaders of an image made for another system share (pe_library.h, macho_library.h):
// the file read whole, the reason a load was refused, and the anonymous mapping the image is laid
// out in, unmapped with the loader. Each loader's constructor reads the file through this one and
// then lays the image out, or says why not in error().
#ifndef QUORVANE_TESTS_FOREIGN_IMAGE_H
#define QUORVANE_TESTS_FOREIGN_IMAGE_H

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace loader {

class foreign_image {
public:
    foreign_image(const foreign_image&) = delete;
    foreign_image& operator=(const foreign_image&) = delete;

    bool loaded() const { return base_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

protected:
    // Reads the file at path; error() says so where it cannot.
    explicit foreign_image(const std::string& path) : path_(path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error_ = "cannot open " + path;
            return;
        }
        file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ~foreign_image() { release(); }

    bool read_whole() const { return error_.empty(); }

    // A T from the file at offset, or 0 where the file ends before it.
    template <typename T>
    T read(std::size_t offset) const {
        T v{};
        if (offset + sizeof v <= file_.size()) std::memcpy(&v, file_.data() + offset, sizeof v);
        return v;
    }

    // size bytes of zeroed, writable memory for the image, or null.
    std::uint8_t* map(std::size_t size) {
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) return nullptr;
        mapped_ = mapped, mapped_size_ = size;
        return static_cast<std::uint8_t*>(mapped);
    }
    void release() {
        if (mapped_) munmap(mapped_, mapped_size_);
        mapped_ = nullptr, base_ = nullptr;
    }

    std::string path_, error_;
    std::vector<std::uint8_t> file_;
    std::uint8_t* base_ = nullptr;  // where address 0 of the image lies, once it is loaded

private:
    void* mapped_ = nullptr;
    std::size_t mapped_size_ = 0;
};

}  // namespace loader

#endif
