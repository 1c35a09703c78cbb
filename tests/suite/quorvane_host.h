// The tests are hosts: each test loads the built library afresh from beside the test program,
// binds its exports by name and unloads it afterwards, so it checks the binary users get and
// starts from a camera of nine zeros.
#ifndef QUORVANE_TESTS_HOST_H
#define QUORVANE_TESTS_HOST_H

#include "camera_getters.h"
#include "host_library.h"
#if defined(QUORVANE_HOST_MACHO)
#include "../loaders/macho_library.h"
#elif defined(QUORVANE_HOST_PE)
#include "../loaders/pe_library.h"
#endif

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace quorvane_test {

// The library under test, loaded by the platform's loader, or, for a macOS or iOS build tested on
// Linux, by the tests' own Mach-O loader, and for an ARM64 Windows one by their PE loader.
#if defined(QUORVANE_HOST_MACHO)
using loaded_library = macho::library;
inline constexpr const char* library_file_name = "libquorvane_extension.dylib";
#elif defined(QUORVANE_HOST_PE)
using loaded_library = pe::library;
inline constexpr const char* library_file_name = "quorvane_extension.dll";
#else
using loaded_library = host::shared_library;
inline constexpr const char* library_file_name = host::library_file_name;
#endif
inline std::string library_path() { return host::beside_executable(library_file_name); }

inline std::uint64_t bits_of(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline double from_bits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// "%.17g (0x...)": the value in full precision and its bit pattern, for signs of zero and NaNs.
inline std::string describe(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016" PRIx64 ")", x, bits_of(x));
    return text;
}

// Distance in units in the last place; NaN is at no distance from NaN and far from everything else.
inline std::uint64_t ulps_between(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : UINT64_MAX;
    // Doubles ordered as integers: the magnitude's bits, negated for a negative sign (-0 meets +0).
    const auto key = [](double x) -> std::int64_t {
        const std::uint64_t b = bits_of(x);
        const auto magnitude = static_cast<std::int64_t>(b & ~(std::uint64_t{1} << 63));
        return b >> 63 ? -magnitude : magnitude;
    };
    const std::int64_t ka = key(a), kb = key(b);
    const auto ua = static_cast<std::uint64_t>(ka), ub = static_cast<std::uint64_t>(kb);
    return ka > kb ? ua - ub : ub - ua;
}

inline ::testing::AssertionResult within_ulps(double actual, double expected, std::uint64_t max_ulps) {
    const std::uint64_t d = ulps_between(actual, expected);
    if (d <= max_ulps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected)
                                         << ": " << (d == UINT64_MAX ? std::string("NaN against a number")
                                                                     : std::to_string(d) + " ulps apart");
}

inline ::testing::AssertionResult same_bits(double actual, double expected) {
    if (bits_of(actual) == bits_of(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected);
}

// The nine camera fields in record order.
struct camera_values {
    double v[camera_field_count];
};

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = std::make_unique<loaded_library>(library_path());
        ASSERT_TRUE(library_->loaded()) << "cannot load " << library_->path() << ": " << library_->error();
        ASSERT_EQ(host::bind_exports(*library_, q), "") << "missing export in " << library_->path();
    }
    void TearDown() override { library_.reset(); }

    camera_values camera() const {
        camera_values values{};
        const auto getters = camera_getters(q);
        for (int i = 0; i < camera_field_count; ++i) values.v[i] = getters[i]();
        return values;
    }

    // Places the camera and returns the record it leaves.
    camera_values place(double direction, double pitch, double ignored_angle, double x, double y, double z,
                        double distance, double mode) {
        EXPECT_TRUE(same_bits(q.camera_set(direction, pitch, ignored_angle, x, y, z, distance, mode), 1));
        return camera();
    }

    host::quorvane_exports q{};

private:
    std::unique_ptr<loaded_library> library_;
};

// Every field of two records bit for bit.
inline ::testing::AssertionResult same_record(const camera_values& actual, const camera_values& expected) {
    for (int i = 0; i < 9; ++i) {
        if (bits_of(actual.v[i]) != bits_of(expected.v[i]))
            return ::testing::AssertionFailure() << camera_field_names[i] << ": got " << describe(actual.v[i])
                                                 << ", expected " << describe(expected.v[i]);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorvane_test

#endif
