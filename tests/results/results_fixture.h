// The tests of the result files: a fresh model holding a small basin made
// by hand, and its result files in the scratch directory.
//
//   ND_A -> ND_B -> ND_C -> ND_D (outlet)
//                    ^
//   ND_T ------------'
//
//   ND_A  nothing
//   ND_B  diversion DIV1 (user 1), its well WEL1
//   ND_C  reservoir RES1, switched on, accounts OWN1A and OWN1B
//   ND_D  stream gage GAGE2, diversion DIV2, instream station ISF1 (a
//         reach of one node)
//   ND_T  stream gage GAGE1, reservoir RES2 (off, one account OWN2), the
//         well-only structure WEL2
//
// Calendar years, February (28 days) of 1950, 1950 to 1952; factor 2.0
// af per cfs-day, so that a month's 56 af are 1 cfs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/setpar.h"
#include "results/layout.h"

namespace tav {

class ResultsTest : public FrameTest {
protected:
    static constexpr std::int32_t A = 1, B = 2, C = 3, D = 4, T = 5;

    ResultsTest() { smallBasin(); }

    // A fresh model holding the basin alone, and fresh units.
    void rebuild() {
        resetModel();
        fresh();
        smallBasin();
    }

    static void smallBasin() {
        charx.filbas = "basin";
        ind.ver = 12.5f;
        charx.vdate = "2024/05/01";
        ind.iystr = ind.iystr0 = 1950;
        ind.iyend = ind.iyend0 = 1952;
        ind.iyr = 1950;
        ind.mon = 2;
        ind.imo = 1;
        ind.factor = 2.0f;
        static const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL",
                                       "AUG", "SEP", "OCT", "NOV", "DEC", "TOT", "AVE"};
        static const std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (std::int32_t m = 1; m <= 14; ++m) charx.xmonam(m) = months[m - 1];
        for (std::int32_t m = 1; m <= 12; ++m) {
            sy1.mthday(m) = days[m - 1];
            sy1.iyrmo(m) = 1950;
            sy1.imomo(m) = m;
            ind.faf(m) = ind.factor * float(days[m - 1]);
            ind.fmo(m) = 1.0f;
        }
        setpar(mamparm, ind.nlog, parmcom.prmdiv, parmcom.prmres, parmcom.prmwel);

        // The network.
        const char* nodes[] = {"ND_A", "ND_B", "ND_C", "ND_D", "ND_T"};
        const std::int32_t down[] = {B, C, D, 0, C};
        ind.numsta = 5;
        for (std::int32_t is = 1; is <= 5; ++is) {
            cid.cstaid(is) = nodes[is - 1];
            setWords(sy1.stanam, is, std::string("Node ") + nodes[is - 1]);
            sy2.idncod(is) = down[is - 1];
        }
        for (std::int32_t is = 1; is <= 5; ++is) {
            std::int32_t n = 0;
            for (std::int32_t k = is; k != 0; k = sy2.idncod(k)) ++n;
            sy2.ndnnod(is) = n;
        }

        // Diversions, each its own user.
        ind.numdiv = ind.numuse = 2;
        station(cid.cdivid, sy1.divnam, dv1.idvsta, 1, "DIV1", "Upper ditch", B);
        station(cid.cdivid, sy1.divnam, dv1.idvsta, 2, "DIV2", "Lower ditch", D);
        for (std::int32_t nd = 1; nd <= 3; ++nd) dv1.iusbeg(nd) = nd;
        dv1.idvon(1) = dv1.idvon(2) = 1;
        callcom.icalst(B) = 1;
        callcom.icalst(D) = 2;

        // The instream station, a reach of one entry.
        ind.numifr = 1;
        station(cid.cifsid, sy1.ifrnam, ifr.ifrnod, 1, "ISF1", "Lower minimum flow", D);
        ifr.ifrson(1) = 1;
        ifr.ifrbeg(1) = 1;
        ifr.ifrcnt(1) = 1;
        ind.ifrnxt = 2;

        // Reservoirs: RES1 with two accounts, RES2 switched off with one.
        ind.numres = 2;
        ind.numown = 3;
        ind.nrsact = 1;
        station(cid.cresid, sy1.resnam, rs1.irssta, 1, "RES1", "Main reservoir", C);
        station(cid.cresid, sy1.resnam, rs1.irssta, 2, "RES2", "Side reservoir", T);
        rs1.iressw(1) = 1;
        rs1.iressw(2) = 0;
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 3;
        rs1.nowner(3) = 4;
        cid.cownam(1) = "OWN1A";
        cid.cownam(2) = "OWN1B";
        cid.cownam(3) = "OWN2";
        sy2b.irsord(1, C) = 1;
        sy2b.irsord(2, C) = 1;
        sy2b.irsord(1, T) = 2;

        // Stream gages.
        ind.numrun = 2;
        station(cid.crisid, sy1.runnam, sy2.irusta, 1, "GAGE1", "Tributary gage", T);
        station(cid.crisid, sy1.runnam, sy2.irusta, 2, "GAGE2", "Outlet gage", D);

        // Wells: WEL1 tied to DIV1, WEL2 alone.
        wel.numdivw = 2;
        station(wel.cdividw, wel.divnamw, wel.idvstaw, 1, "WEL1", "Upper ditch well", B);
        station(wel.cdividw, wel.divnamw, wel.idvstaw, 2, "WEL2", "Tributary well", T);
        wel.idvdivw(1) = 1;
        wel.idvwel(1) = 1;
        wel.numdxw = 3;
    }

    template <class Ids, class Names>
    static void station(Ids& ids, Names& names, Arr1<std::int32_t>& node, std::int32_t k, const char* id,
                        const char* name, std::int32_t is) {
        ids(k) = id;
        setWords(names, k, name);
        node(k) = is;
    }

    // Slot j of plan np's use table: iplnu1 .. iplnu5.
    static void useSlot(std::int32_t np, std::int32_t j, const std::array<std::int32_t, 5>& u) {
        plancom.nplnuse(np) = std::max(plancom.nplnuse(np), j);
        plancom.iplnu1(np, j) = u[0];
        plancom.iplnu2(np, j) = u[1];
        plancom.iplnu3(np, j) = u[2];
        plancom.iplnu4(np, j) = u[3];
        plancom.iplnu5(np, j) = u[4];
    }

    // Opens every result file of the basin.
    static void openAll(io::Open status) {
        for (const ResultFile& f : resultFiles) ASSERT_TRUE(openres(f, status)) << io::openError();
    }

    std::string file(std::string_view ext) {
        const std::int32_t unit = std::stoi(std::string(ext.substr(1)));
        if (io::isOpen(unit)) io::flush(unit);
        return testkit::readFile(dir.path() / ("basin." + std::string(ext)));
    }

    // The values of record rec of a result file, by the shared layout.
    static std::vector<float> values(std::int32_t unit, std::int32_t rec) {
        const ResultFile& f = resultFile(unit);
        std::vector<float> v(std::size_t(f.values), -12345.0f);
        EXPECT_EQ(getvals(f, rec, v), io::Status::ok) << "record " << rec << " of unit " << unit;
        return v;
    }
};

}  // namespace tav
