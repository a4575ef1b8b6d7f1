/*
 * Feeds return-flow and depletion records to the readers for diversions, reservoirs and wells and
 * checks the tables, the check file, the log and the screen. The fixture loads one small network
 * and puts the same four structure IDs in each station table, so one text can be run through all
 * free-format readers. They group the entries by structure and leave a count per structure, which
 * callers turn into ranges. The fixed-format lines of the well station file go another way,
 * through wes(). The warning count is carried from call to call, so the listing tests depend on
 * the order of their reads.
 */
#include "input/getrtn.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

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

using Id = io::Text<12>;
using Name = io::Text<24>;
using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;

// The unit the return files are opened on. The expected read-error texts show this number, so it
// cannot be changed here alone.
constexpr int nf = 55;


const std::string rule(rule72());


// The test basin, nodes in file order:
//
//   1 N1 - 2 N2 -.
//          3 T1 - 4 N3 - 5 N4 - 7 OUT
//   6 X1          (an outlet of its own, blank downstream ID)
const std::string basin =
    node("N1", "N2") + node("N2", "N3") + node("T1", "N3") + node("N3", "N4") + node("N4", "OUT") + node("X1", "") +
    node("OUT", "");

// The structures of every type: IDs D1, D2, D3 (never on a node) and N3 (the
// ID of node N3, as a structure sitting on it has).
const char* const structureIds[] = {"D1", "D2", "D3", "N3"};

// A fixed-format return line of the well station file.
std::string wesLine(std::string_view loc, std::string_view pct, std::string_view dly) {
    // The first 36 columns are skipped. The location fills columns 37-48, the percent 49-56 and
    // the delay 57-64, the last two set to the right.
    return io::formatf("(36x,a12,a8,a8)", {Id(loc), pct, dly}) + "\n";
}
std::string wesLineText(std::string_view loc, std::string_view pct, std::string_view dly) {
    // The same record with 12 columns for the delay. The ID is set from the left, so a leading
    // blank in it stays where the test puts it.
    return io::formatf("(36x,a12,a8,a12)", {Id(loc), pct, Id(dly)}) + "\n";
}

// The free-format readers, with the tables each fills.
enum class Kind { drf, rrf, wrf, wde };

// Points at the live tables, so a test can prefill an array as well as read the result. Whatever
// the kind, there is a total, a count per structure, and the node, percent and delay of each
// entry.
struct Table {
    std::int32_t* count;
    Arr1<std::int32_t>* pointer;
    Arr1<std::int32_t>* node;
    Arr1<float>* pct;
    Arr1<std::int32_t>* dly;
};

// The two well files are read by the same routine into separate arrays: returns go to the plain
// names, depletions to those ending in 2.
Table table(Kind k) {
    switch (k) {
        case Kind::drf: return {&ind.numrtn, &dv2.nrtn, &dv2.irnsta, &dv2.pcttot, &dv2.idlytb};
        case Kind::rrf:
            return {&plancom.nrtnrs, &plancom.nrtnr, &plancom.irnstr, &plancom.pcttotr, &plancom.idlytbr};
        case Kind::wrf: return {&wel.numrtnw, &wel.nrtnw, &wel.irnstaw, &wel.pcttotw, &wel.idlytbw};
        case Kind::wde: return {&wel.numrtnw2, &wel.nrtnw2, &wel.irnstaw2, &wel.pcttotw2, &wel.idlytbw2};
    }
    return {};
}

// The readers print this name in their read-error messages, so the expected texts are built from
// it too.
const char* fileOf(Kind k) {
    switch (k) {
        case Kind::drf: return "ret.drf";
        case Kind::rrf: return "ret.rrf";
        case Kind::wrf: return "ret.wrf";
        case Kind::wde: return "ret.wde";
    }
    return "";
}

template <class T>
std::vector<T> range(const Arr1<T>& a, int i0, int i1) {
    // Both ends belong to the range. An i1 below i0 gives an empty vector.
    std::vector<T> v;
    for (int i = i0; i <= i1; ++i) v.push_back(a(i));
    return v;
}

// Each test gets a new fixture, whose constructor loads the network and the station tables again.
// read() runs the free-format readers and wes() the fixed-format one; several reads in a test need
// again() between them to keep their output apart.
class Returns : public FrameTest {
protected:
    Returns() {
        ind.infile = 1;
        // The network is read before again(), so whatever that writes is gone from the log when a
        // test begins.
        readNetwork(basin);
        again();

        int i = 0;
        for (const char* id : structureIds) {
            ++i;
            const std::string s(id);
            // The names begin with div, res or well, so a message shows which station table its
            // name was taken from.
            cid.cdivid(i) = s;
            name1.divnm(i) = "div " + s;
            setWords(sy1.divnam, i, "div " + s);
            cid.cresid(i) = s;
            name1.resnm(i) = "res " + s;
            wel.cdividw(i) = s;
            wel.divnmw(i) = "well " + s;
            setWords(wel.divnamw, i, "well " + s);
        }
        // All three counts become 4. Positions above the count do not belong to the data set, even
        // if an ID stands there.
        ind.numdiv = ind.numres = wel.numdivw = i;
    }

    // A fresh log, screen and check file.
    void again() {
        fresh();
    }

    // Reads text as the return file of kind k; the exit code (-1 none).
    int read(Kind k, const std::string& text) {
        // The readers work on a unit that is already open, so the text has to be put on nf before
        // the call. filena supplies the name for their messages.
        const io::Text<256> filena(fileOf(k));
        openText(fileOf(k), text, nf);
        return stopCode([&] {
            switch (k) {
                case Kind::drf: getrtn(nf, filena); break;
                case Kind::rrf:
                    // getrtnx works on the tables it is handed, here those of the reservoirs. The
                    // 555 is the highest number of entries it keeps, which the limit test relies
                    // on.
                    getrtnx(ind.nlog, ind.nchk, iwarn, 2, 555, maxres, nf, ind.numres, cid.cresid, name1.resnm,
                            plancom.nrtnrs, plancom.nrtnr, plancom.pcttotr, plancom.idlytbr, plancom.irnstr,
                            filena);
                    break;
                // The second argument picks the tables: 0 for return flows, 1 for depletions.
                case Kind::wrf: getrtnw2(nf, 0, iwarn, filena); break;
                case Kind::wde: getrtnw2(nf, 1, iwarn, filena); break;
            }
        });
    }

    // The return and depletion lines of well 1, located at cgoto.
    int wes(std::int32_t kind, const std::string& text, int n, const char* cgoto = "N3") {
        // Fills entries 1 to n of the table, so the text has to supply n lines. kind is 0 for
        // returns and 1 for depletions.
        openText("well.wes", text, nf);
        return stopCode([&] { getrtnw(nf, kind, 1, Id(cgoto), 1, n, iwarn, io::Text<256>("well.wes")); });
    }

    // The number of upstream entries listed so far. The readers add to it and the caller keeps it;
    // at 0 the next listing starts with its header.
    std::int32_t iwarn = 0;
};

const Kind freeKinds[] = {Kind::drf, Kind::rrf, Kind::wrf, Kind::wde};

// ---- grouping --------------------------------------------------------------------------------

TEST_F(Returns, EntriesAreGroupedByStructureInFileOrder) {
    // D2, D1, D2: D1's entry first, then D2's two as the file has them.
    // Comments anywhere, commas or blanks, values past the fourth ignored,
    // a quoted ID adjusted to the left; D3 and N3 have none.
    const std::string file = "# returns\nD2 N1 40 11\n#\n'  D1',N2,100.,12, not read\n# more\nD2  N4  60.5  13\n";
    for (Kind k : freeKinds) {
        SCOPED_TRACE(fileOf(k));
        again();
        ASSERT_EQ(read(k, file), -1);
        const Table t = table(k);
        EXPECT_EQ(*t.count, 3);
        // D1 is structure 1, so its entry (N2, 100, 12) comes first although it is second in the
        // file. D2's entries follow in file order: N1 with 40 and 11, then N4 with 60.5 and 13.
        EXPECT_EQ(range(*t.node, 1, 3), (Ints{2, 1, 5}));
        EXPECT_EQ(range(*t.pct, 1, 3), (Reals{100.f, 40.f, 60.5f}));
        EXPECT_EQ(range(*t.dly, 1, 3), (Ints{12, 11, 13}));
        // Counts at pointer(i+1); getrtnx also sets pointer(1).
        EXPECT_EQ(range(*t.pointer, 2, 5), (Ints{1, 2, 0, 0}));
        if (k == Kind::rrf) {
            EXPECT_EQ(plancom.nrtnr(1), 1);
        }
        // The structures used here sit on no node, so no return can be upstream of them and
        // nothing is listed.
        EXPECT_EQ(chk(), "");
        EXPECT_EQ(console.screen(), "");
    }
}

TEST_F(Returns, AStructureWithoutEntriesHasAnEmptyRange) {
    for (Kind k : freeKinds) {
        SCOPED_TRACE(fileOf(k));
        again();
        // Counts left from an earlier read are cleared.
        table(k).pointer->fill(7);
        // The counts come out as 1, 0, 1 and 0 for D1, D2, D3 and N3, which makes the 7s disappear
        // even where a structure has no entry.
        ASSERT_EQ(read(k, "D3 N1 50 1\nD1 N2 50 1\n"), -1);
        Arr1<std::int32_t>& p = *table(k).pointer;
        p(1) = 1;
        // Structure i then owns the entries p(i) to p(i+1) - 1. D3 gets 2 to 2, while D2 gets 2 to
        // 1, which is empty.
        for (int i = 1; i <= 4; ++i) p(i + 1) += p(i);  // as the callers make it cumulative
        EXPECT_EQ(range(p, 1, 5), (Ints{1, 2, 2, 3, 3})) << "D2 and N3 have empty ranges";
        EXPECT_EQ(range(*table(k).node, 1, 2), (Ints{2, 1}));
    }
}

TEST_F(Returns, EmptyFileAndEndOfFileInsideAnEntry) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t count;
    } cases[] = {
        {"empty", "", 0},
        {"only comments", "# none\n#\n", 0},
        {"last entry cut short", "D1 N2 50 1\nD2 N4\n", 1},
        {"end mark", "D1 N2 50 1\n\x1a\nD2 N4 50 1\n", 1},
    };
    // A record short of values makes the read go on into the next record. "D2 N4" meets the end of
    // the file there, so the half-read entry is not counted. The end mark acts as the end of the
    // file, and the good record behind it is left out.
    for (Kind k : freeKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fileOf(k)) + ": " + c.name);
            again();
            ASSERT_EQ(read(k, c.text), -1);
            EXPECT_EQ(*table(k).count, c.count);
            // D1 is the only structure with complete entries, so its count equals the total.
            EXPECT_EQ((*table(k).pointer)(2), c.count);
        }
    }
}

TEST_F(Returns, AValueLeftOutIsZeroNotTheOneOfTheEntryBefore) {
    for (Kind k : freeKinds) {
        SCOPED_TRACE(fileOf(k));
        again();
        // List-directed input leaves a variable unchanged when its value is empty or cut off by a
        // slash. The values therefore have to be 0 before each record is read; otherwise D2 would
        // take over the 50 and the 9 of D1, and D3 a delay that is not its own.
        ASSERT_EQ(read(k, "D1 N2 50 9\nD2,N4,,,\nD3 N1 25 /\n"), -1);
        EXPECT_EQ(range(*table(k).pct, 1, 3), (Reals{50.f, 0.f, 25.f}));
        EXPECT_EQ(range(*table(k).dly, 1, 3), (Ints{9, 0, 0}));
    }
}

TEST_F(Returns, WellFilesCarryTextDelayIdsWhenTheControlFileSaysSo) {
    // interv -999: the fourth value of a well file is a text; quoted, with
    // a blank inside, or all digits.
    const std::string file = "D2 N1 40 'LAG A'\nD1 N2 100 P-7 not read\nD2 N4 60 12\nD3 N2 5 \"\"\n";
    for (Kind k : {Kind::wrf, Kind::wde}) {
        SCOPED_TRACE(fileOf(k));
        Arr1<Id>& cdly = k == Kind::wrf ? wel.crtndlw : wel.crtndlw2;
        again();
        ind.interv = -999;
        // Old text in the table, so an element the reader fails to write shows up in the
        // comparison.
        cdly.fill("OLD");
        ASSERT_EQ(read(k, file), -1);
        EXPECT_EQ(*table(k).count, 4);
        EXPECT_EQ(range(*table(k).node, 1, 4), (Ints{2, 1, 5, 2}));
        // The texts are grouped like the other values: D1 has P-7, D2 has LAG A and 12, and D3 has
        // the empty one. The numeric delay of each entry is 0 in this mode.
        EXPECT_EQ(range(cdly, 1, 4), (std::vector<Id>{"P-7", "LAG A", "12", ""}));
        EXPECT_EQ(range(*table(k).dly, 1, 4), (Ints{0, 0, 0, 0}));

        // Any other interv: numbers, and a text is a read error.
        again();
        ind.interv = 12;
        cdly.fill("OLD");
        ASSERT_EQ(read(k, "D1 N2 100 7\n"), -1);
        EXPECT_EQ((*table(k).dly)(1), 7);
        // With numeric delays the text of the entry is blanked, so no ID of an earlier read stays
        // beside the number.
        EXPECT_EQ(cdly(1), Id(""));
        again();
        EXPECT_EQ(read(k, "D1 N2 100 P-7\n"), 1);
    }
    // The diversion and reservoir files always carry numbers.
    for (Kind k : {Kind::drf, Kind::rrf}) {
        SCOPED_TRACE(fileOf(k));
        again();
        // The setting that turns well delays into texts has no effect on these two files.
        ind.interv = -999;
        ASSERT_EQ(read(k, "D1 N2 100 7\n"), -1);
        EXPECT_EQ((*table(k).dly)(1), 7);
    }
}

// ---- read errors -----------------------------------------------------------------------------------

TEST_F(Returns, AnUnreadableRecordStopsWithTheRecordShown) {
    // The record with a letter where the percent belongs is the second;
    // the third is never reached.
    const std::string file = "D1 N2 100 1\n# c\nD2 N1 4x 1\nD1 N4 5 1\n";
    struct Case {
        Kind kind;
        std::string before;  // what the reader logged before the error
        std::string routine;
        std::string logStop;
        std::string screenStop;
    } cases[] = {
        {Kind::drf,
         lines({"  GetRtn; RF or Dep D1          ", "  GetRtn; 1D1          N2          100.0 1"}), "GetRtn",
         lines({"  Stopped in GetRtn"}), "  Stopped in GetRtn, see the log file (*.log)\n"},
        {Kind::rrf, "", "GetRtnX", lines({"", rule, "  GetRtnX; Stopped in GetRtnX"}),
         "  Stopped in GetRtnX, see the log file (*.log)\n"},
        {Kind::wrf, "", "GetRtnW2", lines({"", rule, "  GetRtnW2; Stopped in GetRtnw2"}),
         "  Stopped in GetRtnw2, see the log file (*.log)\n"},
        {Kind::wde, "", "GetRtnW2", lines({"", rule, "  GetRtnW2; Stopped in GetRtnw2"}),
         "  Stopped in GetRtnw2, see the log file (*.log)\n"},
    };
    // getrtn logs an entry as soon as it has read it, so the good first record shows before the
    // error for drf. The other three have logged nothing by then.
    for (const Case& c : cases) {
        SCOPED_TRACE(fileOf(c.kind));
        again();
        EXPECT_EQ(read(c.kind, file), 1);
        // The log repeats the failing record as the file has it, which pins the error to the D2
        // record and not to the comment before it or the record after it.
        EXPECT_EQ(log(), c.before + lines({"", rule, " " + c.routine + "; Problem reading file #   55",
                                           std::string("   File name: ") + fileOf(c.kind),
                                           "   Problem record (next line):", "D2 N1 4x 1"}) +
                             c.logStop);
        // The details stay in the log; the screen shows the stop alone.
        EXPECT_EQ(console.screen(), c.screenStop + "Stop 1\n");
    }
}

// ---- limits ---------------------------------------------------------------------------------------

TEST_F(Returns, AtTheRecordLimitTheRestIsLeftAndTheLimitReported) {
    // The delay is the entry's number in the file, so it can be used to check the order. The nodes
    // alternate: N2 for entry 1, N1 for entry 2, N2 for entry 3.
    const auto entries = [](int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += "D1 N" + std::to_string(1 + i % 2) + " 1 " + std::to_string(i) + "\n";
        return s;
    };
    // The 555 is the limit that read() hands to getrtnx. Both texts spell their limit out, so they
    // have to change together with it.
    const std::string tooManyX = lines({rule, " GetRtnX; TOO MANY RETURN FLOW STATIONS, MAXIMUM =   555"});
    const std::string tooManyW = lines({rule, " GetRtnw2; TOO MANY RETURN FLOW STATIONS, MAXIMUM = 10000"});
    struct Case {
        Kind kind;
        int entries;
        std::int32_t count;
        std::string tooMany;  // "" when the line must not be there
    } cases[] = {
        {Kind::rrf, 600, 555, tooManyX},
        {Kind::rrf, 555, 555, tooManyX},  // the limit reached counts, not what follows
        {Kind::rrf, 554, 554, ""},
        {Kind::wrf, maxrtnw + 1, maxrtnw, tooManyW},
        {Kind::wde, maxrtnw, maxrtnw, tooManyW},
        {Kind::wrf, maxrtnw - 1, maxrtnw - 1, ""},
        {Kind::drf, maxrtn + 1, maxrtn, ""},  // getrtn stops reading silently
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fileOf(c.kind)) + " " + std::to_string(c.entries));
        again();
        // Going over the limit is no stop: the reader returns normally with a full table.
        ASSERT_EQ(read(c.kind, entries(c.entries)), -1);
        const Table t = table(c.kind);
        EXPECT_EQ(*t.count, c.count);
        EXPECT_EQ((*t.pointer)(2), c.count);
        EXPECT_EQ((*t.dly)(c.count), c.count) << "entries in file order";
        const std::string l = log();
        if (c.tooMany.empty()) {
            EXPECT_EQ(l.find("TOO MANY"), std::string::npos);
        } else {
            EXPECT_NE(l.find(c.tooMany), std::string::npos);
        }
        // For 600 reservoir entries n is 556, and 1 + 556 % 2 = 1, so the next record is "D1 N1 1
        // 556". This also relies on the reader leaving the unit open.
        if (c.count < c.entries) {
            const int n = c.count + 1;
            EXPECT_EQ(next(nf), "D1 N" + std::to_string(1 + n % 2) + " 1 " + std::to_string(n))
                << "the next entry is left unread";
        }
    }
}

// Structure i is counted at pointer(i + 1), so the last structure, number limit, needs an array of
// limit + 1 elements.
TEST_F(Returns, StructureCountsReachTheLastStructureAndNoFurther) {
    struct Case {
        Kind kind;
        Arr1<Id>* ids;
        std::int32_t* numStruct;
        std::int32_t limit;
    } cases[] = {
        {Kind::drf, &cid.cdivid, &ind.numdiv, maxdiv},
        {Kind::rrf, &cid.cresid, &ind.numres, maxres},
        {Kind::wrf, &wel.cdividw, &wel.numdivw, maxdivw},
        {Kind::wde, &wel.cdividw, &wel.numdivw, maxdivw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fileOf(c.kind));
        // The last structure the tables hold: its count is the last
        // element of the pointer array, cleared like the others.
        again();
        // The two well cases share cdividw and numdivw, so the count is put back, and both test
        // IDs are blanked, before the next case runs.
        const std::int32_t saved = *c.numStruct;
        (*c.ids)(c.limit) = "LAST";
        *c.numStruct = c.limit;
        Arr1<std::int32_t>& p = *table(c.kind).pointer;
        // The 7s stand for counts of an earlier read. The zeros expected below show that the
        // clearing reaches from the first structures up to the last.
        p.fill(7);
        EXPECT_EQ(read(c.kind, "LAST N1 10 1\n"), -1);
        EXPECT_EQ(p(c.limit + 1), 1);
        EXPECT_EQ(p(c.limit), 0);
        EXPECT_EQ(p(2), 0);

        // An ID past the structure count (left from an earlier data set)
        // is not a structure of this one.
        again();
        *c.numStruct = saved;
        (*c.ids)(saved + 1) = "STALE";
        // STALE stands at position 5 while the count is 4, so the search has to end at the count
        // and not at the last ID in the table.
        EXPECT_EQ(read(c.kind, "STALE N1 10 1\n"), 1);
        EXPECT_TRUE(logHas("STALE        ")) << log();
        (*c.ids)(saved + 1) = "";
        (*c.ids)(c.limit) = "";
    }
}

// ---- locations -------------------------------------------------------------------------------------

TEST_F(Returns, AReturnToTheLastNodeStopsEveryFreeFormatReader) {
    // The reservoir and well readers end this message with the same two lines; getrtn has a
    // wording of its own.
    const std::string tail = "           cannot be the most downstream node in a ";
    const std::string add = "           reach. Add another node to the river network (*.rin) file";
    struct Case {
        Kind kind;
        std::string before;
        std::string message;  // to the log and the screen
        std::string logStop;
        std::string screenStop;
    } cases[] = {
        {Kind::drf, lines({"  GetRtn; RF or Dep D2          ", "  GetRtn; 1D2          OUT         50.0 3"}),
         lines({"", rule,
                "  GetRtn:  Problem the Diversion    station return flow to OUT                    from structure D2  "
                "         cannot be the most down",
                "           stream node in the network ",
                "           Reconmend you add another node to the river network (*.rin) file"}),
         lines({"  Stopped in GetRtn"}), "  Stopped in GetRtn, see the log file (*.log)\n"},
        {Kind::rrf, "",
         lines({"", rule, "  GetRtnX: Return flow to OUT          from StructureD2          ", tail, add}),
         lines({"", rule, "  GetRtnX; Stopped in GetRtnX"}), "  Stopped in GetRtnX, see the log file (*.log)\n"},
        {Kind::wrf, "", lines({"", rule, "  GetRtnw2: Return flow to OUT          from WellD2          ", tail, add}),
         lines({"", rule, "  GetRtnW2; Stopped in GetRtnw2"}), "  Stopped in GetRtnw2, see the log file (*.log)\n"},
        {Kind::wde, "", lines({"", rule, "  GetRtnw2: Return flow to OUT          from WellD2          ", tail, add}),
         lines({"", rule, "  GetRtnW2; Stopped in GetRtnw2"}), "  Stopped in GetRtnw2, see the log file (*.log)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fileOf(c.kind));
        again();
        // OUT is node 7, the last one of the basin. D2 sits on no node, so the stop cannot come
        // from the check for returns upstream of the structure.
        EXPECT_EQ(read(c.kind, "D2 OUT 50 3\n"), 1);
        EXPECT_EQ(log(), c.before + c.message + c.logStop);
        EXPECT_EQ(console.screen(), c.message + c.screenStop + "Stop 1\n");
    }
}

TEST_F(Returns, DrfStopsOnAReturnTheDiverterCanTakeAgain) {
    // Diversion N3 sits at node N3.  From N2 and T1 the water passes N3;
    // at N3 itself and below it does not.
    struct Case {
        const char* to;
        bool stops;
    } cases[] = {{"N2", true}, {"T1", true}, {"N1", true}, {"N3", false}, {"N4", false}};
    // The walk goes downstream from the return: N1, N2, N3 meets the diverter, while N4, OUT does
    // not. It starts below the return node, so a return to N3 itself passes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        again();
        const std::string to(c.to);
        // view() includes the blanks up to 12 columns, so the percent follows it directly in the
        // logged line.
        const std::string entry = lines({"  GetRtn; RF or Dep N3          ",
                                         "  GetRtn; 1N3          " + std::string(Id(to).view()) + "25.0 4"});
        if (!c.stops) {
            ASSERT_EQ(read(Kind::drf, "N3 " + to + " 25 4\n"), -1);
            EXPECT_EQ(ind.numrtn, 1);
            continue;
        }
        EXPECT_EQ(read(Kind::drf, "N3 " + to + " 25 4\n"), 1);
        EXPECT_EQ(log(), entry + lines({"  GetRtn;  Warning the Diversion   , station file has a return ",
                                        "           location that is available to the diverter:",
                                        "    # Str_ID       Str_Name                 River_ID      Return_ID",
                                        "_____ ____________ ________________________ ____________  ____________",
                                        "    1 N3           div N3                   N3            " +
                                            std::string(Id(to).view()),
                                        "  Stopped in GetRtn"}));
        EXPECT_EQ(console.screen(), "  Stopped in GetRtn, see the log file (*.log)\nStop 1\n");
        // getrtn puts this listing in the log because it stops there. The check file is used by
        // the readers that list such entries and go on.
        EXPECT_EQ(chk(), "");
    }
}

// The header that getrtnx and getrtnw2 write to the check file ahead of the first listed entry.
// The fixed-format well reader words its first lines differently, so the two headers cannot be
// shared.
const std::string structureHeader =
    lines({"  Getrtnw; Warning the following well has a depletion or ",
           "           return flow that is upstream of its location on the river", "",
           "    # Well ID      Well Name                Type         River ID     Return ID",
           "_____ ____________ ________________________ ____________ ____________ ____________"});

TEST_F(Returns, RrfAndWrfListReturnsUpstreamOfTheStructureAndGoOn) {
    // N3 returns to N2 (passes N3), N4 (below: not listed) and its own node
    // (listed: the walk starts at the return node).
    const std::string file = "N3 N2 10 1\nN3 N4 20 1\nD1 N1 30 1\nN3 N3 40 1\n";
    const std::string pointer = "  GetDiv; Warning See *.chk for details regarding: Well Depletion Location\n";
    struct Case {
        Kind kind;
        const char* name;
    } cases[] = {{Kind::rrf, "res N3"}, {Kind::wrf, "well N3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fileOf(c.kind));
        again();
        // The count lives in the fixture. Without this the well case would go on from the
        // reservoir case and print no header.
        iwarn = 0;
        // The first and the last entry are listed. N2 flows into N3, N4 lies below it, and D1 sits
        // on no node, so its return to N1 cannot be upstream of anything.
        ASSERT_EQ(read(c.kind, file), -1);
        EXPECT_EQ(*table(c.kind).count, 4);
        EXPECT_EQ(iwarn, 2);
        // Fills the name up to the 24 columns of the listing: "res N3" has 6 characters and gets
        // 18 blanks.
        const std::string n = Name(c.name).str() + std::string(24 - std::string(c.name).size(), ' ');
        EXPECT_EQ(chk(), structureHeader + lines({"    1 N3           " + n + " Return Flow  N3           N2          ",
                                                  "    2 N3           " + n + " Return Flow  N3           N3          "}));
        // The pointer line comes first and the reader's summary follows it, so only the start of
        // the log is compared.
        EXPECT_EQ(log().substr(0, pointer.size()), pointer);

        // The count goes on across calls: no second header, no pointer line.
        again();
        ASSERT_EQ(read(c.kind, "N3 T1 10 1\n"), -1);
        EXPECT_EQ(iwarn, 3);
        EXPECT_EQ(chk(), "    3 N3           " + n + " Return Flow  N3           T1          \n");
        EXPECT_EQ(log().find("GetDiv; Warning"), std::string::npos);
    }
    // Depletions are not checked.
    again();
    // Set back to 0, so that a single listed entry would show both in the count and as a header in
    // the check file.
    iwarn = 0;
    ASSERT_EQ(read(Kind::wde, file), -1);
    EXPECT_EQ(iwarn, 0);
    EXPECT_EQ(chk(), "");
}

// ---- summaries ---------------------------------------------------------------------------------------

TEST_F(Returns, LogSummaries) {
    const std::string file = "D2 N1 40 11\nD1 N2 100 12\nD2 N4 60 13\n";
    ASSERT_EQ(read(Kind::drf, file), -1);
    // The first lines keep the file order D2, D1, D2, with the entry number standing directly
    // before the ID, as in 1D2. The table below them is in grouped order, so D1 with 100 moves to
    // the top.
    EXPECT_EQ(log(), lines({
                         "  GetRtn; RF or Dep D2          ",
                         "  GetRtn; 1D2          N1          40.0 11",
                         "  GetRtn; RF or Dep D1          ",
                         "  GetRtn; 2D1          N2          100.0 12",
                         "  GetRtn; RF or Dep D2          ",
                         "  GetRtn; 3D2          N4          60.0 13",
                         "  GetRtn; Total number of Diversion    Return Flow Locations =     3",
                         "  GetRtn; Diversion    Return Flow Data Summary (iout=2)",
                         "       #      Nx   NrtnX  pcttot  irnsta",
                         "       1       1       1    100.       2",
                         "       2       2       2     40.       1",
                         "       3       2       2     60.       5",
                         "  GetRtn; Total Number of Diversion   Return Flows Locations read =     3",
                     }));

    again();
    ASSERT_EQ(read(Kind::rrf, file), -1);
    // getrtnx logs the grouped table without echoing the records first.
    EXPECT_EQ(log(), lines({
                         "  GetRtnX;",
                         "      J2 ID                 Nw   Nrtnx pcttotX",
                         "       1 D1                  1       1    100.",
                         "       2 D2                  2       2     40.",
                         "       3 D2                  2       2     60.",
                         "  GetRtnX; Number of return or depletions read =     3",
                     }));

    for (Kind k : {Kind::wrf, Kind::wde}) {
        again();
        ASSERT_EQ(read(k, file), -1);
        // The well reader logs the count alone, with the same text for returns and depletions.
        EXPECT_EQ(log(), "  GetRtnW2; Number of return or depletions read =     3\n");
    }
}

// ---- stops -------------------------------------------------------------------------------------------

TEST_F(Returns, FreeFormatStops) {
    // Return nodes of the diversion and well files are looked up by a routine that stops by
    // itself, so these cases end with its name and not the reader's. It writes its closing line,
    // with the hint at the log file, to the log as well.
    const std::string stafindMissing =
        lines({"", rule,
               "  Stafind; Problem Structure ID NOPE         of type    7 could not be found in its station file",
               "  Stopped in Stafind, see the log file (*.log)"});
    const std::string stafindScreen = "  Stopped in Stafind, see the log file (*.log)\nStop 1\n";
    // getrtn logs a record before it looks up its IDs, so the failing record is also there ahead
    // of the message.
    const std::string firstEntry = lines({"  GetRtn; RF or Dep D1          ", "  GetRtn; 1D1          N2          10.0 1"});
    const std::string xStop = lines({"", rule, "  GetRtnX; Stopped in GetRtnX"});
    const std::string xScreen = "  Stopped in GetRtnX, see the log file (*.log)\nStop 1\n";
    const std::string w2Stop = lines({"", rule, "  GetRtnW2; Stopped in GetRtnw2"});
    const std::string w2Screen = "  Stopped in GetRtnw2, see the log file (*.log)\nStop 1\n";
    struct Case {
        const char* name;
        Kind kind;
        std::string text;
        std::string log;
        std::string screen;
    } cases[] = {
        {"diversion not in the station file", Kind::drf, "D1 N2 10 1\nDX N1 10 1\n",
         firstEntry + lines({"  GetRtn; RF or Dep DX          ", "  GetRtn; 2DX          N1          10.0 1", "", rule,
                "  GetRtn; Problem the Diversion    Return Flow file (*.drf)",
                "          has a Stateion ID = DX           that cannot be",
                "          found in the Diversion    Station File (*.dst)", "  Stopped in GetRtn"}),
         "  Stopped in GetRtn, see the log file (*.log)\nStop 1\n"},
        {"diversion return node not in the network", Kind::drf, "D1 N2 10 1\nD1 NOPE 10 1\n",
         firstEntry + lines({"  GetRtn; RF or Dep D1          ", "  GetRtn; 2D1          NOPE        10.0 1"}) +
             stafindMissing,
         stafindScreen},
        {"reservoir not in the station file", Kind::rrf, "D1 N2 10 1\nRX N1 10 1\n",
         lines({"", rule, "  GetRtnX; Problem. Structure RX           of:",
                "           The Reservoir station return (*.rrf) file not found.",
                "           Reconmend you revise the station file"}) +
             xStop,
         xScreen},
        {"reservoir return node not in the network", Kind::rrf, "D1 NOPE 10 1\n",
         lines({"", rule, "  GetRtnX; Problem. Structure NOPE         of:",
                "           The Reservoir station return (*.rrf) file not found.",
                "           Reconmend you revise the station file"}) +
             xStop,
         xScreen},
        {"well not in the station file", Kind::wrf, "WX N1 10 1\n",
         lines({"", rule,
                "  GetRtnW2; Problem. Structure WX           of well station return flow (*.wrf) or depletion "
                "(*.wde) not found in well station file"}) +
             w2Stop,
         w2Screen},
        {"well depletion node not in the network", Kind::wde, "D1 NOPE 10 1\n", stafindMissing, stafindScreen},
    };
    // getrtnx uses one text for both of its lookups: a missing return node appears in the place of
    // the structure, as "Structure NOPE", and the message still speaks of the station file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(read(c.kind, c.text), 1);
        EXPECT_EQ(log(), c.log);
        EXPECT_EQ(console.screen(), c.screen);
    }
}

// ---- the fixed-format lines of the well station file -------------------------------------------------------

TEST_F(Returns, WellLinesWithNumericAndTextDelayIds) {
    const std::string text = wesLine("  N2", "25", "7") + wesLine("N4", "75.5", "8");
    // The location is moved to the left before the search, so "  N2" finds node 2.
    ASSERT_EQ(wes(0, text, 2), -1);
    EXPECT_EQ(range(wel.irnstaw, 1, 2), (Ints{2, 5}));
    EXPECT_EQ(range(wel.pcttotw, 1, 2), (Reals{25.f, 75.5f}));
    EXPECT_EQ(range(wel.idlytbw, 1, 2), (Ints{7, 8}));

    // interv -999: the delay IDs are texts, kept as they stand.
    again();
    ind.interv = -999;
    // Text delays take 12 columns instead of 8, hence the other line builder. N3 is the well's own
    // node and is accepted for a depletion.
    ASSERT_EQ(wes(1, wesLineText("N4", "100", " DLY-A") + wesLineText("N3", "0", "DLY-B"), 2), -1);
    EXPECT_EQ(range(wel.irnstaw2, 1, 2), (Ints{5, 4}));
    // The leading blank stays in a delay ID, although the location of the same line loses its own.
    EXPECT_EQ(wel.crtndlw2(1).view(), " DLY-A      ");
    EXPECT_EQ(wel.crtndlw2(2).view(), "DLY-B       ");
    EXPECT_EQ(wel.pcttotw2(1), 100.f);

    // Entries ibeg..iend of the table; the highest entry of the table
    // takes a text ID too.
    again();
    openText("well.wes", wesLineText("N1", "5", "LAST"), nf);
    ASSERT_EQ(stopCode([&] { getrtnw(nf, 0, 1, Id("N3"), maxrtnw, maxrtnw, iwarn, io::Text<256>("well.wes")); }),
              -1);
    EXPECT_EQ(wel.crtndlw(maxrtnw).view(), "LAST        ");
    EXPECT_EQ(wel.irnstaw(maxrtnw), 1);
    // N1 is upstream of the well at N3, but the return to N2 in the first call has already raised
    // iwarn above 0, so no pointer line goes to the log.
    EXPECT_EQ(log(), "");
    EXPECT_EQ(console.screen(), "");
}

TEST_F(Returns, WellLinesTakeTheLastMatchingNodeBeforeTheLastNode) {
    // A network with A twice; the last node C cannot receive a return.
    readNetwork(node("A", "B") + node("B", "C") + node("A", "C") + node("C", ""));
    again();
    // The nodes are A, B, A and C. The search covers the first three and keeps the last match,
    // which is node 3.
    ASSERT_EQ(wes(0, wesLine("A", "50", "1"), 1, "B"), -1);
    EXPECT_EQ(wel.irnstaw(1), 3);

    again();
    // C is node 4, the last one. The search does not include it, so it is reported as not found
    // although the network has it.
    EXPECT_EQ(wes(0, wesLine("C", "50", "1"), 1, "B"), 1);
    const std::string msg = lines({"  Getrtnw: Return flow to C            from Well D1           well D1                 ",
                                   "           was not found in the river network file (*.rin)"});
    EXPECT_EQ(log(), msg + "  Stopped in Getrtnw\n");
    EXPECT_EQ(console.screen(), msg + "  Stopped in Getrtnw, see the log file (*.log)\nStop 1\n");
}

TEST_F(Returns, WellDepletionAtItsOwnNodeIsNotListedAndAReturnUpstreamIs) {
    // This reader's header speaks of wells in the plural, unlike the one of the free-format
    // readers; the column lines are the same.
    const std::string wellColumns =
        lines({"  Getrtnw; Warning the following wells have a depletion or ",
               "           return that is upstream of its location on the river", "",
               "    # Well ID      Well Name                Type         River ID     Return ID",
               "_____ ____________ ________________________ ____________ ____________ ____________"});
    // The well is at N3: a depletion there and one below are fine.
    ASSERT_EQ(wes(1, wesLine("N3", "60", "1") + wesLine("N4", "40", "1"), 2), -1);
    // The check starts below the entry's node, so an entry at N3 does not meet the well at N3. The
    // free-format reservoir and well return readers do list that case.
    EXPECT_EQ(iwarn, 0);
    EXPECT_EQ(chk(), "");
    EXPECT_EQ(log(), "");

    // A return one node upstream is listed, with the pointer line once.
    again();
    ASSERT_EQ(wes(0, wesLine("N2", "60", "1") + wesLine("N3", "40", "1"), 2), -1);
    // Of the two returns only N2, which flows into N3, is counted.
    EXPECT_EQ(iwarn, 1);
    EXPECT_EQ(chk(), wellColumns + "    1 D1           well D1                  Return Flow  N3           N2          \n");
    EXPECT_EQ(log(), "  GetDiv; Warning See *.chk for details regarding: Well Return Location\n");

    // The count goes on over the wells of the run.
    again();
    ASSERT_EQ(wes(1, wesLine("T1", "100", "1"), 1), -1);
    EXPECT_EQ(iwarn, 2);
    // Depletions are checked here, while the free-format depletion file is not. The type column
    // tells the two apart.
    EXPECT_EQ(chk(), "    2 D1           well D1                  Depletion    N3           T1          \n");
    // The pointer line goes with the first listing of the run, and iwarn was already 1 before this
    // call.
    EXPECT_EQ(log(), "");
}

TEST_F(Returns, WellLineStops) {
    const std::string rest = "           cannot be the most downstream node in a \n"
                             "           reach. Add another node to the river network (*.rin) file\n";
    const std::string logStop = "  Stopped in Getrtnw\n";
    const std::string screenStop = "  Stopped in Getrtnw, see the log file (*.log)\nStop 1\n";
    struct Case {
        const char* name;
        std::string text;
        // The number of entries asked for; in the two end-of-file cases it is one more than the
        // text can supply.
        int n;
        std::string logOnly;  // to the log alone
        std::string both;     // to the log and the screen
    } cases[] = {
        {"node not in the network", wesLine("N4", "50", "1") + wesLine("NOPE", "50", "1"), 2, "",
         lines({"  Getrtnw: Return flow to NOPE         from Well D1           well D1                 ",
                "           was not found in the river network file (*.rin)"})},
        {"last node of the network", wesLine("OUT", "50", "1"), 1, "",
         lines({"  Getrtnw: Return flow to OUT          from Well D1           well D1                 ",
                "           was not found in the river network file (*.rin)"})},
        {"node without a downstream node", wesLine("X1", "50", "1"), 1, "",
         lines({"  Getrtnw: Return flow to X1           from Well", "          D1           well D1                 "}) +
             rest},
        {"end of file", wesLine("N4", "50", "1"), 2,
         lines({" Getrtnw; End of file #   55 encountered", "   File name: well.wes"}), ""},
        {"end mark", wesLine("N4", "50", "1") + "\x1a\n", 2,
         lines({" Getrtnw; End of file #   55 encountered", "   File name: well.wes"}), ""},
        {"read error", wesLine("N4", "50", "1") + wesLine("N4", "5o", "1"), 2,
         lines({" Getrtnw; Problem reading file #   55", "   File name: well.wes", "   Problem record (next line):",
                wesLine("N4", "5o", "1").substr(0, 64)}),
         ""},
    };
    // The last node gets the not-found text because the search ends before it. X1 is found but has
    // no node below it, which gives the other text. The unreadable record is 36 + 12 + 8 + 8 = 64
    // columns long, so the cut at 64 drops just its line end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(wes(0, c.text, c.n), 1);
        EXPECT_EQ(log(), c.logOnly + c.both + logStop);
        // End-of-file and read errors are described in the log alone, so for them the screen shows
        // nothing but the stop.
        EXPECT_EQ(console.screen(), c.both + screenStop);
    }

    // Entries past the table.
    again();
    // One line is supplied for two entries, maxrtnw and maxrtnw + 1. The expected text is the
    // limit and not the end of the file, so the limit has to be checked before a line for the
    // second entry is read.
    openText("well.wes", wesLine("N2", "50", "1"), nf);
    EXPECT_EQ(stopCode([&] { getrtnw(nf, 0, 1, Id("N3"), maxrtnw, maxrtnw + 1, iwarn, io::Text<256>("well.wes")); }),
              1);
    EXPECT_EQ(log(), " Getrtnw; TOO MANY RETURN FLOW STATIONS,   MAXIMUM = 10000\n" + logStop);
    EXPECT_EQ(console.screen(), screenStop);
}

}  // namespace
}  // namespace tav
