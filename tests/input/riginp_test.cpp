/*
 * Runs riginp on small right files for instream stations, reservoirs, diversions and wells, and
 * compares the model, the log, the check file and the screen with what is expected. SetUp names
 * the files and fills a small data set; a test changes what it needs, writes the files and calls
 * riginp through stopCode, which gives -1 for a run that goes through and 1 for a stop. The
 * expected texts are put together from the builders at the top. fresh() starts the outputs anew
 * but leaves the model as it stands, so cases that need the plain data set call SetUp() again.
 */
#include "input/riginp.h"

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
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

// The right record as the files lay it out.  Numbers go in as text,
// right-justified in their fields, so a test can write a field without a
// decimal point or with a letter in it.
constexpr std::string_view recordLayout = "(a12,a24,a12,a16,a8,a8,a8,a8,a8,a12)";

using Id = io::Text<12>;
using Name = io::Text<24>;
using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;
using Doubles = std::vector<double>;

// One right record.  The last four fields are read from reservoir rights
// only.
struct R {
    // The defaults make a usable right out of an ID and a structure alone: administration number
    // 1, decree 1, switched on, all accounts, standard type. A test names only the fields it is
    // about.
    std::string id = "";
    std::string at = "";  // the structure
    std::string admin = "1";
    std::string decree = "1";
    std::string onoff = "1";
    // For a reservoir right 0 stands for all accounts, a positive number for that one account and
    // a negative one for the accounts from 1 up to its absolute value.
    std::string account = "0";
    std::string type = "1";
    std::string fill = "0";
    // Needed only with type -1; a standard right may leave it blank.
    std::string copid = "";
    std::string name = "";  // "right <id>" when empty

    // Lays the fields out in fixed columns. The switch ends in column 80, account, type and fill
    // take columns 81 to 104, and copid starts in column 105. The whole record is 116 characters,
    // the length the tests of unreadable records cut it to.
    std::string text() const {
        return io::formatf(recordLayout, {Id(id), Name(name.empty() ? "right " + id : name), Id(at), admin, decree,
                                          onoff, account, type, fill, Id(copid)}) +
               "\n";
    }
};

// Puts two comment lines before the records, so any test that uses it also shows that comments are
// skipped. They do not count as records either: the second right of a file is reported as data
// record 2.
std::string file(std::initializer_list<R> rs) {
    std::string s = "# rights\n#\n";
    for (const R& r : rs) s += r.text();
    return s;
}
// Builds n records that differ only in their ID, X1 to Xn. There are no comment lines, so a test
// can append one more record directly.
std::string many(int n, const R& r) {
    std::string s;
    for (int k = 1; k <= n; ++k) {
        // A copy, because the ID changes from record to record while the pattern must stay the
        // same for the next.
        R x = r;
        x.id = "X" + std::to_string(k);
        s += x.text();
    }
    return s;
}

// The program prints its counts in five columns, right-justified. Using the same edit descriptor
// here keeps the blanks of the expected lines right for any count.
std::string i5(int v) { return io::formatf("(i5)", {v}); }

// A std::string, so that it can be joined to the headings with +.
const std::string rule(rule72());

// What the log gets from each file.
const std::string isfHeading = "  Riginp; Instream Flow Right File (*.ifr) ";
// The headings go both to the log and to the screen, so the same constants serve the expected text
// of both. Their spelling and their leading and trailing blanks are matched character by
// character.
const std::string resHeading = "  Riginp; Reservoir Right File (*.rer) ";
const std::string divHeading = "  Riginp; Direct Diversion Right File (*.ddr) ";
const std::string welHeading = "  Riginp; Well Right File (*.wer) ";
// What a file that could be opened writes to the log first. The name is the third line and comes
// only after the file is open; a file that fails to open leaves just the first two.
std::string opened(const std::string& heading, const std::string& name) {
    return lines({rule, heading, "    " + name});
}
std::string isfOpen() { return opened(isfHeading, "rights.ifr"); }
std::string resOpen() { return opened(resHeading, "rights.rer"); }
std::string divOpen() { return opened(divHeading, "rights.ddr"); }
std::string welOpen() { return opened(welHeading, "rights.wer"); }
// The count line closes the log of a file that was read. It begins with a different routine name
// than the headings, and the texts are matched as they are printed.
std::string isfCount(int n) { return "  Rininp; FYI Number of InstreamFlow Rights = " + i5(n) + "\n"; }
std::string resCount(int n) { return "  Rininp; FYI Number of Reservoir    Rights = " + i5(n) + "\n"; }
std::string divCount(int n) { return "  Rininp; FYI Number of Diversion    Rights = " + i5(n) + "\n"; }
std::string welCount(int n) { return "  Rininp; FYI Number of Well         Rights = " + i5(n) + "\n"; }
const std::string oprHeading = "  Oprinp; Operational File (*.opr) ";
// SetUp names the operating rule file "-1", so a run that gets as far as the operating rules
// leaves this note in its log.
const std::string noOpr = lines({rule, oprHeading, "  Oprinp; FYI no operational rights provided"});
// The arguments follow the order of the printed summary, with diversions first and instream third,
// which is not the order in which the files are read. The total is their sum: summary(3, 3, 2, 0,
// 3) prints 11.
std::string summary(int div, int res, int isf, int opr, int wel) {
    return lines({"", rule, "", "  Rininp; Water Right Summary", "",
                  "  Number of Diversion Rights       = " + i5(div), "  Number of Reservoir Rights       = " + i5(res),
                  "  Number of Instream Rights        = " + i5(isf), "  Number of Operational Rights     = " + i5(opr),
                  "  Number of Well Rights            = " + i5(wel), "  ________________________________________",
                  "  Total Water Rights               = " + i5(div + res + isf + opr + wel), "", ""});
}
// A problem message: a blank line, 72 underscores and a blank line first.
std::string problem(std::initializer_list<std::string_view> ls) { return lines({"", rule, ""}) + lines(ls); }

// The screen gets the rules and headings but not the file names or counts. These constants build
// on one another, so a run that stops in the diversion file shows screenStart and one that stops
// in the well file screenAll.
const std::string screenStart = lines({" Subroutine Riginp", rule, isfHeading, rule, resHeading, rule, divHeading});
const std::string screenAll = screenStart + lines({rule, welHeading});
// The screen of a read that reaches the operating rules.
const std::string screenOpr = screenAll + lines({rule, oprHeading});
// The last line of the log after a stop. The screen gets a longer text that sends the user to the
// log file.
const std::string stopLog = "  Stopped in Riginp\n";
const std::string stopScreen = lines({"", rule, "", "  Stopped in Riginp, see the log file (*.log)", "Stop 1"});

// The check-file report of structures without a usable right, its heading
// and then the entries given.
std::string noRights(std::initializer_list<std::string_view> entries) {
    // The list goes to the check file. Its heading is written only when there is something to
    // list, so a data set in which all structures pass leaves the check file empty.
    return lines({rule, "", "  Riginp; Warning. Structure with no water rights",
                  "  or free water rights only (admin # .gt.  99998.9)",
                  "  (may be OK if very junior or controlled by an opr right)", "",
                  "    # Structure ID Name                     Type",
                  " ___exb__________exb______________________exb__e"}) +
           lines(entries);
}
// The label at the end is padded to 32 characters, which is where the trailing blanks come from.
const std::string seeDiversions =
    lines({rule, "  RigInp; Warning See *.chk for details regarding: Diversion Rights                "});

// The first n values of row i. In the arrays that tie rights to structures, row 1 holds the
// structure and row 2 the user or the first account.
Ints row(const Arr2<std::int32_t>& a, int i, int n) {
    Ints v;
    for (int j = 1; j <= n; ++j) v.push_back(a(i, j));
    return v;
}

// Rights that give every structure of the data set a usable right.
const std::string everyIsf = file({{.id = "F1", .at = "I1"}, {.id = "F2", .at = "I2"}});
// No account is given, so the default 0 applies and both rights fill all the accounts of their
// reservoir.
const std::string everyRes = file({{.id = "S1", .at = "R1"}, {.id = "S2", .at = "R2"}});
// The sets name the structures of dataSet() by ID. A structure added there needs a right here too,
// or it turns up in the check file of tests that expect none.
const std::string everyDiv = file({{.id = "V1", .at = "D1"}, {.id = "V2", .at = "D2"}, {.id = "V3", .at = "D3"}});
// Wells are not part of the list of structures without rights, but these records let a test read a
// well file without a complaint.
const std::string everyWel = file({{.id = "G1", .at = "W1"}, {.id = "G2", .at = "W2"}, {.id = "G3", .at = "W3"}});

// The tests read and change the global model blocks directly. Some call SetUp() again inside a
// loop, so it has to set everything that only() or an earlier case may have changed.
class RiginpTest : public FrameTest {
protected:
    void SetUp() override {
        // With 1 the file names come from the registry filled below. With 0 they are read one
        // after another from the response file on the unit passed to riginp.
        ind.infile = 1;
        charx.filreg(slotInstreamRight) = "rights.ifr";
        charx.filreg(slotReservoirRight) = "rights.rer";
        charx.filreg(slotDiversionRight) = "rights.ddr";
        charx.filreg(slotWellRight) = "rights.wer";
        // "-1" means that no such file is given, so the reader of operating rules just leaves its
        // note.
        charx.filreg(slotOperationalRight) = "-1";
        dataSet();
    }

    // Instream stations I1, I2; reservoirs R1 (3 accounts), R2 (1 account);
    // diversion structures D1, D2, D3 with one user each; wells W1, W2
    // (supplementing D2), W3; everything switched on.
    static void dataSet() {
        // The counts are set outright, which takes back a third or fourth structure that a test
        // has added.
        ind.numifr = 2;
        for (int i = 1; i <= 2; ++i) {
            cid.cifsid(i) = "I" + std::to_string(i);
            name1.ifrnm(i) = "instream " + std::to_string(i);
            ifr.ifrson(i) = 1;
        }
        ind.numres = 2;
        for (int nr = 1; nr <= 2; ++nr) {
            cid.cresid(nr) = "R" + std::to_string(nr);
            name1.resnm(nr) = "lake " + std::to_string(nr);
            rs1.iressw(nr) = 1;
        }
        // Account ranges in one list: R1 has 1 to 3 and R2 only 4. The 5 is the start after the
        // last reservoir, which is needed to work out that R2 has 5 - 4 = 1 account.
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 4;
        rs1.nowner(3) = 5;
        ind.numdiv = 3;
        for (int nd = 1; nd <= 3; ++nd) {
            cid.cdivid(nd) = "D" + std::to_string(nd);
            name1.divnm(nd) = "ditch " + std::to_string(nd);
            dv1.idvon(nd) = 1;
            dv1.iusbeg(nd) = nd;
        }
        // Closes the range of D3, so it has 4 - 3 = 1 user. A test lowers this value to leave D3
        // without one.
        dv1.iusbeg(4) = 4;
        // 1 turns wells on and has their rights read. The values 0 and -1 are covered by a test of
        // their own.
        wel.iwell = 1;
        wel.numdivw = 3;
        for (int nw = 1; nw <= 3; ++nw) {
            wel.cdividw(nw) = "W" + std::to_string(nw);
            wel.idvonw(nw) = 1;
        }
        // Ties W2 to D2, so W2's rights also depend on whether D2 is switched on.
        wel.idvdivw(2) = 2;
    }

    // Writes the four right files ("" for none written) and runs riginp.
    static int run(const std::string& isf, const std::string& res, const std::string& div, const std::string& wer) {
        // An empty text means that the file is not written at all, which is how a test gets a file
        // that cannot be opened. A file that exists but is empty has to be written by the test
        // itself.
        for (const auto& [name, text] : {std::pair{"rights.ifr", &isf}, std::pair{"rights.rer", &res},
                                         std::pair{"rights.ddr", &div}, std::pair{"rights.wer", &wer}})
            if (!text->empty()) testkit::writeFile(name, *text);
        // Unit 20 is the response file. With the names coming from the registry it is not read, so
        // no test that uses the registry has to open it.
        return stopCode([] { riginp(20); });
    }
    static int runEvery() { return run(everyIsf, everyRes, everyDiv, everyWel); }

    // Every file but one named "-1".
    static void only(std::int32_t slot) {
        // The three or four other files are named "-1". With 0, which is none of the four slots,
        // all of them are.
        for (std::int32_t s : {slotInstreamRight, slotReservoirRight, slotDiversionRight, slotWellRight})
            if (s != slot) charx.filreg(s) = "-1";
    }
    // The log with the notes of the files named "-1" before file `slot`
    // taken out: what the file itself wrote, from its heading on.
    std::string logFrom(const std::string& heading) {
        // The rule is part of the search text, because it belongs to the section that the heading
        // starts.
        const std::string l = log();
        const std::size_t p = l.find(rule + "\n" + heading);
        // Without the heading the whole log is returned, so the failed comparison shows what was
        // written instead.
        return p == std::string::npos ? l : l.substr(p);
    }
};

// ---- what the four files fill ---------------------------------------------------------------------

TEST_F(RiginpTest, FillsEveryRightTypeAndTiesEachRightToItsStructure) {
    // Left-overs of an earlier data set.
    ind.numfrr = 9;
    // The counts set here must be replaced by the new ones, not added to; numpow has to come out
    // as 0.
    ind.numpow = 3;
    // The blanks before "F1" and "I2" must be dropped, both for the stored ID and for the search
    // of the station. The switch may hold a year, positive or negative, and is kept as read while
    // the station is on.
    const std::string isf = file({{.id = " F1", .at = " I2", .admin = "12345.00001", .decree = "2.5", .onoff = "1985",
                                   .name = "Fish flow"},
                                  {.id = "F2", .at = "I1", .admin = "5", .decree = "10", .onoff = "-1990"}});
    // The three rights cover the ways to name accounts: account 2 alone, account 1 of a reservoir
    // with one, and 0 for all. S2 is out of priority and switched off, which leaves R2 without a
    // right in use.
    const std::string res =
        file({{.id = "S1", .at = "R1", .admin = "100.5", .decree = "5000", .onoff = "1", .account = "2", .type = "1",
               .fill = "2", .copid = "IGNORED"},
              {.id = "S2", .at = "R2", .admin = "200", .decree = "300", .onoff = "0", .account = "1", .type = "-1",
               .fill = "0", .copid = "OPR1"},
              {.id = "S3", .at = "R1", .admin = "300", .onoff = "1", .account = "0", .type = "1"}});
    // The structures come in the order D3, D1, D2, so a right that was tied by its position in the
    // file and not by its ID would be caught.
    const std::string div = file({{.id = "V1", .at = "D3", .admin = "1.5", .decree = "3.25", .onoff = "1"},
                                  {.id = "V2", .at = "D1", .admin = "2", .onoff = "2001"},
                                  {.id = "V3", .at = "D2", .admin = "3"}});
    const std::string wer = file({{.id = "G1", .at = "W3", .admin = "7", .decree = "0.5"},
                                  {.id = "G2", .at = "W1", .admin = "8"},
                                  {.id = "G3", .at = "W2", .admin = "9"}});
    ASSERT_EQ(run(isf, res, div, wer), -1);

    ASSERT_EQ(ind.numfrr, 2);
    // Fixed-length text compares with its padding, twelve characters for an ID and twenty-four for
    // a name.
    EXPECT_EQ(cid.crifid(1).view(), "F1          ");
    EXPECT_EQ(names.rifnam(1).view(), "Fish flow               ");
    EXPECT_EQ(column(ifr.iifcod, 2), (Ints{2, 1}));
    // Administration numbers are kept in double precision. Single precision near 12345 has steps
    // of about 0.001, so the last digits of 12345.00001 would be lost.
    EXPECT_EQ(column(right.rifnk, 2), (Doubles{12345.00001, 5}));
    EXPECT_EQ(column(ifr.dcrifr, 2), (Reals{2.5f, 10}));
    EXPECT_EQ(column(ifr.iifron, 2), (Ints{1985, -1990}));

    ASSERT_EQ(ind.numrsr, 3);
    EXPECT_EQ(cid.crrsid(3).view(), "S3          ");
    EXPECT_EQ(names.rrsnam(2).view(), "right S2                ");
    EXPECT_EQ(row(rs1.irsres, 1, 3), (Ints{1, 2, 1}));
    // Row 2 is the first account that a right fills, and nrown below is how many it fills from
    // there. S1 has 2 and 1, S3 has 1 and 3.
    EXPECT_EQ(row(rs1.irsres, 2, 3), (Ints{2, 1, 1}));
    EXPECT_EQ(column(rs1.nrown, 3), (Ints{1, 1, 3}));
    EXPECT_EQ(column(right.rresnk, 3), (Doubles{100.5, 200, 300}));
    EXPECT_EQ(column(rs1.dcrres, 3), (Reals{5000, 300, 1}));
    EXPECT_EQ(column(rs1.irsrsw, 3), (Ints{1, 0, 1}));
    // The switches as they were read. They equal the ones in use here because both reservoirs are
    // on; a later test has one that is off.
    EXPECT_EQ(column(rs1.irsrsw0, 3), (Ints{1, 0, 1}));
    EXPECT_EQ(column(rs1.ityrsr, 3), (Ints{1, -1, 1}));
    EXPECT_EQ(column(rs1.n2fill, 3), (Ints{2, 0, 0}));
    // copid is stored for a standard right too, although such a right does not need it.
    EXPECT_EQ(cid.copid(1).view(), "IGNORED     ");
    EXPECT_EQ(cid.copid(2).view(), "OPR1        ");

    ASSERT_EQ(ind.numdvr, 3);
    EXPECT_EQ(cid.cridid(2).view(), "V2          ");
    EXPECT_EQ(names.rdvnam(1).view(), "right V1                ");
    EXPECT_EQ(row(dv4.idivco, 1, 3), (Ints{3, 1, 2}));
    EXPECT_EQ(row(dv4.idivco, 2, 3), (Ints{1, 1, 1}));
    EXPECT_EQ(column(right.rdvnk, 3), (Doubles{1.5, 2, 3}));
    EXPECT_EQ(column(dv4.dcrdiv, 3), (Reals{3.25f, 1, 1}));
    EXPECT_EQ(column(dv4.idvron, 3), (Ints{1, 2001, 1}));

    ASSERT_EQ(welr.numdvrw, 3);
    EXPECT_EQ(welc.crigidw(1).view(), "G1          ");
    EXPECT_EQ(welc.namedw(3).view(), "right G3                ");
    EXPECT_EQ(row(welr.idivcow, 1, 3), (Ints{3, 1, 2}));
    EXPECT_EQ(row(welr.idivcow, 2, 3), (Ints{1, 1, 1}));
    EXPECT_EQ(column(right.rdvnkw, 3), (Doubles{7, 8, 9}));
    EXPECT_EQ(column(welr.dcrdivw, 3), (Reals{0.5f, 1, 1}));
    EXPECT_EQ(column(welr.idvrsww, 3), (Ints{1, 1, 1}));

    EXPECT_EQ(ind.numpow, 0);
    EXPECT_EQ(ind.numopr, 0);
    // 2 instream, 3 reservoir, 3 diversion and 3 well rights. There are no operating rules to add
    // to them.
    EXPECT_EQ(ind.nwrtot, 11);
    EXPECT_EQ(ind.ntorig, 11);

    // R2's only right is the out-of-priority one that is switched off.
    EXPECT_EQ(chk(), noRights({"    1 R2           lake 2                    Res"}));
    // The whole log is compared, so the order is fixed as well: instream, reservoir, diversion,
    // well, then the operating rules and the summary.
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + resOpen() + resCount(3) + divOpen() + divCount(3) + welOpen() +
                         welCount(3) + noOpr + summary(3, 3, 2, 0, 3));
    EXPECT_EQ(console.screen(), screenOpr);
    // The instream, reservoir and diversion files are read on units 1, 2 and 3, which must be
    // closed again after the run.
    for (int unit : {1, 2, 3}) EXPECT_FALSE(io::isOpen(unit)) << unit;
}

// The first run passes with letters in fields that would be numbers in a reservoir file, and the
// second fails with the very same letters there.
TEST_F(RiginpTest, OnlyReservoirRightsReadTheFieldsAfterTheSwitch) {
    // Letters after column 80 of the other files are never read.
    const R junk{.id = "", .at = "", .account = "acct", .type = "type", .fill = "fill", .copid = "whatever"};
    R f = junk, v = junk, g = junk;
    f.id = "F1", f.at = "I1";
    v.id = "V1", v.at = "D1";
    g.id = "G1", g.at = "W1";
    ASSERT_EQ(run(file({f}), everyRes, file({v}), file({g})), -1);
    EXPECT_EQ(ind.numfrr, 1);
    EXPECT_EQ(ind.numdvr, 1);
    EXPECT_EQ(welr.numdvrw, 1);

    // In the reservoir file they are read, and a bad one is a read error.
    fresh();
    // Same junk, now in the one file whose fields go past column 80.
    R s = junk;
    s.id = "S1", s.at = "R1";
    EXPECT_EQ(run(everyIsf, file({s}), everyDiv, everyWel), 1);
    // The number is the unit, 2 for the reservoir file.
    EXPECT_TRUE(logHas(" Riginp; Problem reading file #    2")) << log();
}

TEST_F(RiginpTest, ChecksTheIdsOfEveryStationFirstOrLastAsEachTypeAsks) {
    // Two stations of one ID: the first counts for instream stations,
    // reservoirs and diversions, the last for wells.
    ind.numifr = 3;
    // The added station repeats the ID of the first, so a single right could go to either. The
    // index stored with the right tells which one was chosen.
    cid.cifsid(3) = "I1";
    ind.numres = 3;
    cid.cresid(3) = "R1";
    // The second R1 gets only one account, number 5. The count of 3 checked below thus belongs to
    // the first R1 and confirms the index.
    rs1.nowner(4) = 6;
    ind.numdiv = 4;
    cid.cdivid(4) = "D1";
    dv1.iusbeg(5) = 5;
    dv1.idvon(4) = 1;
    wel.numdivw = 4;
    wel.cdividw(4) = "W1";
    wel.idvonw(4) = 1;
    ASSERT_EQ(run(file({{.id = "F", .at = "I1"}}), file({{.id = "S", .at = "R1", .account = "0"}}),
                  file({{.id = "V", .at = "D1"}}), file({{.id = "G", .at = "W1"}})),
              -1);
    EXPECT_EQ(ifr.iifcod(1), 1);
    EXPECT_EQ(rs1.irsres(1, 1), 1);
    EXPECT_EQ(rs1.nrown(1), 3);
    EXPECT_EQ(dv4.idivco(1, 1), 1);
    // Index 4 is the later of the two W1, unlike the other three types, which keep the first
    // match. Searching the wells in the same way as the others would give 1 here.
    EXPECT_EQ(welr.idivcow(1, 1), 4);
}

// ---- end of the data ------------------------------------------------------------------------------

TEST_F(RiginpTest, ABlankIdEndsTheDataAndAZeroIdEndsDiversionsAndWells) {
    // This line cannot be read as a right, so reaching it would stop the run. A case that puts it
    // after the blank or zero ID and still returns -1 shows that nothing past that record was
    // read.
    const std::string rest = "not a right record at all, not even numbers: x y z\n";
    struct Case {
        const char* name;
        std::int32_t slot;
        std::string text;
        int count;
    } cases[] = {
        {"instream, blank ID on record 5", slotInstreamRight,
         file({{.id = "F1", .at = "I1"}, {.id = "F2", .at = "I1"}, {.id = "F3", .at = "I1"}, {.id = "F4", .at = "I2"},
               {.id = "", .at = "I1"}}) +
             rest,
         4},
        {"instream, ID 0 is a right", slotInstreamRight, file({{.id = "0", .at = "I1"}, {.id = "F2", .at = "I1"}}), 2},
        {"reservoir, blank ID", slotReservoirRight, file({{.id = "S1", .at = "R1"}, {.id = "  ", .at = "R1"}}) + rest, 1},
        {"diversion, ID 0 on record 5", slotDiversionRight,
         file({{.id = "V1", .at = "D1"}, {.id = "V2", .at = "D1"}, {.id = "V3", .at = "D1"}, {.id = "V4", .at = "D1"},
               {.id = "  0", .at = "D1"}}) +
             rest,
         4},
        {"well, ID 0", slotWellRight, file({{.id = "G1", .at = "W1"}, {.id = "0", .at = "W1"}}) + rest, 1},
        {"comments between records and at the end", slotDiversionRight,
         "# head\n" + R{.id = "V1", .at = "D1"}.text() + "# between\n#\n" + R{.id = "V2", .at = "D2"}.text() + "# end\n",
         2},
        {"the end mark", slotDiversionRight, file({{.id = "V1", .at = "D1"}}) + "\x1a\n" + rest, 1},
        {"only comments", slotWellRight, "# nothing\n", 0},
        {"empty", slotInstreamRight, "", 0},
    };
    // The cases share one check: the count of rights for the file in question, and the same number
    // as the total, since the other three files are named "-1".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Puts back the registry names that only() replaced for the case before, as each case
        // reads a different file.
        SetUp();
        only(c.slot);
        const std::string name = c.slot == slotInstreamRight    ? "rights.ifr"
                                 : c.slot == slotReservoirRight ? "rights.rer"
                                 : c.slot == slotDiversionRight ? "rights.ddr"
                                                                : "rights.wer";
        // Written directly and not through run(), which would skip an empty text. The case "empty"
        // needs a file that exists and has no records, and that gives 0 rights, not an error.
        testkit::writeFile(name, c.text);
        ASSERT_EQ(stopCode([] { riginp(20); }), -1);
        const int count = c.slot == slotInstreamRight    ? ind.numfrr
                          : c.slot == slotReservoirRight ? ind.numrsr
                          : c.slot == slotDiversionRight ? ind.numdvr
                                                         : welr.numdvrw;
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(ind.ntorig, c.count);
    }
    // The instream right "0" is kept under its ID.
    fresh();
    SetUp();
    only(slotInstreamRight);
    testkit::writeFile("rights.ifr", file({{.id = "0", .at = "I2"}}));
    ASSERT_EQ(stopCode([] { riginp(20); }), -1);
    // For instream rights "0" is an ordinary ID. It is right-justified or not at the writer's
    // choice in the file, but it is stored from the first character.
    EXPECT_EQ(cid.crifid(1).view(), "0           ");
    EXPECT_EQ(ifr.iifcod(1), 2);
}

// ---- files absent, not read, or named in the response file ------------------------------------------

TEST_F(RiginpTest, AFileNamedMinusOneIsANoteAndNoRights) {
    // Counts of an earlier data set. A file that is not read has to clear its count all the same,
    // or the old rights would stay in use.
    ind.numfrr = 4;
    ind.numrsr = 4;
    ind.numdvr = 4;
    welr.numdvrw = 4;
    only(0);
    // No file is written here; with all four names at "-1" nothing is opened.
    ASSERT_EQ(run("", "", "", ""), -1);
    EXPECT_EQ(ind.numfrr, 0);
    EXPECT_EQ(ind.numrsr, 0);
    EXPECT_EQ(ind.numdvr, 0);
    EXPECT_EQ(welr.numdvrw, 0);
    EXPECT_EQ(ind.ntorig, 0);
    // Wells have no note.  No right: every structure is listed.
    EXPECT_EQ(log(), lines({rule, isfHeading, " Ringip; FYI no instream flow rights provided", rule, resHeading,
                            " Ringip; FYI no reservoir right provided", rule, divHeading,
                            " Ringip; FYI no diversion right provided", rule, welHeading}) +
                         noOpr + seeDiversions + summary(0, 0, 0, 0, 0));
    // The entries are numbered through all types, diversions first, then instream stations, then
    // reservoirs. The three wells have no rights either, but they are not listed.
    EXPECT_EQ(chk(), noRights({"    1 D1           ditch 1                   Div",
                               "    2 D2           ditch 2                   Div",
                               "    3 D3           ditch 3                   Div",
                               "    4 I1           instream 1                Isf",
                               "    5 I2           instream 2                Isf",
                               "    6 R1           lake 1                    Res",
                               "    7 R2           lake 2                    Res"}));
    EXPECT_EQ(console.screen(), screenOpr);
}

// The two values differ in how far the well file gets: with 0 riginp passes over it altogether,
// with -1 it writes the heading and goes no further.
TEST_F(RiginpTest, WellRightsAreTakenOnlyWithWellsOnAndReadOnlyWithWellsUsed) {
    // Wells off: no heading, no name; wells skipped: the name is taken but
    // the file (which does not exist) is not read.
    for (std::int32_t iwell : {0, -1}) {
        SCOPED_TRACE(iwell);
        fresh();
        SetUp();
        wel.iwell = iwell;
        // A left-over count that must be cleared in both cases, even though no well right is read.
        welr.numdvrw = 5;
        // The empty last argument leaves rights.wer unwritten. An attempt to open it would stop
        // the run, so -1 also shows that it was left alone.
        ASSERT_EQ(run(everyIsf, everyRes, everyDiv, ""), -1);
        EXPECT_EQ(welr.numdvrw, 0);
        EXPECT_EQ(ind.ntorig, 7);
        // With -1 there is a heading but neither a file name nor a count line, as nothing was
        // opened.
        const std::string wells = iwell == 0 ? "" : lines({rule, welHeading});
        EXPECT_EQ(log(), isfOpen() + isfCount(2) + resOpen() + resCount(2) + divOpen() + divCount(3) + wells + noOpr +
                             summary(3, 2, 2, 0, 0));
        EXPECT_EQ(console.screen(), screenStart + wells + lines({rule, oprHeading}));
    }
}

TEST_F(RiginpTest, TheOldResponseFileNamesTheFilesInOrder) {
    // Switches to names from the response file. All registry names are then set to a file that
    // does not exist, so a look at the registry would end in a stop.
    ind.infile = 0;
    // The registry is not looked at.
    for (std::int32_t slot : {slotInstreamRight, slotReservoirRight, slotDiversionRight, slotWellRight})
        charx.filreg(slot) = "nowhere";
    testkit::writeFile("rights.ifr", everyIsf);
    testkit::writeFile("rights.ddr", everyDiv);
    testkit::writeFile("rights.wer", everyWel);

    // Wells on: four names, then the operating rules' "-1".
    openText("data.rsp", "rights.ifr\n-1\nrights.ddr\nrights.wer\n-1\n", 20);
    ASSERT_EQ(stopCode([] { riginp(20); }), -1);
    EXPECT_EQ(ind.numfrr, 2);
    EXPECT_EQ(ind.numrsr, 0);
    EXPECT_EQ(ind.numdvr, 3);
    EXPECT_EQ(welr.numdvrw, 3);
    // The whole response file must be used up: four names for the right files and the fifth for
    // the operating rules. A name left over, or one too many taken, would shift the reading of
    // whatever comes next.
    EXPECT_EQ(next(20), eof);
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + lines({rule, resHeading, " Ringip; FYI no reservoir right provided"}) +
                         divOpen() + divCount(3) + welOpen() + welCount(3) + noOpr + summary(3, 0, 2, 0, 3));

    // Wells off: the fourth name is the operating rules'.
    fresh();
    // fresh() has left the right files in place, so only the response file is written again, now
    // without a name for the wells.
    wel.iwell = 0;
    openText("data.rsp", "rights.ifr\n-1\nrights.ddr\n-1\n", 20);
    ASSERT_EQ(stopCode([] { riginp(20); }), -1);
    EXPECT_EQ(welr.numdvrw, 0);
    EXPECT_EQ(ind.ntorig, 5);
    // Four names were used this time. If riginp still asked for a well file, it would take the
    // "-1" meant for the operating rules.
    EXPECT_EQ(next(20), eof);
}

TEST_F(RiginpTest, TheEndOfTheOldResponseFileStops) {
    ind.infile = 0;
    testkit::writeFile("rights.ifr", everyIsf);
    // Only one name, so the end of the file is met when the reservoir file is asked for. The
    // instream rights have been read and counted by then.
    openText("data.rsp", "rights.ifr\n", 20);
    EXPECT_EQ(stopCode([] { riginp(20); }), 1);
    // The reservoir heading is in the log before the name is read, so it comes ahead of the
    // message. The message gives the unit and, on a line of its own, the name of the response
    // file.
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + lines({rule, resHeading}) +
                         lines({" Riginp; Problem. End of file #   20 encountered   File name: ", "data.rsp"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), lines({" Subroutine Riginp", rule, isfHeading, rule, resHeading}) + stopScreen);
}

TEST_F(RiginpTest, AFileThatCannotBeOpenedStops) {
    // The diversion text is empty, so run() does not write that file while its name is still in
    // the registry.
    EXPECT_EQ(run(everyIsf, everyRes, "", everyWel), 1);
    // The heading stands without a file name, because the name is logged only after a file has
    // been opened.
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + resOpen() + resCount(2) + lines({rule, divHeading}) +
                         problem({"  Riginp; Problem opening file: rights.ddr"}) + stopLog);
    EXPECT_EQ(console.screen(), screenStart + stopScreen);
}

TEST_F(RiginpTest, ARecordThatCannotBeReadIsShownWithTheLastIdRead) {
    const std::string div =
        file({{.id = "V1", .at = "D1"}, {.id = "V2", .at = "D2", .decree = "1x5"}, {.id = "V3", .at = "D3"}});
    // "1x5" is no number, so the second record fails in its decree field.
    EXPECT_EQ(run(everyIsf, everyRes, div, everyWel), 1);
    // The message names unit 3 and data record 2, comments not counted. The last ID is V1, from
    // the last record that was read in full, although the failing record has an ID of its own. The
    // record itself follows, 116 characters long.
    EXPECT_EQ(logFrom(divHeading),
              divOpen() + lines({" Riginp; Problem reading file #    3           File name:   rights.ddr",
                                 "           Data record:     2", "           Last ID read: V1          ",
                                 R{.id = "V2", .at = "D2", .decree = "1x5"}.text().substr(0, 116)}) +
                  stopLog);
    EXPECT_EQ(console.screen(), screenStart + stopScreen);

    // On the first record no ID has been read yet.
    fresh();
    EXPECT_EQ(run(file({{.id = "F1", .at = "I1", .admin = "one"}}), everyRes, everyDiv, everyWel), 1);
    EXPECT_EQ(log(), isfOpen() + lines({" Riginp; Problem reading file #    1           File name:   rights.ifr",
                                        "           Data record:     1", "           Last ID read:             ",
                                        R{.id = "F1", .at = "I1", .admin = "one"}.text().substr(0, 116)}) +
                         stopLog);
}

// ---- ties to the structures -----------------------------------------------------------------------

TEST_F(RiginpTest, ARightWhoseStructureIsMissingStops) {
    // The three files that stop at the first unknown structure. Wells behave differently and have
    // their own test. In the instream case the first right is good, so the search has to fail on
    // the second one.
    struct Case {
        const char* name;
        std::int32_t slot;
        std::string text;
        std::string heading;
        std::string message;
    } cases[] = {
        {"instream", slotInstreamRight, file({{.id = "F1", .at = "I1"}, {.id = "F2", .at = "I9"}}), isfHeading,
         problem({"  Riginp; Warning  STRUCTURE I9           OF IFR RIGHT FILE (*.ifr)",
                  "          NOT FOUND IN INSTREAM STATION FILE (*.ifs)"})},
        {"reservoir", slotReservoirRight, file({{.id = "S1", .at = "R9"}}), resHeading,
         problem({"  Riginp; Warning RESERVOIR R9           in the RESERVOIR RIGHT FILE (*.rer)",
                  "          NOT FOUND IN RESERVOIR DATA FILE (*.res)", "", " Available Reservoir IDs are:",
                  "    #           ID", " ___exb__________e", "    1 R1          ", "    2 R2          "})},
        {"diversion", slotDiversionRight, file({{.id = "V1", .at = " D9"}}), divHeading,
         problem({"  Riginp; Warning STRUCTURE D9           OF THE DIVERSION RIGHT FILE (*.ddr)",
                  "          NOT FOUND IN DIVERSION STATION FILE (*.dds)"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        SetUp();
        only(c.slot);
        const std::string name = c.slot == slotInstreamRight    ? "rights.ifr"
                                 : c.slot == slotReservoirRight ? "rights.rer"
                                                                : "rights.ddr";
        testkit::writeFile(name, c.text);
        EXPECT_EQ(stopCode([] { riginp(20); }), 1);
        // No count line comes between the message and the stop, since the reading ends at the bad
        // right. For reservoirs the message goes on with the IDs that do exist.
        EXPECT_EQ(logFrom(c.heading), opened(c.heading, name) + c.message + stopLog);
        EXPECT_TRUE(console.screen().ends_with(stopScreen));
    }
}

TEST_F(RiginpTest, EveryMissingWellStationIsListedBeforeTheStop) {
    // Two unknown stations with a good one between them, to show that the reading goes on after
    // the first.
    const std::string wer = file({{.id = "G1", .at = "WX"}, {.id = "G2", .at = "W1"}, {.id = "G3", .at = "WY"}});
    EXPECT_EQ(run(everyIsf, everyRes, everyDiv, wer), 1);
    // Both messages come first, then the count of all three records, and only then the stop. A
    // user with several wrong IDs sees them in one run.
    EXPECT_EQ(logFrom(welHeading),
              welOpen() +
                  problem({"  Riginp; Warning structure WX           of the well right file (*.wer)",
                           "          NOT FOUND in the Well Station FILE (*.wes)"}) +
                  problem({"  Riginp; Warning structure WY           of the well right file (*.wer)",
                           "          NOT FOUND in the Well Station FILE (*.wes)"}) +
                  welCount(3) + stopLog);
    EXPECT_EQ(console.screen(), screenAll + stopScreen);
    // The right in the middle is still tied to its well.
    EXPECT_EQ(welr.idivcow(1, 2), 1);
}

TEST_F(RiginpTest, ADiversionRightThatIsOnNeedsAUserOfItsStructure) {
    // The range of D3 now starts at 3 and ends before 3, so it is empty. The change holds for all
    // three runs of this test, as fresh() does not undo it.
    dv1.iusbeg(4) = 3;  // D3 has no user
    const std::string off = file({{.id = "V1", .at = "D1"}, {.id = "V3", .at = "D3", .onoff = "0"}});
    // A right that is off passes: the user is looked for only when the right is on.
    ASSERT_EQ(run(everyIsf, everyRes, off, everyWel), -1);
    EXPECT_EQ(dv4.idvron(2), 0);

    fresh();
    // A year in the switch counts as on, so the same right now needs a user.
    const std::string on = file({{.id = "V1", .at = "D1"}, {.id = "V3", .at = "D3", .onoff = "1990"}});
    EXPECT_EQ(run(everyIsf, everyRes, on, everyWel), 1);
    EXPECT_EQ(logFrom(divHeading),
              divOpen() +
                  problem({"  Riginp; Problem diversion right V3           (right #     2) takes user #     1",
                           "          of structure D3           (structure #     3), which has     0 users"}) +
                  stopLog);

    // A structure that is off needs no user: its rights are switched off.
    fresh();
    // The switch of the structure is applied before the users are checked. The right becomes 0 and
    // passes as in the first run.
    dv1.idvon(3) = 0;
    ASSERT_EQ(run(everyIsf, everyRes, on, everyWel), -1);
    EXPECT_EQ(dv4.idvron(2), 0);
}

TEST_F(RiginpTest, RightsOfStructuresThatAreOffAreSwitchedOffAndTheStructuresListed) {
    // One structure of each kind is switched off, W2 indirectly through D2. The rights of all of
    // them are on in the files, some of them with a year.
    ifr.ifrson(2) = 0;
    rs1.iressw(2) = 0;
    dv1.idvon(2) = 0;  // also switches off the rights of W2, which supplements D2
    wel.idvonw(3) = 0;
    const std::string isf = file({{.id = "F1", .at = "I1", .onoff = "1980"}, {.id = "F2", .at = "I2", .onoff = "1"}});
    const std::string res = file({{.id = "S1", .at = "R1", .onoff = "-1999"}, {.id = "S2", .at = "R2", .onoff = "1"}});
    const std::string div = file({{.id = "V1", .at = "D1", .onoff = "1"},
                                  {.id = "V2", .at = "D2", .onoff = "1975"},
                                  {.id = "V3", .at = "D3", .onoff = "1"}});
    const std::string wer = file({{.id = "G1", .at = "W1", .onoff = "2000"},
                                  {.id = "G2", .at = "W2", .onoff = "1"},
                                  {.id = "G3", .at = "W3", .onoff = "1"}});
    // Rights of structures that are off are no error; the run goes through.
    ASSERT_EQ(run(isf, res, div, wer), -1);
    EXPECT_EQ(column(ifr.iifron, 2), (Ints{1980, 0}));
    EXPECT_EQ(column(rs1.irsrsw, 2), (Ints{-1999, 0}));
    EXPECT_EQ(column(rs1.irsrsw0, 2), (Ints{-1999, 1}));  // as read
    // V2 was read as 1975 and becomes 0: a year is overridden in the same way as a plain 1.
    EXPECT_EQ(column(dv4.idvron, 3), (Ints{1, 0, 1}));
    EXPECT_EQ(column(welr.idvrsww, 3), (Ints{2000, 0, 0}));
    // The rights stay in the lists.
    EXPECT_EQ(ind.ntorig, 10);
    // A structure that is off has no right in use any more, so it appears here even though its
    // file has one. W2 and W3 do not, as wells are not part of this list.
    EXPECT_EQ(chk(), noRights({"    1 D2           ditch 2                   Div",
                               "    2 I2           instream 2                Isf",
                               "    3 R2           lake 2                    Res"}));
    // The pointer to the check file appears in the log because a diversion is among the entries.
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + resOpen() + resCount(2) + divOpen() + divCount(3) + welOpen() +
                         welCount(3) + noOpr + seeDiversions + summary(3, 2, 2, 0, 3));
}

// ---- decrees ----------------------------------------------------------------------------------------

TEST_F(RiginpTest, DecreesBelowOneThousandthAreZeroAndListed) {
    // The two values stand on either side of the limit: 0.0005 becomes 0, and 0.001 itself is
    // kept.
    const std::string isf = file({{.id = "F1", .at = "I1", .decree = "0.0005"}, {.id = "F2", .at = "I2", .decree = "0.001"}});
    const std::string res = file({{.id = "S1", .at = "R1", .decree = "-3"}, {.id = "S2", .at = "R2", .decree = "0"}});
    // A blank field is read as 0 and treated like one, not as an error.
    const std::string div = file({{.id = "V1", .at = "D1", .decree = ""},
                                  {.id = "V2", .at = "D2", .decree = "0.00099"},
                                  {.id = "V3", .at = "D3", .decree = "5"}});
    const std::string wer = file({{.id = "G1", .at = "W1", .decree = "1"},
                                  {.id = "G2", .at = "W2", .decree = "-0.5"},
                                  {.id = "G3", .at = "W3", .decree = "0.002"}});
    // Negative decrees are set to 0 as well, as S1 with -3 and G2 with -0.5 show.
    ASSERT_EQ(run(isf, res, div, wer), -1);
    EXPECT_EQ(column(ifr.dcrifr, 2), (Reals{0, 0.001f}));
    EXPECT_EQ(column(rs1.dcrres, 2), (Reals{0, 0}));
    EXPECT_EQ(column(dv4.dcrdiv, 3), (Reals{0, 0, 5}));
    EXPECT_EQ(column(welr.dcrdivw, 3), (Reals{1, 0, 0.002f}));
    // The rights stay, and count as usable.
    EXPECT_EQ(ind.ntorig, 10);

    // The same heading opens up to three tables: one shared by instream and reservoir rights, one
    // for diversions and one for wells.
    const std::string head = lines({rule, "", "  Riginp; Warning. Water right with a zero decree", "  (may be OK, just FYI)",
                                    "", "    # Right ID               Decree Type",
                                    " ___exb__________exb______________exb__e"});
    // The tables show the decrees as they were read, 0.00050 or -3.00000, while the model holds 0.
    // The numbering runs on from the instream to the reservoir rights and starts again at 1 in the
    // next table.
    EXPECT_EQ(chk(), head +
                         lines({"    1 F1                    0.00050  Isf", "    2 S1                   -3.00000  Res",
                                "    3 S2                    0.00000  Res"}) +
                         head +
                         lines({"    1 V1                    0.00000  Div", "    2 V2                    0.00099  Div"}) +
                         head + lines({"    1 G2                   -0.50000  Wel"}));
    // Builds the log line that points to the check file, with the label padded to the 32
    // characters it is printed in.
    const auto see = [](std::string_view label) {
        return lines({rule, "  RigInp; Warning See *.chk for details regarding: " + std::string(io::Text<32>(label).view())});
    };
    // The shared table is announced once, under the type of its first entry, so here the reservoir
    // section has no such line. The line comes before the count of its file.
    EXPECT_EQ(log(), isfOpen() + see("Instream Flow Rights") + isfCount(2) + resOpen() + resCount(2) + divOpen() +
                         see("Diversion Rights") + divCount(3) + welOpen() + see("Well Rights") + welCount(3) + noOpr +
                         summary(3, 2, 2, 0, 3));

    // A table that starts with a reservoir right carries its label.
    fresh();
    SetUp();
    // With all instream decrees at 1 the first entry of the shared table is a reservoir right, and
    // the announcement moves to that section.
    ASSERT_EQ(run(everyIsf, res, everyDiv, everyWel), -1);
    EXPECT_EQ(chk(), head + lines({"    1 S1                   -3.00000  Res", "    2 S2                    0.00000  Res"}));
    EXPECT_TRUE(logFrom(resHeading).starts_with(resOpen() + see("Reservoir Rights") + resCount(2))) << log();
}

// ---- reservoir rights ---------------------------------------------------------------------------------

TEST_F(RiginpTest, AReservoirRightFillsTheAccountsItsAccountCodeNames) {
    // The expected values are the first account and the number of accounts. For R1 with its three
    // accounts, code -2 gives 1 and 2, which means accounts 1 and 2, while code 3 gives 3 and 1,
    // which means account 3 alone.
    struct Case {
        const char* at;
        const char* account;
        std::int32_t first, count;
    } cases[] = {
        {"R1", "0", 1, 3},  // every account
        {"R1", "-2", 1, 2}, // accounts 1 and 2
        {"R1", "-3", 1, 3},
        {"R1", "1", 1, 1},  // that one account
        {"R1", "3", 3, 1},
        {"R2", "0", 1, 1},
        {"R2", "-1", 1, 1},
        {"R2", "1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " account " << c.account);
        fresh();
        SetUp();
        only(slotReservoirRight);
        // One right per run, so the values to check are always those of right 1.
        testkit::writeFile("rights.rer", file({{.id = "S1", .at = c.at, .account = c.account}}));
        ASSERT_EQ(stopCode([] { riginp(20); }), -1);
        EXPECT_EQ(rs1.irsres(2, 1), c.first);
        EXPECT_EQ(rs1.nrown(1), c.count);
    }
}

TEST_F(RiginpTest, AnAccountCodeBeyondTheReservoirsAccountsStops) {
    // R3 has no accounts.
    ind.numres = 3;
    // The third reservoir starts and ends at account 5, which gives it 5 - 5 = 0 accounts. It
    // allows even the codes 0 and 1 to be too large.
    cid.cresid(3) = "R3";
    rs1.iressw(3) = 1;
    rs1.nowner(4) = 5;
    // The message for codes other than 0. It prints the absolute value, so 4 and -4 give the same
    // text. The ID fills its twelve characters, which is why no blank is added before "has".
    const auto tooMany = [](const char* res, int nacc, int account) {
        return problem({"  Riginp; Problem; a reservoir right is tied to more", "          accounts than the resrvoir has",
                        "          Resrvoir ID = " + std::string(Id(res).view()) + "has " + i5(nacc) + " accounts",
                        "          Right    ID = S1          has " + i5(account) + " accounts"});
    };
    // Code 0 on a reservoir without accounts gives a different message: the right would start at
    // account 1 where there are 0. The lines after it show, for reservoir 1, 2 and 3, the first
    // account past its range: 4, 5 and 5.
    struct Case {
        const char* at;
        const char* account;
        std::string message;
    } cases[] = {
        {"R1", "4", tooMany("R1", 3, 4)},
        {"R1", "-4", tooMany("R1", 3, 4)},
        {"R2", "2", tooMany("R2", 1, 2)},
        {"R3", "-1", tooMany("R3", 0, 1)},
        {"R3", "1", tooMany("R3", 0, 1)},
        {"R3", "0",
         problem({"  Riginp; Warning OWNERS CODE        1 IN RES RIGHT FILE (*.rer) EXCEEDS THAT (       0) IN THE "
                  "RESERVOIR DATA FILE (*.res)"}) +
             lines({" 1 R1          4", " 2 R2          5", " 3 R3          5"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " account " << c.account);
        // No SetUp() here: it would set the number of reservoirs back to 2, and R3 could no longer
        // be found.
        fresh();
        only(slotReservoirRight);
        testkit::writeFile("rights.rer", file({{.id = "S1", .at = c.at, .account = c.account}}));
        EXPECT_EQ(stopCode([] { riginp(20); }), 1);
        EXPECT_EQ(logFrom(resHeading), resOpen() + c.message + stopLog);
        EXPECT_TRUE(console.screen().ends_with(stopScreen));
    }
}

TEST_F(RiginpTest, AReservoirRightIsStandardOrOutOfPriorityWithAnOperatingRule) {
    // Set once for the whole test, since the registry outlasts fresh() in the loop below.
    only(slotReservoirRight);
    testkit::writeFile("rights.rer", file({{.id = "S1", .at = "R1", .type = "-1", .copid = "OPR9"},
                                           {.id = "S2", .at = "R2", .type = "1"}}));
    // A valid pair first: an out-of-priority right that names an operating rule, and a standard
    // right without one. The rule OPR9 does not have to exist for this, as no operating rules are
    // given.
    ASSERT_EQ(stopCode([] { riginp(20); }), -1);
    EXPECT_EQ(column(rs1.ityrsr, 2), (Ints{-1, 1}));

    // A blank type is read as 0 and is refused like any other undefined value; there is no
    // default. For type -1 the first character of copid decides, so a name that starts one column
    // late is treated as absent.
    struct Case {
        const char* name;
        R right;
        std::string message;
    } cases[] = {
        {"type 2", {.id = "S1", .at = "R1", .type = "2"},
         "  Riginp; Warning reservoir right S1           has an undefined type =        2\n"},
        {"type 0 (blank)", {.id = "S1", .at = "R1", .type = ""},
         "  Riginp; Warning reservoir right S1           has an undefined type =        0\n"},
        {"type -1 without copid", {.id = "S1", .at = "R2", .type = "-1"},
         problem({"  Riginp; Problem; an OOP reservoir right must have", " the variable copid tied to an opeating rule ID",
                  "          Resrvoir ID = R2           Right    ID = S1          ",
                  " has Operating rule ID (copid) =             "})},
        {"type -1 with copid not in column 105", {.id = "S1", .at = "R2", .type = "-1", .copid = " OPR9"},
         problem({"  Riginp; Problem; an OOP reservoir right must have", " the variable copid tied to an opeating rule ID",
                  "          Resrvoir ID = R2           Right    ID = S1          ",
                  " has Operating rule ID (copid) =  OPR9       "})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        testkit::writeFile("rights.rer", file({c.right}));
        EXPECT_EQ(stopCode([] { riginp(20); }), 1);
        // The message about an undefined type is a plain line, while the one about copid has the
        // blank lines and the rule before it.
        EXPECT_EQ(logFrom(resHeading), resOpen() + c.message + stopLog);
        EXPECT_TRUE(console.screen().ends_with(stopScreen));
    }
}

TEST_F(RiginpTest, OneFillRightsOnOneOfSeveralAccountsAreListedOncePerRunOfRights) {
    // The order of the records matters. S1 and S2 form a run of rights on R1, S3 on R2 ends it,
    // and S4 starts a new one, so R1 is listed twice. The records from S6 on fail one condition
    // each.
    const std::string res = file({
        {.id = "S1", .at = "R1", .onoff = "1", .account = "2", .type = "1", .fill = "1"},   // listed
        {.id = "S2", .at = "R1", .onoff = "1", .account = "3", .type = "1", .fill = "1"},   // same run
        {.id = "S3", .at = "R2", .onoff = "1", .account = "1", .type = "1", .fill = "1"},   // one account
        {.id = "S4", .at = "R1", .onoff = "1", .account = "1", .type = "1", .fill = "1"},   // a new run
        {.id = "S5", .at = "R1", .onoff = "1", .account = "1", .type = "1", .fill = "1"},
        // Not one of those: off or a year, another fill, every account,
        // accounts 1 and 2, out of priority.
        {.id = "S6", .at = "R2"},
        {.id = "S7", .at = "R1", .onoff = "0", .account = "2", .fill = "1"},
        {.id = "S8", .at = "R1", .onoff = "1985", .account = "2", .fill = "1"},
        {.id = "S9", .at = "R1", .onoff = "1", .account = "2", .fill = "2"},
        {.id = "SA", .at = "R1", .onoff = "1", .account = "0", .fill = "1"},
        {.id = "SB", .at = "R1", .onoff = "1", .account = "-2", .fill = "1"},
        {.id = "SC", .at = "R1", .onoff = "1", .account = "2", .type = "-1", .fill = "1", .copid = "OPR1"},
    });
    // The listing is a warning only, and all twelve rights are kept.
    ASSERT_EQ(run(everyIsf, res, everyDiv, everyWel), -1);
    EXPECT_EQ(ind.numrsr, 12);
    // Two rows: S1 with account 2 of 3 and S4 with account 1 of 3. S2 and S5 would qualify too but
    // follow a listed right of the same reservoir.
    EXPECT_EQ(chk(),
              lines({rule, "",
                     "  Riginp; Warning the following reservoir has at least one right tied to an account with multiple "
                     "accounts.",
                     "    When the one fill rule is implemented on the admin date, water is allocated from the reservoir "
                     "to water ",
                     "    rights by priority. This might cause this account to be unable to fill. To correct, allow all "
                     "accounts to",
                     "    fill proportionally and use an operating rule to book water from other accounts into a "
                     "senior account.",
                     "", "    # Res ID       Right ID     Account Tot Acc",
                     " ___exb__________exb__________exb______eb______e",
                     "    1 R1           S1                 2       3",
                     "    2 R1           S4                 1       3"}));
    EXPECT_TRUE(logFrom(resHeading)
                    .starts_with(resOpen() + lines({rule, "  RigInp; Warning See *.chk for details regarding: "
                                                          "Reservoir Rights                "}) +
                                 resCount(12)))
        << log();
}

TEST_F(RiginpTest, ReservoirRightsWithoutReservoirsAreNamedAndNotUsed) {
    // Without this the rights would be tied to R1 and R2. With no reservoirs at all, an unknown
    // reservoir is no reason to stop.
    ind.numres = 0;
    // The second right has a type that would otherwise end the run, so the test also shows that
    // the rights are not checked when they are not going to be used.
    const std::string res = file({{.id = "S1", .at = "R1"}, {.id = " S2", .at = "R2", .type = "7"}});
    ASSERT_EQ(run(everyIsf, res, everyDiv, everyWel), -1);
    EXPECT_EQ(ind.numrsr, 0);
    // 2 instream, 3 diversion and 3 well rights; the two reservoir rights are not among them.
    EXPECT_EQ(ind.ntorig, 8);
    // Cuts the log before the diversion section. The heading found is preceded by the rule and its
    // line end, so both lengths are taken off the position.
    EXPECT_EQ(logFrom(resHeading).substr(0, logFrom(resHeading).find(divHeading) - rule.size() - 1),
              resOpen() +
                  problem({"  Riginp; Warning the data set has no reservoirs; the 2 reservoir rights of rights.rer are "
                           "not used",
                           "    1 S1          ", "    2 S2          "}) +
                  resCount(0));

    // An empty file: nothing to name.
    fresh();
    // A file with just a comment gives the usual count line of 0 and no warning.
    ASSERT_EQ(run(everyIsf, "# none\n", everyDiv, everyWel), -1);
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + resOpen() + resCount(0) + divOpen() + divCount(3) + welOpen() +
                         welCount(3) + noOpr + summary(3, 0, 2, 0, 3));
}

// ---- wells --------------------------------------------------------------------------------------------

TEST_F(RiginpTest, WellAdministrationNumbersTakeTheStationsAdjustment) {
    // The adjustment belongs to the well station and is subtracted from the administration number
    // of its rights. W3 is given none in this test.
    wel.admnw(1) = 0.5;
    wel.admnw(2) = 0.25;
    const std::string wer = file({{.id = "G1", .at = "W1", .admin = "500.0"},
                                  {.id = "G2", .at = "W2", .admin = "500"},
                                  {.id = "G3", .at = "W3", .admin = "500.00001"}});
    // The adjustments stay in the model between the two runs, so only the switch differs. With 1,
    // G1 becomes 500 - 0.5 = 499.5 and G2 500 - 0.25 = 499.75; with 0 both stay at 500.
    for (std::int32_t iadmnw : {1, 0}) {
        SCOPED_TRACE(iadmnw);
        fresh();
        wel.iadmnw = iadmnw;
        ASSERT_EQ(run(everyIsf, everyRes, everyDiv, wer), -1);
        // G3 keeps its 500.00001 in both runs, which also shows that the fraction is held in
        // double precision.
        EXPECT_EQ(column(right.rdvnkw, 3),
                  iadmnw == 1 ? (Doubles{499.5, 499.75, 500.00001}) : (Doubles{500, 500, 500.00001}));
    }
}

// ---- structures without a usable right -----------------------------------------------------------------

TEST_F(RiginpTest, FreeRightsFromTheSinglePrecision99998Point9OnAreNotUsable) {
    // The limit is 99998.9 in single precision. Floats of this size are 0.0078125 apart, so the
    // nearest one is 99998.8984375. A number of 99998.898 is just below it and usable, while
    // 99998.8984375 is already counted as free.
    struct Case {
        const char* admin;
        bool listed;
    } cases[] = {
        {"99998.89", false},
        {"99998.898", false},
        {"99998.8984375", true},  // the threshold itself
        {"99998.9", true},
        {"99999", true},
        {"1.0e5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.admin);
        fresh();
        const std::string div =
            file({{.id = "V1", .at = "D1"}, {.id = "V2", .at = "D2", .admin = c.admin}, {.id = "V3", .at = "D3"}});
        // A free right is no error, it just does not count as a right of its structure.
        ASSERT_EQ(run(everyIsf, everyRes, div, everyWel), -1);
        // The right stays on in the model. Being free affects the warning list only.
        EXPECT_EQ(dv4.idvron(2), 1);
        EXPECT_EQ(chk(), c.listed ? noRights({"    1 D2           ditch 2                   Div"}) : "");
        // The log line goes with the list: present when D2 is listed and absent otherwise.
        EXPECT_EQ(logHas(seeDiversions), c.listed);
    }
    // Instream stations and reservoirs are listed for want of a right that
    // is on, whatever its number, and without the log line.
    fresh();
    const std::string isf = file({{.id = "F1", .at = "I1", .admin = "99999"}, {.id = "F2", .at = "I1"},
                                  {.id = "F3", .at = "I2", .onoff = "0"}});
    // R1 has only a free right and must not be listed, while R2 has no right at all and must be.
    // I2 is listed because its one right is off.
    const std::string res = file({{.id = "S1", .at = "R1", .admin = "99999"}});
    ASSERT_EQ(run(isf, res, everyDiv, everyWel), -1);
    EXPECT_EQ(chk(), noRights({"    1 I2           instream 2                Isf",
                               "    2 R2           lake 2                    Res"}));
    EXPECT_FALSE(logHas("RigInp; Warning See *.chk"));
}

// ---- limits ------------------------------------------------------------------------------------------

TEST_F(RiginpTest, EachFileTakesExactlyItsLimitOfRights) {
    struct Case {
        const char* name;
        std::int32_t slot;
        const char* file;
        std::string heading;
        R right;
        int limit;
        std::string message;
    } cases[] = {
        {"instream", slotInstreamRight, "rights.ifr", isfHeading, {.at = "I1"}, 546,
         "  Riginp; Warning TOO MANY I.F.R RIGHTS in *.ifr, MAXIMUM =   546"},
        {"reservoir", slotReservoirRight, "rights.rer", resHeading, {.at = "R1"}, 201,
         "  Riginp; Warning TOO MANY RES. RIGHTS in *.rer,    MAXIMUM =   201"},
        {"diversion", slotDiversionRight, "rights.ddr", divHeading, {.at = "D1"}, 5500,
         "  Riginp; Warning  TOO MANY DIV. RIGHTS in *.ddr,    MAXIMUM =  5500"},
        {"well", slotWellRight, "rights.wer", welHeading, {.at = "W1"}, 4000,
         "  Riginp; Warning  TOO MANY WELL RIGHTS in *.wer,    MAXIMUM =  4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built once and used for both runs of the case, with the limit reached exactly.
        const std::string all = many(c.limit, c.right);
        // Reads the model when called, so it gives the count of the latest run.
        const auto count = [&c] {
            return c.slot == slotInstreamRight    ? ind.numfrr
                   : c.slot == slotReservoirRight ? ind.numrsr
                   : c.slot == slotDiversionRight ? ind.numdvr
                                                  : welr.numdvrw;
        };
        // The limit, with a blank record after it.
        fresh();
        SetUp();
        only(c.slot);
        // The blank record stands where one right too many would be. It has to be taken as the end
        // of the data and not as an overflow.
        testkit::writeFile(c.file, all + R{.id = "", .at = "x"}.text());
        ASSERT_EQ(stopCode([] { riginp(20); }), -1);
        EXPECT_EQ(count(), c.limit);
        EXPECT_EQ(ind.ntorig, c.limit);

        // One more.
        fresh();
        SetUp();
        only(c.slot);
        R extra = c.right;
        extra.id = "ONE_MORE";
        // The same file with a real right in that place, which has to stop the run. The limits
        // appear both as numbers and inside the messages above, so a changed limit has to be
        // changed in both.
        testkit::writeFile(c.file, all + extra.text());
        EXPECT_EQ(stopCode([] { riginp(20); }), 1);
        // Only the end of the log is compared, and a failure prints just its first 300 characters.
        EXPECT_TRUE(logFrom(c.heading).ends_with(problem({c.message}) + stopLog)) << logFrom(c.heading).substr(0, 300);
        EXPECT_TRUE(console.screen().ends_with(stopScreen));
    }
}

TEST_F(RiginpTest, AllRightsTogetherTakeAtMostTheLengthOfThePriorityList) {
    // 5500 diversion rights and 785 well rights make 6285 entries.
    for (int wells : {785, 786}) {
        SCOPED_TRACE(wells);
        fresh();
        SetUp();
        charx.filreg(slotInstreamRight) = "-1";
        charx.filreg(slotReservoirRight) = "-1";
        // The diversion file is filled to its own limit, so the total can be pushed past the
        // list's length while neither file alone is too long.
        testkit::writeFile("rights.ddr", many(5500, {.at = "D1"}));
        testkit::writeFile("rights.wer", many(wells, {.at = "W1"}));
        // Kept in a variable because the two rounds expect different codes.
        const int code = stopCode([] { riginp(20); });
        // The total is stored before it is compared with the limit, so it can be read after the
        // stop as well.
        EXPECT_EQ(ind.ntorig, 5500 + wells);
        if (wells == 785) {
            EXPECT_EQ(code, -1);
            EXPECT_TRUE(log().ends_with(summary(5500, 0, 0, 0, wells)));
        } else {
            EXPECT_EQ(code, 1);
            // The summary is written first, then the message with the total of 5500 + 786 = 6286
            // and the limit of 6285.
            EXPECT_TRUE(log().ends_with(summary(5500, 0, 0, 0, wells) +
                                        problem({"  Riginp; Problem number of total rights =  6286",
                                                 "          Exceeds dimension (maxnwr)     =  6285"}) +
                                        stopLog));
            EXPECT_TRUE(console.screen().ends_with(stopScreen));
        }
    }
}

// ---- detailed output ------------------------------------------------------------------------------------

TEST_F(RiginpTest, DetailedOutputFourBracketsTheOperatingRuleReader) {
    // At this level of output riginp writes one line before and one after it calls the reader of
    // operating rules.
    ind.ichk = 4;
    ASSERT_EQ(runEvery(), -1);
    // The two extra lines enclose the note of that reader, which shows that the call happens
    // between the well count and the summary. The rest of the log is the same as without the
    // detailed output.
    EXPECT_EQ(log(), isfOpen() + isfCount(2) + resOpen() + resCount(2) + divOpen() + divCount(3) + welOpen() +
                         welCount(3) + " Riginp; Calling oprinp\n" + noOpr + " Riginp; Out of Oprinp\n" +
                         summary(3, 2, 2, 0, 3));
    // All structures have a usable right and no decree is 0, so nothing goes to the check file.
    EXPECT_EQ(chk(), "");
}

}  // namespace
}  // namespace tav
