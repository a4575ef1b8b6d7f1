// The documentation tables of the data check (*.xtb), on small data sets
// filled by hand.
#include "input/outtbl.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// outtbl is handed only a count, no unit or file name, so its output reaches run.xtb only because
// the fixture has that file open on this unit. The number has to stay the same as the unit outtbl
// writes to.
constexpr std::int32_t nxtb = 19;

// The builders below write straight into the shared model blocks (ind, cid, sy1, dv1 and so on),
// with indices that start at 1 as the model's own do. A test fills what it needs, calls outtbl
// once and then reads the finished file back through table() or xtb().
class OuttblTest : public FrameTest {
protected:
    // The unit is connected in the constructor, so it is open before a test body can call outtbl.
    OuttblTest() { io::open(nxtb, "run.xtb", io::Open::replace); }

    // The unit stays open for the whole test while the file is read back by its path, so the flush
    // has to come first. Without it, rows still held in the unit's buffer would be absent from the
    // lines returned.
    std::vector<std::string> xtb() {
        io::flush(nxtb);
        return testkit::lines(testkit::readFile(dir.path() / "run.xtb"));
    }
    // The lines of the table titled `title` (its title line first), up to
    // the next table's blank line and title, page breaks included.
    std::vector<std::string> table(const std::string& title) {
        // The whole file is read again on every call, so several tables can be taken in any order
        // after one run of outtbl.
        const std::vector<std::string> all = xtb();
        std::vector<std::string> t;
        bool in = false;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Untabulated titles such as "Table N/A" start with the same word, so they too close a
            // numbered table that stands before them.
            const bool titleLine = all[i].starts_with("Table ");
            // A repeat of the same title does not end the table: outtbl writes the title again at
            // the top of a new page. All pages of one table therefore come back in one vector,
            // with the blank lines between the pages kept.
            if (titleLine && in && all[i] != title) break;
            if (titleLine && all[i] == title) in = true;
            if (in) t.push_back(all[i]);
        }
        // The blank lines before the next table belong to it.
        while (!t.empty() && t.back().empty()) t.pop_back();
        // The result is empty when the title does not occur, so a comparison with the expected
        // lines fails and prints them.
        return t;
    }
    // Gives node k its ID and name. The number of nodes only grows, so nodes can be set in any
    // order, but the ones below the highest k need to be filled too if a table reads them.
    static void node(std::int32_t k, const char* id, const char* name) {
        ind.numsta = std::max(ind.numsta, k);
        cid.cstaid(k) = id;
        setWords(sy1.stanam, k, name);
    }
    // Adds diversion structure nd at node `at`. The count is set to nd itself, not raised to it,
    // so calls have to come in ascending order with the highest number last.
    static void diversion(std::int32_t nd, const char* id, const char* name, std::int32_t at, float cap,
                          float area, std::int32_t code, std::int32_t on) {
        ind.numdiv = nd;
        cid.cdivid(nd) = id;
        setWords(sy1.divnam, nd, name);
        dv1.idvsta(nd) = at;
        dv1.divcap(nd) = cap;
        // iusbeg(nd) is the first user of structure nd and iusbeg(nd + 1) the first of the next
        // one. Here the range holds exactly one user, and the second assignment closes it, which
        // the last structure needs because no later call does it.
        dv1.iusbeg(nd) = nd;
        dv1.iusbeg(nd + 1) = nd + 1;
        dv1.area(nd) = area;
        dv1.idvcom(nd) = code;
        dv1.idvon(nd) = on;
    }
    // Return entries of diversion nd: node, percent, delay table.
    static void returns(std::int32_t nd, std::initializer_list<std::array<float, 3>> entries) {
        // Structure 1 seeds the list at entry 1. A later structure starts where the one before it
        // ended, so the calls must run through the structures in order from 1.
        if (nd == 1) dv2.nrtn(1) = 1;
        std::int32_t e = dv2.nrtn(nd);
        for (const auto& [k, pct, t] : entries) {
            // Node and table numbers share an array of floats with the percent. They are small
            // whole numbers, which a float holds exactly, so the casts lose nothing.
            dv2.irnsta(e) = std::int32_t(k);
            dv2.pcttot(e) = pct;
            dv2.idlytb(e) = std::int32_t(t);
            ++e;
        }
        // Closes the range, so the entries of nd are nrtn(nd) to nrtn(nd + 1) - 1. In basin(), D1
        // takes entries 1 and 2 and leaves nrtn(2) = 3, D2 takes entry 3 and D3 entry 4, which
        // ends with nrtn(4) = 5 and numrtn = 4.
        dv2.nrtn(nd + 1) = e;
        ind.numrtn = e - 1;
    }
    // Stores right k of structure nd. Row 1 of idivco holds the structure number, and the count of
    // rights is set to k, so the highest k has to come last.
    static void diversionRight(std::int32_t k, std::int32_t nd, double admin, float decree, std::int32_t on) {
        ind.numdvr = k;
        dv4.idivco(1, k) = nd;
        right.rdvnk(k) = admin;
        dv4.dcrdiv(k) = decree;
        dv4.idvron(k) = on;
    }

    // Three nodes, two gages, three ditches (two at one node, one off), a
    // lake, two instream stations and a plan, over two study years.
    void basin() {
        // Two study years make every yearly average below a division by 2. The totals are chosen
        // so that a total printed undivided would be plainly different.
        ind.iystr = 1950;
        ind.iyend = 1951;
        node(1, "N1", "Upper Node");
        node(2, "N2", "Middle Node");
        node(3, "N3", "Lower Node");
        // The gages sit at nodes 1 and 3, so gage 2 is not node 2. A table that used the gage
        // number as a node number would show the wrong flows.
        ind.numrun = 2;
        const std::int32_t gageNode[] = {1, 3};
        const char* gageId[] = {"G1", "G3"};
        const char* gageName[] = {"Upper Gage", "Lower Gage"};
        for (std::int32_t i = 1; i <= 2; ++i) {
            sy2.irusta(i) = gageNode[i - 1];
            cid.crisid(i) = gageId[i - 1];
            setWords(sy1.runnam, i, gageName[i - 1]);
        }
        // Over the two years: base flow and historic flow at each node of
        // the historic file's records (nodes 1 and 3; 3 missed a month).
        sy4.chkvol(1, 4) = 1;
        // Column 4 gives the node of a record of the historic file. Record 2 belongs to node 3, so
        // the comparison table has to go through this number to find the flows and the name.
        sy4.chkvol(2, 4) = 3;
        sy4.chkcum(13, 1) = 2400;
        sy4.chkhis(13, 1) = 2000;
        sy4.chkcum(13, 3) = 5000;
        // -999 marks a gage with a missing value. It has to be printed as it stands: divided by
        // the two years it would read -499.5, and subtracted from the base flow it would give a
        // difference that means nothing.
        sy4.chkhis(13, 3) = -999;
        // Column 3 is indexed by node and holds the gain there. Over two years 800 becomes 400 for
        // gage G1, and 1000 becomes 500 for G3.
        sy4.chkvol(1, 3) = 800;
        sy4.chkvol(3, 3) = 1000;

        // D1 and D2 share node 2, so the demand summed at the node cannot be used for either of
        // them. Their demand codes 1 and 3 also differ, which gives two different labels in the
        // table.
        diversion(1, "D1", "Ditch One", 2, 40, 1200, 1, 1);
        // The capacity of 12.4 shows the rounding of the column, which prints whole numbers: the
        // table has 12.
        diversion(2, "D2", "Ditch Two", 2, 12.4f, 300, 3, 1);
        // D3 is switched off. It still has a row in the structure summary, but the return entry
        // given to it below must not show up in the return flow table.
        diversion(3, "D3", "Ditch Off", 3, 5, 0, 5, 0);
        // Most months are 0 so that the mean can be told apart from a plain yearly one: 150 / 3 =
        // 50 over the months above 0, against 150 / 12 = 12.5 over all twelve.
        const float eff[] = {0, 0, 40, 50, 60, 0, 0, 0, 0, 0, 0, 0};
        for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 1) = eff[m - 1];
        effmaxc.effmax(1) = 75;
        effmaxc.effmax(2) = 80;
        // The node carries both ditches: 800 af over the years, 600 of them
        // D1's and 200 D2's.
        sy4.chkvol(2, 1) = 800;
        // Unequal shares of the node's 800, so that neither an even split (400 each) nor the full
        // node total could pass for the right answer.
        sy4.chkdiv(1) = 600;
        sy4.chkdiv(2) = 200;

        // The IDs 11 and 22 differ from the positions 1 and 2 of the tables. The return entries
        // below refer to positions, while the printed column shows the IDs.
        ind.numdly = 2;
        sy3.idly(1) = 11;
        sy3.dlytot(1) = 100;
        sy3.idly(2) = 22;
        // This table adds up to 90 % only, so the net percent of an entry that uses it is less
        // than its gross percent: 30 x 0.9 = 27.
        sy3.dlytot(2) = 90;
        returns(1, {{3, 60, 1}, {1, 30, 2}});
        returns(2, {{3, 100, 1}});
        returns(3, {{1, 100, 1}});
        // The loss that goes with D1's entries: 100 - 60 x 1.0 - 30 x 0.9 = 13.
        dv2.pctrtn(1) = 13;
        // Small but not 0, so the expected table shows that a loss row needs more than a value
        // above 0.
        dv2.pctrtn(2) = 0.001f;

        // The rights are stored with D2's first and D1's after it, while the table goes by
        // structure. D1's two rights therefore become numbers 1 and 2 of the table and D2's, the
        // first stored, becomes number 3.
        diversionRight(1, 2, 100.5, 10, 1);
        diversionRight(2, 1, 200, 5, 1);
        // This right is off, yet it is listed and its 2.5 counts in D1's running sum of 7.5.
        diversionRight(3, 1, 300, 2.5f, 0);

        ind.numres = 1;
        cid.cresid(1) = "R1";
        setWords(sy1.resnam, 1, "Lake One");
        rs1.irssta(1) = 1;
        rs1.volmax(1) = 5000;
        // Owners are kept as ranges too: lake 1 has the accounts 1 to 2, and 3 is the first one
        // past them. The table's count is the difference, 3 - 1 = 2.
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 3;
        rs1.iressw(1) = 1;
        ind.numrsr = 1;
        rs1.irsres(1, 1) = 1;
        right.rresnk(1) = 150;
        rs1.dcrres(1) = 5000;
        rs1.n2fill(1) = 1;
        rs1.irsrsw(1) = 1;

        ind.numifr = 2;
        const char* ifsId[] = {"I1", "I2"};
        const char* ifsName[] = {"Reach One", "Reach Two"};
        // The loop number doubles as data: station 1 gets demand code 1 and is on (2 - 1 = 1),
        // station 2 gets code 2 and is off (2 - 2 = 0). Both stand at node 3.
        for (std::int32_t i = 1; i <= 2; ++i) {
            cid.cifsid(i) = ifsId[i - 1];
            setWords(sy1.ifrnam, i, ifsName[i - 1]);
            ifr.ifrnod(i) = 3;
            ifr.iifcom(i) = i;
            ifr.ifrson(i) = 2 - i;
        }
        // Demand at node 3, the sum of the two stations' 100 and 40. As with the ditches, the rows
        // must show the stations' own shares and not this total.
        sy4.chkvol(3, 2) = 140;
        sy4.chkifr(1) = 100;
        sy4.chkifr(2) = 40;
        // Only the first station has a right, so the table of instream rights has a single row.
        ind.numfrr = 1;
        ifr.iifcod(1) = 1;
        right.rifnk(1) = 50;
        ifr.dcrifr(1) = 7.5f;
        ifr.iifron(1) = 1;

        plancom.nplan = 1;
        cid.cplnid(1) = "P1";
        names.plnnam(1) = "Plan One";
        // The plan table prints the type as this number, with no label for it.
        plancom.iplntyp(1) = 2;
    }

    // Two wells at node 3: one tied to a ditch, of demand code 6.
    void wells() {
        // Turns the well tables on. The wells stand at a node and use delay tables that basin()
        // fills, so basin() has to be called before this.
        wel.iwell = 1;
        wel.numdivw = 2;
        const char* id[] = {"W1", "W2"};
        const char* name[] = {"Well One", "Well Two"};
        // A capacity of 1.5 is printed without decimals as 2.
        const float cap[] = {3, 1.5f}, area[] = {200, 0}, sprinkled[] = {50, 0};
        // Code 6 has no label of its own, so the second well shows how the table prints a code
        // outside the labelled ones.
        const std::int32_t code[] = {1, 6};
        for (std::int32_t nw = 1; nw <= 2; ++nw) {
            wel.cdividw(nw) = id[nw - 1];
            wel.divnmw(nw) = name[nw - 1];
            wel.idvstaw(nw) = 3;
            wel.divcapw(nw) = cap[nw - 1];
            wel.areaw(nw) = area[nw - 1];
            tsfilec.areasp(nw) = sprinkled[nw - 1];
            wel.idvcomw(nw) = code[nw - 1];
            wel.idvonw(nw) = 1;
        }
        // Half the months are 0, and the expected average is 70, not 35: the months at 0 are left
        // out here as for the ditches.
        for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, 1) = m <= 6 ? 70 : 0;
        effmaxc.effmaxw(1) = 60;
        effmaxc.effmaxs(1) = 85;
        // Demand by wells at node 3, the sum of the 30 and 60 below. Over two years the rows show
        // 15 and 30.
        sy4.chkvol(3, 5) = 90;
        sy4.chkwel(1) = 30;
        sy4.chkwel(2) = 60;
        // W1 returns 80 % to node 1 through table 2 and depletes node 3 by
        // 100 % of table 1; W2 returns all to node 3.
        wel.nrtnw(1) = 1;
        wel.irnstaw(1) = 1;
        wel.pcttotw(1) = 80;
        wel.idlytbw(1) = 2;
        wel.nrtnw(2) = 2;
        wel.irnstaw(2) = 3;
        wel.pcttotw(2) = 100;
        wel.idlytbw(2) = 1;
        // Closes the range of the second well: entry 1 belongs to W1 and entry 2 to W2.
        wel.nrtnw(3) = 3;
        wel.pctrtnw(1) = 28;  // 100 - 80 x 0.9
        // The members ending in 2 hold a second list of the same shape, for the depletions. It is
        // filled apart from the returns, and W1 has one entry in it.
        wel.nrtnw2(1) = 1;
        wel.irnstaw2(1) = 3;
        wel.pcttotw2(1) = 90;
        wel.idlytbw2(1) = 1;
        // Both ends are 2, so the range of the second well is empty and the depletion table has no
        // row for it.
        wel.nrtnw2(2) = 2;
        wel.nrtnw2(3) = 2;
        // What the depletion entry leaves over: 100 - 90 x 1.0 = 10, printed in the row labelled
        // Salvage.
        wel.pctrtnw2(1) = 10;
        welr.numdvrw = 1;
        welr.idivcow(1, 1) = 1;
        right.rdvnkw(1) = 400;
        welr.dcrdivw(1) = 3;
        welr.idvrsww(1) = 1;
    }
};

using Lines = std::vector<std::string>;

// The argument of outtbl is the number of historic records in a year. It appears in the element
// count as Stream Flow and sets how many rows the flow comparison has.
TEST_F(OuttblTest, NetworkCountsAndStreamFlowAgainstTheHistoricFlows) {
    basin();
    outtbl(2);
    // 3 ditches, 1 lake, 2 instream stations, no wells, 1 plan and 2
    // historic records a year: 9.
    EXPECT_EQ(table("Table 4.1.1a"),
              (Lines{"Table 4.1.1a", "River Network Elements", "", " Type           ,  Number",
                     " ______________ ,________ ", " Diversion      ,       3", " Reservoirs     ,       1",
                     " Instream Flow  ,       2", " Wells          ,       0", " Plans          ,       1",
                     " Stream Flow    ,       2", " ______________ ,________,", " Total          ,       9"}));
    // Node 1: 2400 / 2 = 1200 of base flow, 2000 / 2 = 1000 gaged, 200
    // more.  Node 3 missed a month: -999 as gaged and as the difference.
    EXPECT_EQ(table("Table 4.1.4a"),
              (Lines{"Table 4.1.4a", "Stream Flow Comparison", "Average (af/yr), 1950,-,1951", "",
                     "    #, ID          ,  Name                   ,   BaseFlow,   Historic, Difference",
                     "  ___, ____________, ________________________, __________, __________, __________",
                     "    1, N1          , Upper Node              ,      1200.,      1000.,       200.",
                     "    2, N3          , Lower Node              ,      2500.,      -999.,      -999."}));
}


// Compares the three diversion tables in full, so the column widths, the headings and the order of
// the rows are fixed along with the numbers.
TEST_F(OuttblTest, EachDitchShowsItsOwnDemandItsReturnsAndItsRights) {
    basin();
    outtbl(2);
    // D1: the mean of its efficiencies above 0 is (40 + 50 + 60) / 3 = 50;
    // of the 800 af a year demanded at N2 over the years, 600 / 2 = 300 are
    // D1's and 200 / 2 = 100 D2's (not the node's 400 each).
    EXPECT_EQ(table("Table 4.2.1a"),
              (Lines{"Table 4.2.1a", "Diversion Structure Summary", "Average 1950-1951", "",
                     "    #, ID          , Name                    , Location                , Cap-cfs, Area-ac, "
                     "EffAve%, EffMax%,  Dem-af, DemType,  On/Off",
                     " ____, ____________, ________________________, ________________________, _______, _______, "
                     "_______, _______, _______, _______, _______",
                     "    1, D1          , Ditch One               , Middle Node             ,     40.,   1200.,"
                     "     50.,     75.,    300., Mon-Tot,       1",
                     "    2, D2          , Ditch Two               , Middle Node             ,     12.,    300.,"
                     "      0.,     80.,    100., Mon-Iwr,       1",
                     "    3, D3          , Ditch Off               , Lower Node              ,      5.,      0.,"
                     "      0.,      0.,      0.,    Zero,       0"}));
    // D1: 60 % through table 11 (100 %) and 30 % through table 22 (90 %):
    // 60 + 27 = 87 % net, the 13 % lost make 100.  D2's loss of 0.001 % has
    // no row; D3 is off.
    EXPECT_EQ(table("Table 4.2.1b"),
              (Lines{"Table 4.2.1b", "Diversion Return Flow Summary", "",
                     "     , Structure:  ,                         , Returns To: ,                         ,        ,"
                     "        ,",
                     "    #, ID          , Name                    , ID          , Name                    ,       %,"
                     "   Table, Sum Tbl,   Net %, Cum Net",
                     " ____, ____________, ________________________, ____________, ________________________, "
                     "_______, _______, _______, _______, _______",
                     "    1, D1          , Ditch One               , N3          , Lower Node              ,   60.00,"
                     "      11,  100.00,   60.00,   60.00",
                     "     ,             ,                         , N1          , Upper Node              ,   30.00,"
                     "      22,   90.00,   27.00,   87.00",
                     "     ,             ,                         , Loss        ,                         ,        ,"
                     "        ,        ,   13.00,  100.00",
                     "    2, D2          , Ditch Two               , N3          , Lower Node              ,  100.00,"
                     "      11,  100.00,  100.00,  100.00"}));
    // D1's rights 5 + 2.5 = 7.5 cfs, then D2's; the page count runs on.
    EXPECT_EQ(table("Table 4.2.5a"),
              (Lines{"Table 4.2.5a", "Diversion Water Right Summary (cfs)", "",
                     "    #, ID          , Name                    , Admin #     ,     Decree, Cum Decree,  On/Off  "
                     "Right #",
                     " ____, ____________, ________________________, ____________, __________, __________, _______, "
                     "_______",
                     "    1, D1          , Ditch One               ,    200.00000,       5.00,      5.00,       1,"
                     "       1",
                     "     ,             ,                         ,    300.00000,       2.50,      7.50,       0,"
                     "       2",
                     "    2, D2          , Ditch Two               ,    100.50000,      10.00,     10.00,       1,"
                     "       3"}));
}

TEST_F(OuttblTest, TheLakeTheInstreamStationsTheGagesAndThePlans) {
    basin();
    outtbl(2);
    // Two accounts; the lake's right has no running sum and no count.
    EXPECT_EQ(table("Table 4.3.1a"),
              (Lines{"Table 4.3.1a", "Reservoir Structure Summary", "",
                     "    #, ID          , Name                    , Location                ,   Cap. (af),    # "
                     "Owners,  On/Off,",
                     " ____, ____________, ________________________, ________________________, ___________, "
                     "___________, _______",
                     "    1, R1          , Lake One                , Upper Node              ,       5000.,         "
                     "  2,       1"}));
    // The columns differ from those of the diversion rights: the fill number stands where the
    // others have the running sum, and the row ends after the switch.
    EXPECT_EQ(table("Table 4.3.5a"),
              (Lines{"Table 4.3.5a", "Reservoir Water Right Summary (af)", "",
                     "    #, ID          , Name                    , Admin #     ,     Decree,       Fill,  On/Off  "
                     "Right #",
                     " ____, ____________, ________________________, ____________, __________, __________, _______, "
                     "_______",
                     "    1, R1          , Lake One                ,    150.00000,    5000.00,          1,       1"}));
    // Both stations at N3, 140 af a year over the years: 100 / 2 = 50 of
    // I1's and 40 / 2 = 20 of I2's.
    EXPECT_EQ(table("Table 4.4.1a"),
              (Lines{"Table 4.4.1a", "Instream Flow Structure Summary", "Average (af/yr) ,1950,-,1951", "",
                     "    #, ID          , Name                    , Location                ,  Dem-af, DemType,  "
                     "On/Off,",
                     " ____, ____________, ________________________, ________________________, _______, _______, "
                     "_______",
                     "    1, I1          , Reach One               , Lower Node              ,     50., Mon-Tot,"
                     "       1",
                     "    2, I2          , Reach Two               , Lower Node              ,     20., Ann-Tot,"
                     "       0"}));
    // The station without a right has no row at all, not a row with zeros.
    EXPECT_EQ(table("Table 4.4.3a"),
              (Lines{"Table 4.4.3a", "Instream Flow Water Right Summary (cfs)", "",
                     "    #, ID          , Name                    ,      Admin #,     Decree, Cum Decree   On/Off, "
                     "Right #",
                     " ____, ____________, ________________________, ____________, __________, __________, _______, "
                     "_______",
                     "    1, I1          , Reach One               ,     50.00000,       7.50,      7.50,       1,"
                     "       1"}));
    // The gains of the gages' own nodes, 800 / 2 and 1000 / 2, and the
    // flow there, 2400 / 2 and 5000 / 2.  With the wells off their tables
    // are absent: the base flows follow the instream rights.
    const std::vector<std::string> all = xtb();
    // Two tables carry the title "Table N/A", so table() could not tell them apart. They are found
    // by their distance from this one, which is known: five heading lines and one row put the
    // blank line that follows at offset 6.
    const auto at = std::find(all.begin(), all.end(), "Table 4.4.3a");
    ASSERT_NE(at, all.end());
    // Guards the first range taken below, which reads up to offset 9.
    ASSERT_GT(all.end() - at, 9);
    EXPECT_EQ(Lines(at + 6, at + 9), (Lines{"", "Table N/A", "Base Flow Summary"}));
    // The rest of the base flow table: an average line, a blank, two heading lines, two rows and
    // the blank line that closes it, seven in all.
    EXPECT_EQ(Lines(at + 9, at + 16),
              (Lines{"Average (af/yr) ,1950,-,1951", "",
                     "    #, ID          , Name                    ,       Gain, Total Flow",
                     " ____, ____________, ________________________, __________,  __________",
                     "    1, G1          , Upper Gage              ,       400.,      1200.,",
                     "    2, G3          , Lower Gage              ,       500.,      2500.,", ""}));
    // The range runs to the end of the file, so the plan table must also be the last thing outtbl
    // writes.
    EXPECT_EQ(Lines(at + 16, all.end()),
              (Lines{"Table N/A", "Plan Data Summary", "    #, ID          , Name                    , Type",
                     " ____, ____________, ________________________, ____________",
                     "    1, P1          , Plan One                ,            2"}));
}

// Runs the same basin with wells added, so the difference from the tests above is what the wells
// bring: four more tables and a larger element count.
TEST_F(OuttblTest, TheWellTablesWithTheWellsOn) {
    basin();
    wells();
    outtbl(2);
    // W1: efficiency 70 % in six months; its 30 af over two years are 15 a
    // year; W2 the other 60.  W2's code 6 prints as such.
    EXPECT_EQ(table("Table 4.5.1a"),
              (Lines{"Table 4.5.1a", "Well Structure Summary", "Average 1950-1951", "",
                     "    #, ID / Div ID , Name / Div ID           , Location                , Cap-cfs, AreaTot, "
                     "AreaSpr, EffAve%, EffFld%, EffSpr%,  Dem-af, DemType,  On/Off",
                     " ____, ____________, ________________________, ________________________, _______, _______, "
                     "_______, _______, _______, _______, _______, _______, _______",
                     "    1, W1          , Well One                , Lower Node              ,      3.,    200.,"
                     "     50.,     70.,     60.,     85.,     15., Mon-Tot,       1",
                     "    2, W2          , Well Two                , Lower Node              ,      2.,      0.,"
                     "      0.,      0.,      0.,      0.,     30.,Code   6,       1"}));
    // W1 returns 80 % through table 22 (90 %): 72 % net, 28 % lost; it
    // depletes N3 by 90 % through table 11, 10 % salvaged.
    EXPECT_EQ(table("Table 4.5.1b"),
              (Lines{"Table 4.5.1b", "Well Return Flow Summary", "",
                     "     , Structure:  ,                         , Returns To: ,                         ,        ,"
                     "        ,        ,        ,         ",
                     "    #, ID          , Name                    , ID          , Name                    ,       %,"
                     "   Table, Sum Tbl,   Net %,   Cum %,",
                     " ____, ____________, ________________________, ____________, ________________________, "
                     "_______, _______, _______, _______, ________",
                     "    1, W1          , Well One                , N1          , Upper Node              ,   80.00,"
                     "      22,   90.00,   72.00,   72.00",
                     "     ,             ,                         , Loss        ,                         ,        ,"
                     "        ,        ,   28.00,  100.00",
                     "    2, W2          , Well Two                , N3          , Lower Node              ,  100.00,"
                     "      11,  100.00,  100.00,  100.00"}));
    EXPECT_EQ(table("Table 4.5.1c"),
              (Lines{"Table 4.5.1c", "Well Depletion Summary", "",
                     "     , Structure:  ,                         , Depletes:   ,                         ,        ,"
                     "        ,",
                     "    #, ID          , Name                    , ID          , Name                    ,       %,"
                     "   Table, Sum Tbl,   Net %",
                     " ____, ____________, ________________________, ____________, ________________________, "
                     "_______, _______, _______, _______",
                     "    1, W1          , Well One                , N3          , Lower Node              ,   90.00,"
                     "      11,  100.00,   90.00,   90.00",
                     "     ,             ,                         , Salvage     ,                         ,        ,"
                     "        ,        ,   10.00,  100.00"}));
    // Only W1 was given a right, so the second well is left out here as well.
    EXPECT_EQ(table("Table 4.5.5a"),
              (Lines{"Table 4.5.5a", "Well Water Right Summary (cfs)", "",
                     "    #, ID          , Name                    , Admin #     ,     Decree, Cum Decree,  On/Off, "
                     "Right #",
                     " ____, ____________, ________________________, ____________, __________, __________, _______, "
                     "_______",
                     "    1, W1          , Well One                ,    400.00000,       3.00,      3.00,       1,"
                     "       1"}));
    EXPECT_EQ(table("Table 4.1.1a")[8], " Wells          ,       2");
    EXPECT_EQ(table("Table 4.1.1a")[12], " Total          ,      11");
}

TEST_F(OuttblTest, AGageWithAMissingYearStaysMissingWhereItsNodeComesTwice) {
    // Two records of one year at node 1, whose gage missed a value: both
    // rows show -999, the second as well as the first.
    node(1, "N1", "Upper Node");
    // With a single year the averages equal the totals, so 700 is printed as 700.
    ind.iystr = ind.iyend = 1950;
    sy4.chkvol(1, 4) = sy4.chkvol(2, 4) = 1;
    sy4.chkcum(13, 1) = 700;
    sy4.chkhis(13, 1) = -999;
    outtbl(2);
    const Lines t = table("Table 4.1.4a");
    // Six heading lines and two rows. The check has to stop the test on a mismatch because the
    // next lines index the rows directly.
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[6], "    1, N1          , Upper Node              ,       700.,      -999.,      -999.");
    EXPECT_EQ(t[7], "    2, N1          , Upper Node              ,       700.,      -999.,      -999.");
    // Both rows read this one element, so the mark must still be there after the table is written.
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 1), -999.0f);
}

TEST_F(OuttblTest, AYearOfTheHistoricFileMayHoldOneRecordMoreThanThereAreGages) {
    // The count of a year's records stops one past the gages: at the limit
    // the table reads the node of record maxrun + 1.
    node(1, "N1", "Upper Node");
    ind.iystr = ind.iyend = 1950;
    // All the records point to node 1, the only one filled, so the last row has a name to print.
    // Its flows were never set and show as 0.
    for (std::int32_t j = 1; j <= maxrun + 1; ++j) sy4.chkvol(j, 4) = 1;
    outtbl(maxrun + 1);
    const Lines t = table("Table 4.1.4a");
    // The row number 3001 is maxrun + 1 written out, so this text has to follow if the limit is
    // changed. The table spans many pages, and table() returns them joined, which makes the last
    // row the back of the vector.
    EXPECT_EQ(t.back(), " 3001, N1          , Upper Node              ,         0.,         0.,         0.");
}

// Counts of the table's lines that start with `s`.
std::size_t count(const Lines& t, const std::string& s) {
    // Matches the start of the line only. Called with a table's title, it gives the number of
    // pages, since the title is written once at the top of a page.
    return std::size_t(std::count_if(t.begin(), t.end(), [&](const std::string& l) { return l.starts_with(s); }));
}

TEST_F(OuttblTest, TablesRepeatTheirHeadersAfterSixtyRowsAndAStructureStaysOnOnePage) {
    ind.iystr = ind.iyend = 1950;
    // One node serves all the ditches and all the return entries; this test is about page breaks,
    // not about values.
    node(1, "N1", "Upper Node");
    ind.numdly = 1;
    sy3.idly(1) = 1;
    sy3.dlytot(1) = 100;
    // 61 ditches; the first with 62 return entries and a loss, and 65
    // rights; the second with one entry and one right.
    for (std::int32_t nd = 1; nd <= 61; ++nd) {
        // Called in ascending order, which leaves numdiv at 61: one row more than a page takes.
        diversion(nd, ("D" + std::to_string(nd)).c_str(), "Ditch", 1, 1, 1, 1, 1);
        dv2.nrtn(nd + 1) = 0;
    }
    dv2.nrtn(1) = 1;
    // Entries of 1 % through a table of 100 %, which add up to 62 % net.
    for (std::int32_t e = 1; e <= 62; ++e) {
        dv2.irnsta(e) = 1;
        dv2.pcttot(e) = 1;
        dv2.idlytb(e) = 1;
    }
    // Entry 63 is the single one of the second ditch. Its range is closed by the loop below, which
    // sets all later starts to 64, so the ditches from D3 on have empty ranges and no rows.
    dv2.nrtn(2) = 63;
    dv2.irnsta(63) = 1;
    dv2.pcttot(63) = 100;
    dv2.idlytb(63) = 1;
    for (std::int32_t nd = 2; nd <= 61; ++nd) dv2.nrtn(nd + 1) = 64;
    // The loss that brings the first ditch to 100: 62 + 38.
    dv2.pctrtn(1) = 38;
    // Each decree is 1, so the running sum in a row equals the number of the right and ends at
    // 65.00.
    for (std::int32_t k = 1; k <= 65; ++k) diversionRight(k, 1, k, 1, 1);
    diversionRight(66, 2, 66, 1, 1);
    // No historic records: the flow comparison plays no part here.
    outtbl(0);

    // Rows 1 to 60, the title and headers again, then row 61.
    const Lines structures = table("Table 4.2.1a");
    EXPECT_EQ(count(structures, "Table 4.2.1a"), 2u);
    const auto second = std::find(structures.begin() + 1, structures.end(), "Table 4.2.1a");
    ASSERT_EQ(second - structures.begin(), 6 + 60 + 1);  // title block, 60 rows, the blank line
    // After the six heading lines of the second page just one row is left, number 61.
    EXPECT_EQ(Lines(second + 6, structures.end()).size(), 1u);
    EXPECT_TRUE(structures.back().starts_with("   61, D61 ")) << structures.back();

    // D1's 62 entries and its loss row on one page (64 rows counted), the
    // headers again before D2.
    const Lines returns = table("Table 4.2.1b");
    EXPECT_EQ(count(returns, "Table 4.2.1b"), 2u);
    // Six heading lines, 62 entries with the loss row, a blank line, six heading lines again and
    // the row of D2. A page is thus allowed to grow past sixty rows when that keeps a structure
    // together.
    EXPECT_EQ(returns.size(), 6u + 63 + 1 + 6 + 1);
    // Index 68 is the row after the 62 entries, the loss row.
    EXPECT_EQ(returns[6 + 62], "     ,             ,                         , Loss        ,                         ,"
                               "        ,        ,        ,   38.00,  100.00");
    EXPECT_TRUE(returns.back().starts_with("    2, D2          , Ditch ")) << returns.back();

    // D1's 65 rights on one page, numbered 1 to 65; D2's right opens a new
    // page as number 1.
    const Lines rights = table("Table 4.2.5a");
    EXPECT_EQ(count(rights, "Table 4.2.5a"), 2u);
    // Five heading lines here, so the 65th right is at index 69. Its running sum and its number
    // are both 65.
    EXPECT_TRUE(rights[5 + 65 - 1].ends_with(",     65.00,       1,      65")) << rights[5 + 64];
    // The number of the right starts again at 1 with the new page. Without a page break it runs on
    // from one structure to the next, as the three rights of basin() show.
    EXPECT_TRUE(rights.back().ends_with(",       1,       1")) << rights.back();
    EXPECT_TRUE(rights.back().starts_with("    2, D2 ")) << rights.back();
}

// The other side of the limit: with exactly sixty rows the title must come once. Together with the
// 61 rows of the test above this fixes where the break falls.
TEST_F(OuttblTest, SixtyRowsFitOnAPage) {
    ind.iystr = ind.iyend = 1950;
    node(1, "N1", "Upper Node");
    for (std::int32_t nd = 1; nd <= 60; ++nd) diversion(nd, "D", "Ditch", 1, 1, 1, 1, 1);
    outtbl(0);
    EXPECT_EQ(count(table("Table 4.2.1a"), "Table 4.2.1a"), 1u);
}

// A label takes eight characters. Codes 1 to 5 have words, padded on the left; others, 0 and
// negative ones included, print as "Code" and the number in four places.
TEST_F(OuttblTest, DemandTypeLabels) {
    const struct {
        std::int32_t code;
        const char* label;
    } cases[] = {{1, " Mon-Tot"}, {2, " Ann-Tot"}, {3, " Mon-Iwr"}, {4, " Ann-Iwr"},
                 {5, "    Zero"}, {6, "Code   6"}, {0, "Code   0"}, {-1, "Code  -1"}};
    for (const auto& c : cases) EXPECT_EQ(std::string(demtype(c.code).view()), c.label) << c.code;
}

}  // namespace
}  // namespace tav
