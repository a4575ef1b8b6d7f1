#include "cumodel/methods/bd1.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/wsfix.h"

namespace {

using cutest::readFile;
using namespace std::string_literals;

std::string le(std::int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}
std::string le(float v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}
std::string text(std::string_view s, std::size_t n) {
    std::string r(s);
    r.resize(n, ' ');
    return r;
}
// A descriptor of the catalogue: 93 bytes for a structure column, 43 for
// a data column.
std::string desc(char type, int width, std::string_view name, int flag, std::string_view unit, std::size_t n = 10) {
    return std::string(1, type) + le(std::int32_t(width)) + text(name, 24) + le(std::int32_t(flag)) + text(unit, n);
}
float realAt(const std::string& f, std::size_t at) {
    float v = 0;
    std::memcpy(&v, f.data() + at, 4);
    return v;
}
std::int32_t intAt(const std::string& f, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, f.data() + at, 4);
    return v;
}

// The tables of the next structure, empty.
void fresh() {
    cu::wsbud = cu::Wsbud{};
    cu::soil = cu::Soil{};
}

// The budget's file of two structures over 1990-1992, the second one's
// name longer than the list keeps; every record from tables set by hand.
class Bd1 : public cutest::CuTest {
protected:
    Bd1() {
        cutest::structures({"S1|Short", "S2|A Name Longer Than Twelve"});
        cutest::study(1990, 1992);
        cu::initcon();
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
    }
    // Each structure's budget in turn, as the budget writes them; fill
    // sets the tables of structure i.
    template <class Fill>
    std::string write(Fill fill) {
        cu::bd1open();
        for (int i = 1; i <= cu::strs.nbasin; ++i) {
            fresh();
            fill(i);
            for (int y = 1; y <= cu::opts.nyrs; ++y)
                for (int l = 1; l <= 12; ++l) cu::bd1rec(i, y, l);
        }
        cu::bd1close();
        return readFile("scen.BD1");
    }
};

// Diversions alone: header, catalogue, structure list and records, byte
// by byte.  Structure 2 in July 1991 is the month worked out by hand in
// the budget's tests (150 acre-feet diverted on 100 acres, 80 needed);
// structure 1 lost 1992 (every month missing).
TEST_F(Bd1, DiversionsAloneByteByByte) {
    cu::opts.ISUPLY = 1;
    cu::wsmis.missyr(2, 2) = 1;
    const std::string f = write([](int i) {
        cu::Wsbud& b = cu::wsbud;
        cu::Soil& s = cu::soil;
        if (i == 1) {
            for (int l = 1; l <= 12; ++l) b.iwrwp(3, l) = b.wslcu(3, l) = b.divcu(3, l) = -999;
            return;
        }
        cu::acre.t_area(2, 2) = 100;
        cu::budin.ceff(2, 2) = 0.8f;
        cu::budin.effsw(2, 2) = 0.6f;
        cu::budin.drnsup(2, 2, 7) = 0;
        b.etpot(2, 7) = 100;
        b.effppt(2, 7) = 20;
        b.iwrcu(2, 7) = 80;
        b.wco(2, 7) = 0;
        b.iwrwp(2, 7) = 80;
        b.divtot(2, 7) = 150;
        b.convloss(2, 7) = 30;
        b.farmdel(2, 7) = 120;
        b.divcu(2, 7) = 68;
        s.soil_cu(2, 7) = 6.4f;
        b.divcusm(2, 7) = 74.4f;
        b.divnc(2, 7) = 45.6f;
        b.effapp(2, 7) = 62;
        b.effsys(2, 7) = 49.6f;
        s.eomsmt(2, 7) = 2.56f;
        s.cusoil(2, 7) = 3.84f;
        b.wslcu(2, 7) = 71.84f;
    });
    // 20 + 3 x 93 + 28 x 43 + 2 x 28 + 2 x 3 x 12 x 117 = 9,983 bytes.
    ASSERT_EQ(f.size(), 9983u);
    EXPECT_EQ(f.substr(0, 20), le(2) + le(36) + le(3) + le(28) + le(12));

    std::string cat = desc('I', 4, "Structure Index", 0, "Structure Index", 60) +
                      desc('C', 12, "Structure ID", 1, "Structure ID", 60) +
                      desc('C', 12, "Structure Name", 1, "Structure Name", 60);
    const struct {
        char type;
        int width;
        const char* name;
        int flag;
        const char* unit;
    } cols[] = {
        {'I', 4, "Structure Index", 0, ""},
        {'I', 4, "Year", 0, ""},
        {'I', 4, "Month Index", 0, ""},
        {'C', 3, "Month Name", 1, ""},
        {'R', 4, "Total Irrigated Acreage", 1, "ACRES"},
        {'C', 10, "Analysis Method", 1, ""},
        {'R', 4, "Potential Crop ET", 1, "AF"},
        {'R', 4, "Effective Precip", 1, "AF"},
        {'R', 4, "Irrigation Water Reqt", 1, "AF"},
        {'R', 4, "EOM Wint Prec CarryOver", 1, "AF"},
        {'R', 4, "IWR After Winter Precip", 1, "AF"},
        {'R', 4, "River Diversion", 1, "AF"},
        {'R', 4, "Conveyance Efficiency", 0, "Percent"},
        {'R', 4, "Conveyance Loss", 0, "AF"},
        {'R', 4, "Farm Headgate Delivery", 0, "AF"},
        {'R', 4, "Supply-Tail Water/Drains", 1, "AF"},
        {'R', 4, "Farm Deliv: to CU", 1, "AF"},
        {'R', 4, "Farm Deliv: to Soil Zone", 1, "AF"},
        {'R', 4, "Farm Deliv: to CU & Soil", 1, "AF"},
        {'R', 4, "Farm Deliv: Non-Consumed", 1, "AF"},
        {'R', 4, "Max Application Effic", 0, "Percent"},
        {'R', 4, "Calc SW Applic Effic (%)", 0, "Percent"},
        {'R', 4, "Calc SW System Effic (%)", 1, "Percent"},
        {'R', 4, "Soil Moisture Contents", 1, "AF"},
        {'R', 4, "Crop CU from Diversion", 1, "AF"},
        {'R', 4, "Crop CU from Soil", 1, "AF"},
        {'R', 4, "Total Crop CU", 1, "AF"},
        {'R', 4, "CU Shortage", 0, "AF"},
    };
    for (const auto& c : cols) cat += desc(c.type, c.width, c.name, c.flag, c.unit);
    EXPECT_EQ(f.substr(20, cat.size()), cat);

    // The list: index, identifier and the name's first 12 characters.
    const std::size_t list = 20 + 3 * 93 + 28 * 43;
    EXPECT_EQ(f.substr(list, 56), le(1) + "S1          Short       " + le(2) + "S2          A Name Longe");

    // Structure 2, July 1991: record 36 + 12 + 6 after the list.  The
    // shortage is 80 - 71.84.
    const std::size_t data = list + 56;
    const std::string july = f.substr(data + (36 + 12 + 6) * 117, 117);
    std::string want = le(2) + le(1991) + le(7) + "Jul" + le(100.0f) + "Prorated  ";
    for (float v : {100.0f, 20.0f, 80.0f, 0.0f, 80.0f, 150.0f, 0.8f, 30.0f, 120.0f, 0.0f, 68.0f, 6.4f, 74.4f, 45.6f,
                    0.6f, 62.0f, 49.6f, 2.56f, 68.0f, 3.84f, 71.84f, 80.0f - 71.84f})
        want += le(v);
    EXPECT_EQ(july, want);
    // The other years of structure 2 are calculated.
    EXPECT_EQ(f.substr(data + (36 + 6) * 117 + 12, 17), "Jul" + le(0.0f) + "Calculated");

    // Structure 1 in July 1992, a month without a budget: its shortage is
    // missing too, not the 0 of -999 less -999.
    const std::size_t gone = data + (24 + 6) * 117;
    EXPECT_EQ(intAt(f, gone + 4), 1992);
    EXPECT_FLOAT_EQ(realAt(f, gone + 117 - 4), -999);
    EXPECT_FLOAT_EQ(realAt(f, gone + 117 - 8), -999);  // the crops' use as the budget holds it
}

// The catalogue of each supply mode: its columns, the bytes of a record
// and the names that depend on the mode.  Ground water with two
// subirrigated crops announces 39 columns and 161 bytes a record, the two
// crops' columns last.
TEST_F(Bd1, EachSupplyModeAnnouncesItsColumns) {
    cu::opts.subcrp(1) = "GRASS";
    cu::opts.subcrp(2) = "CORN";
    const struct {
        int isuply, iflood, ncol, recl;
        std::size_t at;  // a column whose name tells the mode
        const char* name;
    } cases[] = {
        {1, 0, 28, 117, 15, "Farm Headgate Delivery"},
        {2, 0, 47, 193, 41, "Tot Crop CU from Soil"},
        {3, 0, 60, 245, 41, "Total Crop from Soil"},
        {3, 0, 60, 245, 59, "Replacement Requirement"},
        {4, 0, 33, 137, 15, "Farm Headgate Diversion"},
        {4, 2, 39, 161, 15, "Farm Headgate Delivery"},
        {4, 2, 39, 161, 36, "GRASS IWR"},
        {4, 2, 39, 161, 37, "GRASS Acreage"},
        {4, 2, 39, 161, 38, "CORN  IWR"},
        {4, 2, 39, 161, 39, "CORN  Acreage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.isuply) + " " + std::to_string(c.iflood) + " " + c.name);
        cu::opts.ISUPLY = c.isuply;
        cu::opts.IFLOOD = c.iflood;
        const cu::Bd1cat cat = cu::bd1cat();
        EXPECT_EQ(cat.ncol(), c.ncol);
        EXPECT_EQ(cat.recl(), c.recl);
        const std::string f = write([](int) {});
        ASSERT_EQ(f.size(), std::size_t(20 + 3 * 93 + c.ncol * 43 + 2 * 28 + 72 * c.recl));
        EXPECT_EQ(intAt(f, 12), c.ncol);
        const std::size_t d = 20 + 3 * 93 + (c.at - 1) * 43;
        EXPECT_EQ(f.substr(d, 29), desc('R', 4, c.name, 0, "").substr(0, 29));
    }
}

// Ground water with a subirrigated crop: the crop use with ground water
// and the shortage from it, all missing in a month whose use of the farm
// delivery is missing; the crop's requirement and acreage last.
TEST_F(Bd1, GroundWaterRecordsAddTheCropUseOfTheWells) {
    cu::opts.ISUPLY = 4;
    cu::opts.IFLOOD = 1;
    cu::opts.subcrp(1) = "GRASS";
    const std::string f = write([](int i) {
        cu::Wsbud& b = cu::wsbud;
        b.iwrwp(1, 7) = 100;
        b.divcu(1, 7) = 50;
        b.wslcu(1, 7) = 60;  // 10 of it from the soil
        b.gwcu(1, 7) = 30;
        b.sbiwr[0](1, 7) = 12.5f;
        b.sbarea[0](1, 7) = 480;
        if (i == 2) b.divcu(1, 7) = -999;
    });
    const std::size_t recl = 145 + 8, data = 20 + 3 * 93 + 37 * 43 + 2 * 28;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const std::size_t july = data + std::size_t((i - 1) * 36 + 6) * recl;
        EXPECT_EQ(intAt(f, july), i);
        // Columns 29, 31, 33 start at 49 + 4 x (29 - 12) bytes and so on:
        // 50 + 30, 60 + 30, 100 - 90.
        const float want[3] = {i == 1 ? 80.0f : -999, i == 1 ? 90.0f : -999, i == 1 ? 10.0f : -999};
        EXPECT_FLOAT_EQ(realAt(f, july + 49 + 4 * 17), want[0]);
        EXPECT_FLOAT_EQ(realAt(f, july + 49 + 4 * 19), want[1]);
        EXPECT_FLOAT_EQ(realAt(f, july + 49 + 4 * 21), want[2]);
        EXPECT_FLOAT_EQ(realAt(f, july + recl - 8), 12.5f);
        EXPECT_FLOAT_EQ(realAt(f, july + recl - 4), 480);
    }
}

}  // namespace
