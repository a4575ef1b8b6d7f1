// Result files filled by hand, record by record, for the reports that lay
// the records out as they stand: every value of every record is the number
// of its month in the study year (in cfs), but the codes (a node's
// structure code and count, its call location and right; an account's
// number, the reservoir's count of records and its number), which are what
// a simulation writes.
//
// The basin of the result tests, with its stream gages named after their
// nodes and the switched-off reservoir beside the upper ditch:
//
//   ND_A -> ND_B -> ND_C -> ND_D (outlet, not last in the list)
//                    ^
//   ND_T ------------'
//
//   ND_A  nothing
//   ND_B  diversion DIV1, its well WEL1, reservoir RES2 (off, one account)
//   ND_C  reservoir RES1 (on, accounts OWN1A and OWN1B)
//   ND_D  stream gage ND_D, diversion DIV2, instream station ISF1
//   ND_T  stream gage ND_T, the well-only structure WEL2
//
// Two calendar years, 1950 and 1951; 2 af a cfs-day.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "io/clock.h"
#include "reports/reports_fixture.h"

namespace tav {

class HandMade : public ReportsTest {
protected:
    HandMade() {
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        handMade();
    }
    ~HandMade() override { io::releaseClock(); }

    static void handMade() {
        ind.iystr = ind.iystr0 = 1950;
        ind.iyend = ind.iyend0 = 1951;
        ind.iresop = 1;
        cid.crisid(1) = "ND_T";
        cid.crisid(2) = "ND_D";
        rs1.irssta(2) = B;
        sy2b.irsord(1, T) = 0;
        sy2b.irsord(1, B) = 2;
    }
    // A fresh model of the basin, and fresh units, for the next case.
    void again() {
        rebuild();
        titles();
        handMade();
    }

    // Switches RES2 on: its total and its account follow RES1's three
    // records in every month.
    static void res2On() {
        rs1.iressw(2) = 1;
        ind.nrsact = 2;
        sy2b.irsord(2, B) = 2;
    }

    // The codes of a river node's record: its structure code and count,
    // its call location and right.
    static void nodeCodes(std::int32_t is, Arr2<float>& v) {
        static constexpr float rid[] = {0, 1, 7501, -5001, -12502}, xstr[] = {0, 1, 1, 3, 2};
        v(sRid, is) = rid[is - 1];
        v(sXstr, is) = xstr[is - 1];
        v(sControlLocation, is) = is == B ? float(D) : -1.0f;
        v(sControlRight, is) = is == B ? 3.0f : -1.0f;
    }

    // The monthly files of the simulated years: every value month m, but the
    // codes.  daily(m, d) gives every value of day d of month m of the
    // daily files (0 past the month's end), or leaves them with their
    // headers alone when empty.
    void writeResults(const std::function<float(std::int32_t, std::int32_t)>& daily = {}) {
        openAll(io::Open::replace);
        for (std::int32_t u : {42, 43, 44, 49, 50, 65, 67}) bintop(u, 0, ind.nlog, 0);
        const std::int32_t nres = ind.nrsact + ind.numown;
        io::Record buf(std::max(ind.numsta, nres) * 160);
        Arr2<float> st{ndivO, 8}, rs{nresO, 8}, wl{nwelO, 8};
        // A step's records, every value x.
        auto fill = [&](float x) {
            for (std::int32_t is = 1; is <= ind.numsta; ++is) {
                for (std::int32_t i = 1; i < sRid; ++i) st(i, is) = x;
                nodeCodes(is, st);
            }
            std::int32_t k = 0;
            for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
                if (rs1.iressw(nr) == 0) continue;
                const std::int32_t accounts = rs1.nowner(nr + 1) - rs1.nowner(nr);
                for (std::int32_t acc = 0; acc <= accounts; ++acc) {
                    ++k;
                    for (std::int32_t i = 1; i < rAccount; ++i) rs(i, k) = x;
                    rs(rAccount, k) = float(acc);
                    rs(rAccounts, k) = float(accounts + 1);
                    rs(rReservoir, k) = float(nr);
                }
            }
            for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw)
                for (std::int32_t i = 1; i <= nwelO; ++i) wl(i, iw) = x;
            return k;
        };
        for (std::int32_t iyr = ind.iystr0; iyr <= ind.iyend0; ++iyr)
            for (std::int32_t m = 1; m <= 12; ++m) {
                const std::int32_t k = fill(float(m));
                putvals(resultFile(43), recmon(ind.numtop, iyr, ind.iystr0, m, ind.numsta, 1), st, ind.numsta, buf);
                putvals(resultFile(44), recmon(ind.numtop, iyr, ind.iystr0, m, nres, 1), rs, k, buf);
                putvals(resultFile(42), recmon(ind.numtop, iyr, ind.iystr0, m, wel.numdivw, 1), wl, wel.numdivw, buf);
                if (!daily) continue;
                for (std::int32_t d = 1; d <= 31; ++d) {
                    fill(d <= sy1.mthday(m) ? daily(m, d) : 0.0f);
                    putvals(resultFile(49), recday(ind.numtop, iyr, ind.iystr0, m, d, ind.numsta, 1), st, ind.numsta,
                            buf);
                    putvals(resultFile(50), recday(ind.numtop, iyr, ind.iystr0, m, d, nres, 1), rs, k, buf);
                    putvals(resultFile(65), recday(ind.numtop, iyr, ind.iystr0, m, d, wel.numdivw, 1), wl,
                            wel.numdivw, buf);
                }
            }
    }

    // The output request on unit 22.
    static void request(const std::string& text) {
        testkit::writeFile("basin.out", text);
        ASSERT_TRUE(io::open(22, "basin.out", io::Open::old));
    }

    // A report against the one kept in tests/data/reports.  (To keep a new
    // one, run the test with TAVI_KEEP_REPORTS naming a directory: the
    // report is copied there.)
    void expectKept(const std::string& name) {
        // A report still open on its unit is read as far as it is written.
        for (int u = 1; u < 1000; ++u)
            if (io::isOpen(u) && io::nameOf(u).ends_with(name)) io::flush(u);
        const std::string got = testkit::readFile(name);
        if (const char* keep = std::getenv("TAVI_KEEP_REPORTS")) testkit::writeFile(std::string(keep) + "/" + name, got);
        EXPECT_EQ(got, testkit::readFile(testkit::dataFile("reports/" + name))) << name;
    }
};

}  // namespace tav
