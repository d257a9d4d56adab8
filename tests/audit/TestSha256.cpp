// The hash of the change record against the published test vectors, across the block edges,
// and a chain written by an earlier build, which must still verify digit for digit.
#include "audit/AuditRecord.h"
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
}

// Three records as a meet file holds them (a mark, a correction with a quoted reason, an
// Accept; non-ASCII and an apostrophe in the names). The hashes were written by the station's
// earlier, hand-written digest; the meet files in use carry them.
TEST(StoredChain, HashesAsTheEarlierBuildWroteThem)
{
    const char* const stored[] = {
        "4ebf3c891827385389f40a9712874baf2889edaebeb925ec91d4f2ecb4635a48",
        "80a8a52b5d16ee4f10b1435a84978afa67390e1615ee743e1ee3d93d83b3d199",
        "a3b15a1467cb9dba369e7d98a27d760d1294338bf5610774c4c934e7c95b4a12",
    };
    std::string prev = audit::kFirstPrevHash;
    for (int i = 1; i <= 3; ++i) {
        audit::AuditRecord r;
        r.recordId = i;
        r.timeUtc = "2026-06-01 09:1" + std::to_string(i) + ":00";
        r.timeLocal = "2026-06-01 11:1" + std::to_string(i) + ":00";
        r.eventId = 2;
        r.routine = i % 2;
        r.drawOrder = i;
        r.firstName = "Zo\xc3\xab";
        r.lastName = "O'Brien";
        r.what = i == 3 ? "Accept" : "Mark";
        r.panel = i == 3 ? 0 : i;
        r.judge = i == 3 ? 0 : 3;
        r.oldValue = i == 1 ? "" : "7.5";
        r.newValue = "8.5";
        r.source = "console of judge 3";
        r.correction = i == 2;
        r.reason = i == 2 ? "typo; \"ok\"" : "";
        r.prevHash = prev;
        prev = audit::recordHash(r);
        EXPECT_EQ(prev, stored[i - 1]) << "record " << i;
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
