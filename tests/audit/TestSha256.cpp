// The hash of the change record against the published test vectors, across the block edges.
#include "audit/Sha256.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Vector
{
    const char* name;
    std::string input;
    const char* digest;
};

class Sha256 : public testing::TestWithParam<Vector>
{
};

TEST_P(Sha256, MatchesThePublishedDigest)
{
    EXPECT_EQ(audit::sha256Hex(GetParam().input), GetParam().digest);
    EXPECT_EQ(audit::sha256HexPortable(GetParam().input), GetParam().digest);
}

// The processor's SHA instructions, where it has them, give the portable digest for every
// length across several block edges.
TEST(Sha256Paths, AgreeOnEveryLength)
{
    std::string input;
    for (int n = 0; n <= 300; ++n) {
        EXPECT_EQ(audit::sha256Hex(input), audit::sha256HexPortable(input)) << n << " bytes";
        input += static_cast<char>(n * 37 + 11);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256,
    testing::Values(
        Vector{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        Vector{"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        Vector{"TwoBlockTail", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        Vector{"MillionA", std::string(1000000, 'a'),
               "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const testing::TestParamInfo<Vector>& i) { return std::string(i.param.name); });

} // namespace
