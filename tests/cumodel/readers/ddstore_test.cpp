/*
 * Feeds ddstore daily diversion files made up in memory and checks where each record lands,
 * through the lookup dddrec and the fetch dddget, or with which message the run stops. The records
 * must run by year, then month, then structure, in the order the first month sets. Because that
 * order is fixed, a record's number follows from its date and its structure's place in the file
 * alone.
 */
#include "cumodel/readers/ddstore.h"

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"

namespace {

using cutest::contains;
using cutest::dayrec;
using cutest::tsheader;

class Ddstore : public cutest::WsRead {
protected:
    // Writes the text as the scenario's ddd file, then loads it. The result is -1 when ddstore
    // returns and the stop status, 1 in these tests, when it ends the run.
    int store(const std::string& text) {
        input("ddd", text);
        return stops([] { cu::ddstore(); });
    }
    // P2, X9 and P1 in every month of 1989 to 1991, the value telling the
    // year, month and structure.
    static std::string file(int yr2 = 1991) {
        // The header claims 1991 whatever yr2 is, so a smaller yr2 gives a file that ends before
        // its stated period.
        std::string s = "# daily diversions\n" + tsheader(1989, 1991);
        const char* ids[] = {"  P2", "X9", "P1"};
        for (int y = 1989; y <= yr2; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int n = 0; n < 3; ++n)
                    s += dayrec(y, m, ids[n], cutest::days(float((y - 1989) * 100 + m * 10 + n)));
        return s;
    }
};

TEST_F(Ddstore, EveryRecordInItsPlace) {
    ASSERT_EQ(store(file() + "\n"), -1);  // a blank line at the end is none
    EXPECT_EQ(out(), "Processing daily diversions-may take several minutes\n");
    EXPECT_EQ(cu::wrdat.ndddst, 3);
    // Three years of 12 months with 3 structures each: 108 records.
    EXPECT_EQ(cu::wrdat.ndddrc, 108);
    EXPECT_EQ(cu::wrdat.dddyr1, 1989);
    EXPECT_EQ(cu::wrdat.dddid(1).view(), "  P2        ");
    // Identifiers are matched without their leading blanks.
    EXPECT_EQ(cu::wrdat.idddp(1), 3);
    // The study's structure 2 is P2, first in the file, and its structure 1 is P1, third there.
    // The lookups below take the place in the file, not the study's number.
    EXPECT_EQ(cu::wrdat.idddp(2), 1);
    // The study begins in 1990: twelve months of the file before it.
    EXPECT_EQ(cu::dddrec(1, 1, 1), 37);
    // Study year 2 is 1991, with 24 file months before it and 11 more before December: 35 x 3 + 3
    // = 108.
    EXPECT_EQ(cu::dddrec(2, 12, 3), 108);
    cu::Dayq q{};
    cu::dddget(cu::dddrec(1, 3, 3), q);
    EXPECT_FLOAT_EQ(q[30], 132);  // 1990, March, P1
    cu::dddget(cu::dddrec(2, 12, 1), q);
    // 1991, December, P2: 2 x 100 + 12 x 10 + 0 = 320.
    EXPECT_FLOAT_EQ(q[0], 320);
    // The store is a temporary file of its own, not one in the working
    // directory.
    std::set<std::string> here;
    for (const auto& e : std::filesystem::directory_iterator(".")) here.insert(e.path().filename().string());
    EXPECT_EQ(here, (std::set<std::string>{"run.log", "scen.ddd"}));
}

TEST_F(Ddstore, ARecordOutOfTheFilesOrderStops) {
    // The record numbers in the messages count data records from 1: October 1989 follows nine
    // months of three, so its X9 is 9 x 3 + 2 = 29. In the first month a repeated identifier
    // closes the list of structures, which is why the second P2 is measured against February.
    const std::string text = file();
    struct Case {
        const char* name;
        std::string from, to, out;
    } cases[] = {
        {"a structure left out of a later month", "1989  10 X9", "1989  10 X8",
         " Stopping..daily diversion file scen.ddd out of order at data record 29: due is structure X9 in 1989/"
         " 10\n  Problem record: 1989  10 X8"},
        {"a month named wrongly", "1990   4 P1", "1990   5 P1",
         "out of order at data record 48: due is structure P1 in 1990/ 4\n"},
        {"the first record not of January", "1989   1   P2", "1989   2   P2",
         "out of order at data record 1: due is structure P2 in 1989/ 1\n"},
        {"a structure twice in the first month", "1989   1 X9", "1989   1 P2",
         "out of order at data record 2: due is structure P2 in 1989/ 2\n"},
        {"a value that cannot be read", "1990   4 P1            142.00", "1990   4 P1            14a.00",
         "Problem reading a daily diversion record in file scen.ddd: bad real \"14a.00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        EXPECT_EQ(store(cutest::replaced(text, c.from, c.to)), 1);
        EXPECT_TRUE(contains(out(), c.out)) << out();
        EXPECT_TRUE(contains(log(), c.out));
    }
}

TEST_F(Ddstore, AStoreShortOfTheStudyStopsWhereItEnds) {
    // The header claims 1991, the records end in 1990.
    ASSERT_EQ(store(file(1990)), -1);
    // Loading succeeds, as the records present are in order. Two years of 36 records make 72, so
    // December 1990 is still found, and the stop comes only when January 1991 asks for record 73.
    EXPECT_EQ(cu::dddrec(1, 12, 3), 72);
    EXPECT_EQ(stops([] { cu::dddrec(2, 1, 1); }), 1);
    EXPECT_TRUE(out().ends_with(" Stopping..no daily diversions of 1991/ 1 for structure P2 in file scen.ddd: record "
                                "73 of the 72 read\n"))
        << out();
}

TEST_F(Ddstore, StopsOfTheDailyDiversionFile) {
    std::string full = "# 800 structures in a month\n" + tsheader(1990, 1991);
    // One month with exactly 800 structures, the largest that loads; the case below adds one more
    // record to pass the limit.
    for (int n = 1; n <= 800; ++n) full += dayrec(1990, 1, "S" + std::to_string(n), cutest::days(1));
    struct Case {
        const char* name;
        std::string text, out;
    } cases[] = {
        {"water years", tsheader(1990, 1991, "WYR"),
         "Stopping..daily diversion need to be in calendar year format WYR\n"},
        {"a period short of the study", tsheader(1990, 1990), "STOP-Daily diversions not available for all years\n"},
        {"801 structures in a month", full + dayrec(1990, 1, "S801", cutest::days(1)),
         " File scen.ddd: more than 800 structures in a month, the limit of drumlex's tables.  Exiting Drumlex.\n"
         "  Problem record: 1990   1 S801"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        EXPECT_EQ(store(c.text), 1);
        EXPECT_TRUE(contains(out(), c.out)) << out();
    }
    reset();
    ASSERT_EQ(store(full), -1);
    EXPECT_EQ(cu::wrdat.ndddst, 800);

    // No ddd file is written after this reset, so ddstore is called directly instead of through
    // store, which would create one.
    reset();
    EXPECT_EQ(stops([] { cu::ddstore(); }), 1);
    EXPECT_TRUE(out().ends_with("Daily diversion file does not exist. Please include a daily diversion file or revise "
                                "your water rights processing option (idaily) in the *.ccu file\n"))
        << out();
}

}  // namespace
