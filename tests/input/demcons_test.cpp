#include "input/demcons.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/mda_fixture.h"
#include "input/reader_data.h"

namespace tav {
namespace {

// Nodes N1 and N2; structures D1 at N1 (rights 4 cfs on, 6 cfs from 1990 on
// and 50 off; capacity 20) and D2 at N2 (rights 8, capacity 9); instream
// stations I1 and I2 at N2 (rights 10 and 3), I3 at N1 (right 10), in a
// calendar-year run from 1950.
class DemandLimits : public MdaTest {
protected:
    DemandLimits() { model(); }
    void model() override {
        ind.numsta = 2;
        ind.numdiv = ind.numuse = 2;
        const char* ids[] = {"D1", "D2"};
        for (std::int32_t nd = 1; nd <= 2; ++nd) {
            cid.cdivid(nd) = ids[nd - 1];
            name1.divnm(nd) = std::string("Ditch ") + ids[nd - 1];
            dv1.idvsta(nd) = nd;
            dv1.idvon(nd) = 1;
            dv1.iusbeg(nd) = nd;
        }
        dv1.iusbeg(3) = 3;
        dv1.divcap(1) = 20;
        dv1.divcap(2) = 9;
        right(1, 4, 1);
        right(1, 6, 1990);
        right(1, 50, 0);
        right(2, 8, 1);
        ind.numifr = 3;
        const char* isf[] = {"I1", "I2", "I3"};
        const std::int32_t at[] = {2, 2, 1};
        const float decree[] = {10, 3, 10};
        for (std::int32_t i = 1; i <= 3; ++i) {
            cid.cifsid(i) = isf[i - 1];
            name1.ifrnm(i) = std::string("Reach ") + isf[i - 1];
            ifr.ifrnod(i) = at[i - 1];
            ++ind.numfrr;
            ifr.iifcod(i) = i;
            ifr.dcrifr(i) = decree[i - 1];
            ifr.iifron(i) = 1;
        }
        ind.iyr = 1950;
    }
    static void right(std::int32_t nd, float decree, std::int32_t onoff) {
        const std::int32_t k = ++ind.numdvr;
        dv4.idivco(1, k) = nd;
        dv4.dcrdiv(k) = decree;
        dv4.idvron(k) = onoff;
    }
    // The same demand in every month, of the structure and its total.
    static void demand(std::int32_t iuse, float d, float total = -1) {
        for (std::int32_t m = 1; m <= 12; ++m) {
            dv4.diver(m, iuse) = d;
            dv4.divert(m, iuse) = total < 0 ? d : total;
        }
    }
    static void instream(std::int32_t i, float d) {
        for (std::int32_t m = 1; m <= 12; ++m) ifr.ifrdem(m, i) = d;
    }
    static std::string row(std::int32_t count, std::int32_t m, std::string_view id, std::string_view name, float demand,
                           float rights, float capacity, std::string_view type) {
        const float af = 1.9835f * float(sy1.mthday(m));
        return io::formatf("(3i5,2x,a4,1x,a12,1x,a24,3(1x,f8.0),1x,a4)",
                           {count, std::int32_t(1950), sy1.iyrmo(m), charx.xmonam(m), io::Text<12>(id),
                            io::Text<24>(name), demand * af, rights * af, capacity < 0 ? capacity : capacity * af,
                            io::Text<4>(type)}) +
               "\n";
    }
};

TEST_F(DemandLimits, TheDecreesOfTheRightsOnInAnyYearAreTotalled) {
    dv4.idemfl(1) = 99;
    ifr.ifrdcr(2) = 99;
    ifr.iifron(2) = 0;
    demcons(0);
    EXPECT_FLOAT_EQ(dv4.idemfl(1), 10) << "4 on, 6 from 1990 on; 50 off";
    EXPECT_FLOAT_EQ(dv4.idemfl(2), 8);
    EXPECT_EQ(column(ifr.ifrdcr, 3), std::vector<float>({10, 0, 10}));
}

TEST_F(DemandLimits, ADiversionPassesItsDecreesByMoreThanATenthAndAnInstreamStationByAnyAmount) {
    struct Case {
        const char* name;
        float d1, i3;
        bool listed;
    } cases[] = {
        {"within a tenth of the decrees", 10.05f, 0, false},
        {"past them", 10.2f, 0, true},
        {"an instream station just past its decree", 0, 10.01f, true},
        {"an instream station at its decree", 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        again();
        demcons(0);
        demand(1, c.d1);
        instream(3, c.i3);
        demcons(1);
        EXPECT_EQ(chk().find("    1 1950 1950") != std::string::npos, c.listed) << chk();
    }
}

// Each month past the limits counts; the row of a structure shows the count
// at its first such month.
TEST_F(DemandLimits, OneRowAStructureAYearInAcreFeetAfterTheHeadingAndTheLogWarningOfTheRun) {
    demcons(0);
    demand(1, 12);  // past D1's 10 cfs of rights in every month
    demand(2, 9.5f);  // past D2's 8 of rights and its capacity of 9
    instream(2, 4);   // past I2's 3
    demcons(1);
    const std::string rule(72, '_');
    const std::string heading =
        "\n" + rule + "\n\n"
        "  Demcons; Warning the following structure has a demand that is limited by water rights\n"
        "           or capacity. This limit may be OK if teh structure is controlled by an operating right\n"
        "           Note; only 1 value is printer per year\n"
        "           All units are af\n\n"
        "    # Year Year   Mon ID           Name                       Demand   Rights Capacity Type\n"
        " ___eb___eb___exxb__exb__________exb_____________________exb_______exb______exb______exb__e\n";
    EXPECT_EQ(chk(), heading + row(1, 1, "D1", "Ditch D1", 12, 10, 20, " Div") +
                         row(13, 1, "D2", "Ditch D2", 9.5f, 8, 9, " Div") +
                         row(25, 1, "I2", "Reach I2", 4, 3, -1, " Isf"));
    EXPECT_EQ(log(), "\n" + rule + "\n  DemCons; Warning See *.chk for details in year 1950 regarding: Demand Vs Div "
                     "Rights            \n           Note only first occurance (year) is printed\n");
    // By hand: 12 cfs in January are 12 x 1.9835 x 31 = 738 af.
    EXPECT_NE(chk().find("D1           Ditch D1                     738.     615.    1230.  Div\n"), std::string::npos)
        << chk();

    // The next year continues the count, with no second warning.
    ind.iyr = 1951;
    demcons(1);
    EXPECT_NE(chk().find("   37 1951 1950  JAN  D1 "), std::string::npos) << chk();
    const std::string all = log();
    EXPECT_EQ(std::count(all.begin(), all.end(), '_'), 72);
}

TEST_F(DemandLimits, TheDemandOfANodeIsEachStructuresOwnLimitedByItsDecreesAndCapacity) {
    demcons(0);
    demand(1, 15, 25);  // D1: 15 of its own, 25 with its well; rights 10, capacity 20
    demand(2, 5);       // D2: rights 8, capacity 9
    instream(1, 12);    // I1 at N2: rights 10
    instream(2, 2);     // I2 at N2: rights 3
    instream(3, 4);     // I3 at N1: rights 10
    sy4.chkmon(1, ind.numsta + 1) = 77;  // the basin's column of the listings
    for (std::int32_t icondem : {0, 1}) {
        SCOPED_TRACE(icondem);
        ind.icondem = icondem;
        demcons(1);
        // Limited: N1 min(25, 10, 20) + min(4, 10); N2 min(5, 8, 9) +
        // min(12, 10) + min(2, 3), each station once.
        EXPECT_FLOAT_EQ(sy4.demcon(7, 1), icondem == 0 ? 14 : 29);
        EXPECT_FLOAT_EQ(sy4.demcon(7, 2), icondem == 0 ? 17 : 19);
        EXPECT_FLOAT_EQ(sy4.chkmon(7, 2), 14) << "the instream running sum of N2";
        EXPECT_FLOAT_EQ(sy4.chkmon(1, ind.numsta + 1), 77) << "only the nodes are cleared";
    }
}

}  // namespace
}  // namespace tav
