// A loader of 64-bit Windows DLLs for the tests on Linux, where no Windows loader is: of ARM64 DLLs
// on AArch64, and of x86-64 DLLs on x86-64 (there under an emulator that lacks some of the
// processor's instructions, as Wine cannot be). It maps the sections of a PE32+ image, applies its
// base relocations, binds msvcrt.dll's cos and sin to the C library's, sets each section's
// protection, flushes the instruction cache, calls the entry point for the process attach (which
// must return TRUE) and finds exports by name. Windows' ARM64 convention passes and returns doubles
// as AAPCS64 does, so there the exports are called as they are; its x86-64 convention is not the
// System V one, and a host calls them as ms_abi functions (QUORVANE_CALL). What it does not handle
// it refuses, saying what: another machine, imports from another DLL or of another function,
// imports by ordinal, thread-local data, and relocations of any type but 64-bit addresses.
#ifndef QUORVANE_TESTS_PE_LIBRARY_H
#define QUORVANE_TESTS_PE_LIBRARY_H

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "foreign_image.h"

namespace pe {

class library : public loader::foreign_image {
public:
    explicit library(const std::string& path) : foreign_image(path) {
        if (read_whole() && !load()) release();
    }
    ~library() {
        if (base_) entry_(base_, process_detach, nullptr);
    }

    // The address of the export called name, or null.
    void* symbol(const char* name) const {
        if (!base_ || exports_.size == 0) return nullptr;
        const std::uint32_t d = exports_.rva;
        const std::uint32_t names = image32(d + 24), functions = image32(d + 28), name_rvas = image32(d + 32),
                            ordinals = image32(d + 36);
        for (std::uint32_t i = 0; i < names; ++i) {
            if (std::strcmp(reinterpret_cast<const char*>(base_ + image32(name_rvas + 4 * i)), name) != 0) continue;
            const std::uint32_t rva = image32(functions + 4 * image16(ordinals + 2 * i));
            if (rva >= d && rva < d + exports_.size) return nullptr;  // a forwarder: none here
            return base_ + rva;
        }
        return nullptr;
    }

private:
#if defined(__x86_64__)
    static constexpr std::uint16_t machine_here = 0x8664;
    static constexpr const char* machine_name = "x86-64";
#define QUORVANE_PE_CALL __attribute__((ms_abi))
#else
    static constexpr std::uint16_t machine_here = 0xAA64;
    static constexpr const char* machine_name = "ARM64";
#define QUORVANE_PE_CALL
#endif
    static constexpr std::uint16_t pe32_plus = 0x20B;
    static constexpr std::uint32_t process_attach = 1, process_detach = 0;
    struct directory {
        std::uint32_t rva = 0, size = 0;
    };
    using entry_point = int(QUORVANE_PE_CALL*)(void* instance, std::uint32_t reason, void* reserved);
    // msvcrt.dll's cos and sin, in the image's convention.
    static double QUORVANE_PE_CALL crt_cos(double x) { return std::cos(x); }
    static double QUORVANE_PE_CALL crt_sin(double x) { return std::sin(x); }

    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }
    std::uint32_t image32(std::uint32_t rva) const {
        std::uint32_t v;
        std::memcpy(&v, base_ + rva, sizeof v);
        return v;
    }
    std::uint16_t image16(std::uint32_t rva) const {
        std::uint16_t v;
        std::memcpy(&v, base_ + rva, sizeof v);
        return v;
    }
    bool inside(std::uint32_t rva, std::uint64_t size) const { return rva + size <= size_; }

    bool load() {
        if (file_.size() < 0x40 || read<std::uint16_t>(0) != 0x5A4D) return fail(path_ + " is not a PE image");
        const std::uint32_t nt = read<std::uint32_t>(0x3C);
        if (read<std::uint32_t>(nt) != 0x4550) return fail(path_ + " has no PE signature");
        const std::uint16_t machine = read<std::uint16_t>(nt + 4), sections = read<std::uint16_t>(nt + 6);
        const std::uint16_t optional_size = read<std::uint16_t>(nt + 20);
        const std::size_t optional = nt + 24;
        if (machine != machine_here)
            return fail(path_ + " is for machine " + std::to_string(machine) + ", not " + machine_name);
        if (read<std::uint16_t>(optional) != pe32_plus) return fail(path_ + " is not a PE32+ image");
        const std::uint32_t entry = read<std::uint32_t>(optional + 16);
        const std::uint64_t image_base = read<std::uint64_t>(optional + 24);
        size_ = read<std::uint32_t>(optional + 56);
        const std::uint32_t headers = read<std::uint32_t>(optional + 60);
        const std::uint32_t directories = read<std::uint32_t>(optional + 108);
        const auto data_directory = [&](std::uint32_t i) {
            return i < directories ? directory{read<std::uint32_t>(optional + 112 + 8 * i),
                                               read<std::uint32_t>(optional + 116 + 8 * i)}
                                   : directory{};
        };
        if (data_directory(9).size) return fail(path_ + " has thread-local data, which this loader does not handle");

        base_ = map(size_);
        if (!base_) return fail("cannot map " + std::to_string(size_) + " bytes");
        std::memcpy(base_, file_.data(), std::min<std::size_t>(headers, file_.size()));
        struct section {
            std::uint32_t rva, size, characteristics;
        };
        std::vector<section> mapped_sections;
        for (std::uint16_t s = 0; s < sections; ++s) {
            const std::size_t h = optional + optional_size + 40 * s;
            const std::uint32_t virtual_size = read<std::uint32_t>(h + 8), rva = read<std::uint32_t>(h + 12);
            const std::uint32_t raw_size = read<std::uint32_t>(h + 16), raw = read<std::uint32_t>(h + 20);
            const std::uint32_t copied = std::min(virtual_size, raw_size);
            if (!inside(rva, virtual_size) || raw + copied > file_.size()) return fail(path_ + " has a section outside it");
            std::memcpy(base_ + rva, file_.data() + raw, copied);
            mapped_sections.push_back({rva, virtual_size, read<std::uint32_t>(h + 36)});
        }

        // Base relocations: blocks of a page's address, their size, and 16-bit entries of a type
        // (the top four bits) and an offset in the page.
        const directory relocations = data_directory(5);
        const std::uint64_t delta = reinterpret_cast<std::uint64_t>(base_) - image_base;
        for (std::uint32_t block = relocations.rva; block < relocations.rva + relocations.size;) {
            const std::uint32_t page = image32(block), block_size = image32(block + 4);
            if (block_size < 8) return fail(path_ + " has a malformed relocation block");
            for (std::uint32_t e = block + 8; e < block + block_size; e += 2) {
                const std::uint16_t entry_bits = image16(e);
                const unsigned type = entry_bits >> 12;
                const std::uint32_t where = page + (entry_bits & 0xFFF);
                if (type == 0) continue;  // padding
                if (type != 10) return fail(path_ + " has a relocation of type " + std::to_string(type) + ", not DIR64");
                if (!inside(where, 8)) return fail(path_ + " relocates outside itself");
                std::uint64_t v;
                std::memcpy(&v, base_ + where, sizeof v);
                v += delta;
                std::memcpy(base_ + where, &v, sizeof v);
            }
            block += block_size;
        }

        // Imports: msvcrt.dll's cos and sin by name, bound to the C library's.
        const directory imports = data_directory(1);
        for (std::uint32_t d = imports.rva; imports.size && image32(d + 12) != 0; d += 20) {
            const char* dll = reinterpret_cast<const char*>(base_ + image32(d + 12));
            if (strcasecmp(dll, "msvcrt.dll") != 0) return fail(path_ + " imports from " + dll + ", not only msvcrt.dll");
            const std::uint32_t names = image32(d) ? image32(d) : image32(d + 16), slots = image32(d + 16);
            for (std::uint32_t i = 0;; ++i) {
                std::uint64_t thunk;
                std::memcpy(&thunk, base_ + names + 8 * i, sizeof thunk);
                if (thunk == 0) break;
                if (thunk >> 63) return fail(path_ + " imports from msvcrt.dll by ordinal");
                const std::string name = reinterpret_cast<const char*>(base_ + static_cast<std::uint32_t>(thunk) + 2);
                double(QUORVANE_PE_CALL * bound)(double) = name == "cos" ? crt_cos : name == "sin" ? crt_sin : nullptr;
                if (!bound) return fail(path_ + " imports msvcrt.dll's " + name + ", not only cos and sin");
                const auto address = reinterpret_cast<std::uint64_t>(bound);
                std::memcpy(base_ + slots + 8 * i, &address, sizeof address);
            }
        }
        exports_ = data_directory(0);

        // Each section as its characteristics say (execute, read, write: bits 29, 30 and 31), the
        // headers read-only; then the new code made visible to the instruction stream.
        if (mprotect(base_, headers, PROT_READ) != 0) return fail("cannot protect the headers");
        for (const section& s : mapped_sections) {
            const int protection = (s.characteristics & 0x20000000 ? PROT_EXEC : 0) |
                                   (s.characteristics & 0x40000000 ? PROT_READ : 0) |
                                   (s.characteristics & 0x80000000 ? PROT_WRITE : 0);
            if (mprotect(base_ + s.rva, s.size, protection) != 0) return fail("cannot protect a section");
        }
        __builtin___clear_cache(reinterpret_cast<char*>(base_), reinterpret_cast<char*>(base_ + size_));

        entry_ = reinterpret_cast<entry_point>(base_ + entry);
        if (entry_(base_, process_attach, nullptr) != 1) {
            entry_ = nullptr;
            return fail(path_ + "'s entry point did not return TRUE for the process attach");
        }
        return true;
    }

    std::uint32_t size_ = 0;
    directory exports_;
    entry_point entry_ = nullptr;
};

#undef QUORVANE_PE_CALL
}  // namespace pe

#endif
