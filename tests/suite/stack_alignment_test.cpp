// The stack a 32-bit x86 host calls with: 32-bit Windows promises only 4-byte alignment, and so do
// older Linux hosts, JIT trampolines and hosts' own call thunks. Every export, on the paths that
// compute at once and on those that switch the host's state, runs with the stack 0, 4, 8 or 12
// bytes off 16-byte alignment at the call and gives the bits it gives an aligned caller.
#include "quorvane_host.h"

#include <cstdint>

namespace quorvane_test {
namespace {

#if defined(__i386__)

// Calls export with its arguments' bits pushed by integer moves, so that no argument passes through
// the x87, and the stack pointer `offset` bytes above a multiple of 16 at the call. The result is
// taken off the x87 stack as the host's own code takes it, in the default state.
struct aligned_call {
    const void* function;
    const std::uint32_t* words;  // the arguments, two words each
    std::uint32_t count;         // words
    std::uint32_t offset;
};

double call_at_offset(const void* function, const double* args, int n, std::uint32_t offset) {
    std::uint32_t words[16];
    if (n > 0) std::memcpy(words, args, sizeof(double) * n);
    const aligned_call call{function, words, static_cast<std::uint32_t>(2 * n), offset};
    double result;
    __asm__ __volatile__(
        "movl %%esp, %%edi\n\t"
        "andl $-16, %%esp\n\t"
        "subl $96, %%esp\n\t"
        "addl 12(%%esi), %%esp\n\t"
        "xorl %%ecx, %%ecx\n"
        "1:\n\t"
        "cmpl 8(%%esi), %%ecx\n\t"
        "jae 2f\n\t"
        "movl 4(%%esi), %%eax\n\t"
        "movl (%%eax,%%ecx,4), %%eax\n\t"
        "movl %%eax, (%%esp,%%ecx,4)\n\t"
        "incl %%ecx\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "call *(%%esi)\n\t"
        "movl %%edi, %%esp\n\t"
        "fstpl %[result]"
        : [result] "=m"(result)
        : "S"(&call)
        : "eax", "ecx", "edx", "edi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6",
          "xmm7");
    return result;
}

using StackAlignment = Host;

TEST_F(StackAlignment, EveryExportRunsOnAStackAlignedToFourBytesOnly) {
    const double nan = NAN, subnormal = 0x1p-1070;
    const struct {
        const char* name;
        const void* function;
        int n;
        double args[8];
    } calls[] = {
        {"quorvane_lengthdir_x", reinterpret_cast<const void*>(q.lengthdir_x), 3, {30, 20, 10}},
        {"quorvane_lengthdir_x", reinterpret_cast<const void*>(q.lengthdir_x), 3, {30, 1e300, 10}},
        {"quorvane_lengthdir_y", reinterpret_cast<const void*>(q.lengthdir_y), 3, {30, 20, 10}},
        {"quorvane_lengthdir_y", reinterpret_cast<const void*>(q.lengthdir_y), 3, {nan, 20, 10}},
        {"quorvane_lengthdir_z", reinterpret_cast<const void*>(q.lengthdir_z), 3, {30, 20, 10}},
        {"quorvane_lengthdir_z", reinterpret_cast<const void*>(q.lengthdir_z), 3, {30, 20, subnormal}},
        {"quorvane_camera_set", reinterpret_cast<const void*>(q.camera_set), 8, {30, 20, 0, 100, 200, 50, 10, 1}},
        {"quorvane_camera_set", reinterpret_cast<const void*>(q.camera_set), 8, {30, 1e300, 0, 100, 200, 50, 10, 0}},
        {"quorvane_camera_set", reinterpret_cast<const void*>(q.camera_set), 8,
         {30, 20, 0, 100, 200, 50, subnormal, 1}},
    };
    const auto getters = camera_getters(q);
    for (const auto& c : calls) {
        const double aligned = call_at_offset(c.function, c.args, c.n, 0);
        double record[9];
        for (int i = 0; i < 9; ++i) record[i] = call_at_offset(reinterpret_cast<const void*>(getters[i]), nullptr, 0, 0);
        for (std::uint32_t offset : {4u, 8u, 12u}) {
            const std::string what = std::string(c.name) + "(" + describe(c.args[0]) + ", " + describe(c.args[1]) +
                                     ", ...) with the stack " + std::to_string(offset) + " bytes off";
            EXPECT_TRUE(same_bits(call_at_offset(c.function, c.args, c.n, offset), aligned)) << what;
            for (int i = 0; i < 9; ++i) {
                const double v = call_at_offset(reinterpret_cast<const void*>(getters[i]), nullptr, 0, offset);
                EXPECT_TRUE(same_bits(v, record[i])) << camera_field_names[i] << " after " << what;
            }
        }
    }
}

#endif

}  // namespace
}  // namespace quorvane_test
