#include "frame/idfind.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "frame/inpututil.h"

namespace tav {
namespace {

using Id = io::Text<12>;

// Entries 1..8; entries 7 and 8 lie past the n = 6 the lookups are given.
Arr1<Id> table() {
    Arr1<Id> ids(8);
    const char* v[] = {"N1", "N2", " N1", "N1", "N10", "N2", "N1", "ZZ"};
    for (int i = 1; i <= 8; ++i) ids(i) = v[i - 1];
    return ids;
}

TEST(IdFind, TheFirstRepeatedId) {
    // N1 N2 " N1" N1 N10 N2 N1 ZZ: entry 4 repeats entry 1 first.
    const Arr1<Id> ids = table();
    struct Case {
        std::int32_t n, again, earlier;
    } cases[] = {{8, 4, 1}, {4, 4, 1}, {3, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        std::int32_t earlier = -1;
        EXPECT_EQ(firstRepeat(ids, c.n, earlier), c.again) << c.n;
        EXPECT_EQ(earlier, c.earlier) << c.n;
    }
}

TEST(IdFind, FirstLastAndEveryEntryOfAnId) {
    const Arr1<Id> ids = table();
    const IdIndex index(ids, 6);
    struct Case {
        const char* id;
        std::int32_t first, last;
        std::vector<std::int32_t> all;
    };
    const Case cases[] = {
        {"N1", 1, 4, {1, 4}},         // entry 7 is past n
        {"N2", 2, 6, {2, 6}},
        {" N1", 3, 3, {3}},           // all twelve characters count: a leading blank is another ID
        {"N1          ", 1, 4, {1, 4}},  // a Text<12> is blank-padded: the same ID
        {"N10", 5, 5, {5}},
        {"N", 0, 0, {}},              // no leading part matches
        {"ZZ", 0, 0, {}},
        {"", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.id + "\"");
        const Id id(c.id);
        EXPECT_EQ(findFirst(ids, 6, id), c.first);
        EXPECT_EQ(findLast(ids, 6, id), c.last);
        EXPECT_EQ(index.first(id), c.first);
        EXPECT_EQ(index.last(id), c.last);
        const auto all = index.all(id);
        EXPECT_EQ(std::vector<std::int32_t>(all.begin(), all.end()), c.all);
    }
    EXPECT_EQ(index.size(), 6);
}

TEST(IdFind, AnEmptyRangeFindsNothing) {
    const Arr1<Id> ids = table();
    for (std::int32_t n : {0, -3}) {
        EXPECT_EQ(findFirst(ids, n, Id("N1")), 0);
        EXPECT_EQ(findLast(ids, n, Id("N1")), 0);
        const IdIndex index(ids, n);
        EXPECT_EQ(index.size(), 0);
        EXPECT_EQ(index.first(Id("N1")), 0);
        EXPECT_TRUE(index.all(Id("N1")).empty());
    }
}

TEST(IdFind, TheIndexAgreesWithTheSearchesOnALargeTableOfRepeatedIds) {
    // 3000 entries over 700 IDs, each ID repeated at scattered places.
    constexpr std::int32_t n = 3000;
    Arr1<Id> ids(n);
    for (std::int32_t i = 1; i <= n; ++i) ids(i) = "S" + std::to_string((i * 37) % 700);
    const IdIndex index(ids, n);
    for (std::int32_t k = 0; k < 705; ++k) {
        const Id id("S" + std::to_string(k));
        ASSERT_EQ(index.first(id), findFirst(ids, n, id)) << k;
        ASSERT_EQ(index.last(id), findLast(ids, n, id)) << k;
        std::vector<std::int32_t> want;
        for (std::int32_t i = 1; i <= n; ++i)
            if (ids(i) == id) want.push_back(i);
        const auto all = index.all(id);
        ASSERT_EQ(std::vector<std::int32_t>(all.begin(), all.end()), want) << k;
    }
}

class StafindByIndex : public FrameTest {};

TEST_F(StafindByIndex, FindsTheFirstEntryAndStopsAsStafindDoes) {
    const Arr1<Id> ids = table();
    const IdIndex index(ids, 6);
    std::int32_t ifound = -1;
    stafind(ind.nlog, 0, 7, index, ifound, Id("N2"));
    EXPECT_EQ(ifound, 2);
    stafind(ind.nlog, 1, 7, index, ifound, Id("ZZ"));  // quiet: 0, no stop
    EXPECT_EQ(ifound, 0);

    // A miss without the quiet flag: the same message and stop as the
    // search over the table.
    std::string logs[2], screens[2];
    for (int form = 0; form < 2; ++form) {
        fresh();
        EXPECT_EQ(stopCode([&] {
                      if (form == 0) stafind(ind.nlog, 0, 7, index, ifound, Id("ZZ"));
                      else stafind(ind.nlog, 0, 7, 6, ifound, Id("ZZ"), ids);
                  }),
                  1);
        logs[form] = log();
        screens[form] = console.screen();
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(screens[0], screens[1]);
    EXPECT_NE(logs[0].find("  Stafind; Problem Structure ID ZZ           of type    7 could not be found"),
              std::string::npos)
        << logs[0];
}

}  // namespace
}  // namespace tav
