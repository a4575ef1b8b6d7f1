// What drumlex hands over to tavilent: the consumptive water requirement
// of the example's two structures, written by the built drumlex and read by
// the built tavilent with the example basin of the same structures.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/program/runs.h"
#include "io/clock.h"
#include "io/format.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;
using cutest::replaced;
using cutest::writeFile;

// tavilent's layouts of a monthly time-series file: the header and the
// record of one structure and year.
constexpr const char* headLayout = "(i5,1x,i4,5x,i5,1x,i4,a5,a5)";
constexpr const char* recLayout = "(i4,1x,a12,12f8.0)";

// A file of the example's two study years laid over four: 1990 as 1949
// and 1951, 1991 as 1950 and 1952 (each year's records as a block, its
// parcels among them).
std::string fourYears(const std::string& text) {
    std::string head, y1990, y1991;
    std::string* at = &head;
    for (const std::string& l : testkit::lines(text)) {
        if (l.starts_with("1990")) at = &y1990;
        if (l.starts_with("1991")) at = &y1991;
        const bool period = at == &head && l.starts_with("    1/1990  -     12/1991");
        *at += (period ? "    1/1949  -     12/1952" + l.substr(25) : l) + "\n";
    }
    auto as = [](const std::string& block, const std::string& from, const std::string& to) {
        std::string r;
        for (const std::string& l : testkit::lines(block)) r += (l.starts_with(from) ? to + l.substr(4) : l) + "\n";
        return r;
    };
    return head + as(y1990, "1990", "1949") + as(y1991, "1991", "1950") + as(y1990, "1990", "1951") +
           as(y1991, "1991", "1952");
}

// tavilent's example basin (its study the water years 1950-1952) and
// beside it the consumptive-use scenario "kescu" of its two diversions,
// over the calendar years 1949-1952 and handing over water years.
class Handover : public cutest::CuTest {
protected:
    Handover() {
        io::fixClock({2024, 3, 5, 14, 3, 9, 7});
        const fs::path basin = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane";
        for (const auto& f : fs::directory_iterator(basin)) {
            const std::string ext = f.path().extension().string();
            if (ext != ".log" && ext != ".chk" && !(ext.size() == 4 && ext[1] == 'x'))
                fs::copy_file(f.path(), f.path().filename());
        }
        // The requirement is read (and the efficiencies left as they are).
        writeFile("kestrane.ctl", replaced(readFile("kestrane.ctl"), "Variable_Efficiency    = 0",
                                           "Variable_Efficiency    = 2"));
        writeFile("kestrane.rsp", readFile("kestrane.rsp") + "ConsumptiveWaterRequirement_Monthly = kescu.ddc\n");

        const fs::path scen = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-cu";
        auto from = [&](const std::string& ext) { return readFile(scen / ("kestrane." + ext)); };
        std::string rcu;
        for (const std::string& l : testkit::lines(from("rcu")))
            rcu += (contains(l, "kestrane.") ? replaced(l, "kestrane.", "kescu.") : l) + "\n";
        writeFile("kescu.rcu", rcu);
        writeFile("kescu.ccu", replaced(replaced(from("ccu"), "\n1990 1991\n", "\n1949 1952\n"),
                                        "\n1       hand-over file *.ddc: 1 calendar years",
                                        "\n2       hand-over file *.ddc: 2 water years"));
        for (const char* ext : {"cli", "str", "cch", "kbc"}) writeFile(std::string("kescu.") + ext, from(ext));
        for (const char* ext : {"tmp", "ppt", "cds", "fd"})
            writeFile(std::string("kescu.") + ext, fourYears(from(ext)));
    }
    ~Handover() override { io::releaseClock(); }
};

TEST_F(Handover, TavilentReadsTheWaterYearsDrumlexWrites) {
    // The requirement as drumlex computes it, in this process ...
    ASSERT_EQ(cutest::cumainRun("kescu").status, 0);
    // ... and the built drumlex's file of it.
    const cutest::Run run = cutest::drumlex({"kescu"});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.out.ends_with("Successful Completion\n")) << run.out;

    // The file, read with tavilent's layouts: the water years 1950-1952,
    // October 1949 to September 1952, each year's two structures in the
    // order of *.str.
    const std::vector<std::string> ddc = testkit::lines(readFile("kescu.ddc"));
    ASSERT_EQ(ddc.size(), 2u + 3 * 2);
    std::int32_t mo1 = 0, yr1 = 0, mo2 = 0, yr2 = 0;
    io::Text<5> unit, ytype;
    ASSERT_TRUE(io::parsef(ddc[1], headLayout, {mo1, yr1, mo2, yr2, unit, ytype}).ok());
    EXPECT_EQ(std::vector<std::int32_t>({mo1, yr1, mo2, yr2}), std::vector<std::int32_t>({10, 1949, 9, 1952}));
    EXPECT_EQ(unit.view(), " ACFT");
    EXPECT_EQ(ytype.view(), "  WYR");
    const char* ids[2] = {"09152001", "09153501"};
    for (int r = 0; r < 6; ++r) {
        const int y = r / 2 + 1, i = r % 2 + 1;  // the water year ends in study year y + 1
        std::int32_t year = 0;
        io::Text<12> id;
        float q[12];
        ASSERT_TRUE(io::parsef(ddc[std::size_t(2 + r)], recLayout, {year, id, io::seq(q, 12)}).ok());
        EXPECT_EQ(year, 1949 + y);
        EXPECT_EQ(id.str(), ids[i - 1]);
        for (int k = 0; k < 12; ++k) {
            const float want = k < 3 ? cu::cures.iwrcu(i, y, k + 10) : cu::cures.iwrcu(i, y + 1, k - 2);
            EXPECT_EQ(q[k], std::round(want)) << year << " " << ids[i - 1] << " month " << k + 1;
        }
    }
    // July 1951 of Pine Ditch has the climate and crops of July 1990 in the
    // example: 433.878 acre-feet.
    EXPECT_NEAR(cu::cures.iwrcu(1, 3, 7), 433.878f, 0.02f);
    EXPECT_EQ(ddc[4].substr(0, 17) + ddc[4].substr(89, 8), "1951 09152001        434.");

    // tavilent's data check takes the file: its header matches the year type
    // and the study period of the basin.
    const cutest::Run check = cutest::tavilent({"kestrane", "-check"});
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_TRUE(check.out.ends_with(" Xdebug; Successful Termination\n"
                                    "  Tavile; See detailed messages in file: kestrane.log\nStop 0\n"))
        << check.out;
    EXPECT_TRUE(contains(readFile("kestrane.log"), "  Mdainp; IWR File (*.ddc) \n     kescu.ddc\n"
                                                   "   10 1949         9 1952 ACFT  WYR\n"));

    // A header naming January to December of the study's calendar years,
    // over records of water years, is one tavilent refuses.
    writeFile("kescu.ddc", replaced(readFile("kescu.ddc"), "   10/1949  -      9/1952 ACFT  WYR",
                                    "    1/1949  -     12/1952 ACFT  WYR"));
    const cutest::Run wrong = cutest::tavilent({"kestrane", "-check"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(contains(readFile("kestrane.log"), "  Chekts; Year type is does not match control data in "));
}

}  // namespace
