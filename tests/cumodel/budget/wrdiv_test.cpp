/*
 * Checks how historic diversions and water rights are read from small text inputs into the model's
 * shared tables. Each test sets options and writes its inputs first, then runs the reader and
 * compares the tables, the printed text and the log. Because options and tables are global, tests
 * with several cases reset them before each one and then set everything again.
 */
#include "cumodel/budget/wrdiv.h"

#include <array>
#include <filesystem>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/data/wrdat.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "io/units.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::monrec;
using cutest::months;
using cutest::right;
using cutest::tsheader;

class Wrdiv : public cutest::WsRead {
protected:
    // Gives -1 when the reading runs to its end and 1 when the model stops, so a test can still
    // inspect output and tables after a stop.
    int run() {
        return stops([] { cu::wrdiv(); });
    }
};

TEST_F(Wrdiv, TheMonthlyDiversionsOfTheStudy) {
    cu::opts.ISUPLY = 1;
    cu::strs.awcr(1) = 2.5f;
    // The study covers 1990 and 1991, so the records of 1989 and 1992 must leave no trace, and
    // neither must X9, which is no structure of the run. months(100, 10) counts up from 100 in
    // steps of 10: March 1990 of P1 is 120.
    input("ddh", "# historic diversions\n" + tsheader(1989, 1992) + monrec(1989, "P1", months(1)) +
                     monrec(1990, "P1", months(100, 10)) + monrec(1990, "X9", months(5)) +
                     monrec(1990, "P2", months(7, 0)) + monrec(1991, "P1", months(1)) +
                     monrec(1991, "P1", months(300)) +  // replaces the one before
                     monrec(1992, "P2", months(9)));
    ASSERT_EQ(run(), -1);
    EXPECT_EQ(out(), "Reading in historic diversion file\n");
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 1, k), 100 + 10 * float(k - 1)) << k;
        EXPECT_FLOAT_EQ(cu::cures.divsup(2, 1, k), 7) << k;
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 2, k), 300 + float(k - 1)) << k;
        EXPECT_EQ(cu::cures.divsup(2, 2, k), 0.0f) << k;  // no record
    }
    // Only slots 1 to 12 are filled; no yearly sum may appear behind December.
    EXPECT_EQ(cu::cures.divsup(1, 1, 13), 0.0f);
    // Diversions alone: all senior, none above a decree.
    for (int i = 1; i <= 2; ++i) {
        // With ISUPLY 1 no rights are read. A senior total this large keeps every diversion below
        // it, which is why the senior share is 1 and the other share 0.
        EXPECT_FLOAT_EQ(cu::wrdat.sentot(i), 1e6f);
        EXPECT_EQ(cu::wrdat.dectot(i), 0.0f);
        EXPECT_EQ(cu::wrdat.senfrac(i, 2, 12), 1.0f);
        EXPECT_EQ(cu::wrdat.othfrac(i, 1, 1), 0.0f);
    }
    // ismopt is not set here, so the 2.5 given above must be cleared; the water-year test sets
    // ismopt to 1 and expects the value to survive.
    EXPECT_EQ(cu::strs.awcr(1), 0.0f);  // no soil moisture
    EXPECT_FALSE(fs::exists("senper"));
    EXPECT_FALSE(io::isOpen(cu::nin));
}

TEST_F(Wrdiv, WaterYearsFillTheCalendarYearsOfTheStudy) {
    cutest::study(1950, 1999);
    cu::opts.ISUPLY = 1;
    cu::opts.ismopt = 1;
    cu::strs.awcr(1) = 2.5f;
    // Water year 1950 runs from October 1949 to September 1950; the record
    // of 2000 holds October to December 1999.
    const std::string records = monrec(1950, "P1", months(1)) + monrec(1951, "P1", months(13)) +
                                monrec(1999, "P1", months(201)) + monrec(2000, "P1", months(101));
    input("ddh", tsheader(1949, 2000, "WYR") + records);
    ASSERT_EQ(run(), -1);
    for (int l = 1; l <= 9; ++l) {
        // Record month 1 is October, so January is record month 4: value 4 in the 1950 record, and
        // 13 + 3 = 16 in the 1951 record.
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 1, l), float(l + 3)) << l;   // Jan-Sep 1950: record months 4-12
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 2, l), float(l + 15)) << l;  // 1951's
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 50, l), float(l + 203)) << l;
    }
    for (int l = 10; l <= 12; ++l) {
        // October 1950 is the first value of record 1951, 13 = 10 + 3. The formula matches the
        // January to September one only because the 1951 values carry on from those of 1950.
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 1, l), float(l + 3)) << l;    // Oct-Dec 1950 from record 1951
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 50, l), float(l + 91)) << l;  // Oct-Dec 1999 from record 2000
        EXPECT_FLOAT_EQ(cu::cures.divsup(1, 49, l), float(l + 191)) << l;  // Oct-Dec 1998 from record 1999
        EXPECT_EQ(cu::cures.divsup(1, 2, l), 0.0f) << l;  // no record of water year 1952
    }
    EXPECT_FLOAT_EQ(cu::strs.awcr(1), 2.5f);

    // The header years narrowed by one at each end must hold the study.
    for (const auto& [yr1, yr2] : {std::pair{1950, 2000}, std::pair{1949, 1999}}) {
        SCOPED_TRACE(yr1);
        reset();
        // The reset brings back the study of 1990 and 1991, so the longer one has to be set again
        // after it.
        cutest::study(1950, 1999);
        cu::opts.ISUPLY = 1;
        input("ddh", tsheader(yr1, yr2, "WYR") + records);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(out(), "Reading in historic diversion file\nStop-diversion data not available for all years\n");
        EXPECT_TRUE(log().ends_with("Stop-diversion data not available for all years\n"));
    }

    // Any other year type is read as calendar years.
    reset();
    cu::opts.ISUPLY = 1;
    input("ddh", tsheader(1990, 1991, "IYR") + monrec(1990, "P1", months(1)));
    ASSERT_EQ(run(), -1);
    // January holds the first value of the record; a water-year shift would have put 4 here.
    EXPECT_FLOAT_EQ(cu::cures.divsup(1, 1, 1), 1);
    EXPECT_FLOAT_EQ(cu::cures.divsup(1, 1, 12), 12);
}

// The rights of the test: P1 has one at the cutoff, one a hundred-thousandth
// junior to it (the two are one number in 4 bytes) and one above 99999;
// P2 one right; X9 is no structure of the run.
const double cutoff = 45678.12345;
const std::string rights = "# rights\n" + right("P1", cutoff, 2) + right("X9", 1, 50) + right("P1", 45678.12346, 3) +
                           right("P2", 100, 1.5f) + right("P1", 100000.5, 7);

TEST_F(Wrdiv, TheDecreedTotalsOfEachStructure) {
    struct Case {
        int idaily;
        // Modes 5 and 3 compare rights with the single cutoff: P1 has 2 senior and 3 junior, and
        // P2's right at 100 is senior. The other modes use numbers that vary in time, so both
        // totals stay 0 here.
        float sen1, jun1, sen2;
    } cases[] = {{5, 2, 3, 1.5f}, {3, 2, 3, 1.5f}, {4, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idaily);
        reset();
        cu::opts.idaily = c.idaily;
        cu::opts.admcut = cutoff;
        openText(cu::nddr, "scen.ddr", rights);
        ASSERT_EQ(stops([] { cu::rdrgt(); }), -1);
        // The right above 99999 is still stored and counted, though the decreed total leaves it
        // out: 2 + 3 = 5, not 12.
        EXPECT_EQ(cu::wrdat.nrgt(1), 3);
        // Compared exactly, since in 4 bytes this number would become 45678.125 and the junior
        // right could no longer be told from the one at the cutoff.
        EXPECT_EQ(cu::wrdat.radm(1, 2), 45678.12346);
        EXPECT_FLOAT_EQ(cu::wrdat.rdec(1, 3), 7);
        EXPECT_FLOAT_EQ(cu::wrdat.dectot(1), 5);  // the right above 99999 stays out
        EXPECT_FLOAT_EQ(cu::wrdat.sentot(1), c.sen1);
        EXPECT_FLOAT_EQ(cu::wrdat.juntot(1), c.jun1);
        EXPECT_FLOAT_EQ(cu::wrdat.dectot(2), 1.5f);
        EXPECT_FLOAT_EQ(cu::wrdat.sentot(2), c.sen2);
    }
}

TEST_F(Wrdiv, StopsOfTheDiversionsAndRights) {
    std::string thirty;
    for (int j = 1; j <= 30; ++j) thirty += right("P1", j, 1);
    struct Case {
        const char* name;
        bool ddh, ddr;
        // An empty out marks the case that must run to its end; any other text must show up in
        // both the output and the log.
        std::string rights, out;
    } cases[] = {
        {"no diversion file", false, true, rights, "Error 6. ->  Water Supply File is not found!"},
        {"no rights file", true, false, rights, "Error 13. ->  Water Rights File is not found!"},
        {"a structure without rights", true, true, right("P1", 1, 1),
         " stop-structure P2           not in water rights file\n"},
        {"30 rights", true, true, thirty + right("P2", 1, 1), ""},
        {"31 rights", true, true, thirty + right("P2", 1, 1) + right("P1", 31, 1),
         "No more than 30 rights allowed for each structure...stopping\n"
         "  Problem record: R_P1        a right                 P1                  31.00000    1.00\n"},
        {"a right that cannot be read", true, true,
         right("P1", 1, 1) + cutest::replaced(right("P2", 1, 1), "         1.00000", "             one"),
         "Problem reading a water right in file scen.ddr: bad real \"one\" in columns 49-64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // ISUPLY 2 makes the run read the rights after the diversions; with 1 the cases about
        // rights would never reach their stops.
        cu::opts.ISUPLY = 2;
        cu::opts.idaily = 5;
        cu::opts.admcut = 1e6;
        if (c.ddh) input("ddh", tsheader(1990, 1991) + monrec(1990, "P1", months(1)));
        if (c.ddr) input("ddr", c.rights);
        if (c.out.empty()) {
            EXPECT_EQ(run(), -1);
            // Thirty rights is the largest number accepted for one structure; the next case adds
            // one more and must stop.
            EXPECT_EQ(cu::wrdat.nrgt(1), 30);
            continue;
        }
        EXPECT_EQ(run(), 1);
        EXPECT_TRUE(contains(out(), c.out)) << out();
        EXPECT_TRUE(contains(log(), c.out)) << log();
    }
}

}  // namespace
