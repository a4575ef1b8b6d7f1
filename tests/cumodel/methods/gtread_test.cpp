#include "cumodel/methods/gtread.h"

#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/methods/bcstruc.h"
#include "io/format.h"
#include "io/units.h"

namespace {

using cutest::contains;

// Subirrigated grass (slot 1) and corn (slot 2): P1 grows grass on two
// parcels in 1990 and nothing subirrigated in 1991; P2 grows corn in 1990.
class Gtread : public cutest::WsRead {
protected:
    Gtread() {
        cu::crops.ncrop = 3;
        cu::crops.cpname(1) = "GRASS_PASTURE";
        cu::crops.cpname(2) = "ALFALFA";
        cu::crops.cpname(3) = "CORN_GRAIN";
        cu::opts.IFLOOD = 2;
        cu::opts.subcrp(1) = "GRASS";
        cu::opts.subcrp(2) = "CORN_";
        parcels(1, 1, {1, 2, 1});
        parcels(1, 2, {2});
        parcels(2, 1, {3});
        parcels(2, 2, {2});
        EXPECT_TRUE(io::open(cu::ngtemp, "", io::Open::scratch));
    }
    static void parcels(int i, int y, std::initializer_list<int> crops) {
        int p = 0;
        for (int c : crops) cu::acre.icrop(i, ++p, y) = c;
        cu::acre.nparce(i, y) = p;
    }
    static void rec(int slot, float iwr, float area) {
        io::writef(cu::ngtemp, cu::gtempfmt, {std::int32_t(slot), iwr, area});
    }
    static void empty(int slot) {
        for (int m = 1; m <= 12; ++m) rec(slot, 0, 0);
    }
    // The records in the method's order: each parcel's months, then the
    // slots that no parcel grows.
    static void write(bool short1990 = false) {
        for (int m = 1; m <= 12; ++m) rec(1, float(m), 30);  // P1 1990, first grass parcel
        for (int m = 1; m <= (short1990 ? 11 : 12); ++m) rec(1, m == 7 ? -999.0f : 2.0f * float(m), 20);
        empty(2);
        empty(1);  // P1 1991
        empty(2);
        for (int m = 1; m <= 12; ++m) rec(2, 5, 40);  // P2 1990: corn
        empty(1);
        empty(1);  // P2 1991
        empty(2);
    }
};

TEST_F(Gtread, ReadsExactlyWhatTheMethodWrote) {
    write();
    ASSERT_EQ(stops([] { cu::gtread(); }), -1) << out();
    // Two grass parcels in one year: requirement and acreage of both, a
    // missing month missing.
    EXPECT_FLOAT_EQ(cu::wsmis.sbiwr(1, 1, 3), 3 + 6);
    EXPECT_FLOAT_EQ(cu::wsmis.sbarea(1, 1, 3), 50);
    EXPECT_FLOAT_EQ(cu::wsmis.sbiwr(1, 1, 7), -999);
    EXPECT_FLOAT_EQ(cu::wsmis.sbiwr(1, 1, 12 + 5), 0);
    EXPECT_FLOAT_EQ(cu::wsmis.sbarea(1, 2, 4), 0);
    // The next structure is read in step.
    EXPECT_FLOAT_EQ(cu::wsmis.sbiwr(2, 1, 12 + 8), 5);
    EXPECT_FLOAT_EQ(cu::wsmis.sbarea(2, 1, 12 + 8), 40);
    EXPECT_FLOAT_EQ(cu::wsmis.sbiwr(2, 1, 8), 0);
}

TEST_F(Gtread, ARecordOutOfStepStops) {
    write(true);
    EXPECT_EQ(stops([] { cu::gtread(); }), 1);
    EXPECT_TRUE(contains(out(), "out of step at structure 1 year 1990: crop slot 2 where 1 was written")) << out();
}

}  // namespace
