// The tests of a daily run's results: a basin of three nodes made by hand
// (tests/river/basin.h), its result files in the scratch directory, and the
// days of a month run as the daily driver runs them, on day values the
// tests give.
//
//   RES_N -> DIV_N -> OUT_N (outlet)
//
//   RES_N  reservoir RES1, on, accounts OWN_A (600 af) and OWN_B (400 af)
//   DIV_N  diversion DIV1 (user 1) and the well-only structure WEL1
//   OUT_N  nothing
//
// DIV1 returns to OUT_N (structure-node entry 1) and WEL1 depletes DIV_N
// (entry 2).  An irrigation year, November to October: study year 2001
// begins with November 2000 (30 days); February (month 4) has 28 days.
// 1.9835 af a cfs-day.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/setpar.h"
#include "results/bintop.h"
#include "results/daily_run.h"
#include "results/layout.h"
#include "river/basin.h"

namespace tav {

class DailyTest : public FrameTest {
protected:
    static constexpr std::int32_t R = 1, D = 2, O = 3;  // the nodes
    static constexpr std::int32_t feb = 4;              // February, month 4 of the year

    DailyTest() { dailyBasin(); }

    void dailyBasin() {
        b.network({{"RES_N", "DIV_N"}, {"DIV_N", "OUT_N"}, {"OUT_N", ""}});
        const std::int32_t t = b.delay({100});
        b.reservoir("RES1", "RES_N", {600, 400});
        b.returns(b.diversion("DIV1", "DIV_N", 50), {{"OUT_N", 100, t}});
        b.wellDepletions(b.well("WEL1", "DIV_N", 0, 50), {{"DIV_N", 100, t}});
        ind.nrsact = 1;
        sy2b.irsord(2, R) = 1;
        const char* nodeNames[] = {"Reservoir node", "Ditch node", "Outlet"};
        for (std::int32_t is = 1; is <= 3; ++is) setWords(sy1.stanam, is, nodeNames[is - 1]);
        setWords(sy1.divnam, 1, "Upper ditch");
        setWords(sy1.resnam, 1, "Main reservoir");
        setWords(wel.divnamw, 1, "Ditch well");
        cid.cownam(1) = "OWN_A";
        cid.cownam(2) = "OWN_B";
        dv1.divcap(1) = 20;
        wel.divcapw(1) = 5;
        // A right of each: 10 cfs for DIV1, 500 af for RES1, 2 cfs for WEL1.
        ind.numdvr = ind.numrsr = welr.numdvrw = 1;
        dv4.idivco(1, 1) = 1;
        dv4.dcrdiv(1) = 10;
        rs1.irsres(1, 1) = 1;
        rs1.dcrres(1) = 500;
        welr.idivcow(1, 1) = 1;
        welr.dcrdivw(1) = 2;

        // The irrigation year.
        charx.filbas = "daily";
        ind.ver = 12.5f;
        charx.vdate = "2024/05/01";
        names.cyr1 = "  IYR";
        sy1c.ctitle(1) = "Three nodes";
        sy1c.ctitle(2) = "A daily run by hand";
        ind.iystr = ind.iystr0 = ind.iyend = ind.iyend0 = ind.iyr = 2001;
        static const char* months[] = {"NOV", "DEC", "JAN", "FEB", "MAR", "APR", "MAY",
                                       "JUN", "JUL", "AUG", "SEP", "OCT", "TOT", "AVE"};
        static const std::int32_t days[] = {30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31};
        for (std::int32_t m = 1; m <= 14; ++m) charx.xmonam(m) = months[m - 1];
        for (std::int32_t m = 1; m <= 12; ++m) {
            sy1.mthday(m) = days[m - 1];
            sy1.iyrmo(m) = m <= 2 ? 2000 : 2001;
            sy1.imomo(m) = m <= 2 ? m + 10 : m - 2;
        }
        sy1.iyrmo(13) = 2001;
        daycom.iday = 1;
        units(1);
        setpar(mamparm, ind.nlog, parmcom.prmdiv, parmcom.prmres, parmcom.prmwel);
    }

    // The output unit iresop, as the control file's reader sets its factors
    // and labels.
    static void units(std::int32_t iresop) {
        static const char* labels[] = {"  CFS", " ACFT", "  CFS", "  CFS", "  CMS"};
        ind.iresop = iresop;
        names.cunitd = labels[iresop - 1];
        ind.ftot = iresop == 1 ? 0.0833333f : 1.0f;
        for (std::int32_t m = 1; m <= 12; ++m) {
            const float month = ind.factor * float(sy1.mthday(m));
            ind.faf(m) = month;
            const float fmo[] = {1.0f, month, month * 0.001f, month, ind.factor};
            const float fdy[] = {1.0f, ind.factor, 1.0f, 1.0f, ind.factor};
            ind.fmo(m) = fmo[iresop - 1];
            ind.fdy(m) = fdy[iresop - 1];
        }
    }

    // Opens every result file of the basin and writes the headers.
    static void openAll() {
        for (const ResultFile& f : resultFiles) ASSERT_TRUE(openres(f, io::Open::replace)) << io::openError();
        for (std::int32_t u : {42, 43, 44, 49, 50, 65, 67}) bintop(u, 0, ind.nlog, 0);
    }

    // The days of month mon, as daily_run.h runs them.
    void month(std::int32_t mon, const std::function<void(std::int32_t)>& day) {
        dailyMonth(mon, slot, fillLimit, day);
    }

    // The accounts' fill limits, af, as the daily setup sets them each day.
    std::vector<float> fillLimit{500, 300};

    // Record k of day d of month mon in a daily file, and of month mon in a
    // monthly one.
    static std::vector<float> day(std::int32_t unit, std::int32_t mon, std::int32_t d, std::int32_t k) {
        const ResultFile& f = resultFile(unit);
        return values(f, recday(ind.numtop, ind.iystr0, ind.iystr0, mon, d, blockOf(unit), k));
    }
    static std::vector<float> monthly(std::int32_t unit, std::int32_t mon, std::int32_t k) {
        const ResultFile& f = resultFile(unit);
        return values(f, recmon(ind.numtop, ind.iystr0, ind.iystr0, mon, blockOf(unit), k));
    }
    static std::int32_t blockOf(std::int32_t unit) {
        switch (unit) {
            case 44: case 50: return ind.nrsact + ind.numown;
            case 42: case 65: return wel.numdivw;
            default: return ind.numsta;
        }
    }
    static std::vector<float> values(const ResultFile& f, std::int32_t rec) {
        std::vector<float> v(std::size_t(f.values), -12345.0f);
        EXPECT_EQ(getvals(f, rec, v), io::Status::ok) << "record " << rec << " of *." << f.ext;
        return v;
    }

    // The bytes of a result file written so far.
    std::string file(std::string_view ext) {
        const std::int32_t unit = std::stoi(std::string(ext.substr(1)));
        if (io::isOpen(unit)) io::flush(unit);
        return testkit::readFile(dir.path() / ("daily." + std::string(ext)));
    }

    Basin b;
    std::int32_t slot = 0;  // the daily rings' slot of the last day run
};

}  // namespace tav
