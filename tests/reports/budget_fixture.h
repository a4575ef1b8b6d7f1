// The tests of the budget, consumptive-use and comparison reports: a basin
// of three nodes whose result records the tests fill by hand, value by
// value, and write with the shared layouts.
//
//   HEAD -> DITCH -> OUTLET
//
//   HEAD    stream gage G_HEAD
//   DITCH   diversion DIV1 alone, its well WELL2
//   OUTLET  reservoir RES2 (off, account OWN2) before RES1 (on, account
//           OWN1), the well-only structure WELL1
//
// Calendar years 1950 and 1951, 1.9835 af a cfs-day; reports in cfs unless
// a test says otherwise.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/setpar.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/record.h"
#include "results/bintop.h"
#include "results/layout.h"
#include "testkit/testkit.h"

namespace tav {

class BudgetBasin : public FrameTest {
protected:
    static constexpr std::int32_t HEAD = 1, DITCH = 2, OUTLET = 3;
    // The places of the month's block of *.b44: RES1's total and its
    // account; the third is not RES1's (RES2 is off and has none), and
    // holds values a reader that wrongly takes it would show.
    static constexpr std::int32_t resRecords = 3;

    BudgetBasin() {
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        basin();
    }
    ~BudgetBasin() override { io::releaseClock(); }

    static void basin() {
        charx.filbas = "basin";
        ind.ver = 12.5f;
        charx.vdate = "2024/05/01";
        ind.iystr = ind.iystr0 = 1950;
        ind.iyend = ind.iyend0 = 1951;
        ind.factor = 1.9835f;
        names.cyr1 = "  CYR";
        sy1c.ctitle(1) = "Three-node basin";
        sy1c.ctitle(2) = "Hand-made results";
        static const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL",
                                       "AUG", "SEP", "OCT", "NOV", "DEC", "TOT", "AVE"};
        static const std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (std::int32_t m = 1; m <= 14; ++m) charx.xmonam(m) = months[m - 1];
        for (std::int32_t m = 1; m <= 12; ++m) {
            sy1.mthday(m) = days[m - 1];
            sy1.iyrmo(m) = 1950;
            sy1.imomo(m) = m;
            ind.faf(m) = ind.factor * float(days[m - 1]);
        }
        cfs();
        setpar(mamparm, ind.nlog, parmcom.prmdiv, parmcom.prmres, parmcom.prmwel);

        const char* nodes[] = {"HEAD", "DITCH", "OUTLET"};
        const char* nodeNames[] = {"Head of the river", "Below the ditch", "Basin outlet"};
        ind.numsta = 3;
        for (std::int32_t is = 1; is <= 3; ++is) {
            cid.cstaid(is) = nodes[is - 1];
            setWords(sy1.stanam, is, nodeNames[is - 1]);
            sy2.idncod(is) = is < 3 ? is + 1 : 0;
        }
        ind.numrun = 1;
        station(cid.crisid, sy1.runnam, sy2.irusta, 1, "G_HEAD", "Head gage", HEAD);
        ind.numdiv = 1;
        station(cid.cdivid, sy1.divnam, dv1.idvsta, 1, "DIV1", "The ditch", DITCH);
        dv1.divcap(1) = 40;
        ind.numres = 2;
        ind.numown = 2;
        ind.nrsact = 1;
        station(cid.cresid, sy1.resnam, rs1.irssta, 1, "RES2", "Reservoir off", OUTLET);
        station(cid.cresid, sy1.resnam, rs1.irssta, 2, "RES1", "Main reservoir", OUTLET);
        rs1.iressw(1) = 0;
        rs1.iressw(2) = 1;
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 2;
        rs1.nowner(3) = 3;
        cid.cownam(1) = "OWN2";
        cid.cownam(2) = "OWN1";
        wel.numdivw = 2;
        station(wel.cdividw, wel.divnamw, wel.idvstaw, 1, "WELL1", "Well alone", OUTLET);
        station(wel.cdividw, wel.divnamw, wel.idvstaw, 2, "WELL2", "Ditch well", DITCH);
        wel.idvdivw(2) = 1;
        wel.idvwel(1) = 2;
        wel.numdxw = 2;
    }

    template <class Ids, class Names>
    static void station(Ids& ids, Names& names, Arr1<std::int32_t>& node, std::int32_t k, const char* id,
                        const char* name, std::int32_t is) {
        ids(k) = id;
        setWords(names, k, name);
        node(k) = is;
    }

    static void cfs() {
        names.cunitm = "  CFS";
        ind.ftot = 1.0f / 12.0f;
        for (std::int32_t m = 1; m <= 12; ++m) ind.fmo(m) = 1.0f;
    }
    static void acreFeet() {
        names.cunitm = " ACFT";
        ind.ftot = 1.0f;
        for (std::int32_t m = 1; m <= 12; ++m) ind.fmo(m) = ind.factor * float(sy1.mthday(m));
    }

    // The values of one month: sta(value, node), res(value, place),
    // wel(value, well structure).  Each month starts with the codes of the
    // nodes (HEAD a gage, DITCH its diversion alone, OUTLET the well-only
    // structure among three), RES1's account numbers and the decoy place.
    struct Month {
        Arr2<float> sta{ndivO, 3}, res{nresO, resRecords}, wel{nwelO, 2};
    };
    using Fill = std::function<void(std::int32_t iyr, std::int32_t m, Month&)>;

    // The result files of 1950 and 1951, each month as fill leaves it; open
    // for the writers.
    static void results(const Fill& fill) {
        for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::replace)) << io::openError();
        for (std::int32_t u : {42, 43, 44}) bintop(u, 0, ind.nlog, 0);
        for (std::int32_t iyr = ind.iystr0; iyr <= ind.iyend0; ++iyr)
            for (std::int32_t m = 1; m <= 12; ++m) {
                Month x;
                x.sta(sRid, HEAD) = -10001;
                x.sta(sXstr, HEAD) = 1;
                x.sta(sRid, DITCH) = 1;
                x.sta(sXstr, DITCH) = 1;
                x.sta(sRid, OUTLET) = 12501;
                x.sta(sXstr, OUTLET) = 3;
                x.res(rAccount, 1) = 0;
                x.res(rAccounts, 1) = 2;
                x.res(rAccount, 2) = 1;
                x.res(rAccounts, 2) = 2;
                for (std::int32_t v = 1; v <= 26; ++v) x.res(v, 3) = 1000;
                fill(iyr, m, x);
                auto put = [&](std::int32_t unit, const Arr2<float>& v, std::int32_t n) {
                    const ResultFile& f = resultFile(unit);
                    io::Record buf(f.recl * n);
                    putvals(f, recmon(ind.numtop, iyr, ind.iystr0, m, n, 1), v, n, buf);
                };
                put(43, x.sta, ind.numsta);
                put(44, x.res, resRecords);
                put(42, x.wel, wel.numdivw);
            }
    }

    // A historic series in the layout of the time-series files, opened on
    // unit at its first record (records: year, ID, twelve values).
    struct Hist {
        std::int32_t year;
        const char* id;
        std::vector<float> v;
    };
    static void historic(std::int32_t unit, const std::string& name, const std::vector<Hist>& recs) {
        std::string text;
        for (const Hist& h : recs) {
            std::vector<float> v = h.v;
            v.resize(12, v.empty() ? 0.0f : v.back());
            text += io::formatf("(i4,1x,a12,12f8.3)", {h.year, io::Text<12>(h.id), io::seq(v.data(), 12)}) + "\n";
        }
        openText(name, text, unit);
    }
    static void scratch(std::int32_t unit) { ASSERT_TRUE(io::open(unit, "", io::Open::scratch, io::Access::direct, 52)); }

    static void openReport(std::int32_t unit, std::string_view ext) {
        ASSERT_TRUE(io::open(unit, "basin." + std::string(ext), io::Open::replace));
    }
    std::string report(std::string_view ext) {
        for (std::int32_t u = 1; u < 200; ++u)
            if (io::isOpen(u) && io::nameOf(u) == "basin." + std::string(ext)) io::flush(u);
        return testkit::readFile(dir.path() / ("basin." + std::string(ext)));
    }
    std::vector<std::string> lines(std::string_view ext) { return testkit::lines(report(ext)); }

    // The report against its kept copy in tests/data/reports (to keep a new
    // one, run the test with TAVI_KEEP_REPORTS naming a directory).
    void expectKept(std::string_view ext, const std::string& kept) {
        const std::string got = report(ext);
        if (const char* keep = std::getenv("TAVI_KEEP_REPORTS"))
            testkit::writeFile(std::filesystem::path(keep) / kept, got);
        const std::vector<std::string> a = testkit::lines(got);
        const std::vector<std::string> b = testkit::lines(testkit::readFile(testkit::dataFile("reports/" + kept)));
        EXPECT_EQ(a.size(), b.size()) << kept;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << kept << " line " << i + 1 << "\n  written: " << a[i] << "\n  kept:    " << b[i];
                break;
            }
    }
};

// The line of `lines` that begins with `start`, from line `from` on: its
// index, or -1.
inline int lineAt(const std::vector<std::string>& lines, std::string_view start, int from = 0) {
    for (int i = from; i < int(lines.size()); ++i)
        if (lines[std::size_t(i)].starts_with(start)) return i;
    return -1;
}
// How many lines begin with `start`.
inline int countLines(const std::vector<std::string>& lines, std::string_view start) {
    int n = 0;
    for (const std::string& l : lines) n += l.starts_with(start) ? 1 : 0;
    return n;
}
// The numbers of a line after its first `skip` characters.
inline std::vector<double> numbersAfter(const std::string& row, std::size_t skip) {
    std::vector<double> v;
    std::size_t i = skip;
    while (i < row.size()) {
        while (i < row.size() && (row[i] == ' ' || row[i] == ',')) ++i;
        if (i >= row.size()) break;
        std::size_t e = row.find_first_of(" ,", i);
        if (e == std::string::npos) e = row.size();
        v.push_back(std::stod(row.substr(i, e - i)));
        i = e;
    }
    return v;
}

}  // namespace tav
