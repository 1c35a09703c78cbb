// Loading and unloading, and the direction exports shared between threads.
#include "quorvane_host.h"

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

}  // namespace
}  // namespace quorvane_test
