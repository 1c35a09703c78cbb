// Loading and unloading, the direction exports shared between threads, and what a reader racing a
// placement can see.
#include "quorvane_host.h"

#include <atomic>
#include <thread>
#include <vector>

namespace quorvane_test {
namespace {

// Each load starts from nine zeros, so each unload must really drop the library: one that the
// loader keeps (as it keeps any library with unique C++ symbols) would hand back the camera of
// the load before. Under the leak checker this also shows that a load leaves nothing behind.
TEST(Lifecycle, EveryFreshLoadStartsFromNineZeros) {
    const std::string path = library_path();
    for (int load = 0; load < 1000; ++load) {
        const loaded_library library(path);
        ASSERT_TRUE(library.loaded()) << path << ": " << library.error();
        host::quorvane_exports q{};
        ASSERT_EQ(host::bind_exports(library, q), "");
        const auto getters = camera_getters(q);
        for (int i = 0; i < camera_field_count; ++i) ASSERT_TRUE(same_bits(getters[i](), 0)) << camera_field_names[i] << ", load " << load;
        q.camera_set(30, 20, 0, 100, 200, 50, 10, load % 2);
        ASSERT_TRUE(same_bits(q.camera_up_z(), 1));
    }
}

using Threads = Host;

TEST_F(Threads, DirectionExportsGiveTheSameBitsOnEveryThread) {
    std::vector<double> angles;
    for (int i = 0; i < 2000; ++i) angles.push_back(i * 0.37 - 300);
    const auto compute = [&](std::vector<double>& out) {
        out.clear();
        for (double a : angles) {
            out.push_back(q.lengthdir_x(a, a * 0.5, 3.25));
            out.push_back(q.lengthdir_y(a, -a, 1e3));
            out.push_back(q.lengthdir_z(a, a + 7, -2));
        }
    };
    std::vector<double> alone;
    compute(alone);

    std::vector<std::vector<double>> results(8);
    std::vector<std::thread> threads;
    for (auto& r : results) threads.emplace_back(compute, std::ref(r));
    for (auto& t : threads) t.join();
    for (std::size_t t = 0; t < results.size(); ++t) {
        ASSERT_EQ(results[t].size(), alone.size());
        for (std::size_t i = 0; i < alone.size(); ++i) ASSERT_TRUE(same_bits(results[t][i], alone[i])) << "thread " << t << ", value " << i;
    }
}


// Outside the one-thread use, a getter racing a placement reads a double that some placement stored
// never the halves of two: two placements whose coordinates differ in both 32-bit halves of every
// point's field, or are zero in one (which a getter on 32 bits takes another way), made over and
// over by two threads while two others read.
TEST_F(Threads, ReadersRacingPlacementsSeeOnlyStoredDoubles) {
#if defined(__arm__)
    GTEST_SKIP() << "32-bit ARM promises no whole 64-bit access";
#endif
    const double placements[2][8] = {{30, 20, 0, 0, 200.2, 0, 10.4, 1}, {-61.7, -33.9, 0, -7.7e5, 3.3e-3, -91.9, 123.4, 0}};
    const auto getters = camera_getters(q);
    // Each field's values after either placement.
    double stored[2][camera_field_count];
    for (int p = 0; p < 2; ++p) {
        const double* a = placements[p];
        q.camera_set(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        for (int i = 0; i < camera_field_count; ++i) stored[p][i] = getters[i]();
    }
    std::atomic<bool> placing{true};
    std::atomic<long> torn{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < 2; ++p) {
        threads.emplace_back([&, p] {
            const double* a = placements[p];
            for (int n = 0; n < 200000; ++n) q.camera_set(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        });
    }
    for (int r = 0; r < 2; ++r) {
        threads.emplace_back([&] {
            while (placing.load(std::memory_order_relaxed)) {
                for (int i = 0; i < camera_field_count; ++i) {
                    const std::uint64_t b = bits_of(getters[i]());
                    if (b != bits_of(stored[0][i]) && b != bits_of(stored[1][i])) torn.fetch_add(1);
                }
            }
        });
    }
    threads[0].join(), threads[1].join();
    placing = false;
    threads[2].join(), threads[3].join();
    EXPECT_EQ(torn.load(), 0) << "reads of doubles that no placement stored";
}

}  // namespace
}  // namespace quorvane_test
