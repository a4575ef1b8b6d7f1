// The daily twin of the example data set (examples/kestrane/kestrand.rsp)
// through the readers a daily simulation runs before its first day: the
// data set, the rights, the first calls of the monthly and the daily
// input, and its year of monthly and daily calls.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/namext.h"
#include "input/datinp.h"
#include "input/dayest.h"
#include "input/demcons.h"
#include "input/mdainp.h"
#include "input/riginp.h"
#include "input/rigsor.h"
#include "io/units.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
constexpr int rsp = 20;

class DailyTwin : public FrameTest {
protected:
    DailyTwin() {
        // The response file and every file it names.
        const fs::path from = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane";
        fs::copy_file(from / "kestrand.rsp", "kestrand.rsp");
        std::ifstream in(from / "kestrand.rsp");
        for (std::string line; std::getline(in, line);) {
            const std::size_t eq = line.find('=');
            if (line.starts_with("#") || eq == std::string::npos) continue;
            const std::string name = line.substr(line.find_first_not_of(' ', eq + 1));
            fs::copy_file(from / name, name);
        }
        charx.filbas = "kestrand";
        ind.ioptio = 2;
    }

    // The monthly values of one month as they stood before its daily call,
    // and what the call made of them.
    struct Month {
        float head, elk, stateline, pine, canyonReach, pineMinimum, pineDitch, canyonCanal, townWells;
    };
    static Month monthly(int mon) {
        return {sy2.virinx(mon, 1), sy2.virinx(mon, 3), sy2.virinx(mon, 4), sy2.virinx(mon, 2), ifr.ifrdem(mon, 1),
                ifr.ifrdem(mon, 2), dv4.diver(mon, 1), dv4.diver(mon, 2), wel.diverw(mon, 2)};
    }

    // The first study year read, with detail 8 (the daily base flows in
    // *.xtp); `check` looks at the month after its daily call.  The rights
    // of the twin have no downstream-call rule: `call` switches one on
    // after the first calls, so that the months read the call file.
    template <class Check>
    int run(Check check, bool call = false) {
        return stopCode([&] {
            ASSERT_TRUE(io::open(rsp, "kestrand.rsp", io::Open::old));
            skipn(rsp);
            getfn(rsp, ind.nlog, ind.infile, maxfile, charx.filreg, filenum.filenum, charx.filtyp);
            io::close(rsp);
            ASSERT_TRUE(io::open(rsp, "kestrand.rsp", io::Open::old));
            skipn(rsp);
            datinp(rsp, 0, maxsta);
            ind.ichk = 8;
            ASSERT_TRUE(io::open(96, "kestrand.xtp", io::Open::replace));
            year(ind.iystr, sy1.iyrmo, sy1.imomo, names.cyr1);
            riginp(rsp);
            rigsor(maxnwr);
            demcons(0);
            mdainp(rsp, 0);
            dayest(rsp, 0);
            if (call) dcallc.idcall = 1;
            ind.iyr = ind.iystr;
            year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
            mdainp(rsp, 12);
            for (int mon = 1; mon <= 12; ++mon) {
                ind.mon = mon;
                const Month before = monthly(mon);
                dayest(rsp, 12);
                check(mon, before);
            }
            io::close(96);
        });
    }
};

TEST_F(DailyTwin, EveryDailyCodeSpreadsOctoberAsWorkedOutByHand) {
    const auto cfs = [](float af, int days) { return af / (1.9835f * float(days)); };
    int months = 0;
    ASSERT_EQ(run([&](int mon, const Month& m) {
                  ++months;
                  if (mon != 1) return;
                  EXPECT_EQ(std::vector<int>({sy1.iyrmo(1), sy1.imomo(1), sy1.mthday(1)}),
                            std::vector<int>({1949, 10, 31}));
                  // October 1949 is the first month of water year 1950.
                  EXPECT_NEAR(m.head, cfs(800, 31), 1e-4f);
                  // Code 1, Kestrane River at Head: its own shape 10 + (d mod 7)
                  // (310 + 4 x 21 + 1 + 2 + 3 = 400 over 31 days) scaled to the month.
                  const float r = m.head / (400.0f / 31.0f);
                  EXPECT_NEAR(daycom.virind(1, 1), 11 * r, 1e-4f);
                  EXPECT_NEAR(daycom.virind(7, 1), 10 * r, 1e-4f);
                  EXPECT_NEAR(daycom.virind(32, 1), m.head, 1e-4f);
                  // Code 2, Elk Creek: Head's shape at Elk Creek's 300 af.
                  EXPECT_NEAR(daycom.virind(6, 3) / daycom.virind(7, 3), 16.0f / 10.0f, 1e-5f);
                  EXPECT_NEAR(daycom.virind(32, 3), cfs(300, 31), 1e-4f);
                  // Code 3, Pine Creek at Gage: 10 cfs every day, the month's
                  // 200 af replaced.
                  EXPECT_NEAR(m.pine, cfs(200, 31), 1e-4f);
                  for (int d = 1; d <= 31; ++d) EXPECT_FLOAT_EQ(daycom.virind(d, 2), 10.0f) << d;
                  EXPECT_FLOAT_EQ(sy2.virinx(1, 2), 10.0f);
                  // Code 4, the state line: flat in the first half of the
                  // year's first month, averaging its 1450 af before the
                  // gages above it (Head, Pine Creek and Elk Creek) leave it
                  // its gain.
                  float above = 0;
                  for (int k = 1; k <= 3; ++k) above += daycom.virind(32, k);
                  EXPECT_NEAR(daycom.virind(32, 4) + above, cfs(1450, 31), 1e-3f);
                  EXPECT_NEAR(daycom.virind(1, 4), daycom.virind(15, 4), 1e-4f);
                  EXPECT_GT(daycom.virind(15, 4), daycom.virind(31, 4));
                  // Instream: code 1, Canyon Reach's shape of 12 cfs on days 1
                  // to 15 and 18 after (averaging 468 / 31) scaled to its 15
                  // cfs; code -1, Pine Creek Minimum's 4 cfs over 31 days.
                  EXPECT_EQ(m.canyonReach, 15.0f);
                  EXPECT_NEAR(daycom.ifrdemd(1, 1), 12 * 15 / (468.0f / 31.0f), 1e-4f);
                  EXPECT_NEAR(daycom.ifrdemd(32, 1), 15.0f, 1e-4f);
                  EXPECT_NEAR(daycom.ifrdemd(9, 2), 4.0f / 31.0f, 1e-6f);
                  EXPECT_NEAR(ifr.ifrdem(1, 2), 4.0f / 31.0f, 1e-6f);
                  // Diversions: code 2 and code 1 keep their months.
                  EXPECT_GT(m.pineDitch, 0.0f);
                  EXPECT_NEAR(daycom.diverd(32, 1), m.pineDitch, 1e-4f);
                  EXPECT_NEAR(daycom.diverd(32, 2), m.canyonCanal, 1e-4f);
                  EXPECT_NEAR(daycom.diverd(1, 1) / daycom.diverd(7, 1), 2.0f, 1e-5f) << "a weekday and a Sunday";
                  // Code 0, Canyon Town Wells: 120 af every day.
                  for (int d : {1, 31}) EXPECT_NEAR(daycom.diverwd(d, 2), cfs(120, 31), 1e-4f);
                  EXPECT_NEAR(daycom.diverwd(32, 2), m.townWells, 1e-5f);
                  // Code 5, Elk Lake: from its 2500 af at the start to its
                  // 5000 af target at the end of October.
                  EXPECT_NEAR(daycom.tarmxd(1, 1), 2500 + 2500.0f / 31, 1e-2f);
                  EXPECT_NEAR(daycom.tarmxd(31, 1), 5000, 1e-2f);
                  EXPECT_EQ(rs1.tarmx(1, 1), 5000.0f);
              }),
              -1)
        << log();
    EXPECT_EQ(months, 12);
    EXPECT_EQ(ind.numdly, 2);
    EXPECT_EQ(daycom.ndlymxd, 20);
    EXPECT_EQ(ind.ndlymx, 12) << "the monthly tables' length";
    EXPECT_NE(log().find(" Dayest; Opening daily call file (*.cal)"), std::string::npos);

    // The daily base flows of October 1949 before the gains: Pine Creek's
    // 31 days of 10 cfs, 614.885 af.
    const std::string xtp = testkit::readFile("kestrand.xtp");
    std::string pine = "1949  10 09151000    ";
    for (int d = 1; d <= 31; ++d) pine += "   10.00";
    pine += "      615.\n";
    EXPECT_NE(xtp.find("\n" + pine), std::string::npos) << xtp;
    EXPECT_NE(xtp.find("\n1950   9 09155000    "), std::string::npos) << "a record a gage and month";
}

// The days of each month's call, as a downstream-call rule reads them.
TEST_F(DailyTwin, TheCallFileGivesEveryDayOfTheMonth) {
    ASSERT_EQ(run(
                  [](int mon, const Month&) {
                  if (mon != 10) return;
                  EXPECT_EQ(dcallc.dcalld(9), 99999.0);
                  EXPECT_EQ(dcallc.dcalld(10), 20000.5);
                  EXPECT_EQ(dcallc.dcalld(24), 20000.5);
                  EXPECT_EQ(dcallc.dcalld(25), 99999.0);
                  },
                  true),
              -1)
        << log();
}

}  // namespace
}  // namespace tav
