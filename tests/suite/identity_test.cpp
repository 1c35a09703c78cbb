// The portable build gives the same bits on every target: every value of the identity calls, block
// by block, is what the portable build for Linux gives.
#include "identity_calls.h"
#include "quorvane_host.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quorvane_test {
namespace {

using PortableIdentity = Host;

TEST_F(PortableIdentity, EveryValueIsTheLinuxPortableBuildsBitForBit) {
    reference::cases cases;
    std::string error;
    ASSERT_TRUE(reference::read(QUORVANE_REFERENCE_CASES, cases, error)) << error;
    std::ifstream file(QUORVANE_IDENTITY_DIGEST);
    ASSERT_TRUE(file) << "cannot read " << QUORVANE_IDENTITY_DIGEST;
    std::stringstream expected;
    expected << file.rdbuf();
    const identity::digests d = identity::run(q, cases);
    std::istringstream lines(expected.str());
    std::string line;
    std::size_t block = 0, differing = 0, first = 0;
    const std::string actual = identity::to_text(d);
    // This build's own digests, beside the test, to compare with the Linux portable build's by hand
    // (ctest -V shows where).
    std::ofstream("identity_digest_of_this_build.txt") << actual;
    std::printf("this build's digests: identity_digest_of_this_build.txt in the test's working directory\n");
    std::istringstream actual_lines(actual);
    std::string actual_line;
    while (std::getline(lines, line)) {
        if (!std::getline(actual_lines, actual_line) || actual_line != line) {
            if (differing++ == 0) first = block;
        }
        ++block;
    }
    EXPECT_EQ(d.blocks.size(), block) << "blocks of values";
    EXPECT_EQ(differing, 0u) << differing << " of " << block << " blocks of " << identity::values_per_block
                             << " values differ from the Linux portable build's, the first block " << first << " (values "
                             << first * identity::values_per_block << " on; " << d.count << " values in all)";
}

}  // namespace
}  // namespace quorvane_test
