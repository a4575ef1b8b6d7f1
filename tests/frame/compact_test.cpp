// The records of the compact accounting file: where each one lies, and its
// 96 bytes.
#include "frame/compact.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "io/record.h"

namespace tav {
namespace {

using Compact = FrameTest;

TEST_F(Compact, RecordsRunMonthByMonthBasinByBasin) {
    // Two records a slot: January Rio Grande, January Conejos, ..., the
    // year's Conejos record last, then the next year.
    struct Case {
        std::int32_t iyr, slot, basin, rec;
    } cases[] = {{1950, 1, 1, 1}, {1950, 1, 2, 2}, {1950, 2, 1, 3}, {1950, 13, 2, 26}, {1951, 1, 1, 27},
                 {1951, 13, 2, 52}};
    for (const Case& c : cases) EXPECT_EQ(rgrec(2, c.iyr, 1950, c.slot, c.basin), c.rec) << c.iyr << " " << c.slot;
    // The pre-fill of the run counts the five basins a slot.
    EXPECT_EQ(rgrec(5, 1951, 1950, 1, 1), 66);
}

TEST_F(Compact, ARecordIsItsValuesThenFourZeroBytes) {
    ASSERT_TRUE(io::open(compactUnit, "basin.b66", io::Open::replace, io::Access::direct, compactRecl));
    CompactValues v{};
    for (std::int32_t k = 1; k <= compactValues; ++k) v[std::size_t(k)] = 1000.0f * float(k) + 0.25f;
    putrg(3, v);
    io::Record want(compactRecl);
    for (std::int32_t k = 1; k <= compactValues; ++k) want.put(1000.0f * float(k) + 0.25f);
    io::Record got(compactRecl);
    ASSERT_EQ(io::readDirect(compactUnit, 3, got.bytes()), io::Status::ok);
    EXPECT_TRUE(std::equal(got.bytes().begin(), got.bytes().end(), want.bytes().begin()));
    EXPECT_EQ(got.intAt(24), 0);

    CompactValues back{};
    ASSERT_EQ(getrg(3, back), io::Status::ok);
    EXPECT_EQ(back, v);
    EXPECT_EQ(back[cObligation], 8000.25f);
    EXPECT_EQ(back[cSpill], 23000.25f);
    // Records 1 and 2 read back as zeros; past the last there is none.
    ASSERT_EQ(getrg(1, back), io::Status::ok);
    EXPECT_EQ(back, CompactValues{});
    EXPECT_EQ(getrg(4, back), io::Status::end);
    EXPECT_EQ(getrg(0, back), io::Status::end);
}

}  // namespace
}  // namespace tav
