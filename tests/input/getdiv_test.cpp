/*
 * Checks the reader getdiv, which takes structures, owners, efficiencies and return flows from one
 * station file with fixed columns. Small builders compose the records, the fixture's run() writes
 * them to div.dds and calls the reader, and the tests compare the global tables, the log, the
 * screen and the check file. The order of records is part of what is tested: a station record,
 * owner records when there are several owners, a user record, twelve monthly efficiencies when
 * asked for, then the return lines. The tables are global and shared by all cases, so again()
 * comes between two runs of one test.
 */
#include "input/getdiv.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/reader_data.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/getrin.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

// The records as the station file lays them out.  Numbers go in as text,
// right-justified in their fields, so a test can write a field without a
// decimal point or with a letter in it.  A return line: 36 columns left
// blank, the return node's ID in 12, the percent in 8 and the delay table
// in 8 (its number, or an ID in 12).
constexpr std::string_view nodeLayout = "(a12,a24,a12,14x,f8.0)";
// The first number of a station, user or return record begins in column 49, after 48 columns of
// text or blanks. A change to one width here moves all the fields behind it, and the reader would
// take the wrong columns.
constexpr std::string_view stationLayout = "(a12,a24,a12,a8,a8,a8,a8,1x,a12)";
constexpr std::string_view userLayout = "(12x,a24,12x,a8,a8,a8,a8,a8,a8)";
// Which of the two return layouts applies depends on ind.interv: the tests use this one with -1
// and 12, and the one with a text ID with -999.
constexpr std::string_view returnLayout = "(36x,a12,f8.0,i8)";
constexpr std::string_view returnIdLayout = "(36x,a12,f8.0,a12)";

using Id = io::Text<12>;
using Name = io::Text<24>;
using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;


// The arguments are not in the order of the record: owners and daily come before onoff and cap
// here, but behind them in the file. With an owner count above 1, the caller must add that many
// owner records before user().
std::string station(std::string_view id, std::string_view at, std::string_view owners = "1",
                    std::string_view daily = "", std::string_view onoff = "1", std::string_view cap = "25",
                    std::string_view rep = "0") {
    return io::formatf(stationLayout,
                       {Id(id), Name("ditch " + std::string(id)), Id(at), onoff, cap, owners, rep, Id(daily)}) +
           "\n";
}
// The efficiency has a decimal point for a reason: a field without one is read with two implied
// decimals, so "60" would become 0.6. The count nret must match the number of return lines the
// caller adds, because the reader takes the lines by count.
std::string user(std::string_view idvcom = "1", std::string_view nret = "0", std::string_view eff = "60.",
                 std::string_view area = "100", std::string_view irturn = "1", std::string_view aux = "0") {
    return io::formatf(userLayout, {Name("user"), idvcom, nret, eff, area, irturn, aux}) + "\n";
}
std::string ret(std::string_view at, float pct, std::int32_t delay) {
    return io::formatf(returnLayout, {Id(at), pct, delay}) + "\n";
}
// The delay ID goes through Id and fills twelve columns, with any leading blanks kept.
std::string retText(std::string_view at, float pct, std::string_view delay) {
    return io::formatf(returnIdLayout, {Id(at), pct, Id(delay)}) + "\n";
}
// A structure with one owner, demand code 1 and no returns.
std::string simple(std::string_view id, std::string_view at) { return station(id, at) + user(); }


// Reads the monthly table back for one user; a user with just an average must show it twelve
// times.
Reals months(int nu) {
    Reals v;
    for (int m = 1; m <= 12; ++m) v.push_back(dv3.diveff(m, nu));
    return v;
}

const std::string rule(rule72());
const std::string opening = lines({rule, "  GetDiv; Diversion Station (*.dds)                 ", "    div.dds"});
// Begins with a blank line and a rule of its own, so it closes the log in the same way whatever
// message comes before it.
const std::string stopLog = lines({"", rule, "  GetDiv; Stopped in GetDiv"});
const std::string stopScreen = "  Stopped in GetDiv, see the log file (*.log)\nStop 1\n";
// Written after the structures have been read. Errors inside the station records come before it,
// so their expected logs lack this line.
std::string counted(int n) { return io::formatf("(a,i5)", {"  GetDiv; Number of Diversions       = ", n}) + "\n"; }

// A main stem with a tributary, and a second outlet in the middle of the
// list:
//
//   1 A1 - 2 A2 -.
//          3 M1 - 4 M2 - 6 M3 - 7 M4 - 8 OUT
//   5 C1 (an outlet)
const std::string basin = node("A1", "A2") + node("A2", "M2") + node("M1", "M2") + node("M2", "M3") + node("C1", "") +
                          node("M3", "M4") + node("M4", "OUT") + node("OUT", "");

// Fixture for the reader with a fixed file name and network. Tests of a missing or absent file
// change the registered name and call getdiv directly instead of using run().
class Getdiv : public FrameTest {
protected:
    // With ind.infile at 1 the reader takes the file name from the name table; at 0 it takes it
    // from a response file. The network comes before any run because stations and returns are
    // looked up in it.
    Getdiv() {
        ind.infile = 1;
        ind.interv = -1;
        wel.idemtyp = 1;
        charx.filreg(slotRiverNetwork) = "net.rin";
        charx.filreg(slotDiversionStation) = "div.dds";
        readNetwork(basin);
        again();
    }
    // A fresh log, screen and check file, and an empty structure-node
    // list, for the next case of a table.
    void again() {
        fresh();
        // The list is shared with other readers and is appended to, so it would otherwise keep the
        // nodes of the case before.
        ind.nstrnd = 0;
    }
    int run(const std::string& text) {
        // The same file is overwritten by each run. An empty text gives a file that is present but
        // holds no structures, which differs from the name "-1".
        testkit::writeFile("div.dds", text);
        return stopCode([] { getdiv(1, 0, maxsta); });
    }
    // A run that must stop: its log after the opening lines (the message
    // and the closing lines) and its screen.
    void expectStop(const std::string& text, const std::string& logMessage, const std::string& screenMessage) {
        // The log is compared as a whole. A message that is missing, repeated or out of order
        // therefore fails, and not just one with other words.
        EXPECT_EQ(run(text), 1);
        EXPECT_EQ(log(), opening + logMessage + stopLog);
        EXPECT_EQ(console.screen(), screenMessage + stopScreen);
    }
};

// ---- the structures and their tables ---------------------------------------------------

TEST_F(Getdiv, FillsTheStructureUserAndReturnTables) {
    // D2's ID and the return node M3 are written with leading blanks and must be stored and found
    // without them. D2 has no owner and no return, so it also checks that an empty range between
    // two filled ones is kept.
    ASSERT_EQ(run("# diversions\n#\n" + station("D1", "A2", "1", "", "1", "25", "0") +
                  user("1", "2", "60.", "100", "1", "7") + ret("M2", 60, 1) + ret("  M3", 40, 2) +
                  station("  D2", "M1", "0", "D2", "0", "12.5", "1") + user("2", "0", "55.", "50", "2", "3") +
                  station("D3", "M3", "1", "3") + user("5", "1", "70.", "0", "0", "0") + ret("M4", 100, 3)),
              -1);
    EXPECT_EQ(ind.numdiv, 3);
    EXPECT_EQ(ind.numuse, 3);
    EXPECT_EQ(wel.numdxw, 3);
    EXPECT_EQ(column(cid.cdivid, 3), (std::vector<Id>{"D1", "D2", "D3"}));
    // view() shows all twelve characters, so this checks both the shift to the left and the
    // padding.
    EXPECT_EQ(cid.cdivid(2).view(), "D2          ");
    EXPECT_EQ(name1.divnm(1).view(), "ditch D1                ");
    EXPECT_EQ(words(sy1.divnam, 3), "ditch D3                ");
    EXPECT_EQ(column(dv1.idvsta, 3), (Ints{2, 3, 6}));
    // The inverse of the table above: structures 1, 2 and 3 stand at nodes 2, 3 and 6, and the
    // other nodes hold 0.
    EXPECT_EQ(column(callcom.icalst, 8), (Ints{0, 1, 2, 0, 0, 3, 0, 0}));
    EXPECT_EQ(column(dv1.idvon, 3), (Ints{1, 0, 1}));
    EXPECT_EQ(column(dv1.divcap, 3), (Reals{25, 12.5f, 25}));
    EXPECT_EQ(column(repx.ireptyp, 3), (Ints{0, 1, 0}));
    EXPECT_EQ(column(dv1.idvcod, 3), (Ints{20100, 20100, 20100}));
    EXPECT_EQ(column(daycom.idayd, 3), (Ints{0, 1, 3}));
    EXPECT_EQ(column(daycomc.cdividy, 3), (std::vector<Id>{"", "D2", "D3"}));

    // One user per structure.
    EXPECT_EQ(column(dv1.iusbeg, 4), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(column(dv1.idvcom, 3), (Ints{1, 2, 5}));
    EXPECT_EQ(column(dv1.area, 3), (Reals{100, 50, 0}));
    EXPECT_EQ(column(dv2.irturn, 3), (Ints{1, 2, 0}));
    EXPECT_EQ(column(dv1.dvaux, 3), (Reals{7, 3, 0}));
    EXPECT_EQ(column(dv3.diveffa, 3), (Reals{60, 55, 70}));
    EXPECT_EQ(months(2), Reals(12, 55.f));
    // Codes 1 and 2 are counted and D3's code 5 is not.
    EXPECT_EQ(ind.ndivin, 2);
    EXPECT_EQ(ind.idemsrc, 3);

    // D2 has no owner entry; D1 and D3 one each, named after the structure.
    EXPECT_EQ(divownc.numdown, 2);
    // D1 has entry 1, D2 an empty range, and D3 entry 2.
    EXPECT_EQ(column(divownc.ndowner, 4), (Ints{1, 2, 2, 3}));
    EXPECT_EQ(column(divownc.cdivown, 2), (std::vector<Name>{"ditch D1", "ditch D3"}));
    EXPECT_EQ(column(divownc.pctown, 2), (Reals{100, 100}));

    EXPECT_EQ(ind.numrtn, 3);
    // D1's returns are entries 1 and 2, D2's range from 3 to 2 is empty, and D3 has entry 3.
    EXPECT_EQ(column(dv2.nrtn, 4), (Ints{1, 3, 3, 4}));
    EXPECT_EQ(column(dv2.irnsta, 3), (Ints{4, 6, 7}));
    EXPECT_EQ(column(dv2.pcttot, 3), (Reals{60, 40, 100}));
    EXPECT_EQ(column(dv2.idlytb, 3), (Ints{1, 2, 3}));

    // The return nodes join the structure-node list in node order.
    EXPECT_EQ(ind.nstrnd, 3);
    EXPECT_EQ(column(sy2.istrnd, 3), (Ints{4, 6, 7}));
    // Gives the place of each node in the list above: istrnd(2) is 6 and iordnd(6) is 2. Nodes
    // outside the list have 0.
    EXPECT_EQ(column(sy2.iordnd, 8), (Ints{0, 0, 0, 1, 0, 2, 3, 0}));

    EXPECT_FALSE(io::isOpen(4));
    EXPECT_EQ(log(), opening + counted(3));
    EXPECT_EQ(console.screen(), "");
    // Empty because every return here goes to a node below its structure and no user is a carrier.
    EXPECT_EQ(chk(), "");
}

TEST_F(Getdiv, AFileNamedMinusOneMeansNoDiversions) {
    // The counts start above zero so that the test sees the reader clear them.
    ind.numdiv = 5;
    ind.numuse = ind.ndivin = ind.idemsrc = ind.numrtn = divownc.numdown = wel.numdxw = 4;
    charx.filreg(slotDiversionStation) = "-1";
    ASSERT_EQ(stopCode([] { getdiv(1, 0, maxsta); }), -1);
    EXPECT_EQ(ind.numdiv, 0);
    EXPECT_EQ(wel.numdxw, 0);
    EXPECT_EQ(ind.numuse + ind.ndivin + ind.idemsrc + ind.numrtn + divownc.numdown, 0);
    // Both start indexes must be 1, which makes the first range empty for code that loops over
    // them.
    EXPECT_EQ(dv1.iusbeg(1), 1);
    EXPECT_EQ(dv2.nrtn(1), 1);
    EXPECT_EQ(ind.nstrnd, 0);
    EXPECT_EQ(log(), lines({rule, "  GetDiv; Diversion Station (*.dds)                 ",
                            " GetDiv; FYI no diversion data provided"}) +
                         counted(0));
}

TEST_F(Getdiv, TakesTheNameFromASequentialResponseFile) {
    // The name is now read from unit 20, which the test has to open before the call.
    ind.infile = 0;
    testkit::writeFile("div.dds", simple("D1", "A1"));
    openText("run.rsp", "div.dds\n", 20);
    ASSERT_EQ(stopCode([] { getdiv(20, 0, maxsta); }), -1);
    EXPECT_EQ(ind.numdiv, 1);

    again();
    // The second response file is empty, so the run ends before there is a name to log. That is
    // why the expected text has no line with div.dds and reports the response file instead.
    openText("run.rsp", "", 20);
    EXPECT_EQ(stopCode([] { getdiv(20, 0, maxsta); }), 1);
    EXPECT_EQ(log(), lines({rule, "  GetDiv; Diversion Station (*.dds)                 ",
                            " GetDiv; Problem. End of file #   20 encountered", "   File name: *.rsp"}) +
                         stopLog);
}

// ---- owners ---------------------------------------------------------------------------

TEST_F(Getdiv, OwnersOfAStructureGetTheirSharesAsFractions) {
    // The cases vary how owners are written: names in quotes or plain, values parted by blanks or
    // commas, and a name and its percent on separate records.
    struct Case {
        const char* name;
        std::string owners;  // the owner records
        std::vector<float> shares;
        std::vector<std::string> logged;
    } cases[] = {
        {"50 / 30 / 20",
         "'North Co' 50\n\"South Co\" 30\nWest 20\n",
         {0.5f, 0.3f, 0.2f},
         {"  GetDiv; North Co                50.0", "  GetDiv; South Co                30.0",
          "  GetDiv; West                    20.0"}},
        // Three thirds in 4-byte reals add to 100.0000038: inside the
        // tolerance.
        {"33.33 / 33.33 / 33.34",
         "A 33.33\nB 33.33\nC 33.34\n",
         {0.3333f, 0.3333f, 0.3334f},
         {"  GetDiv; A                       33.33", "  GetDiv; B                       33.33",
          "  GetDiv; C                       33.34"}},
        {"values over several records",
         "A\n 50.0005\nB,49.9995\nC 0\n",
         {0.500005f, 0.499995f, 0.f},
         {"  GetDiv; A                       50.0005", "  GetDiv; B                       49.9995",
          "  GetDiv; C                       0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // D1 stands between two structures with one owner. D0 takes owner entry 1, D1 entries 2 to
        // 4 and D2 entry 5, so a wrong number of owner records read for D1 would also upset D2.
        ASSERT_EQ(run(simple("D0", "A1") + station("D1", "M2", "3") + c.owners + user() + simple("D2", "M1")), -1);
        EXPECT_EQ(ind.numdiv, 3);
        EXPECT_EQ(divownc.numdown, 5);
        EXPECT_EQ(column(divownc.ndowner, 4), (Ints{1, 2, 5, 6}));
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(divownc.pctown(2 + k), c.shares[std::size_t(k)]);
        EXPECT_EQ(divownc.cdivown(5).view(), "ditch D2                ");
        // A single owner is stored as 100, while the shares of several owners are stored as
        // fractions: 50 percent becomes 0.5. Code that uses pctown has to know which of the two it
        // holds.
        EXPECT_EQ(divownc.pctown(5), 100.f);
        std::string expected =
            opening + "  GetDiv; FYI multiple owners for Diversion D1           ditch D1" + std::string(16, ' ') + "\n";
        // These lines show the percent as it was read, before it is turned into a fraction.
        for (const std::string& l : c.logged) expected += l + "\n";
        EXPECT_EQ(log(), expected + counted(3));
    }
}

TEST_F(Getdiv, OwnerPercentsMustAddTo100) {
    const std::string head = "  GetDiv; FYI multiple owners for Diversion D1           ditch D1" + std::string(16, ' ');
    // The same text serves for sums below and above 100.
    const std::string why =
        lines({"", rule, "  GetDiv; Problem diversion ownership is less than 100% for ID: D1          ",
               "          (the percents must add to 100 within 0.001)"});
    // The sums are 99, 99.99 and 100.002, each further from 100 than the tolerance of 0.001. The
    // closing list rounds to whole numbers, so 50.002 appears as 50. and the exact values stand in
    // the lines written while the owners were read.
    struct Case {
        const char* name;
        std::string owners;
        std::string logged;  // after the FYI line
    } cases[] = {
        {"50 / 30 / 19", "A 50\nB 30\nC 19\n",
         lines({"  GetDiv; A                       50.0", "  GetDiv; B                       30.0",
                "  GetDiv; C                       19.0"}) +
             why +
             lines({"    1 Owner Name = A                        Percent =        50.",
                    "    2 Owner Name = B                        Percent =        30.",
                    "    3 Owner Name = C                        Percent =        19."})},
        {"three thirds of 33.33", "A 33.33\nB 33.33\nC 33.33\n",
         lines({"  GetDiv; A                       33.33", "  GetDiv; B                       33.33",
                "  GetDiv; C                       33.33"}) +
             why +
             lines({"    1 Owner Name = A                        Percent =        33.",
                    "    2 Owner Name = B                        Percent =        33.",
                    "    3 Owner Name = C                        Percent =        33."})},
        {"more than 100 by 0.002", "A 50\nB 50.002\n0 0\n",
         lines({"  GetDiv; A                       50.0", "  GetDiv; B                       50.002",
                "  GetDiv; 0                       0.0"}) +
             why +
             lines({"    1 Owner Name = A                        Percent =        50.",
                    "    2 Owner Name = B                        Percent =        50.",
                    "    3 Owner Name = 0                        Percent =         0."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        expectStop(station("D1", "M2", "3") + c.owners + user(), head + "\n" + c.logged, "");
    }
}

// ---- efficiencies -----------------------------------------------------------------------

TEST_F(Getdiv, AverageOrMonthlyEfficiencies) {
    const Reals twelve{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 95, 85};
    // The average and the request for monthly values share one field. Values below -0.001 ask for
    // twelve numbers, and -0.001 itself is still an average. Blanks inside the field are skipped:
    // " 7 5 5 0" is 7550, and with two implied decimals 75.5.
    struct Case {
        const char* name;
        std::string field;    // the average efficiency as written
        std::string monthly;  // the records that follow the user record
        float average;
        Reals months;
    } cases[] = {
        {"with a point", "60.5", "", 60.5f, Reals(12, 60.5f)},
        {"two implied decimals", "  7550", "", 75.5f, Reals(12, 75.5f)},
        {"blanks inside the field", " 7 5 5 0", "", 75.5f, Reals(12, 75.5f)},
        {"-0.0005 is an average", "-0.0005", "", -0.0005f, Reals(12, -0.0005f)},
        {"-0.001 is an average", "-0.001", "", -0.001f, Reals(12, -0.001f)},
        {"-1 asks for twelve values", "-1.", "10 20 30 40 50 60\n70 80\n90 100 95 85\n", -1.f, twelve},
        {"-0.0011 asks for twelve values", "-0.0011", "10,20,30,40,50,60,70,80,90,100,95,85 ignored\n", -0.0011f,
         twelve},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // The structure after it must read as usual.
        ASSERT_EQ(
            run(station("D1", "M2") + user("1", "1", c.field) + c.monthly + ret("M3", 100, 1) + simple("D2", "M1")),
            -1);
        EXPECT_EQ(ind.numdiv, 2);
        // The average keeps the negative value that asked for monthly data; it is not replaced by
        // a mean of the twelve.
        EXPECT_FLOAT_EQ(dv3.diveffa(1), c.average);
        EXPECT_EQ(months(1), c.months);
        EXPECT_EQ(months(2), Reals(12, 60.f));
        // The return line follows the monthly values. If it is read correctly, the reader took
        // exactly the records that held them, whether one or three.
        EXPECT_EQ(dv2.irnsta(1), 6);
    }
}

TEST_F(Getdiv, TransmountainEfficiencyMayNotPass100) {
    const std::string message =
        lines({"", rule,
               "  GetDiv; Problem for Div or Well station = D1           type = 4 which indicates transmountain, but",
               "          efficiency is not 100%.          To do; Change type or efficiency data to 100%"});
    // The limit has a small tolerance, passed by 100.0005 and exceeded by 100.002. With monthly
    // values every month counts, so a single one in December is enough to stop the run.
    struct Case {
        const char* name;
        std::string irturn, field, monthly;
        bool stops;
    } cases[] = {
        {"100.0005", "4", "100.0005", "", false},
        {"100.002", "4", "100.002", "", true},
        {"80", "4", "80.", "", false},
        {"one month at 100.002", "4", "-1.", "100 100 100 100 100 100 100 100 100 100 100 100.002\n", true},
        {"not transmountain", "1", "100.002", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // The message comes before the count of structures is logged, so the failing cases expect
        // nothing between the opening lines and the message.
        const std::string text = station("D1", "M2") + user("1", "0", c.field, "0", c.irturn) + c.monthly;
        if (c.stops) {
            expectStop(text, message, "");
        } else {
            EXPECT_EQ(run(text), -1);
            EXPECT_EQ(ind.numdiv, 1);
        }
    }
}

// ---- returns ------------------------------------------------------------------------------

TEST_F(Getdiv, ReturnLinesCarryNumericOrTextDelayIds) {
    // With this value the delay field is a number. The negative one must come through with its
    // sign, and the text IDs stay blank.
    ind.interv = 12;
    ASSERT_EQ(run(station("D1", "A1") + user("1", "2") + ret("A2", 25, 17) + ret("M4", 75, -3)), -1);
    EXPECT_EQ(column(dv2.irnsta, 2), (Ints{2, 7}));
    EXPECT_EQ(column(dv2.pcttot, 2), (Reals{25, 75}));
    EXPECT_EQ(column(dv2.idlytb, 2), (Ints{17, -3}));
    EXPECT_EQ(column(dv2.crtndl, 2), (std::vector<Id>{"", ""}));

    again();
    // Switches the delay field to a twelve-character ID. The numeric table then holds 0, so code
    // that reads the delays has to look at interv to know which table applies.
    ind.interv = -999;
    ASSERT_EQ(
        run(station("D1", "A1") + user("1", "2") + retText("A2", 25, "Lag 17") + retText("  M4", 75, "  Ditch-Pat")),
        -1);
    EXPECT_EQ(column(dv2.irnsta, 2), (Ints{2, 7}));
    EXPECT_EQ(column(dv2.pcttot, 2), (Reals{25, 75}));
    EXPECT_EQ(column(dv2.crtndl, 2), (std::vector<Id>{"Lag 17", "  Ditch-Pat"}));
    EXPECT_EQ(dv2.crtndl(2).view(), "  Ditch-Pat ");  // left as read
    EXPECT_EQ(column(dv2.idlytb, 2), (Ints{0, 0}));
}

TEST_F(Getdiv, ReturnsAtOrAboveTheStructureAreListedInTheCheckFile) {
    // D1 at M2 returns below it (M3), to its own node and to two nodes
    // above it; D2's return below it is not listed; D3's is, and the
    // listing counts on.
    ASSERT_EQ(run(station("D1", "M2") + user("1", "4") + ret("M3", 10, 1) + ret("M2", 20, 1) + ret("A1", 30, 1) +
                  ret("M1", 40, 1) + station("D2", "A1") + user("1", "1") + ret("M2", 100, 1) + station("D3", "M4") +
                  user("1", "1") + ret("A2", 100, 1)),
              -1);
    EXPECT_EQ(ind.numrtn, 6);
    // The entries keep the order of the file. Node 4 occurs twice, once from D1 and once from D2,
    // so these six entries give five nodes in the structure-node list.
    EXPECT_EQ(column(dv2.irnsta, 6), (Ints{6, 4, 1, 3, 4, 2}));
    // The log has just a pointer to the check file. It is a warning, so the run goes on and the
    // entries are stored as usual.
    EXPECT_EQ(log(), opening + "  GetDiv; Warning See *.chk for details regarding: Return Flows\n" + counted(3));
    EXPECT_EQ(chk(), lines({"  GetDiv; Problem the following structure(s) return water upstream", "",
                            "    # Str ID       Str Name                 Located at   Returns to",
                            "_____ ____________ ________________________ ____________ ____________",
                            "    1 D1           ditch D1                 M2           M2          ",
                            "    2 D1           ditch D1                 M2           A1          ",
                            "    3 D1           ditch D1                 M2           M1          ",
                            "    4 D3           ditch D3                 M4           A2          "}));
    // The structure-node list holds each return node once.
    EXPECT_EQ(column(sy2.istrnd, ind.nstrnd), (Ints{1, 2, 3, 4, 6}));
}

TEST_F(Getdiv, AReturnMustReachANodeWithADownstreamNode) {
    // The node is shown padded to twelve characters. The text covers two causes at once: a node
    // that is not found and a node with nothing downstream.
    const auto message = [](std::string_view at) {
        return lines({"", rule, "  GetDiv: Problem. Return flow to: " + std::string(Id(at).view()) + " from Diversion:",
                      "          ID: D1           Named: ditch D1                ",
                      "          was not found or is not allowed at the last",
                      "          river station.  For the latter case, add one",
                      "          additional river node to the *.rin file"});
    };
    // OUT and C1 exist but have no downstream node, and being last in the list makes no
    // difference. The blanks before NOPE are gone in the message, since a return node is shifted
    // left before it is looked up.
    struct Case {
        const char* name;
        std::string at;
        std::string shown;
    } cases[] = {
        {"the last node of the list", "OUT", "OUT"},
        {"an outlet inside the list", "C1", "C1"},
        {"a node not in the network", "  NOPE", "NOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        const std::string m = message(c.shown);
        // The first return is a good one, which shows that each line is checked and not just the
        // first. The text goes to both the log and the screen.
        expectStop(station("D1", "M2") + user("1", "2") + ret("M3", 50, 1) + ret(c.at, 50, 1), m, m);
    }
}

// ---- daily codes, locations ------------------------------------------------------------

TEST_F(Getdiv, TheDailyIdGivesTheDailyCode) {
    // A blank gives 0, a number is its own code, the structure's own ID gives 1 and any other ID
    // 2. For 3 and 4 the structure's ID is stored; -1 and 0 are stored as written.
    struct Case {
        const char* daily;
        std::int32_t code;
        const char* stored;
    } cases[] = {
        {"", 0, ""},     {"3", 3, "D1"},   {"  4", 4, "D1"}, {"D1", 1, "D1"},
        {"G7", 2, "G7"}, {"-1", -1, "-1"}, {"0", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.daily + "\"");
        again();
        // The station ID has leading blanks, and the daily ID D1 must still match it. This works
        // if the ID is shifted left before the two are compared.
        ASSERT_EQ(run(station("  D1", "M2", "1", c.daily) + user()), -1);
        EXPECT_EQ(daycom.idayd(1), c.code);
        EXPECT_EQ(daycomc.cdividy(1).view(), Id(c.stored).view());
    }
}

TEST_F(Getdiv, ARiverLocationMustBeANodeOfTheNetwork) {
    const auto message = [](std::string_view at) {
        return lines({"", rule, "  GetDiv; Problem for diversion id = D2          ",
                      "          in the diversion station file (*.dds) ",
                      "          the river location (cgoto) = " + std::string(Id(at).view()),
                      "          cannot be found in the network file (*.rin)",
                      "          (If the id looks ok, Check to be sure it",
                      "          does not contain a tab character"});
    };
    // Locations are compared as they stand.
    std::string m = message(" M2");
    // Unlike a structure ID or a return node, the location is not shifted left, so " M2" is not
    // the node M2. D1 with the plain name passes first.
    expectStop(simple("D1", "M2") + simple("D2", " M2"), m, m);

    // A blank location is reported before the search, which then fails.
    again();
    m = message("");
    expectStop(simple("D1", "M2") + simple("D2", ""), m + m, m + m);
}

// ---- base-flow mode ------------------------------------------------------------------

TEST_F(Getdiv, BaseFlowModeDropsAnnualDemandsAndEfficiencyWeighting) {
    const std::string annual = lines({rule, "  GetDiv; Warning, Annual diversions not used in base flow calcs"});
    const std::string iwr = lines(
        {rule,
         "  GetDiv; Problem, In Baseflow mode yet diversion code in *.dds says IWR data provided (idvcom = 3). for ID "
         "= D1          ",
         "          Set to 1 to avoid having historic diversion data weighted by efficiency."});
    const std::string demandType =
        lines({rule, "  GetDiv; Warning, for baseflow calculations reset control",
               "          variable icondem (idemtyp) = 1 to insure no ",
               "          adjustments to historic diversion and well", "          pumping data"});
    // Base flow is mode 1 or 9. There the codes 2 and 4 turn into 5 with a warning, 3 turns into 1
    // with another, and 1 and 5 stay without a message. An idemtyp of 3 is set back to 1 in base
    // flow and kept in mode 0.
    struct Case {
        std::int32_t ioptio, idemtyp;
        const char* idvcom;
        std::int32_t code, ndivin, idemsrc, idemtypAfter;
        std::string logged;
    } cases[] = {
        {1, 1, "4", 5, 1, 3, 1, annual},
        {9, 1, "2", 5, 1, 3, 1, annual},
        {1, 1, "3", 1, 2, 3, 1, iwr},
        {9, 1, "1", 1, 2, 3, 1, ""},
        {1, 1, "5", 5, 1, 3, 1, ""},
        {1, 3, "4", 5, 1, 3, 1, annual + demandType},
        // Outside base-flow mode the codes stay.
        {0, 3, "4", 4, 2, 3, 3, ""},
        {2, 1, "3", 3, 2, 3, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ioptio " << c.ioptio << ", code " << c.idvcom);
        again();
        ind.ioptio = c.ioptio;
        wel.idemtyp = c.idemtyp;
        // D2 asks for monthly data in every case; its own warnings do not
        // repeat the demand-type reset.
        ASSERT_EQ(run(station("D1", "M2") + user(c.idvcom) + simple("D2", "M1")), -1);
        EXPECT_EQ(dv1.idvcom(1), c.code);
        // D2 always counts as one. D1 adds another unless its code ends up as 5.
        EXPECT_EQ(ind.ndivin, c.ndivin);
        EXPECT_EQ(ind.idemsrc, c.idemsrc);
        EXPECT_EQ(wel.idemtyp, c.idemtypAfter);
        EXPECT_EQ(log(), opening + c.logged + counted(2));
    }
}

TEST_F(Getdiv, TheDemandSwitchFollowsTheDemandCodes) {
    // Codes other than 5 are counted in ndivin. In these cases a code 1 or 3 sets the switch to 3,
    // the codes 0, 2 and 4 alone set it to 1, and with only code 5 or no users it is 0.
    struct Case {
        std::vector<const char*> codes;
        std::int32_t ndivin, idemsrc;
    } cases[] = {
        {{"5", "5"}, 0, 0}, {{"2", "4"}, 2, 1}, {{"5", "1"}, 1, 3}, {{"3", "5"}, 1, 3}, {{"0"}, 1, 1}, {{}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codes.size() << " users");
        again();
        std::string text;
        // With no codes the text stays empty, so the last case also checks a station file without
        // any record.
        for (std::size_t k = 0; k < c.codes.size(); ++k)
            text += station("D" + std::to_string(k), "M2") + user(c.codes[k]);
        ASSERT_EQ(run(text), -1);
        EXPECT_EQ(ind.ndivin, c.ndivin);
        EXPECT_EQ(ind.idemsrc, c.idemsrc);
    }
}

// ---- carriers ---------------------------------------------------------------------------

TEST_F(Getdiv, CarriersAreListedInTheCheckFile) {
    // The carriers are the users with irturn 3, here D1 and D3. D1 has an average and D3 monthly
    // values, to show that the listing prints twelve numbers for both; D2 lies between them and is
    // left out.
    ASSERT_EQ(run(station("D1", "M2") + user("1", "0", "60.", "0", "3") + simple("D2", "M1") + station("D3", "A1") +
                  user("1", "0", "-1.", "0", "3") + "10 20 30 40 50 60 70 80 90 100 95 85.25\n"),
              -1);
    // This pointer comes after the count, while the one for return flows comes before it.
    EXPECT_EQ(log(), opening + counted(3) + "  GetDiv; Warning See *.chk for details regarding: Carrier Efficiency\n");
    // The first column counts the carriers and the nd column gives the structure number, so D3 is
    // carrier 2 and structure 3.
    EXPECT_EQ(chk(),
              lines({"  GetDiv; FYI the folloinw structures are carriers",
                     "          and therefore always use average efficiency",
                     "    # ID             nd iuse  irturn DivEff 1 DivEff 2 DivEff 3 DivEff 4 DivEff 5 DivEff 6 "
                     "DivEff 7 DivEff 8 DivEff 9 DivEff 10 DivEff 11 DivEff 12",
                     "    1 D1              1    1       3   60.00   60.00   60.00   60.00   60.00   60.00   60.00   "
                     "60.00   60.00   60.00   60.00   60.00",
                     "    2 D3              3    3       3   10.00   20.00   30.00   40.00   50.00   60.00   70.00   "
                     "80.00   90.00  100.00   95.00   85.25"}));
}

// ---- the end of the structures -----------------------------------------------------------

TEST_F(Getdiv, ABlankIdEndsTheStructuresAfterItsOwnerRecords) {
    // A blank ID ends the list after its owners have been read, and those entries count: D1's one
    // and two more make 3. With no owners the next record is not touched, even if it is not a user
    // record. The end mark \x1a works like the end of the file.
    struct Case {
        const char* name;
        std::string end;
        std::int32_t numdown;
    } cases[] = {
        {"blank ID with two owners", station("", "M1", "2") + "A 50\nB 50\n" + simple("D3", "M1"), 3},
        {"blank ID with one owner", station("", "M1") + simple("D3", "M1"), 2},
        {"blank ID, nothing else of it read", station("", "NOPE", "0") + "not a user record\n", 1},
        {"end mark", "\x1a\n" + simple("D3", "M1"), 1},
        {"end of file", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        ASSERT_EQ(run(simple("D1", "M2") + c.end), -1);
        EXPECT_EQ(ind.numdiv, 1);
        EXPECT_EQ(ind.numuse, 1);
        EXPECT_EQ(divownc.numdown, c.numdown);
        // D1's range still ends at entry 1. Owners read for the blank ID lie behind it and belong
        // to no structure.
        EXPECT_EQ(column(divownc.ndowner, 2), (Ints{1, 2}));
    }
}

TEST_F(Getdiv, ReadStopsNameTheFile) {
    // Letters in the first numeric field of the user record. The error shows the record as it
    // stands in the file, so the expected text drops the newline, which lines() adds again.
    const std::string badUser = user("x1");
    // Owners are logged as they are read, so the first one is already in the log when the second
    // proves missing.
    const std::string owners = "  GetDiv; FYI multiple owners for Diversion D1           ditch D1" +
                               std::string(16, ' ') + "\n  GetDiv; A                       50.0\n";
    const std::string eof = lines({" GetDiv; Problem. End of file #    4 encountered", "   File name: div.dds"});
    // A file that ends too early and a record that cannot be read give different messages: the
    // first has no record to show. In the cut-short cases a count or an efficiency below -0.001
    // promised more data than the file has.
    struct Case {
        const char* name;
        std::string text, logged;
    } cases[] = {
        {"no user record", simple("D1", "M2") + station("D2", "M1"), eof},
        {"an owner record missing", station("D1", "M2", "2") + "A 50\n", owners + eof},
        {"monthly efficiencies cut short", station("D1", "M2") + user("1", "0", "-1.") + "1 2 3 4 5 6 7 8 9 10 11\n",
         eof},
        {"a return line missing", station("D1", "M2") + user("1", "2") + ret("M3", 50, 1), eof},
        {"a letter in a number", simple("D1", "M2") + station("D2", "M1") + badUser,
         lines({" GetDiv; Problem reading file #    4", "   File name: div.dds",
                "   Problem record (next line):", badUser.substr(0, badUser.size() - 1)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        expectStop(c.text, c.logged, "");
    }

    again();
    // The file is never written. The label is logged before the attempt to open it, and the name
    // appears in the error line.
    charx.filreg(slotDiversionStation) = "missing.dds";
    EXPECT_EQ(stopCode([] { getdiv(1, 0, maxsta); }), 1);
    EXPECT_EQ(log(), lines({rule, "  GetDiv; Diversion Station (*.dds)                 ",
                            "  GetDiv; Problem opening file: missing.dds"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

TEST_F(Getdiv, NegativeCountsStop) {
    // The caller passes the number together with its padding, as it stands in the message.
    const auto message = [](std::string_view what) {
        return lines({"", rule, "  GetDiv; Problem. Negative number of " + std::string(what),
                      "          for diversion ID: D2          "});
    };
    std::string m = message("return flow records =    -1");
    // D1 is valid, so the message must name the structure at fault and not the first one.
    expectStop(simple("D1", "M2") + station("D2", "M1") + user("1", "-1"), m, m);
    again();
    m = message("owners =    -2");
    expectStop(simple("D1", "M2") + station("D2", "M1", "-2") + user(), m, m);
}

// ---- limits ---------------------------------------------------------------------------------

TEST_F(Getdiv, AcceptsExactlyMaxdivStructures) {
    std::string many;
    // Every structure has one owner and no returns, so 2288 of them stay under the 2400 owner
    // entries and the structure limit is the one being tested.
    for (int i = 1; i <= maxdiv; ++i) many += simple("D" + std::to_string(i), "M2");
    ASSERT_EQ(run(many), -1);
    EXPECT_EQ(ind.numdiv, maxdiv);
    // The tables with start indexes must have room for an entry behind the last structure.
    EXPECT_EQ(dv1.iusbeg(maxdiv + 1), maxdiv + 1);
    EXPECT_EQ(divownc.ndowner(maxdiv + 1), maxdiv + 1);
    EXPECT_EQ(dv2.nrtn(maxdiv + 1), 1);
    // When several structures share a node, the last one read stays in the table.
    EXPECT_EQ(callcom.icalst(4), maxdiv);

    // A blank ID after the last one still ends the list, its owners read.
    again();
    // The full table does not make the blank ID an error. Its two owners bring the entries to
    // 2290, which still fits.
    ASSERT_EQ(run(many + station("", "M2", "2") + "A 50\nB 50\n"), -1);
    EXPECT_EQ(ind.numdiv, maxdiv);

    again();
    const std::string m = lines({"", rule, " GetDiv; Problem. Too MANY DIVERSION PROJECTS,     MAXIMUM =  2288"});
    expectStop(many + simple("ONE MORE", "M2"), m, m);
}

TEST_F(Getdiv, AcceptsExactlyMaxrtnReturnEntries) {
    // Each line returns 1 percent, so the totals are far from 100. The reader accepts this: unlike
    // owner shares, return percents are not held to a sum of 100 here.
    const std::string line = ret("M3", 1, 1);
    const auto group = [&](const std::string& id, int n) {
        return station(id, "M2") + user("1", std::to_string(n)) + repeat(line, n);
    };
    // The limit of 5001 holds for all structures together: 5000 + 1 fits and 5000 + 2 does not.
    // The cases with one structure show that no smaller limit applies to a single one.
    struct Case {
        const char* name;
        std::string text;
        bool fits;
    } cases[] = {
        {"one structure with maxrtn", group("D1", maxrtn), true},
        {"two structures, maxrtn in all", group("D1", maxrtn - 1) + group("D2", 1), true},
        {"one structure with maxrtn + 1", group("D1", maxrtn + 1), false},
        {"two structures, maxrtn + 1 in all", group("D1", maxrtn - 1) + group("D2", 2), false},
    };
    const std::string m = lines({"", rule, " GetDiv; Problem. Too MANY RETURN FLOW STATIONS, MAX =  5001"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        if (c.fits) {
            ASSERT_EQ(run(c.text), -1);
            EXPECT_EQ(ind.numrtn, maxrtn);
            // One past the last entry, which closes the last user's range. The index is 2 or 3,
            // depending on how many structures the case has.
            EXPECT_EQ(dv2.nrtn(ind.numuse + 1), maxrtn + 1);
            EXPECT_EQ(dv2.irnsta(maxrtn), 6);
        } else {
            expectStop(c.text, m, m);
        }
    }
}

TEST_F(Getdiv, AcceptsExactlyMaxdownOwnerEntries) {
    // 24 structures of 100 owners with 1 percent each fill the table.
    std::string full;
    // 2400 / 100 gives 24 structures with no remainder. The shares of each add up to 100 percent,
    // so the share check passes and the table is exactly full.
    for (int i = 1; i <= maxdown / 100; ++i)
        full += station("D" + std::to_string(i), "M2", "100") + repeat("O 1\n", 100) + user();
    // A structure without owners needs no entry and so is still accepted when the table is full.
    ASSERT_EQ(run(full + station("NONE", "M2", "0") + user()), -1);
    EXPECT_EQ(divownc.numdown, maxdown);
    // One percent is stored as the fraction 0.01, because these structures have several owners.
    EXPECT_FLOAT_EQ(divownc.pctown(maxdown), 0.01f);
    EXPECT_EQ(divownc.ndowner(ind.numdiv + 1), maxdown + 1);

    // The owners' FYI lines come before the message.
    again();
    const std::string m = lines({"", rule, " GetDiv; Problem. Too MANY DIVERSION OWNERS,       MAXIMUM =  2400"});
    // The extra structure has a single owner, which would be entry 2401. The log is too long to
    // spell out, so just its end is compared.
    EXPECT_EQ(run(full + simple("ONE MORE", "M2")), 1);
    EXPECT_TRUE(log().ends_with("  GetDiv; O                       1.0\n" + m + stopLog));
    EXPECT_EQ(console.screen(), m + stopScreen);
}

TEST_F(Getdiv, StopsWhenTheStructureNodeListOverflows) {
    // Earlier readers left one free entry.
    const std::string text = station("D1", "M2") + user("1", "2") + ret("M3", 50, 1) + ret("M3", 50, 1) +
                             station("D2", "M2") + user("1", "1");
    // Leaves one free place of 1725. All three returns go to M3, and a node already in the list
    // takes no new place.
    ind.nstrnd = maxrtnst - 1;
    ASSERT_EQ(run(text + ret("M3", 100, 1)), -1);
    EXPECT_EQ(ind.nstrnd, maxrtnst);
    EXPECT_EQ(sy2.istrnd(maxrtnst), 6);
    // The reverse table must point to the same last place, so that the list and its index agree at
    // the limit.
    EXPECT_EQ(sy2.iordnd(6), maxrtnst);

    again();
    ind.nstrnd = maxrtnst - 1;
    // M4 is a second new node and does not fit. The count is already in the log, because the list
    // is extended after all the structures have been read.
    EXPECT_EQ(run(text + ret("M4", 100, 1)), 1);
    EXPECT_EQ(log(), opening + counted(2) +
                         lines({"", rule, " GetDiv; Problem. Too many return stations, max =  1725"}) + stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

}  // namespace
}  // namespace tav
