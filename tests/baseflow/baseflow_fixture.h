// The base-flow mode run on a small data set of tests/data in the scratch
// directory, the way the start-up runs it: the response file read into
// the registry, then virgen.  The data model stays as the run left it.
//
// The chain of tests/data/basechain, two calendar years:
//
//   N1 (D1) -> N2 (gage) -> N3 (D3, R3) -> N4 (gage) -> N5 (estimate)
//
// January 1990 (af): N2 gages 6000, N4 9000; D3 diverts 3000 at 60 %, its
// return comes back at N4, 60 % in the month and 40 % in the next; R3 goes
// from 2000 to 2500.  February: 5000, 7000, 2000 and 2300.  Then nothing,
// R3 staying at 2300; D1 diverts nothing.  N5 = Q(N4) + 0.2 (Q(N4) - Q(N2)).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "baseflow/virgen.h"
#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/namext.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {

// The records of a yearly file (*.xbm, *.xbg, *.xbe) by year and node:
// twelve months and the annual total.
using YearRecords = std::map<std::pair<int, std::string>, std::vector<float>>;

class BaseflowRun : public FrameTest {
protected:
    explicit BaseflowRun(const char* folder = "basechain") {
        restore(folder);
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
    }
    // The data set's files as they come, for the next case of a table.
    static void restore(const char* folder = "basechain") {
        for (const auto& f : std::filesystem::directory_iterator(testkit::dataFile(folder)))
            std::filesystem::copy_file(f.path(), f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    ~BaseflowRun() override { io::releaseClock(); }

    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;

    // The start-up of option `option` (1 base flow, 9 ungaged only) on the
    // data set `base`: its registry, with the log and check file of the
    // test open.  Returns the response file's unit, open at its first
    // record.
    static std::int32_t startUp(std::int32_t option, const std::string& base) {
        resetModel();
        ind.ioptio = option;
        charx.filbas = base;
        getpath(maxfn, charx.filbas, charx.fpath1);
        io::Text<256> rsp;
        rspname(charx.filbas, rsp);
        EXPECT_TRUE(io::open(rspUnit, rsp.trimmed(), io::Open::old));
        skipn(rspUnit);
        getfn(rspUnit, ind.nlog, ind.infile, maxfile, charx.filreg, filenum.filenum, charx.filtyp);
        io::rewind(rspUnit);
        skipn(rspUnit);
        return rspUnit;
    }

    // The whole mode; the code it stopped with (-1: none).  A fresh log
    // and screen for each run.
    int run(std::int32_t option = 1, const std::string& base = "chain") {
        fresh();
        startUp(option, base);
        io::close(rspUnit);
        const int code = stopCode([] { virgen(); });
        screen = console.screen();
        return code;
    }

    // A control value changed.
    static void control(const std::string& key, const std::string& value, const std::string& file = "chain.ctl") {
        std::string ctl = testkit::readFile(file);
        const std::size_t k = ctl.find(key);
        ASSERT_NE(k, std::string::npos) << key;
        const std::size_t v = ctl.find("= ", k) + 2, e = ctl.find('\n', k);
        ctl.replace(v, e - v, value);
        testkit::writeFile(file, ctl);
    }
    // The record of a file that begins with `lead` replaced by `record`.
    static void replace(const std::string& file, const std::string& lead, const std::string& record) {
        std::string text = testkit::readFile(file);
        const std::size_t k = text.find("\n" + lead);
        ASSERT_NE(k, std::string::npos) << lead;
        const std::size_t e = text.find('\n', k + 1);
        text.replace(k + 1, e - k - 1, record);
        testkit::writeFile(file, text);
    }
    static void append(const std::string& file, const std::string& text) {
        testkit::writeFile(file, testkit::readFile(file) + text);
    }

    // A record of a monthly series: year, ID, twelve values.
    static std::string monthly(int year, const std::string& id, std::vector<float> v, const char* f = "f8.0") {
        v.resize(12, 0.0f);
        return io::formatf("(i4,1x,a12,12" + std::string(f) + ")", {std::int32_t(year), io::Text<12>(id),
                                                                     io::seq(v.data(), 12)});
    }

    static YearRecords yearly(const std::string& file) {
        YearRecords r;
        for (const std::string& l : testkit::lines(testkit::readFile(file))) {
            if (l.size() < 17 || l[0] == '#' || l[0] == ' ') continue;
            std::int32_t year = 0;
            io::Text<12> id;
            std::vector<float> v(13);
            EXPECT_TRUE(io::parsef(l, "(i4,1x,a12,13f8.0)", {year, id, io::seq(v.data(), 13)}).ok()) << l;
            r[{year, id.str()}] = v;
        }
        return r;
    }
    // The fourteen columns of a gage's row of *.xbi, e.g. row("1990 JAN", "N4").
    static std::vector<float> row(const std::string& month, const std::string& id, const std::string& file = "chain.xbi") {
        for (const std::string& l : testkit::lines(testkit::readFile(file))) {
            if (!l.starts_with(month) || l.substr(15, 12) != io::Text<12>(id).view()) continue;
            std::vector<float> v(14);
            EXPECT_TRUE(io::parsef(l, "(27x,9f10.0,2x,5f10.0)", {io::seq(v.data(), 9), io::seq(v.data() + 9, 5)}).ok());
            return v;
        }
        ADD_FAILURE() << "no row " << month << " " << id;
        return std::vector<float>(14);
    }

    // A well-only W3 at N3 on `area` acres, 50 % efficient, pumping
    // `pumped` af in January 1990: its returns and depletions all at N3 in
    // the month (table 2, {100}).
    static void wellAtN3(float pumped, float area) {
        control("Well_Control", "1");
        testkit::writeFile("chain.wes",
                           "W3          Well 3                  N3                 1     10. 0"
                           "                 0.00000 NA\n"
                           "                                    NA                 1       1       1     50." +
                               io::formatf("(f8.0)", {area}) +
                               "       1      0.\n"
                               "                                    N3              100.       2\n"
                               "                                    N3              100.       2\n");
        testkit::writeFile("chain.weh", "    1/1990  -     12/1991 ACFT  CYR\n" + monthly(1990, "W3", {pumped}) +
                                            "\n" + monthly(1991, "W3", {}) + "\n");
        append("chain.rsp", "Well_Station = chain.wes\nWell_Historic_Monthly = chain.weh\n");
    }

    // Variable efficiency: the structures' yearly irrigation practice (60 %
    // flood, 80 % sprinkler, no sprinklers) and D3's requirement, 1500 af in
    // January and 1000 in February.
    static void variableEfficiency() {
        control("Variable_Efficiency", "1");
        control("Annual_Time_Series", "1");
        std::string ipy = "    1/1990  -     12/1991   NA  CYR\n";
        for (const char* y : {"1990", "1991"})
            for (const char* d : {"D1", "D3"})
                ipy += std::string(y) + " " + io::formatf("(a12)", {io::Text<12>(d)}) +
                       "  1.00  0.60  0.80      0.      0.        0.00 0.    100.\n";
        testkit::writeFile("chain.ipy", ipy);
        testkit::writeFile("chain.ddc", "    1/1990  -     12/1991 ACFT  CYR\n" + monthly(1990, "D1", {}) + "\n" +
                                            monthly(1990, "D3", {1500, 1000}) + "\n" + monthly(1991, "D1", {}) +
                                            "\n" + monthly(1991, "D3", {}) + "\n");
        append("chain.rsp", "IrrigationPractice_Yearly = chain.ipy\nConsumptiveWaterRequirement_Monthly = chain.ddc\n");
    }

    // A daily record: calendar year and month, ID, days 1 to 31 in cfs.
    static std::string daily(int year, int month, const std::string& id, const std::vector<float>& v) {
        std::vector<float> d = v;
        d.resize(31, 0.0f);
        return io::formatf("(i4,i4,1x,a12,31f8.2)",
                           {std::int32_t(year), std::int32_t(month), io::Text<12>(id), io::seq(d.data(), 31)});
    }
    static std::vector<float> days(int n, float v) { return std::vector<float>(std::size_t(n), v); }
    // A daily file of 1990: its header (calendar years, units) and, for
    // each month, the records dayOf(month, id) gives for the ids.
    template <class F>
    static void dailyFile(const std::string& file, const char* units, const std::vector<std::string>& ids,
                          F&& dayOf) {
        static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::string text = "# MoB  YrB       MoE  YrE Unit YTyp\n    1/1990  -     12/1990" + std::string(units) +
                           "  CYR\n";
        for (int m = 1; m <= 12; ++m)
            for (const std::string& id : ids) text += daily(1990, m, id, dayOf(m, id, lengths[m - 1])) + "\n";
        testkit::writeFile(file, text);
    }

    // The chain made daily, over 1990 alone: the daily records (code 3,
    // "daily data controls") of every month give G2 100 cfs and G4 150 cfs
    // every day, D3 diverting 50 cfs a day (its daily table {60, 40}, the
    // monthly one's), and R3 2000 + 20 d af at the end of day d of
    // January, 2620 af from then on.  D1 diverts its monthly nothing every
    // day.  The monthly historic files stay as they are (read, and spread
    // by the daily records).
    static void dailyChain() {
        control("Time_Step", "1");
        control("Ending_Year", "1990");
        testkit::writeFile("chain.rig", "# The historic gages, daily code 3\n"
                                        "N2          Gage 2                  N2           3\n"
                                        "N4          Gage 4                  N4           3\n");
        replace("chain.dds", "D3 ", "D3          Ditch 3                 N3                 1    100.       1       0 3");
        replace("chain.res", "R3 ", "R3          Lake 3                  N3                 1      0. 3");
        dailyFile("chain.riy", "  CFS", {"N2", "N4"},
                  [](int, const std::string& id, int n) { return days(n, id == "N2" ? 100.0f : 150.0f); });
        dailyFile("chain.ddy", "  CFS", {"D3"}, [](int, const std::string&, int n) { return days(n, 50.0f); });
        dailyFile("chain.eoy", " ACFT", {"R3"}, [](int m, const std::string&, int n) {
            std::vector<float> v = days(n, 2620.0f);
            if (m == 1)
                for (int d = 1; d <= n; ++d) v[std::size_t(d - 1)] = 2000.0f + 20.0f * float(d);
            return v;
        });
        testkit::writeFile("chain.dld", "# Daily delay tables\n 1  2  60.0  40.0\n 2  1 100.0\n");
        append("chain.rsp", "DelayTable_Daily = chain.dld\nStreamGage_Historic_Daily = chain.riy\n"
                            "Diversion_Historic_Daily = chain.ddy\nReservoir_Historic_Daily = chain.eoy\n");
    }
    // The 31 days and the month total of node id in month `month` of a
    // daily file (*.xby, *.xgy, *.xey).
    static std::vector<float> dayRecord(const std::string& file, int month, const std::string& id) {
        for (const std::string& l : testkit::lines(testkit::readFile(file))) {
            if (l.size() < 21 || l[0] == '#' || l[0] == ' ') continue;
            std::int32_t year = 0, mo = 0;
            io::Text<12> node;
            std::vector<float> v(32);
            EXPECT_TRUE(io::parsef(l, "(i4,i4,1x,a12,31f8.2,f8.0)", {year, mo, node, io::seq(v.data(), 32)}).ok()) << l;
            if (mo == month && node == id) return v;
        }
        ADD_FAILURE() << "no daily record " << month << " " << id << " in " << file;
        return std::vector<float>(32);
    }

    bool shows(const std::string& text) const { return screen.find(text) != std::string::npos; }

    static constexpr std::int32_t rspUnit = 20;
    std::string screen;
};

}  // namespace tav
