// Each export, called through the loaded library as a host calls it, against the floor it cannot
// go below: the cosines and sines it must compute, on the very radian values it hands to cos and
// sin (for the placement, those of the wrapped and nudged pitch and of the heading), worked out
// before timing. In each round an export and its floor are timed back to back over the same
// inputs, in alternating order; the figure is the median of the rounds' ratios, with the spread
// of the middle half beside it. Also placements whose arguments leave the ordinary sizes, and
// placements in the state a Free Pascal program starts in, against ordinary ones; and on 32 bits
// each computing export called from a host whose x87 runs at 64 bits, as every program that
// mingw-w64, Free Pascal or Delphi builds and every 32-bit Linux process starts, against the same
// calls from a host at 53 bits. The floors are the C runtime's own cos and sin, those the library
// calls (msvcrt.dll's on Windows), with glibc's sincos for the placement where there is one. And the
// library's own cos and sin (the portable build's), compiled in here: with their rounding test and
// accurate path against the same functions without them, and the accurate path alone against the
// fast one, on the radian values the exports make, with how often those take the accurate path; and
// quorvane_lengthdir_z on pitches whose sine takes it against others: the dearest call. Given the
// library of the other build (the runtime build's beside the portable one's, or the reverse), each
// computing export of this build against the same export of that one, on the same arguments: the
// placement on the sample's (anchor (100, 200, 50), distances in [0, 100)) and on another set
// (anchor (1, 2, 3), distance 10), the same directions, pitches and modes in both. Every call
// takes directions and pitches uniform in [-720, 720) and modes alternating 0 and 1.
//
//   bench_exports [rounds] [library of the other build]        (default 301 rounds)
#include "host_library.h"

#include "../src/crt_math.h"
#include "../src/portable_trig.h"
#include "../src/wrap_degrees.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

constexpr std::size_t batch = 1024;
constexpr int passes = 16;  // over the batch, per timing
constexpr double pi = 3.141592653589793;

double degtorad(double x) { return x * pi / 180; }

// The arguments of each call, and the radian values each export hands to cos and sin.
struct inputs {
    std::vector<double> direction, pitch, huge_pitch, length, mode;
    std::vector<double> direction_radians, pitch_radians;            // the direction exports'
    std::vector<double> heading_radians, placed_pitch_radians;       // the placement's
};

const inputs& sample() {
    static const inputs in = [] {
        inputs s;
        std::mt19937_64 g(42);
        std::uniform_real_distribution<double> angle(-720, 720), len(0, 100), top(0.5, 1);
        for (std::size_t i = 0; i < batch; ++i) {
            const double direction = angle(g), pitch = angle(g), mode = static_cast<double>(i & 1);
            s.direction.push_back(direction);
            s.pitch.push_back(pitch);
            s.huge_pitch.push_back((i % 2 ? -1 : 1) * DBL_MAX * top(g));
            s.length.push_back(len(g));
            s.mode.push_back(mode);
            s.direction_radians.push_back(degtorad(direction));
            s.pitch_radians.push_back(degtorad(pitch));
            s.heading_radians.push_back(degtorad(mode == 0 ? direction + 180 : direction));
            s.placed_pitch_radians.push_back(degtorad(quorvane::nudge_pitch(quorvane::wrap_degrees(pitch))));
        }
        return s;
    }();
    return in;
}

// The exports of the library at path, bound once: the library beside the benchmark, or another.
host::quorvane_exports& library(const std::string& path = host::beside_executable(host::library_file_name)) {
    static std::vector<std::pair<std::string, host::quorvane_exports*>> bound;
    for (const auto& [p, q] : bound)
        if (p == path) return *q;
    auto* lib = new host::shared_library(path);  // (kept loaded while the benchmark runs)
    auto* q = new host::quorvane_exports{};
    if (!lib->loaded()) {
        std::fprintf(stderr, "cannot load %s: %s\n", lib->path().c_str(), lib->error().c_str());
        std::exit(1);
    }
    const std::string missing = host::bind_exports(*lib, *q);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s has no export %s\n", lib->path().c_str(), missing.c_str());
        std::exit(1);
    }
    bound.push_back({path, q});
    return *q;
}

volatile double sink;

// Nanoseconds per call of f(in, i) over the batch.
template <typename F>
double time_per_call(F f) {
    const inputs& in = sample();
    double sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < batch; ++i) sum += f(in, i);
    const auto stop = std::chrono::steady_clock::now();
    sink = sum;
    return std::chrono::duration<double, std::nano>(stop - start).count() / (passes * batch);
}

using timed = std::function<double()>;

struct comparison {
    const char* what;
    timed of, to;
    std::vector<double> ratios = {}, of_times = {}, to_times = {};
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * (v.size() - 1))];
}

// The sine and cosine of x, as the placement's floor: in one call where the C library has one.
inline double sine_plus_cosine(double x) {
#if defined(__GLIBC__)
    double s, c;
    sincos(x, &s, &c);
    return s + c;
#else
    return quorvane::crt_sin(x) + quorvane::crt_cos(x);
#endif
}

#if defined(__i386__)
// f() from a host whose x87 control word is control: 0x037F for one at 64 bits of precision, as
// mingw-w64 starts a program, 0x027F for one at 53 bits, as Windows starts a thread.
template <typename F>
double with_x87_control(std::uint16_t control, F f) {
    std::uint16_t saved;
    __asm__ __volatile__("fnstcw %0" : "=m"(saved));
    __asm__ __volatile__("fldcw %0" : : "m"(control) : "memory");
    const double t = f();
    __asm__ __volatile__("fldcw %0" : : "m"(saved) : "memory");
    return t;
}
#endif

#if defined(__x86_64__)
// The MXCSR of a Free Pascal program: invalid, divide-by-zero and overflow unmasked.
template <typename F>
double in_free_pascal_state(F f) {
    const unsigned saved = _mm_getcsr();
    _mm_setcsr(0x1900);
    const double t = f();
    _mm_setcsr(saved);
    return t;
}
#endif

// The variant of the library's own cos and sin that the library runs here where the processor
// fuses: the fused one where it is built, else the plain one.
#if QUORVANE_FUSED_AT_RUN_TIME || QUORVANE_FUSED_BY_DEFAULT
namespace fused_where_built = quorvane::fused;
#else
namespace fused_where_built = quorvane::plain;
#endif

// The library's own cosines and sines of the radian values of call i, each function on its own,
// in the variant of cos and sin given: the plain one with its rounding test or without it
// (plain_untested), or the fused one.
template <double (*cos)(double), double (*sin)(double)>
double own_cos_and_sin(const inputs& in, std::size_t i) {
    return cos(in.pitch_radians[i]) + cos(in.direction_radians[i]) + sin(in.direction_radians[i]) +
           sin(in.pitch_radians[i]) + cos(in.placed_pitch_radians[i]) + sin(in.heading_radians[i]);
}
constexpr auto plain_cos_and_sin = own_cos_and_sin<quorvane::plain::portable_cos, quorvane::plain::portable_sin>;

// Whether the fused variant runs here.
bool fused_runs() {
#if QUORVANE_FUSED_AT_RUN_TIME
    return quorvane::processor_fuses();
#else
    return QUORVANE_FUSED_BY_DEFAULT;
#endif
}

// One function of the radian values of degrees the direction exports hand it: the library's own
// (in the variant the library runs here) or the C runtime's, for throughput (independent calls)
// or latency (each argument waiting for the result before: plus it times 0, which no compiler may
// fold).
enum class own_function { cos, sin, cos_sin };
template <own_function f, bool own>
double one_function(double x) {
    namespace chosen = fused_where_built;
    if constexpr (f == own_function::cos) return own ? chosen::portable_cos(x) : quorvane::crt_cos(x);
    if constexpr (f == own_function::sin) return own ? chosen::portable_sin(x) : quorvane::crt_sin(x);
    if constexpr (own) {
        const quorvane::cos_and_sin both = chosen::portable_cos_sin(x);
        return both.cos + both.sin;
    }
    return sine_plus_cosine(x);
}
template <own_function f, bool own, bool latency>
double time_function() {
    double previous = 0;
    return time_per_call([&previous](const inputs& in, std::size_t i) {
        const double x = latency ? in.direction_radians[i] + previous * 0.0 : in.direction_radians[i];
        return previous = one_function<f, own>(x);
    });
}

// The same, every one from the accurate path.
double accurate_cos_and_sin(const inputs& in, std::size_t i) {
    using quorvane::accurate::cos_sin;
    return cos_sin(in.pitch_radians[i]).cos + cos_sin(in.direction_radians[i]).cos +
           cos_sin(in.direction_radians[i]).sin + cos_sin(in.pitch_radians[i]).sin +
           cos_sin(in.placed_pitch_radians[i]).cos + cos_sin(in.heading_radians[i]).sin;
}

// How many of the calls of own_cos_and_sin, over a million radian values of degrees spread as the
// sample's, take the accurate path.
double accurate_share() {
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> angle(-720, 720);
    const auto before = quorvane::accurate_path_count.taken;
    double sum = 0;
    constexpr int count = 1000000;
    for (int i = 0; i < count; ++i) {
        const double x = degtorad(angle(g));
        sum += quorvane::portable_cos(x) + quorvane::portable_sin(x);
    }
    sink = sum;
    return static_cast<double>(quorvane::accurate_path_count.taken - before) / (2.0 * count);
}

// Pitches whose sine the library's own sin takes from its accurate path (or, with false, pitches
// whose sine it does not), found with the count of its calls: the batch's worth, 16 repeated.
std::vector<double> hardest_pitches(bool accurate) {
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> angle(-720, 720);
    std::vector<double> found;
    while (found.size() < 16) {
        const double pitch = angle(g);
        const auto before = quorvane::accurate_path_count.taken;
        sink = quorvane::portable_sin(degtorad(pitch));
        if ((quorvane::accurate_path_count.taken != before) == accurate) found.push_back(pitch);
    }
    std::vector<double> batch_of(batch);
    for (std::size_t i = 0; i < batch; ++i) batch_of[i] = found[i % found.size()];
    return batch_of;
}

// quorvane_lengthdir_z over the given pitches, which decide its sine alone.
timed pitch_of_sine(host::quorvane_exports& q, std::vector<double> pitches) {
    return [&q, pitches] {
        return time_per_call([&q, &pitches](const inputs&, std::size_t i) { return q.lengthdir_z(0, pitches[i], 1); });
    };
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 301;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds]\n", argv[0]);
        return 2;
    }
#if defined(__i386__)
    // Every timing but the 64-bit host's in the default state, as Windows starts a thread: a
    // mingw-w64 program, as this one, starts with the x87 at 64 bits, under which the C runtime's
    // own cos and sin, the floors, run slower than the exports, which switch to 53 bits.
    const std::uint16_t default_x87 = 0x027F;
    __asm__ __volatile__("fldcw %0" : : "m"(default_x87) : "memory");
#endif
    auto& q = library();
    // The placement of library `of`, on the sample's pitches or others of it.
    const auto placement = [](host::quorvane_exports& of, const std::vector<double> inputs::*pitches) -> timed {
        return [&of, pitches] {
            return time_per_call([&of, pitches](const inputs& in, std::size_t i) {
                return of.camera_set(in.direction[i], (in.*pitches)[i], 0, 100, 200, 50, in.length[i], in.mode[i]);
            });
        };
    };
    const timed camera_set = placement(q, &inputs::pitch);
    const auto direction = [](host::direction_export f) -> timed {
        return [f] {
            return time_per_call([f](const inputs& in, std::size_t i) { return f(in.direction[i], in.pitch[i], in.length[i]); });
        };
    };
    std::vector<comparison> comparisons = {
        {"quorvane_camera_set / two sincos", camera_set,
         [] {
             return time_per_call([](const inputs& in, std::size_t i) {
                 return sine_plus_cosine(in.placed_pitch_radians[i]) + sine_plus_cosine(in.heading_radians[i]);
             });
         }},
        {"quorvane_lengthdir_x / two cos", direction(q.lengthdir_x),
         [] {
             return time_per_call([](const inputs& in, std::size_t i) {
                 return quorvane::crt_cos(in.pitch_radians[i]) + quorvane::crt_cos(in.direction_radians[i]);
             });
         }},
        {"quorvane_lengthdir_y / cos and sin", direction(q.lengthdir_y),
         [] {
             return time_per_call([](const inputs& in, std::size_t i) {
                 return quorvane::crt_cos(in.pitch_radians[i]) + quorvane::crt_sin(in.direction_radians[i]);
             });
         }},
        {"quorvane_lengthdir_z / one sin", direction(q.lengthdir_z),
         [] {
             return time_per_call([](const inputs& in, std::size_t i) { return quorvane::crt_sin(in.pitch_radians[i]); });
         }},
        {"placement, pitch near the largest doubles / ordinary", placement(q, &inputs::huge_pitch), camera_set},
#if defined(__x86_64__)
        {"placement in a Free Pascal program / default state", [&] { return in_free_pascal_state(camera_set); },
         camera_set},
#endif
        {"own cos and sin, rounding test / none", [] { return time_per_call(plain_cos_and_sin); },
         [] {
             return time_per_call(
                 own_cos_and_sin<quorvane::plain_untested::portable_cos, quorvane::plain_untested::portable_sin>);
         }},
        {"own cos and sin, accurate path / fast path", [] { return time_per_call(accurate_cos_and_sin); },
         [] { return time_per_call(plain_cos_and_sin); }},
        {"quorvane_lengthdir_z, pitches of the accurate path / others", pitch_of_sine(q, hardest_pitches(true)),
         pitch_of_sine(q, hardest_pitches(false))},
    };
    if (fused_runs()) {
        comparisons.push_back({"own cos and sin, fused variant / plain",
                               [] {
                                   return time_per_call(own_cos_and_sin<fused_where_built::portable_cos,
                                                                        fused_where_built::portable_sin>);
                               },
                               [] { return time_per_call(plain_cos_and_sin); }});
    }
    comparisons.insert(comparisons.end(), {
        {"own cos / C runtime's, throughput", time_function<own_function::cos, true, false>,
         time_function<own_function::cos, false, false>},
        {"own sin / C runtime's, throughput", time_function<own_function::sin, true, false>,
         time_function<own_function::sin, false, false>},
        {"own cos_sin / C runtime's sincos, throughput", time_function<own_function::cos_sin, true, false>,
         time_function<own_function::cos_sin, false, false>},
        {"own cos / C runtime's, latency", time_function<own_function::cos, true, true>,
         time_function<own_function::cos, false, true>},
        {"own sin / C runtime's, latency", time_function<own_function::sin, true, true>,
         time_function<own_function::sin, false, true>},
        {"own cos_sin / C runtime's sincos, latency", time_function<own_function::cos_sin, true, true>,
         time_function<own_function::cos_sin, false, true>},
    });
#if defined(__i386__)
    const std::pair<const char*, timed> computing[] = {{"quorvane_camera_set", camera_set},
                                                       {"quorvane_lengthdir_x", direction(q.lengthdir_x)},
                                                       {"quorvane_lengthdir_y", direction(q.lengthdir_y)},
                                                       {"quorvane_lengthdir_z", direction(q.lengthdir_z)}};
    static std::string names[4];
    for (int k = 0; k < 4; ++k) {
        names[k] = std::string(computing[k].first) + ", x87 at 64 bits / at 53 bits";
        const timed call = computing[k].second;
        comparisons.push_back({names[k].c_str(), [call] { return with_x87_control(0x037F, call); },
                               [call] { return with_x87_control(0x027F, call); }});
    }
#endif

    if (argc > 2) {
        host::quorvane_exports& other = library(argv[2]);
        static const char* names[5] = {"quorvane_camera_set, this build / the other",
                                       "quorvane_camera_set, this build / the other, anchor (1, 2, 3), distance 10",
                                       "quorvane_lengthdir_x, this build / the other",
                                       "quorvane_lengthdir_y, this build / the other",
                                       "quorvane_lengthdir_z, this build / the other"};
        // The sample's placements (anchor (100, 200, 50), distances in [0, 100)), and the same
        // directions, pitches and modes from another anchor at one distance.
        const auto placement_from_1_2_3 = [](host::quorvane_exports& of) -> timed {
            return [&of] {
                return time_per_call([&of](const inputs& in, std::size_t i) {
                    return of.camera_set(in.direction[i], in.pitch[i], 0, 1, 2, 3, 10, in.mode[i]);
                });
            };
        };
        comparisons.push_back({names[0], camera_set, placement(other, &inputs::pitch)});
        comparisons.push_back({names[1], placement_from_1_2_3(q), placement_from_1_2_3(other)});
        comparisons.push_back({names[2], direction(q.lengthdir_x), direction(other.lengthdir_x)});
        comparisons.push_back({names[3], direction(q.lengthdir_y), direction(other.lengthdir_y)});
        comparisons.push_back({names[4], direction(q.lengthdir_z), direction(other.lengthdir_z)});
    }

    for (int round = 0; round < rounds; ++round) {
        for (comparison& c : comparisons) {
            double of, to;
            if (round % 2) {
                to = c.to();
                of = c.of();
            } else {
                of = c.of();
                to = c.to();
            }
            c.of_times.push_back(of);
            c.to_times.push_back(to);
            c.ratios.push_back(of / to);
        }
    }

    const double share = accurate_share();
    std::printf("%d rounds of %d x %zu calls; medians\n", rounds, passes, batch);
    std::printf("own cos and sin: the accurate path taken in %.4f%% of the calls (1 in %.0f)\n\n", 100 * share,
                share > 0 ? 1 / share : 0.0);
    std::printf("%-75s %9s %9s %7s   %s\n", "ratio", "ns/call", "floor ns", "ratio", "middle half of the rounds");
    for (const comparison& c : comparisons)
        std::printf("%-75s %9.2f %9.2f %7.2f   %.2f to %.2f\n", c.what, median(c.of_times), median(c.to_times),
                    median(c.ratios), quantile(c.ratios, 0.25), quantile(c.ratios, 0.75));
    return 0;
}
