/*
 * Checks the readers of monthly well pumping and drain supply, and the supply input pass that runs
 * both kinds of data over the yearly file. The fixture first fills the capacity table with a known
 * value, so a test can tell a month that was replaced from one left alone. Each test writes small
 * files, runs a reader under a guard that gives -1 for a normal return and the exit code for a
 * stop, then looks at the shared tables, the screen text and the log.
 */
#include <array>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/readers/supinp.h"

namespace {

using cutest::contains;
using cutest::monrec;
using cutest::months;
using cutest::tsheader;

class Rdpvdr : public cutest::WsRead {
protected:
    // The constructor has to make this call itself: while the base class is being built, a virtual
    // call does not reach this override.
    Rdpvdr() { extra(); }
    // The capacity of *.ipy, 50 af in every month.
    void extra() override {
        // Two structures by two study years, 1990 and 1991, by twelve months.
        for (int i = 1; i <= 2; ++i)
            for (int m = 1; m <= 2; ++m)
                for (int l = 1; l <= 12; ++l) cu::budin.gwcap(i, m, l) = 50;
        cu::opts.Idrain = 1;
    }
    int pvh(const std::string& text) {
        input("pvh", text);
        return stops([] { cu::rdpvh(); });
    }
    int dra(const std::string& text) {
        input("dra", text);
        return stops([] { cu::rddra(); });
    }
};

TEST_F(Rdpvdr, PumpingReplacesTheCapacityMonthByMonth) {
    // The 1989 record lies before the study and is passed over. P1 has two records for 1991, so
    // January becomes 30 and not 20 or 50.
    ASSERT_EQ(pvh("# pumping\n" + tsheader(1989, 1992) + monrec(1989, "P1", months(1)) + monrec(1990, "P1", months(1)) +
                  monrec(1991, "P1", months(20)) + monrec(1991, "P1", months(30)) + monrec(1992, "P2", months(1))),
              -1);
    for (int l = 1; l <= 12; ++l) {
        EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, l), float(l)) << l;
        EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 2, l), float(29 + l)) << l;  // the later record
        EXPECT_FLOAT_EQ(cu::budin.gwcap(2, 2, l), 50) << l;
    }
    EXPECT_EQ(cu::budin.pvhok(1), 1);
    EXPECT_EQ(cu::budin.pvhok(2), 0);  // the first record after the study ends the file
    EXPECT_EQ(out(), "");

    // Water years 1990 to 1992 fill January 1990 to December 1991.
    reset();
    // A water year runs from October to September, so two calendar years need three water years of
    // records.
    ASSERT_EQ(pvh(tsheader(1989, 1992, "WYR") + monrec(1990, "P1", months(1)) + monrec(1991, "P1", months(101)) +
                  monrec(1992, "P1", months(201))),
              -1);
    EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, 1), 4);     // January 1990: month 4 of water year 1990
    // September 1990 is the last month of water year 1990, hence the twelfth value.
    EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, 9), 12);
    EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, 10), 101);  // October 1990: water year 1991
    EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 2, 12), 203);  // December 1991: water year 1992

    // No file named: the capacity stays; one named but missing stops.
    reset();
    ASSERT_EQ(stops([] { cu::rdpvh(); }), -1);
    EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, 1), 50);
    cu::files.fnpvh = "nowhere.pvh";
    EXPECT_EQ(stops([] { cu::rdpvh(); }), 1);
    EXPECT_EQ(out(), "Cannot open the file of type pvh (Well_Historic_Monthly) named in the response file:\n"
                     "  cannot open \"nowhere.pvh\": No such file or directory\n");

    reset();
    // Water year 1991 ends in September 1991, which leaves October to December of the study
    // uncovered; the header alone is enough for the stop.
    EXPECT_EQ(pvh(tsheader(1990, 1991, "WYR")), 1);
    EXPECT_EQ(out(), " Stop.Monthly pumping capacity data not available for all years\n");
}

TEST_F(Rdpvdr, DrainsAddUp) {
    // Unlike pumping, two records of one structure and year are summed: January 1 + 10 = 11,
    // December 12 + 21 = 33. The unknown X9 gives a warning and reading goes on.
    ASSERT_EQ(dra(tsheader(1990, 1991) + monrec(1990, "P1", months(1)) + monrec(1990, "X9", months(1)) +
                  monrec(1990, "P1", months(10))),
              -1);
    EXPECT_FLOAT_EQ(cu::budin.drnsup(1, 1, 1), 11);
    EXPECT_FLOAT_EQ(cu::budin.drnsup(1, 1, 12), 33);
    EXPECT_EQ(cu::budin.drnok(1), 1);
    EXPECT_EQ(cu::budin.drnok(2), 0);
    const std::string warning = "  Wsupsum; Warning SW return or Drain reuse not found for ID = X9\n";
    EXPECT_EQ(out(), warning);
    EXPECT_EQ(log(), "Opening drain/tailwater file 190 scen.dra\n" + warning);
    EXPECT_TRUE(cu::runid.lwarn);

    // Only when drains are asked for.
    reset();
    cu::opts.Idrain = 0;
    // The file holds a valid P1 record, so a supply of 0 shows that it was not used.
    ASSERT_EQ(dra(tsheader(1990, 1991) + monrec(1990, "P1", months(1))), -1);
    EXPECT_EQ(cu::budin.drnsup(1, 1, 1), 0.0f);
    reset();
    // The reset has put Idrain back to 1, otherwise the short file would go unnoticed.
    EXPECT_EQ(dra(tsheader(1990, 1990)), 1);
    EXPECT_EQ(out(), " Stop.Monthly drain/tailwater supply data not available for all years.\n");
    reset();
    cu::files.fndra = "nowhere.dra";
    EXPECT_EQ(stops([] { cu::rddra(); }), 1);
    EXPECT_TRUE(contains(out(), "Cannot open the file of type dra (Drain_Historic_Monthly)")) << out();
}

TEST_F(Rdpvdr, EachPassStartsFromTheFiles) {
    input("ipy", tsheader(1990, 1991) +
                     "1990 P1            0.80  0.60  0.80     0.0    0.0    10.0    0.0       75.0   2\n"
                     "1990 P2            0.80  0.60  0.80     0.0    0.0     0.0    0.0        0.0   2\n"
                     "1991 P1            0.80  0.60  0.80     0.0    0.0     0.0    0.0        0.0   2\n"
                     "1991 P2            0.80  0.60  0.80     0.0    0.0     0.0    0.0        0.0   2\n");
    input("dra", tsheader(1990, 1991) + monrec(1990, "P1", months(1)));
    cu::acre.t_area(1, 1) = 10;
    // Set by hand for P2, which has no drain record, to see whether a pass clears the flag.
    cu::budin.drnok(2) = 1;
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(stops([] { cu::supinp(); }), -1);
        // February of months(1) is 2. Since drain records add up, the table must be zeroed before
        // each pass.
        EXPECT_FLOAT_EQ(cu::budin.drnsup(1, 1, 2), 2);  // not 4 in the second pass
        EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, 7), 75);
        EXPECT_FLOAT_EQ(cu::budin.swgwflac(1, 1), 10);
        EXPECT_EQ(cu::budin.gwcap(2, 1, 1), 0.0f);  // the 50 of the set-up is gone
        EXPECT_EQ(cu::budin.drnok(2), 1);            // only ever set
    }
}

}  // namespace
