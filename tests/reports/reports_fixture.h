// The tests of the reports: the small basin of the result tests, its result
// files written month by month from values the tests set by hand, and the
// reports written from them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/common.h"
#include "results/bintop.h"
#include "results/outmon.h"
#include "results/results_fixture.h"
#include "testkit/testkit.h"

namespace tav {

class ReportsTest : public ResultsTest {
protected:
    ReportsTest() { titles(); }

    // The year type and titles of the reports, output in cfs.
    static void titles() {
        names.cyr1 = "  CYR";
        sy1c.ctitle(1) = "Small basin";
        sy1c.ctitle(2) = "Hand-made results";
        cfs();
    }

    // Output in cfs: annual values are the mean of the months.
    static void cfs() {
        names.cunitm = names.cunitb = names.cunitd = names.cunitv = "  CFS";
        ind.ftot = 1.0f / 12.0f;
        for (std::int32_t m = 1; m <= 12; ++m) ind.fmo(m) = ind.fdy(m) = 1.0f;
    }
    // Output in acre-feet: a month's mean flow times its days and the
    // acre-feet of a cfs-day, a day's flow times the acre-feet of a
    // cfs-day; annual values are sums.
    static void acreFeet() {
        names.cunitm = names.cunitb = names.cunitd = names.cunitv = " ACFT";
        ind.ftot = 1.0f;
        for (std::int32_t m = 1; m <= 12; ++m) {
            ind.fmo(m) = ind.factor * float(sy1.mthday(m));
            ind.fdy(m) = ind.factor;
        }
    }

    // The result files of the simulated years iystr0 .. iyend0: each month
    // starts from cleared accounting tables, then month(iyr, mon) sets its
    // values and outmon writes them.  The files stay open for the writers.
    static void simulate(const std::function<void(std::int32_t, std::int32_t)>& month) {
        openAll(io::Open::replace);
        for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 0, ind.nlog, 0);
        for (ind.iyr = ind.iystr0; ind.iyr <= ind.iyend0; ++ind.iyr)
            for (ind.mon = 1; ind.mon <= 12; ++ind.mon) {
                ind.imo = 1;
                for (std::int32_t c = 1; c <= maxacc; ++c) {
                    for (std::int32_t is = 1; is <= ind.numsta; ++is) sy3.qdiv(c, is) = 0;
                    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) sy3.qres(c, nr) = 0;
                    for (std::int32_t a = 1; a <= ind.numown; ++a) account.accr(c, a) = 0;
                }
                month(ind.iyr, ind.mon);
                outmon(maxsta);
            }
    }

    // Opens the report file of a writer on its unit.
    static void openReport(std::int32_t unit, std::string_view ext) {
        ASSERT_TRUE(io::open(unit, "basin." + std::string(ext), io::Open::replace));
    }
    // The lines of a report written so far.
    std::vector<std::string> reportLines(std::int32_t unit, std::string_view ext) {
        if (io::isOpen(unit)) io::flush(unit);
        return testkit::lines(testkit::readFile(dir.path() / ("basin." + std::string(ext))));
    }
};

// The line of `lines` that begins with `start`, from line `from` on: its
// index, or -1.
inline int lineStarting(const std::vector<std::string>& lines, std::string_view start, int from = 0) {
    for (int i = from; i < int(lines.size()); ++i)
        if (lines[std::size_t(i)].starts_with(start)) return i;
    return -1;
}

// The numbers of a table row after its first `skip` characters.
inline std::vector<double> numbersOf(const std::string& row, std::size_t skip) {
    std::vector<double> v;
    std::size_t i = skip;
    while (i < row.size()) {
        while (i < row.size() && row[i] == ' ') ++i;
        if (i >= row.size()) break;
        std::size_t e = row.find(' ', i);
        if (e == std::string::npos) e = row.size();
        v.push_back(std::stod(row.substr(i, e - i)));
        i = e;
    }
    return v;
}

}  // namespace tav
