// Each export, called through the loaded library as a host calls it, against the floor it cannot
// go below: the sines and cosines it must compute, on angles taken from degrees to radians exactly
// as the library does. Also placements with pitches near the largest doubles against ordinary
// ones. Prints each ratio at the end (medians when run with --benchmark_repetitions).
#include "host_library.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t batch = 1024;
constexpr double pi = 3.141592653589793;

double degtorad(double x) { return x * pi / 180; }

struct inputs {
    std::vector<double> direction, pitch, huge_pitch, length;
};

const inputs& sample() {
    static const inputs in = [] {
        inputs s;
        std::mt19937_64 g(42);
        std::uniform_real_distribution<double> angle(-720, 720), len(0, 100), top(0.5, 1);
        for (std::size_t i = 0; i < batch; ++i) {
            s.direction.push_back(angle(g));
            s.pitch.push_back(angle(g));
            s.huge_pitch.push_back((i % 2 ? -1 : 1) * DBL_MAX * top(g));
            s.length.push_back(len(g));
        }
        return s;
    }();
    return in;
}

host::quorvane_exports& library() {
    static const host::shared_library lib(host::beside_executable(host::library_file_name));
    static host::quorvane_exports q{};
    static const bool bound = [] {
        if (!lib.loaded()) {
            std::fprintf(stderr, "cannot load %s: %s\n", lib.path().c_str(), lib.error().c_str());
            std::exit(1);
        }
        const std::string missing = host::bind_exports(lib, q);
        if (!missing.empty()) {
            std::fprintf(stderr, "%s has no export %s\n", lib.path().c_str(), missing.c_str());
            std::exit(1);
        }
        return true;
    }();
    (void)bound;
    return q;
}

template <typename F>
void over_batch(benchmark::State& state, F f) {
    const inputs& in = sample();
    for (auto _ : state) {
        for (std::size_t i = 0; i < batch; ++i) benchmark::DoNotOptimize(f(in, i));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batch));
}

void camera_set(benchmark::State& state) {
    auto& q = library();
    over_batch(state, [&](const inputs& in, std::size_t i) {
        return q.camera_set(in.direction[i], in.pitch[i], 0, 100, 200, 50, in.length[i], static_cast<double>(i & 1));
    });
}
void camera_set_floor(benchmark::State& state) {
    over_batch(state, [](const inputs& in, std::size_t i) {
        double s1, c1, s2, c2;
        sincos(degtorad(in.pitch[i]), &s1, &c1);
        sincos(degtorad(in.direction[i]), &s2, &c2);
        return s1 + c1 + s2 + c2;
    });
}
void camera_set_huge_pitch(benchmark::State& state) {
    auto& q = library();
    over_batch(state, [&](const inputs& in, std::size_t i) {
        return q.camera_set(in.direction[i], in.huge_pitch[i], 0, 100, 200, 50, in.length[i], static_cast<double>(i & 1));
    });
}
void lengthdir_x(benchmark::State& state) {
    auto& q = library();
    over_batch(state, [&](const inputs& in, std::size_t i) { return q.lengthdir_x(in.direction[i], in.pitch[i], in.length[i]); });
}
void lengthdir_x_floor(benchmark::State& state) {
    over_batch(state, [](const inputs& in, std::size_t i) {
        return std::cos(degtorad(in.pitch[i])) + std::cos(degtorad(in.direction[i]));
    });
}
void lengthdir_y(benchmark::State& state) {
    auto& q = library();
    over_batch(state, [&](const inputs& in, std::size_t i) { return q.lengthdir_y(in.direction[i], in.pitch[i], in.length[i]); });
}
void lengthdir_y_floor(benchmark::State& state) {
    over_batch(state, [](const inputs& in, std::size_t i) {
        return std::cos(degtorad(in.pitch[i])) + std::sin(degtorad(in.direction[i]));
    });
}
void lengthdir_z(benchmark::State& state) {
    auto& q = library();
    over_batch(state, [&](const inputs& in, std::size_t i) { return q.lengthdir_z(in.direction[i], in.pitch[i], in.length[i]); });
}
void lengthdir_z_floor(benchmark::State& state) {
    over_batch(state, [](const inputs& in, std::size_t i) { return std::sin(degtorad(in.pitch[i])); });
}

BENCHMARK(camera_set);
BENCHMARK(camera_set_floor);
BENCHMARK(camera_set_huge_pitch);
BENCHMARK(lengthdir_x);
BENCHMARK(lengthdir_x_floor);
BENCHMARK(lengthdir_y);
BENCHMARK(lengthdir_y_floor);
BENCHMARK(lengthdir_z);
BENCHMARK(lengthdir_z_floor);

// Keeps each benchmark's time per call (its median where there are repetitions) for the ratios.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void print_ratios() const {
        const struct {
            const char *what, *of, *to;
        } ratios[] = {
            {"quorvane_camera_set / two sincos", "camera_set", "camera_set_floor"},
            {"quorvane_lengthdir_x / two cos", "lengthdir_x", "lengthdir_x_floor"},
            {"quorvane_lengthdir_y / cos and sin", "lengthdir_y", "lengthdir_y_floor"},
            {"quorvane_lengthdir_z / one sin", "lengthdir_z", "lengthdir_z_floor"},
            {"pitch near the largest doubles / ordinary pitch", "camera_set_huge_pitch", "camera_set"},
        };
        std::printf("\n%-50s %s\n", "ratio", "value");
        for (const auto& r : ratios) {
            const auto of = times_.find(r.of), to = times_.find(r.to);
            if (of != times_.end() && to != times_.end() && to->second > 0)
                std::printf("%-50s %.2f\n", r.what, of->second / to->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    library();
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
