// A loader of macOS dylibs for the tests on Linux, where no dyld is: it takes the slice of this
// machine from a universal (or single) Mach-O file, maps its segments, applies the rebase and bind
// opcodes of LC_DYLD_INFO_ONLY (the lazy ones at once), binds libSystem's cos and sin to the C
// library's, and finds exports through the export trie. The Apple calling conventions pass and
// return doubles as Linux does on both machines, so the exports are called as they are. What it
// does not handle it refuses, saying what: chained fixups, initializers, thread-local data, weak
// binds, and any symbol but cos, sin and dyld's lazy binder.
#ifndef QUORVANE_TESTS_MACHO_LIBRARY_H
#define QUORVANE_TESTS_MACHO_LIBRARY_H

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foreign_image.h"

namespace macho {

// Loads a dylib once, in the constructor, and afterwards answers export lookups from memory.
// load() picks the slice, gathers the segments and the places of the fixup streams from the load
// commands, copies the segments into one mapping, and runs rebase() and then bind() over it. These
// steps share base_, to which an image address is added to get the real one. Page protections come
// last, because the fixups write into segments that may end up read-only. A failed step leaves its
// reason in error_, and the constructor then drops the mapping, so symbol() returns null.
class library : public loader::foreign_image {
public:
    explicit library(const std::string& path) : foreign_image(path) {
        // A file that could not be opened keeps its first error, since load() is not tried.
        // release() also clears base_, which load() may have set before it failed.
        if (read_whole() && !load()) release();
    }

    // The address of the export called name (without the platform's leading underscore), or null.
    void* symbol(const char* name) const {
        if (!base_) return nullptr;
        const std::string wanted = std::string("_") + name;
        // node is an offset into the trie and matched counts the characters of wanted used so far.
        // With edges "_" and then "cos", "_cos" takes matched from 0 to 1 to 4.
        std::size_t node = 0, matched = 0;
        for (;;) {
            std::size_t p = node;
            // The size in bytes of the node's export data, 0 where no name ends. A shorter export
            // on the way, such as "_co" for "_cos", is passed over because matched is not yet the
            // full length.
            const std::uint64_t terminal = uleb(trie_, p);
            if (terminal && matched == wanted.size()) {
                const std::uint64_t flags = uleb(trie_, p);
                if (flags & ~std::uint64_t{0x3}) return nullptr;  // re-exports and resolvers: none here
                return base_ + uleb(trie_, p);
            }
            // The child count follows the export data, so the step is taken from the node's start.
            // A node at 10 with a one-byte size of 3 has its count at 14.
            p = node + terminal + size_of_uleb(trie_, node);
            const unsigned children = at(trie_, p++);
            bool descended = false;
            // An edge that does not match must still be decoded, label and child offset, to reach
            // the next one.
            for (unsigned c = 0; c < children && !descended; ++c) {
                const char* edge = reinterpret_cast<const char*>(trie_.data() + p);
                const std::size_t length = strnlen(edge, trie_.size() - p);
                p += length + 1;
                const std::uint64_t child = uleb(trie_, p);
                // An edge longer than what is left of wanted compares unequal, so matched never
                // passes the end of the name.
                if (wanted.compare(matched, length, edge, length) == 0) {
                    matched += length, node = child, descended = true;
                }
            }
            if (!descended) return nullptr;
        }
    }

private:
#if defined(__x86_64__)
    static constexpr std::uint32_t cpu_type = 0x01000007;
#elif defined(__aarch64__)
    static constexpr std::uint32_t cpu_type = 0x0100000C;
#else
    // No processor has type 0, so on other machines an ordinary dylib is refused.
    static constexpr std::uint32_t cpu_type = 0;
#endif

    // The parts of a segment command that loading needs. fileoff counts from the start of the
    // slice, not of the file. The fixup opcodes name segments by index, so the list keeps the
    // order of the load commands, empty segments included.
    struct segment {
        std::uint64_t vmaddr, vmsize, fileoff, filesize;
        std::uint32_t initprot;
    };

    // Gives 0 past the end, so a truncated stream reads as a zero byte instead of memory beyond
    // the vector.
    static unsigned at(const std::vector<std::uint8_t>& b, std::size_t i) { return i < b.size() ? b[i] : 0; }
    // Decodes an unsigned LEB128 number, seven bits a byte with the lowest first, and moves p past
    // it. E5 8E 26 gives 0x65 + (0x0E << 7) + (0x26 << 14) = 624485. It stops at the end of the
    // data or after ten bytes and returns what it has.
    static std::uint64_t uleb(const std::vector<std::uint8_t>& b, std::size_t& p) {
        std::uint64_t v = 0;
        for (int shift = 0; p < b.size() && shift < 64; shift += 7) {
            const unsigned byte = b[p++];
            v |= std::uint64_t{byte & 0x7Fu} << shift;
            if (!(byte & 0x80)) break;
        }
        return v;
    }
    // The signed form: bit 6 of the last byte is the sign and is spread over the higher bits. The
    // single byte 7F gives 127, then 127 | -128 = -1.
    static std::int64_t sleb(const std::vector<std::uint8_t>& b, std::size_t& p) {
        std::int64_t v = 0;
        int shift = 0;
        unsigned byte = 0;
        do {
            byte = at(b, p++);
            v |= std::int64_t(byte & 0x7F) << shift;
            shift += 7;
        } while ((byte & 0x80) && shift < 64);
        if (shift < 64 && (byte & 0x40)) v |= -(std::int64_t{1} << shift);
        return v;
    }
    // Takes p by value, so the caller's position stays where it is.
    static std::size_t size_of_uleb(const std::vector<std::uint8_t>& b, std::size_t p) {
        const std::size_t start = p;
        uleb(b, p);
        return p - start;
    }
    // The universal header is big-endian, whereas the slices and the supported machines are
    // little-endian.
    static std::uint32_t big_endian(std::uint32_t v) { return __builtin_bswap32(v); }

    // Returns false in every case, so that a caller can record the reason and leave in one
    // statement.
    bool fail(const std::string& why) {
        error_ = path_ + ": " + why;
        return false;
    }

    // The file offset of this machine's slice, or of the whole file when it has one.
    bool find_slice(std::size_t& start) {
        const std::uint32_t magic = read<std::uint32_t>(0);
        if (magic == 0xFEEDFACF) return start = 0, true;
        // The universal magic CAFEBABE as a little-endian read sees it. A file too short for a
        // magic reads as 0 and is refused here too.
        if (magic != 0xBEBAFECA) return fail("not a Mach-O file");
        const std::uint32_t count = big_endian(read<std::uint32_t>(4));
        for (std::uint32_t i = 0; i < count; ++i) {
            // Entries of 20 bytes follow an 8-byte header, so entry 1 is at 28. The first one with
            // the right processor type wins; its subtype is not looked at.
            const std::size_t entry = 8 + 20 * std::size_t{i};
            if (big_endian(read<std::uint32_t>(entry)) == cpu_type) {
                start = big_endian(read<std::uint32_t>(entry + 8));
                return true;
            }
        }
        return fail("no slice for this machine");
    }

    bool load() {
        std::size_t slice = 0;
        if (!find_slice(slice)) return false;
        if (read<std::uint32_t>(slice) != 0xFEEDFACF || read<std::uint32_t>(slice + 4) != cpu_type ||
            read<std::uint32_t>(slice + 12) != 6)
            return fail("the slice is not a 64-bit dylib of this machine");
        const std::uint32_t ncmds = read<std::uint32_t>(slice + 16);
        std::vector<segment> segments;
        // Five pairs of offset and size: rebase, bind, weak bind, lazy bind and export trie.
        // info[5] is therefore the size of the weak binds.
        std::uint32_t info[10] = {};
        bool have_info = false;
        std::size_t p = slice + 32;
        for (std::uint32_t i = 0; i < ncmds; ++i) {
            const std::uint32_t cmd = read<std::uint32_t>(p), size = read<std::uint32_t>(p + 4);
            // The minimum of 8 also guarantees that p advances. Past the end of the file size
            // reads as 0, which fails here.
            if (size < 8 || p + size > file_.size()) return fail("a load command runs past the file");
            if (cmd == 0x19) {  // LC_SEGMENT_64
                segments.push_back({read<std::uint64_t>(p + 24), read<std::uint64_t>(p + 32),
                                    read<std::uint64_t>(p + 40), read<std::uint64_t>(p + 48),
                                    read<std::uint32_t>(p + 60)});
                const std::uint32_t sections = read<std::uint32_t>(p + 64);
                for (std::uint32_t s = 0; s < sections; ++s) {
                    // The low byte of a section's flags is its type. Section headers are 80 bytes
                    // each and start 72 bytes into the command.
                    const std::uint32_t type = read<std::uint32_t>(p + 72 + 80 * s + 64) & 0xFF;
                    if (type == 0x9 || type == 0xA) return fail("it has initializers or terminators");
                    if (type >= 0x11 && type <= 0x15) return fail("it has thread-local data");
                }
            } else if (cmd == 0x80000022) {  // LC_DYLD_INFO_ONLY
                for (int k = 0; k < 10; ++k) info[k] = read<std::uint32_t>(p + 8 + 4 * k);
                have_info = true;
            } else if (cmd == 0x80000034 || cmd == 0x80000033) {
                return fail("it uses chained fixups, which this loader does not apply");
            }
            p += size;
        }
        if (segments.empty() || !have_info) return fail("no segments or no LC_DYLD_INFO_ONLY");
        if (info[5]) return fail("it has weak binds");

        // One mapping spans all the segments, which keeps the distances between them that the
        // code's relative addressing relies on. Segments at 0 (size 0x4000) and 0x8000 (size
        // 0x1000) need 0x9000 bytes.
        std::uint64_t low = UINT64_MAX, high = 0;
        for (const segment& s : segments) {
            if (s.vmsize == 0) continue;
            low = std::min(low, s.vmaddr), high = std::max(high, s.vmaddr + s.vmsize);
        }
        std::uint8_t* const mapped = map(high - low);
        if (!mapped) return fail("cannot map its segments");
        base_ = mapped - low;
        for (const segment& s : segments) {
            if (s.fileoff + s.filesize + slice > file_.size() || s.filesize > s.vmsize)
                return fail("a segment runs past the file");
            // Where filesize is below vmsize, the rest stays zero as map() provided it.
            std::memcpy(base_ + s.vmaddr, file_.data() + slice + s.fileoff, s.filesize);
        }
        const auto opcodes = [&](std::uint32_t offset, std::uint32_t size) {
            const std::size_t from = slice + offset;
            return std::vector<std::uint8_t>(file_.begin() + from, file_.begin() + from + size);
        };
        // Rebasing has to come first: a lazy pointer may have both a rebase and a bind, and
        // rebasing a slot already bound would add base_ to a finished address.
        if (!rebase(opcodes(info[0], info[1]), segments, reinterpret_cast<std::uintptr_t>(base_)) ||
            !bind(opcodes(info[2], info[3]), segments, false) || !bind(opcodes(info[6], info[7]), segments, true))
            return false;
        trie_ = opcodes(info[8], info[9]);
        // symbol() needs only trie_ and the mapping; from here on read() would return 0.
        file_ = {};

        const long page = sysconf(_SC_PAGESIZE);
        for (const segment& s : segments) {
            // mprotect accepts only an address on a page boundary, so a segment 0x1000 into the
            // mapping is skipped where pages are 0x4000 bytes.
            if (s.vmsize == 0 || (s.vmaddr - low) % page) continue;
            const int prot = (s.initprot & 1 ? PROT_READ : 0) | (s.initprot & 2 ? PROT_WRITE : 0) |
                             (s.initprot & 4 ? PROT_EXEC : 0);
            // On AArch64 the instruction cache does not follow data writes by itself, so the
            // copied code is flushed once all the fixups are in.
            if (prot & PROT_EXEC)
                __builtin___clear_cache(reinterpret_cast<char*>(base_ + s.vmaddr),
                                        reinterpret_cast<char*>(base_ + s.vmaddr + s.vmsize));
            if (mprotect(base_ + s.vmaddr, s.vmsize, prot ? prot : PROT_NONE) != 0)
                return fail("cannot protect a segment");
        }
        return true;
    }

    // Fixups write 8 bytes, so in a segment of 0x1000 bytes the last offset accepted is 0xFF8.
    bool within(const std::vector<segment>& segments, std::size_t index, std::uint64_t offset) const {
        return index < segments.size() && offset + 8 <= segments[index].vmsize;
    }

    // Runs the opcodes as a small machine whose state is a segment index and an offset in it. Each
    // chosen slot holds an image address, to which slide is added: 0x3F10 becomes base_ + 0x3F10.
    // An empty stream succeeds.
    bool rebase(const std::vector<std::uint8_t>& ops, const std::vector<segment>& segments, std::uintptr_t slide) {
        std::size_t p = 0, index = 0;
        std::uint64_t offset = 0;
        const auto apply = [&](std::uint64_t times, std::uint64_t skip) {
            for (std::uint64_t n = 0; n < times; ++n) {
                if (!within(segments, index, offset)) return fail("a rebase falls outside its segment");
                std::uint64_t value;
                std::memcpy(&value, base_ + segments[index].vmaddr + offset, 8);
                value += slide;
                std::memcpy(base_ + segments[index].vmaddr + offset, &value, 8);
                offset += 8 + skip;
            }
            return true;
        };
        while (p < ops.size()) {
            const unsigned op = ops[p] & 0xF0, imm = ops[p] & 0x0F;
            ++p;
            switch (op) {
            case 0x00: return true;
            case 0x10: if (imm != 1) return fail("a rebase that is not of a pointer"); break;
            case 0x20: index = imm, offset = uleb(ops, p); break;
            case 0x30: offset += uleb(ops, p); break;
            case 0x40: offset += imm * 8; break;
            case 0x50: if (!apply(imm, 0)) return false; break;
            case 0x60: if (!apply(uleb(ops, p), 0)) return false; break;
            case 0x70: { const std::uint64_t add = uleb(ops, p); if (!apply(1, add)) return false; break; }
            case 0x80: {
                // times comes first in the stream, and the declarators are evaluated in that
                // order. Times 3 and skip 8 from offset 0x10 change 0x10, 0x20 and 0x30 and leave
                // the offset at 0x40.
                const std::uint64_t times = uleb(ops, p), skip = uleb(ops, p);
                if (!apply(times, skip)) return false;
                break;
            }
            default: return fail("an unknown rebase opcode");
            }
        }
        return true;
    }

    // Gives dyld_stub_binder an address to bind to. The lazy symbols are bound during loading, so
    // a call that still gets here stops the program with a message.
    [[noreturn]] static void lazy_binder() {
        std::fprintf(stderr, "a lazy symbol was called unbound\n");
        std::abort();
    }

    // Like rebase(), but a slot is overwritten with the symbol's address plus the addend. Name,
    // addend and position persist between opcodes, so one symbol can fill several slots.
    bool bind(const std::vector<std::uint8_t>& ops, const std::vector<segment>& segments, bool lazy) {
        std::size_t p = 0, index = 0;
        std::uint64_t offset = 0;
        std::int64_t addend = 0;
        std::string name;
        const auto apply = [&](std::uint64_t advance) {
            // The typed pointers select the double overloads of std::cos and std::sin.
            double (*const cosine)(double) = std::cos, (*const sine)(double) = std::sin;
            void (*const binder)() = lazy_binder;
            const void* target = name == "_cos" ? reinterpret_cast<const void*>(cosine)
                               : name == "_sin" ? reinterpret_cast<const void*>(sine)
                               : name == "dyld_stub_binder" ? reinterpret_cast<const void*>(binder) : nullptr;
            if (!target) return fail("it binds " + name + ", which this loader does not provide");
            if (!within(segments, index, offset)) return fail("a bind falls outside its segment");
            const std::uint64_t value = reinterpret_cast<std::uintptr_t>(target) + addend;
            std::memcpy(base_ + segments[index].vmaddr + offset, &value, 8);
            offset += 8 + advance;
            return true;
        };
        while (p < ops.size()) {
            const unsigned op = ops[p] & 0xF0, imm = ops[p] & 0x0F;
            ++p;
            switch (op) {
            case 0x00: if (!lazy) return true; break;  // lazy binds end each entry so
            case 0x10: case 0x30: break;               // every symbol here is libSystem's
            // The library number is not used, but it must be decoded to move p past it.
            case 0x20: uleb(ops, p); break;
            case 0x40: {
                const char* text = reinterpret_cast<const char*>(ops.data() + p);
                const std::size_t length = strnlen(text, ops.size() - p);
                name.assign(text, length);
                p += length + 1;
                break;
            }
            case 0x50: if (imm != 1) return fail("a bind that is not of a pointer"); break;
            case 0x60: addend = sleb(ops, p); break;
            case 0x70: index = imm, offset = uleb(ops, p); break;
            // The sum is unsigned and wraps, so a very large operand moves the offset backwards.
            case 0x80: offset += uleb(ops, p); break;
            case 0x90: if (!apply(0)) return false; break;
            case 0xA0: { const std::uint64_t add = uleb(ops, p); if (!apply(add)) return false; break; }
            // Binds one slot and then skips imm more pointers: with imm 2 the offset grows by 8 +
            // 16 = 24.
            case 0xB0: if (!apply(imm * 8)) return false; break;
            case 0xC0: {
                const std::uint64_t times = uleb(ops, p), skip = uleb(ops, p);
                for (std::uint64_t n = 0; n < times; ++n)
                    if (!apply(skip)) return false;
                break;
            }
            default: return fail("an unknown or threaded bind opcode");
            }
        }
        return true;
    }

    // The slice's export trie, copied by load() after the fixups succeed and read by symbol().
    std::vector<std::uint8_t> trie_;
};

}  // namespace macho

#endif
