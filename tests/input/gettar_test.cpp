/*
 * Runs tarchk and taryr over reservoir target records given as text on unit 77 and compares what
 * they leave in the shared rs1 state. A test sets the run's options, open() lets tarchk decide
 * between one and two records a reservoir, and year() then reads the targets. Each later year
 * takes over the look ahead of the call before it, so the years must be run in order. A stop code
 * of -1 means the routine ran through, and 1 that it stopped.
 */
#include "input/gettar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/mda_fixture.h"

namespace tav {
namespace {

using Row = std::vector<float>;

// Reservoirs R1 (500 af) and R2 (800 af).
class Targets : public MdaTest {
protected:
    // A virtual call in the base constructor would not reach this class's model(), so it is made
    // here.
    Targets() { model(); }
    void model() override {
        ind.numres = ind.nrsact = 2;
        cid.cresid(1) = "R1";
        cid.cresid(2) = "R2";
        rs1.cursto(1) = 500;
        rs1.cursto(2) = 800;
        rs1.itarser = 1;
        ind.cfacto = 0;  // af as read
    }
    // The file positioned at its first record, as opening it leaves it.
    int open(const std::string& records) {
        openText("run.tam", records, 77);
        return stopCode([] { tarchk(); });
    }
    // Only the year equal to ind.iystr is passed as the first one, which loads its own targets as
    // well as the look ahead.
    int year(int y) {
        ind.iyr = y;
        return stopCode([y] { taryr(y == ind.iystr); });
    }
};

// Two records a reservoir and year: the minimum (min) and the maximum (max)
// of every month.
std::string pair(int y, const char* id, float min, float max) {
    // The minimum must come first, since the order of the two records tells them apart.
    return monthly(y, id, {min}) + monthly(y, id, {max});
}

TEST_F(Targets, TwoRecordsAReservoirAreReadOneYearAhead) {
    ind.iyend = 1952;
    // R1's minimum of 10 becomes 20, and R2's look ahead minimum of 21 becomes 42.
    ind.cfacto = 2;  // applied once, as the values are read
    ASSERT_EQ(open(pair(1950, "R1", 10, 100) + pair(1950, "R2", 20, 200) + pair(1951, "R1", 11, 110) +
                   pair(1951, "R2", 21, 210) + pair(1952, "R1", 12, 120) + pair(1952, "R2", 22, 220)),
              -1);
    EXPECT_EQ(rs1.itarone, 0);

    ASSERT_EQ(year(1950), -1) << log();
    EXPECT_EQ(months(rs1.tarmin, 1), Row(12, 20));
    EXPECT_EQ(months(rs1.tarmx, 2), Row(12, 400));
    EXPECT_EQ(months(rs1.tarmxs, 2), Row(12, 400));
    EXPECT_EQ(months(rs1.tarmx2, 1), Row(12, 220));
    EXPECT_EQ(months(rs1.tarmin2, 2), Row(12, 42));
    EXPECT_EQ(std::vector<int>({rs1.itarsq(1), rs1.itarsq(2), rs1.numtar}), std::vector<int>({1, 2, 2}));
    // The first year has no December before it, so the contents come from cursto, which the factor
    // leaves alone.
    EXPECT_EQ(std::vector<float>({rs1.reseom(1), rs1.reseom(2)}), std::vector<float>({500, 800}));

    ASSERT_EQ(year(1951), -1) << log();
    // This year's targets are last year's look ahead, not factored again.
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 220));
    // Still 21 * 2 = 42; a second factoring would give 84.
    EXPECT_EQ(months(rs1.tarmin, 2), Row(12, 42));
    EXPECT_EQ(months(rs1.tarmxs, 1), Row(12, 220));
    EXPECT_EQ(months(rs1.tarmx2, 2), Row(12, 440));
    // Last year's December maximum.
    EXPECT_EQ(std::vector<float>({rs1.reseom(1), rs1.reseom(2)}), std::vector<float>({200, 400}));

    // The last year reads nothing more.
    ASSERT_EQ(year(1952), -1) << log();
    EXPECT_EQ(months(rs1.tarmx, 2), Row(12, 440));
    // The 1951 call already took the 1952 records, so the last call must accept a file at its end.
    EXPECT_EQ(next(77), eof);
}

TEST_F(Targets, OneRecordAReservoirIsTheMaximumWithAMinimumOfZero) {
    ASSERT_EQ(open(monthly(1950, "R1", {100}) + monthly(1950, "R2", {200}) + monthly(1951, "R1", {110}) +
                   monthly(1951, "R2", {210})),
              -1);
    EXPECT_EQ(rs1.itarone, 1);
    EXPECT_EQ(next(77).substr(0, 9), "1950 R1  ") << "the check leaves the file where it was";
    // next() has consumed R1's record; without stepping back, taryr would start at R2.
    io::backspace(77);
    ASSERT_EQ(year(1950), -1) << log();
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 100));
    EXPECT_EQ(months(rs1.tarmin, 2), Row(12, 0));
    EXPECT_EQ(months(rs1.tarmx2, 2), Row(12, 210));

    // A data set of one reservoir: its records are years, not a pair.
    again();
    ind.numres = 1;
    // Both records carry the ID R1, so only their differing years show that they are not a minimum
    // and a maximum.
    ASSERT_EQ(open(monthly(1950, "R1", {100}) + monthly(1951, "R1", {110})), -1);
    EXPECT_EQ(rs1.itarone, 1);
    ASSERT_EQ(year(1950), -1) << log();
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 100));
    EXPECT_EQ(months(rs1.tarmx2, 1), Row(12, 110));
}

TEST_F(Targets, ARunOfOneYearKeepsItsTargetsForTheNextYear) {
    ind.iyend = 1950;
    ASSERT_EQ(open(pair(1950, "R1", 10, 100) + pair(1950, "R2", 20, 200)), -1);
    ASSERT_EQ(year(1950), -1) << log();
    // With no 1951 to read, the look ahead repeats the 1950 values: 100 for the maximum here, 20
    // for R2's minimum below.
    EXPECT_EQ(months(rs1.tarmx2, 1), Row(12, 100));
    EXPECT_EQ(months(rs1.tarmin2, 2), Row(12, 20));
}

TEST_F(Targets, TheContentBeforeTheYearBelongsToTheReservoirOfItsRecord) {
    // The file lists R2 before R1.
    ind.iyend = 1952;
    ASSERT_EQ(open(pair(1950, "R2", 20, 200) + pair(1950, "R1", 10, 100) + pair(1951, "R2", 21, 210) +
                   pair(1951, "R1", 11, 110) + pair(1952, "R2", 22, 220) + pair(1952, "R1", 12, 120)),
              -1);
    ASSERT_EQ(year(1950), -1);
    EXPECT_EQ(std::vector<int>({rs1.itarsq(1), rs1.itarsq(2)}), std::vector<int>({2, 1}));
    EXPECT_EQ(std::vector<float>({rs1.reseom(1), rs1.reseom(2)}), std::vector<float>({500, 800}));
    ASSERT_EQ(year(1951), -1);
    // Contents are held by reservoir number, not file order: R1 gets its own 100 although R2's
    // records come first.
    EXPECT_EQ(std::vector<float>({rs1.reseom(1), rs1.reseom(2)}), std::vector<float>({100, 200}));
}

TEST_F(Targets, PairsWithTwoIdsAreReportedAndTheMinimumsIdCounts) {
    ind.numres = 1;
    ind.iyend = 1950;
    // The ID starts at offset 5, after the four-digit year and a blank, so the records read R2,
    // then R1.
    ASSERT_EQ(open(monthly(1950, "R2", {10}) + monthly(1950, "R2", {100}).replace(5, 2, "R1")), -1);
    ASSERT_EQ(rs1.itarone, 1) << "two IDs read as one record each";

    again();
    ind.numres = 1;
    ind.iyend = 1950;
    // tarchk would choose one record a reservoir here, so the test skips open() and sets the
    // two-record form itself to reach the pair check in taryr.
    rs1.itarone = 0;
    openText("run.tam", monthly(1950, "R1", {10}) + monthly(1950, "R2", {100}), 77);
    ASSERT_EQ(year(1950), -1) << log();
    const std::string warning = "\n  Mdainp; ReservoirR1           in Reservoir Target (*.tam) file needs two values "
                                "per year; reservoir min pool and max pool\n";
    EXPECT_TRUE(logHas(warning)) << log();
    EXPECT_EQ(screen(), warning);
    EXPECT_EQ(rs1.itarsq(1), 1);
    // The maximum is stored for R1 although its record says R2; the mismatch only warns and the
    // run goes on.
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 100));
}

TEST_F(Targets, RecordsOutOfStepOrOfAnUnknownReservoirStop) {
    // The look ahead must be exactly one year on: the first case finds 1952 where the 1950 call
    // needs 1951, the second 1953 where the 1951 call needs 1952.
    struct Case {
        const char* name;
        std::string records;
        int years;  // calls made
        std::string lines;
    } cases[] = {
        {"the first year's look ahead of another year", pair(1950, "R1", 1, 2) + pair(1950, "R2", 1, 2) +
                                                            pair(1952, "R1", 1, 2) + pair(1952, "R2", 1, 2),
         1, "\n  Mdainp; Problem. Reservoir target data is out of sequence\n Stopped in Mdainp\n"},
        {"a later year's look ahead of another year",
         pair(1950, "R1", 1, 2) + pair(1950, "R2", 1, 2) + pair(1951, "R1", 1, 2) + pair(1951, "R2", 1, 2) +
             pair(1953, "R1", 1, 2),
         2, "\n  Mdainp; Problem. Reservoir target data is out of sequence 1953 1951\n"},
        {"an unknown reservoir", pair(1950, "R1", 1, 2) + pair(1950, "RX", 1, 2), 1,
         std::string(rule72()) + "\n\n  Mdainp; Problem Reservoir ID RX          in the Target file (*.tam) not found\n"},
        {"too few records", pair(1950, "R1", 1, 2) + pair(1950, "R2", 1, 2) + monthly(1951, "R1", {1}), 1,
         "\n  Mdainp; Problem. Not enough data in reservoir target file (*.tam)\n Stopped in Mdainp\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        ind.iyend = 1952;
        ASSERT_EQ(open(c.records), -1);
        if (c.years == 2) {
            // The first call must succeed, so that the stop is pinned to the second.
            ASSERT_EQ(year(1950), -1);
        }
        EXPECT_EQ(year(c.years == 2 ? 1951 : 1950), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }

    // The check at the opening meets a file of one record.
    again();
    // tarchk compares the first two records, so a single one is too few even before any year is
    // read.
    EXPECT_EQ(open(monthly(1950, "R1", {1})), 1);
    EXPECT_TRUE(logHas("  Mdainp; Problem. Not enough data in reservoir target file (*.tam)\n"));
}

TEST_F(Targets, NothingIsReadInABaseFlowRunOrFromAnAnnualFile) {
    ind.ioptio = 1;
    // One pair is too few for two reservoirs, so a call that did read the file would stop instead
    // of giving -1.
    ASSERT_EQ(open(pair(1950, "R1", 10, 100)), -1);
    ASSERT_EQ(year(1950), -1);
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 0));
    EXPECT_EQ(next(77).substr(0, 4), "1950");

    again();
    // Here ioptio is not set, so itarser alone has to keep taryr from reading.
    rs1.itarser = 0;
    ASSERT_EQ(open(pair(1950, "R1", 10, 100)), -1);
    ASSERT_EQ(year(1950), -1);
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 0));
}

}  // namespace
}  // namespace tav
