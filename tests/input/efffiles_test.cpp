// What tavilent takes of drumlex: the monthly efficiencies that the built
// drumlex writes for the example's two ditches with ground water, read by
// tavilent's readers of the free-format diversion and well efficiency
// files.  Nothing of drumlex is linked: it runs as a program.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "input/getdiv2.h"
#include "input/getwel2.h"
#include "input/reader_data.h"
#include "io/format.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using Months = std::array<float, 12>;

// The records of an efficiency file as drumlex lays them out: five blanks,
// the identifier, twelve F8.0 values (January first), the name.
std::map<std::string, Months> records(const std::string& name) {
    std::map<std::string, Months> r;
    for (const std::string& l : testkit::lines(testkit::readFile(name))) {
        if (l.starts_with("#")) continue;
        io::Text<12> id;
        Months q{};
        EXPECT_TRUE(io::parsef(l, "(5x,a12,12f8.0)", {id, io::seq(q.data(), 12)}).ok()) << l;
        r[id.str()] = q;
    }
    return r;
}

// The two ditches on a river of two nodes, in a study of water years.
class DrumlexEfficiencies : public FrameTest {
protected:
    DrumlexEfficiencies() {
        ind.infile = 1;
        ind.interv = -1;
        wel.iwell = 1;
        wel.idemtyp = 1;
        names.cyr1 = "  WYR";
        year(2000, sy1.iyrmo, sy1.imomo, names.cyr1);
        readNetwork(node("N1", "N2") + node("N2", ""));
        fresh();
        ind.nstrnd = 0;
        const fs::path from = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-cu";
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().extension() != ".log") fs::copy_file(e.path(), e.path().filename());
    }
};

TEST_F(DrumlexEfficiencies, TavilentReadsTheValuesDrumlexWrites) {
    const testkit::Ran run = testkit::runProgram(TAVI_DRUMLEX, "drumlex", {"kestrane-gw"});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.out.ends_with("Successful Completion\n")) << run.out;
    const std::map<std::string, Months> def = records("kestrane-gw.def"), wef = records("kestrane-gw.wef");
    const std::vector<std::string> ids = {"09152001", "09153501"};
    ASSERT_EQ(def.size(), 2u);
    ASSERT_EQ(wef.size(), 2u);
    // Pine Ditch diverts nothing in January: 0.8 of conveyance times the
    // 0.5965 of application its surface water has on average, and its
    // wells' 0.633.
    EXPECT_EQ(def.at(ids[0])[0], 48);
    EXPECT_EQ(wef.at(ids[0])[0], 63);

    // The diversions, their efficiency file drumlex's.
    std::string dst;
    for (const std::string& id : ids) dst += id + " 'ditch " + id + "' N1 1 25.5 1 0 '' \"ditch " + id + "\" 1 0 60 100 1 7\n";
    testkit::writeFile("div.dst", dst);
    charx.filreg(slotDiversionStructure) = "div.dst";
    charx.filreg(slotDiversionEfficiency) = "kestrane-gw.def";
    charx.filreg(slotDiversionReturn) = "-1";
    ASSERT_EQ(stopCode([] { getdiv2(1, 0, maxsta); }), -1) << log();
    ASSERT_EQ(ind.numdiv, 2);

    // The wells of the same identifiers, theirs.
    std::string wst;
    for (const std::string& id : ids) wst += id + " 'well " + id + "' N1 1 2.5 '' 0 NA NA 1 -1 -1 50 40 1 3.5\n";
    testkit::writeFile("well.wst", wst);
    charx.filreg(slotWellStructure) = "well.wst";
    charx.filreg(slotWellEfficiency) = "kestrane-gw.wef";
    charx.filreg(slotWellReturn) = "-1";
    charx.filreg(slotWellDepletion) = "-1";
    ASSERT_EQ(stopCode([] { getwel2(1, 0, maxsta); }), -1) << log();
    ASSERT_EQ(wel.numdivw, 2);

    // Month 1 of a water year is October.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(ids[std::size_t(k - 1)]);
        EXPECT_EQ(cid.cdivid(k).str(), ids[std::size_t(k - 1)]);
        EXPECT_EQ(sy4.ieffdef(k), 1);
        for (int m = 1; m <= 12; ++m) {
            const int cal = (m + 8) % 12 + 1;
            EXPECT_EQ(dv3.diveff(m, k), def.at(ids[std::size_t(k - 1)])[std::size_t(cal - 1)]) << m;
            EXPECT_EQ(wel.diveffw(m, k), wef.at(ids[std::size_t(k - 1)])[std::size_t(cal - 1)]) << m;
        }
    }
    EXPECT_EQ(dv3.diveff(4, 1), 48);  // January
    EXPECT_EQ(wel.diveffw(4, 1), 63);
}

}  // namespace
}  // namespace tav
