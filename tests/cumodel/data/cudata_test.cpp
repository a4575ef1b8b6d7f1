/*
 * Pins the sizes of the global data tables, their blank start, the list of registered blocks and
 * what resetData clears. The extents overloads turn a table of one to four indices into a list of
 * sizes, so one comparison covers both the number of indices and each limit. The reset test fills
 * elements of many blocks, calls resetData once and reads them back. The tables are global and
 * these tests have no fixture, so whatever one test leaves behind is seen by the next.
 */
#include "cumodel/data/cudata.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/block.h"

namespace {

// The extents of a table, index by index.
template <class T>
std::vector<int> extents(const io::Arr1<T>& a) { return {a.size()}; }
// The overload is chosen by the table's number of indices. Vectors of different length are
// unequal, so a table that gains or loses an index fails even if its other sizes stay.
template <class T>
std::vector<int> extents(const io::Arr2<T>& a) { return {a.dim1().extent(), a.dim2().extent()}; }
template <class T>
std::vector<int> extents(const io::Arr3<T>& a) {
    return {a.dim1().extent(), a.dim2().extent(), a.dim3().extent()};
}

template <class T>
std::vector<int> extents(const io::Arr4<T>& a) {
    return {a.dim1().extent(), a.dim2().extent(), a.dim3().extent(), a.dim4().extent()};
}

TEST(Data, TheLimitsOfTheTables) {
    using v = std::vector<int>;
    EXPECT_EQ(extents(cu::acre.parea), (v{800, 50, 100}));
    EXPECT_EQ(extents(cu::strs.twt), (v{800, 300}));
    EXPECT_EQ(extents(cu::cures.etpot), (v{800, 100, 14}));
    EXPECT_EQ(extents(cu::cures.gwpump), (v{800, 100, 12}));
    EXPECT_EQ(extents(cu::acre.carea), (v{100, 70}));
    EXPECT_EQ(extents(cu::clim.wstht), (v{70}));
    EXPECT_EQ(extents(cu::opts.subcrp), (v{5}));
    EXPECT_EQ(extents(cu::wsmon.wsppt), (v{300, 100, 12}));
    EXPECT_EQ(extents(cu::oth.cnty), (v{200}));
    EXPECT_EQ(extents(cu::oth.prjtot), (v{100, 12, 9}));
    // wco holds months only; the budget keeps its yearly sum apart, in soil.wcoann.
    EXPECT_EQ(extents(cu::cures.wco), (v{800, 100, 12}));
    EXPECT_EQ(extents(cu::cures.soilcap), (v{800, 100}));
    EXPECT_EQ(extents(cu::wsmon.wstmp), (v{300, 100, 12}));
    EXPECT_EQ(extents(cu::kbc.kcday), (v{25, 70}));
    EXPECT_EQ(extents(cu::kbc.kcper), (v{21, 70}));
    EXPECT_EQ(extents(cu::bcwork.etp), (v{12, 50}));
    EXPECT_EQ(extents(cu::stclim.tmean), (v{100, 12}));
    // Sizes alone do not show where an index starts. With a lower bound of 1 and an extent of 800,
    // the last valid first index is 800, not 799.
    EXPECT_EQ(cu::acre.parea.dim1().lo, 1);
    EXPECT_EQ(extents(cu::wrdat.senfrac), (v{800, 100, 12}));
    EXPECT_EQ(extents(cu::wrdat.radm), (v{800, 30}));
    EXPECT_EQ(extents(cu::wrdat.rettab), (v{800, 60}));
    EXPECT_EQ(extents(cu::budin.ceff), (v{800, 101}));  // and the study-period average
    EXPECT_EQ(extents(cu::budin.gwcap), (v{800, 100, 14}));
    EXPECT_EQ(extents(cu::soil.smsave), (v{3, 800}));
    EXPECT_EQ(extents(cu::soil.eomsmt), (v{101, 13}));  // the years, their sum; the months, the year
    // The daily methods: 70 stations, every day of a leap year, 33 points
    // of a curve.
    EXPECT_EQ(extents(cu::dlyclim.dwind), (v{70, 100, 12, 31}));
    EXPECT_EQ(extents(cu::dlyref.etref), (v{70, 366}));
    EXPECT_EQ(extents(cu::dlyref.stmtmp), (v{70, 12}));
    EXPECT_EQ(extents(cu::kpm.kcval), (v{70, 33}));
    EXPECT_EQ(extents(cu::dlywork.epmon), (v{50, 12}));
    EXPECT_EQ(extents(cu::dlywork.jeprv), (v{50, 800}));
    // The study-period averages follow the last year: a two-year study has them in row 3, so a
    // full 100 years need row 101. Column 13 is the whole year.
    EXPECT_EQ(extents(cu::wsbud.divnc), (v{101, 13}));
    // District 99 also takes the identifiers that yield no district number, such as ABC, so the
    // first limit cannot shrink below it.
    EXPECT_EQ(extents(cu::wsmis.swmet), (v{99, 100, 12}));  // water districts
    EXPECT_EQ(extents(cu::wsmis.sbiwr), (v{800, 100, 60}));  // 5 subirrigated crops of 12 months
}

TEST(Data, TextsStartBlank) {
    // view() gives the full padded width, so a blank identifier equals 12 spaces and not an empty
    // string.
    EXPECT_EQ(cu::clim.wsid(300).view(), std::string(12, ' '));
    EXPECT_TRUE(cu::strs.bas_id(1).blank());
}

TEST(Data, OneCallResetsEveryBlock) {
    // Block numbers run from 1 to blockCount(). The set makes the comparison independent of
    // registration order, but a block added, renamed or dropped must be changed in this list too.
    std::set<std::string> names;
    for (int k = 1; k <= io::blockCount(); ++k) names.insert(io::blockName(k));
    EXPECT_EQ(names, (std::set<std::string>{"acre", "bcwork", "budin", "clim", "consts", "crops", "cures", "dlyclim",
                                            "dlyref", "dlywork", "files", "frost", "kbc", "kpm", "opts", "oth", "runid",
                                            "season", "soil", "stclim", "strs", "wrdat", "wsbud", "wsmis", "wsmon",
                                            "wsproj"}));

    // Each value differs from the blank, zero or false expected after the reset, otherwise the
    // check below would prove nothing. Many large tables are written at their last element, such
    // as parea(800, 50, 100), so that a reset stopping short of the end shows up.
    cu::files.basnam = "scen";
    cu::files.fnccu = "scen.ccu";
    cu::files.ldrain = true;
    cu::runid.lwarn = true;
    cu::runid.title(3) = "a title";
    cu::consts.mdays(2) = 29;
    cu::opts.nyr1 = 1990;
    cu::opts.iprtst(800) = 3;
    cu::clim.nwsta = 2;
    cu::strs.poro(800, 300) = 1.1f;
    cu::crops.cpname(70) = "ALFALFA";
    cu::acre.parea(800, 50, 100) = 12.5f;
    cu::frost.fdfal2(1, 1) = 280;
    cu::cures.iwrcu(800, 100, 14) = 99;
    cu::season.jend(50, 100) = 300;
    cu::wrdat.ndddst = 4;
    cu::oth.prjtot(100, 12, 9) = 5;
    cu::wrdat.radm(800, 30) = 12345.12345;
    cu::budin.GMODE(800, 100) = 3;
    cu::soil.soiltot = 5;
    cu::soil.pusho(101, 13) = 2;
    cu::kbc.kcday(25, 70) = 365;
    cu::wsmon.wstmp(300, 100, 12) = 41.5f;
    cu::cures.wco(800, 100, 12) = 3;
    cu::dlyclim.dtmax(70, 100, 12, 31) = 88;
    cu::dlywork.jeprv(50, 800) = 280;
    cu::wsbud.rettot(101, 13) = 4;
    cu::wsmis.missst(800) = 1;
    cu::wsmis.wcokept = true;
    cu::resetData();
    EXPECT_TRUE(cu::files.basnam.blank());
    EXPECT_TRUE(cu::files.fnccu.blank());
    EXPECT_FALSE(cu::files.ldrain);
    EXPECT_FALSE(cu::runid.lwarn);
    EXPECT_TRUE(cu::runid.title(3).blank());
    // The reset leaves 0 here and no working default, so code that reads mdays after a reset has
    // to have it filled again first.
    EXPECT_EQ(cu::consts.mdays(2), 0);
    EXPECT_EQ(cu::opts.nyr1, 0);
    EXPECT_EQ(cu::opts.iprtst(800), 0);
    EXPECT_EQ(cu::clim.nwsta, 0);
    EXPECT_EQ(cu::strs.poro(800, 300), 0.0f);
    EXPECT_TRUE(cu::crops.cpname(70).blank());
    EXPECT_EQ(cu::acre.parea(800, 50, 100), 0.0f);
    EXPECT_EQ(cu::frost.fdfal2(1, 1), 0.0f);
    EXPECT_EQ(cu::cures.iwrcu(800, 100, 14), 0.0f);
    EXPECT_EQ(cu::season.jend(50, 100), 0);
    EXPECT_EQ(cu::wrdat.ndddst, 0);
    EXPECT_EQ(cu::oth.prjtot(100, 12, 9), 0.0f);
    EXPECT_EQ(cu::wrdat.radm(800, 30), 0.0);
    EXPECT_EQ(cu::budin.GMODE(800, 100), 0);
    EXPECT_EQ(cu::soil.soiltot, 0.0f);
    EXPECT_EQ(cu::soil.pusho(101, 13), 0.0f);
    EXPECT_EQ(cu::kbc.kcday(25, 70), 0);
    EXPECT_EQ(cu::dlyclim.dtmax(70, 100, 12, 31), 0.0f);
    EXPECT_EQ(cu::dlywork.jeprv(50, 800), 0);
    EXPECT_EQ(cu::wsmon.wstmp(300, 100, 12), 0.0f);
    EXPECT_EQ(cu::cures.wco(800, 100, 12), 0.0f);
    EXPECT_EQ(cu::wsbud.rettot(101, 13), 0.0f);
    EXPECT_EQ(cu::wsmis.missst(800), 0);
    EXPECT_FALSE(cu::wsmis.wcokept);
}

#ifdef TAVI_CHECKED
// Built only with TAVI_CHECKED, since the test depends on the index checks throwing.
TEST(Data, AnIndexPastALimitIsCaught) {
    // Each index is held to its own limit: 51 exceeds the 50 of the second, while 800 and 1 are
    // within theirs.
    EXPECT_THROW(cu::acre.parea(800, 51, 1), std::out_of_range);
    // Indices start at 1, so 0 is already below the table.
    EXPECT_THROW(cu::strs.twt(0, 1), std::out_of_range);
    // The third index of etpot ends at 14. The call itself throws for 15, before any element is
    // read through the sequence.
    EXPECT_THROW(cu::cures.etpot.seq3(1, 1, 1, 15), std::out_of_range);
}
#endif

}  // namespace
