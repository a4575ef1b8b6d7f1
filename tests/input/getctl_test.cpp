/*
 * Checks the two readers of the control file and the routine that picks between them, by comparing
 * values, log text, screen text and stop codes. getctlc looks for a named key, getctl takes the
 * next value record, and readctl fills the shared model variables through one or the other,
 * depending on the first record after the comments. Each case writes its text to run.ctl on unit
 * nf, calls a reader and compares the results with presets that the call had to overwrite or leave
 * alone. Where the log is compared whole, the case must begin with an empty one, so fresh() comes
 * before ctl(). The last test reads the same data in both forms and demands the same model state.
 */
#include "input/getctl.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "io/stop.h"
#include "io/units.h"

namespace tav {
namespace {

// The unit that ctl() opens and that the readers are given; next(nf) reads on from it to see where
// a reader left off.
constexpr int nf = 1;

// Fills up with blanks but never cuts: a text longer than n comes back whole, so expected values
// that the reader cuts must be given already cut.
std::string pad(std::string_view s, std::size_t n) {
    std::string r(s);
    if (r.size() < n) r.resize(n, ' ');
    return r;
}

// A logged value line: the key in 24 columns, then the label and the value
// as the line shows them.
std::string valueLine(std::string_view key, std::string_view label, std::string_view value) {
    // The logs are compared character for character, so the blank after the 24-column key and the
    // blanks inside the labels all count.
    return "  GetCtlC; Data type " + pad(key, 24) + " " + std::string(label) + std::string(value) + "\n";
}
// v8 must come already right-justified in eight columns, as in "       5" for 5; nothing is padded
// here.
std::string intLine(std::string_view key, std::string_view v8) { return valueLine(key, "Integer Value  = ", v8); }
// Also eight columns, with a closing point and no decimals: 1200 is "   1200.".
std::string realLine(std::string_view key, std::string_view v8) { return valueLine(key, "Real Value     = ", v8); }
std::string c12Line(std::string_view key, std::string_view v) { return valueLine(key, "Char*12 Value  = ", pad(v, 12)); }
// This label has one blank before its equal sign where the other three labels line up with two or
// more.
std::string c80Line(std::string_view key, std::string_view v) { return valueLine(key, "Char*80 Value = ", pad(v, 80)); }
// Expected only for an optional key whose search ended at Stop or at a blank record; a search that
// runs to the end of the file logs nothing.
std::string notFound(std::string_view key) { return "  GetCtlC; Data type " + pad(key, 24) + " NOT FOUND\n"; }

// Comes before the normal value line, not instead of it: a key without a value is still logged
// with its zero or blank value.
const std::string noValue =
    "  GetCtlC;   GetCtlC; Problem; reading a data value\n"
    "  GetCtlC;   GetCtlC; Chek an equal (=) sign provided\n";

std::string rule() { return std::string(rule72()) + "\n"; }
// The tail of the log after a stop in the key search. The line that names the problem stands
// before it and differs by cause.
std::string getctlcStopLog() { return rule() + "  GetCtlC; Stopped in GetCtlC, see the log file (*.log)\n"; }
const std::string getctlcStopScreen = "  Stopped in GetCtlC\nStop 1\n";
// The same tail for the positional read. A value that is absent or unreadable gives this tail
// alone, with no line naming the problem.
std::string getctlStopLog() { return rule() + "  Getcl; Stopped in Getctl, see the log file (*.log)\n"; }
const std::string getctlStopScreen = "  Stopped in Getctl\nStop 1\n";

// The results of one call, preset to something a call must overwrite.
struct Results {
    // None of these presets is a value that a case expects from a read, so a result left untouched
    // shows up. The title is the exception: it must survive every search that does not find a
    // title key.
    std::int32_t ival = -7;
    float rval = -7;
    io::Text<12> cval = "junk";
    io::Text<80> ctitle = "old title";
};

// The helpers are static and keep nothing between calls; what carries over from case to case is
// the model, the log and the open file, which fresh() and resetModel() deal with.
class GetCtl : public FrameTest {
protected:
    static void ctl(const std::string& text) { openText("run.ctl", text, nf); }

    // kind selects the result to fill: 0 integer, 1 real, 2 text of 12, 3 title of 80. With iok 0
    // a key that is not found stops the run, with iok 1 it gives zero or blank.
    static Results search(const char* key, std::int32_t kind, std::int32_t iok) {
        Results r;
        getctlc(ind.nlog, nf, iok, kind, key, r.ival, r.rval, r.cval, r.ctitle);
        return r;
    }
    // There is no key and no title argument here, so ctitle keeps its preset, and kind 3 counts as
    // a value that cannot be read.
    static Results positional(std::int32_t kind, std::int32_t iok) {
        Results r;
        getctl(nf, iok, kind, r.ival, r.rval, r.cval);
        return r;
    }

    // The presets the data-set reader applies before the control file.
    static void presets(float& gwmaxrc) {
        // The keyword form has no keys for interv and the unit factors, so after such a read these
        // values are the final ones; the positional form reads most of them from its records.
        ind.interv = -1;
        ind.factor = ind.rfacto = ind.dfacto = 1.9835f;
        ind.ffacto = ind.cfacto = ind.efacto = ind.pfacto = ind.wfacto = 1.0f;
        ind.rfacto0 = ind.dfacto0 = ind.wfacto0 = 1.9835f;
        ind.ffacto0 = ind.cfacto0 = ind.efacto0 = ind.pfacto0 = 1.0f;
        // The loss limit is passed by reference because readctl returns it through an argument and
        // not through a shared variable.
        gwmaxrc = 0;
    }

    // Every variable the control file can set, one per line.
    static std::string controlState(float gwmaxrc) {
        // One string for the whole state lets a single comparison cover all variables, and the
        // name on each line shows which one differs. A variable added to the control file needs a
        // line here, or the comparison of the two forms will not notice it.
        std::string s;
        const auto i = [&s](const char* n, std::int32_t v) { s += std::string(n) + "=" + std::to_string(v) + "\n"; };
        const auto r = [&s](const char* n, float v) {
            char b[32];
            // Nine significant digits tell any two different floats apart, so equal text means
            // equal values.
            std::snprintf(b, sizeof b, "%.9g", double(v));
            s += std::string(n) + "=" + b + "\n";
        };
        // The brackets make leading and trailing blanks visible, as in "[  WYR]".
        const auto t = [&s](const char* n, std::string_view v) { s += std::string(n) + "=[" + std::string(v) + "]\n"; };
        t("ctitle(1)", sy1c.ctitle(1).view());
        t("ctitle(2)", sy1c.ctitle(2).view());
        i("iystr", ind.iystr), i("iyend", ind.iyend), i("iresop", ind.iresop), i("moneva", ind.moneva);
        i("iopflo", ind.iopflo), i("numpre", ind.numpre), i("numeva", ind.numeva), i("interv", ind.interv);
        r("factor", ind.factor), r("rfacto", ind.rfacto), r("dfacto", ind.dfacto), r("ffacto", ind.ffacto);
        r("cfacto", ind.cfacto), r("efacto", ind.efacto), r("pfacto", ind.pfacto), r("wfacto", ind.wfacto);
        r("rfacto0", ind.rfacto0), r("dfacto0", ind.dfacto0), r("ffacto0", ind.ffacto0), r("cfacto0", ind.cfacto0);
        r("efacto0", ind.efacto0), r("pfacto0", ind.pfacto0), r("wfacto0", ind.wfacto0);
        t("cyr1", names.cyr1.view());
        i("icondem", ind.icondem), i("ichk", ind.ichk), i("ireopx", dv2.ireopx), i("ireach", ifr.ireach);
        i("icall", ind.icall), i("isigfig", ind.isigfig);
        t("ccall", charx.ccall.view());
        i("iday", daycom.iday), i("idaydem", daycom.idaydem), i("iwell", wel.iwell), r("gwmaxrc", gwmaxrc);
        i("isjrip", sjripc.isjrip), i("itsfile", tsfilec.itsfile), i("ieffmax", effmaxc.ieffmax);
        i("isprink", sprinkc.isprink), r("soild", soilc.soild), i("icuapp", newcu.icuapp);
        return s;
    }
};

// One control data set in both forms.  The positional form gives the
// presets for the values the keyword form has no key for.
const std::string keywordFile =
    "# Upper basin, baseline\n"
    "#\n"
    "Title_1 = Upper  Basin baseline\n"
    "Title_2 =    Run 2: 1950-2005 (water years)\n"
    "Starting_Year = 1950\n"
    "Ending_Year = 2005\n"
    "Time_Step = 0\n"
    "# Switches, given out of order: every key is searched for\n"
    "CU_Approach = 1\n"
    "Year_Type = WYR\n"
    "Output_Units = 2      af\n"
    "Streamflow_Type = 4\n"
    "Demand_Type = 3\n"
    "Detailed_Output = 4\n"
    "Reoperation_Control = -10\n"
    "Call_Switch = 1\n"
    "Call_ID =   0100501_I\n"
    "Annual_Time_Series = 1\n"
    "Variable_Efficiency = 1\n"
    "Sprinker_Approach = 2\n"
    "Soil_Moisture_Depth = 1.5\n"
    "Significant_Figures = 2\n"
    "Instream_Flow_Type = 1\n"
    "Well_Control = 2\n"
    "Maximum_Stream_Loss = 0.25\n"
    "San_Juan_RIP = -1\n"
    "Stop\n"
    "Starting_Year = 1900\n";

// Here a value is known only by its place, so a record added or dropped shifts all later values;
// comment records may stand anywhere between them. After the titles come the years, iresop,
// moneva, iopflo, numpre, numeva and interv, then seven factors beginning with factor, rfacto and
// dfacto, then the year type and the switches from icondem to icuapp. Several tests cut or replace
// this text at strings such as "  WYR" and "3\n4\n-10\n", so those must remain findable.
const std::string positionalFile =
    "# Upper basin, baseline\n"
    "Upper  Basin baseline\n"
    "Run 2: 1950-2005 (water years)\n"
    "1950     first year\n"
    "2005\n"
    "2\n"
    "0\n"
    "4\n"
    "0\n"
    "0\n"
    "-1\n"
    "# unit factors\n"
    "1.9835\n"
    "1.9835\n"
    "1.9835\n"
    "1.0\n"
    "1.0\n"
    "1.0\n"
    "1.0\n"
    "  WYR\n"
    "3\n"
    "4\n"
    "-10\n"
    "1\n"
    "1\n"
    "  0100501_I\n"
    "0\n"
    "2\n"
    "0.25\n"
    "-1\n"
    "1\n"
    "1\n"
    "# sprinklers and soil\n"
    "2\n"
    "1.5\n"
    "2\n"
    "1\n";

// ---- the key search -----------------------------------------------------------

TEST_F(GetCtl, KeySearchFindsTheKeyOrALeadingPartOfIt) {
    // The first word of a record matches when it equals the key or is a leading part of it, so
    // "Call" answers to both Call_Switch and Call_ID. The search starts at the top and ends at the
    // first match, which is why a second Call_Switch or a lone equal sign further down has no
    // effect.
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::int32_t kind;
        std::int32_t ival;
        const char* cval;
        std::string log;
    } cases[] = {
        {"exact key", "Call_Switch = 1\n", "Call_Switch", 0, 1, "", intLine("Call_Switch", "       1")},
        {"a leading part is found for Call_Switch", "Call = 1\n", "Call_Switch", 0, 1, "",
         intLine("Call_Switch", "       1")},
        {"and for Call_ID", "Call = 1\n", "Call_ID", 2, 0, "1", c12Line("Call_ID", "1")},
        {"blanks before the key", "   Call_Switch   =   5\n", "Call_Switch", 0, 5, "", intLine("Call_Switch", "       5")},
        {"no blank after =", "Call_Switch =5\n", "Call_Switch", 0, 5, "", intLine("Call_Switch", "       5")},
        {"the value ends at a blank", "Call_Switch = 7 calls on\n", "Call_Switch", 0, 7, "",
         intLine("Call_Switch", "       7")},
        {"comments and other keys skipped", "# Call_Switch = 9\nCall_ID = X\nCall_Switch = 2\n", "Call_Switch", 0, 2, "",
         intLine("Call_Switch", "       2")},
        {"the first of two wins", "Call_Switch = 3\nCall_Switch = 4\n", "Call_Switch", 0, 3, "",
         intLine("Call_Switch", "       3")},
        {"a key passed with blanks before it", "Call_Switch = 6\n", "  Call_Switch", 0, 6, "",
         intLine("Call_Switch", "       6")},
        {"a lone = below the key is not reached", "Call_Switch = 8\n=\n", "Call_Switch", 0, 8, "",
         intLine("Call_Switch", "       8")},
        {"an = in the value text", "Call_ID = a=b\n", "Call_ID", 2, 0, "a=b", c12Line("Call_ID", "a=b")},
        {"a record longer than 132 columns", "Call_Switch = 12" + std::string(200, ' ') + "x\n", "Call_Switch", 0, 12,
         "", intLine("Call_Switch", "      12")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is compared whole at the end of each case, so nothing of the case before may be
        // left in it.
        fresh();
        ctl(c.file);
        const Results r = search(c.key, c.kind, 1);
        EXPECT_EQ(r.ival, c.ival);
        // Going through Text<12> pads the expected value with blanks to the length of the result.
        EXPECT_EQ(r.cval.view(), io::Text<12>(c.cval).view());
        // A search also clears the results of the other kinds: the real was preset to -7 and must
        // now be 0, although no case here reads a real.
        EXPECT_EQ(r.rval, 0.0f);
        EXPECT_EQ(r.ctitle, "old title");
        EXPECT_EQ(log(), c.log);
    }
}

TEST_F(GetCtl, OptionalKeyNotFoundIsZeroAndSaysSoOnlyAtStopOrBlank) {
    // Two ways of not finding a key are told apart. Stop or a blank record ends the search and
    // logs NOT FOUND, even if the key follows; the end of the file or an end mark is passed over
    // in silence. A word longer than the key does not match, and "Call_Switch=" with the sign
    // attached is such a word.
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::int32_t kind;
        bool notFoundLine;
    } cases[] = {
        {"missing, no Stop", "Demand_Type = 1\n", "Call_Switch", 0, false},
        {"token glued to = (Call_Switch)", "Call_Switch= 1\n", "Call_Switch", 0, false},
        {"token glued to = (Call_ID)", "Call_Switch= 1\n", "Call_ID", 2, false},
        {"token longer than the key", "Call_Switches = 4\n", "Call_Switch", 0, false},
        {"commented out", "#Call_Switch = 4\n", "Call_Switch", 0, false},
        {"an end mark ends the data", "\x1a\nCall_Switch = 1\n", "Call_Switch", 0, false},
        {"empty file", "", "Call_Switch", 0, false},
        {"missing, Stop at the end", "Demand_Type = 1\nStop\n", "Call_Switch", 0, true},
        {"behind Stop", "Stop\nCall_Switch = 1\n", "Call_Switch", 0, true},
        {"behind an indented Stop with text", "  Stop here\nCall_Switch = 1\n", "Call_Switch", 0, true},
        {"behind a blank record", "Demand_Type = 1\n\nCall_Switch = 1\n", "Call_Switch", 0, true},
        {"behind a record of blanks", "    \nCall_ID = 1\n", "Call_ID", 2, true},
        {"text key behind Stop", "Stop\nTitle_1 = new\n", "Title_1", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        const Results r = search(c.key, c.kind, 1);
        EXPECT_EQ(r.ival, 0);
        EXPECT_EQ(r.rval, 0.0f);
        EXPECT_TRUE(r.cval.blank());
        EXPECT_EQ(r.ctitle, "old title");  // changed only when found
        EXPECT_EQ(log(), c.notFoundLine ? notFound(c.key) : "");
        // A missing optional key is no event for the user: nothing may reach the screen.
        EXPECT_EQ(console.screen(), "");
    }
}

TEST_F(GetCtl, RequiredKeyNotFoundStopsNamingTheKey) {
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::int32_t kind;
    } cases[] = {
        {"missing before the end", "Title_1 = a\nEnding_Year = 2005\n", "Starting_Year", 0},
        {"hidden behind Stop", "Title_1 = a\nStop\nStarting_Year = 1950\n", "Starting_Year", 0},
        {"hidden behind a blank record", "Title_1 = a\n\nStarting_Year = 1950\n", "Starting_Year", 0},
        {"passed with blanks before it", "Title_1 = a\n", "  Starting_Year", 0},
        {"a title", "Title_2 = b\n", "Title_1", 3},
        {"a text", "Stop\nYear_Type = WYR\n", "Year_Type", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        // stopCode gives the code the call stopped with, or -1 if the call returned normally, as
        // the tests of successful reads expect.
        EXPECT_EQ(stopCode([&] { search(c.key, c.kind, 0); }), 1);
        // The message names the key without its leading blanks, so "  Starting_Year" is expected
        // as "Starting_Year".
        const std::string key = std::string(c.key).substr(std::string(c.key).find_first_not_of(' '));
        // The rule appears twice: once above the problem line, and once more as the start of the
        // stop text.
        EXPECT_EQ(log(), "\n" + rule() + "  GetCtlC; Problem required key " + key + " not found\n" + getctlcStopLog());
        EXPECT_EQ(console.screen(), getctlcStopScreen);
    }
}

TEST_F(GetCtl, FoundValuesAreLoggedByKind) {
    // The line shows reals rounded to whole numbers, so 1.5 is logged as "2." and 0.25 as "0.";
    // only the check of rval proves that the value itself was kept exact.
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::int32_t kind;
        std::string line;
        std::int32_t ival;
        float rval;
        std::string text;  // cval or ctitle
    } cases[] = {
        {"integer", "Starting_Year = 1950\n", "Starting_Year", 0, intLine("Starting_Year", "    1950"), 1950, 0, ""},
        {"negative integer", "Reoperation_Control = -10\n", "Reoperation_Control", 0,
         intLine("Reoperation_Control", "     -10"), -10, 0, ""},
        {"real 1.5 shown as 2.", "Soil_Moisture_Depth = 1.5\n", "Soil_Moisture_Depth", 1,
         realLine("Soil_Moisture_Depth", "      2."), 0, 1.5f, ""},
        {"real below one half", "Maximum_Stream_Loss = 0.25\n", "Maximum_Stream_Loss", 1,
         realLine("Maximum_Stream_Loss", "      0."), 0, 0.25f, ""},
        {"real with exponent", "Maximum_Stream_Loss = 1.2E3\n", "Maximum_Stream_Loss", 1,
         realLine("Maximum_Stream_Loss", "   1200."), 0, 1200.0f, ""},
        {"Char*12", "Year_Type = WYR\n", "Year_Type", 2, c12Line("Year_Type", "WYR"), 0, 0, "WYR"},
        {"Char*12 cut to 12", "Call_ID = 0123456789ABCDEF\n", "Call_ID", 2, c12Line("Call_ID", "0123456789AB"), 0, 0,
         "0123456789AB"},
        {"Char*80 keeps two blanks inside", "Title_1 =   Upper  Basin   baseline  # note\n", "Title_1", 3,
         c80Line("Title_1", "Upper  Basin   baseline  # note"), 0, 0, "Upper  Basin   baseline  # note"},
        {"Char*80 cut to 80", "Title_1 = " + std::string(79, 'a') + "bc\n", "Title_1", 3,
         c80Line("Title_1", std::string(79, 'a') + "b"), 0, 0, std::string(79, 'a') + "b"},
        {"Char*80 starting late is blank beyond column 132",
         "Title_2 =" + std::string(110, ' ') + "late title text\n", "Title_2", 3, c80Line("Title_2", "late title te"), 0,
         0, "late title te"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        const Results r = search(c.key, c.kind, 0);
        EXPECT_EQ(log(), c.line);
        EXPECT_EQ(r.ival, c.ival);
        EXPECT_EQ(r.rval, c.rval);
        // The text column serves both text kinds and is empty for numbers, so each text result is
        // compared only for its own kind.
        if (c.kind == 2) {
            EXPECT_EQ(r.cval.view(), io::Text<12>(c.text).view());
        }
        // The title that starts late shows the limit of 132 columns: "Title_2 =" takes 9 and the
        // blanks 110, so the text starts in column 120 and 13 characters fit, "late title te". The
        // other limit is the 80 of the title itself: 79 letters a and "bc" lose the c.
        if (c.kind == 3) {
            EXPECT_EQ(r.ctitle.view(), io::Text<80>(c.text).view());
        }
    }
}

TEST_F(GetCtl, KeyWithoutValueWarnsAndTakesAnEmptyValue) {
    // A key that is found but has no value is not a missing key: even a required one only warns
    // and goes on with zero or blank. Without an equal sign the number is not taken either, so
    // "Starting_Year 1950" gives 0.
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::int32_t kind;
        std::int32_t iok;
        std::string line;
    } cases[] = {
        {"nothing after =", "Starting_Year =\n", "Starting_Year", 0, 0, intLine("Starting_Year", "       0")},
        {"blanks after =", "Starting_Year =    \n", "Starting_Year", 0, 0, intLine("Starting_Year", "       0")},
        {"no =", "Starting_Year 1950\n", "Starting_Year", 0, 0, intLine("Starting_Year", "       0")},
        {"optional real", "Soil_Moisture_Depth =\n", "Soil_Moisture_Depth", 1, 1,
         realLine("Soil_Moisture_Depth", "      0.")},
        {"text", "Call_ID =\n", "Call_ID", 2, 1, c12Line("Call_ID", "")},
        {"title", "Title_1 =\n", "Title_1", 3, 0, c80Line("Title_1", "")},
        // Columns 121-131 hold the key; its "=" lies beyond column 132.
        {"= beyond column 132", std::string(120, ' ') + "Demand_Type = 3\n", "Demand_Type", 0, 1,
         intLine("Demand_Type", "       0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        // Declared outside the lambda so that the results can still be examined after stopCode
        // returns.
        Results r;
        EXPECT_EQ(stopCode([&] { r = search(c.key, c.kind, c.iok); }), -1);
        EXPECT_EQ(log(), noValue + c.line);
        EXPECT_EQ(r.ival, 0);
        EXPECT_EQ(r.rval, 0.0f);
        EXPECT_TRUE(r.cval.blank());
        // Only a search for a title may blank the title; for the other kinds "old title" must
        // still be there.
        EXPECT_EQ(r.ctitle.blank(), c.kind == 3);  // a found title is replaced
    }
}

TEST_F(GetCtl, LoneEqualsSignAndBadNumbersStop) {
    // A record that holds only an equal sign stops the run when the search comes across it,
    // whichever key is wanted and even if that key is optional.
    const std::string lone = "  GetCtlC; Problem; an equal (=) sign is not provided\n";
    // An integer key accepts integer text only: 12.7 stops here, while the positional read
    // truncates the same text to 12.
    const std::string bad = "  GetCtlC;   GetCtlC; Problem reading data\n";
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::int32_t kind;
        std::int32_t iok;
        std::string problem;
    } cases[] = {
        {"= alone above the key", "Title_1 = a\n=\nStarting_Year = 1950\n", "Starting_Year", 0, 0, lone},
        {"= alone with blanks around it", "   =   \nDemand_Type = 1\n", "Demand_Type", 0, 1, lone},
        {"a real for an integer", "Starting_Year = 12.7\n", "Starting_Year", 0, 0, bad},
        {"a letter in an integer", "Demand_Type = 1x\n", "Demand_Type", 0, 1, bad},
        {"a word for a real", "Soil_Moisture_Depth = deep\n", "Soil_Moisture_Depth", 1, 1, bad},
        {"a sign alone", "Maximum_Stream_Loss = -\n", "Maximum_Stream_Loss", 1, 1, bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        EXPECT_EQ(stopCode([&] { search(c.key, c.kind, c.iok); }), 1);
        // Unlike the message for a missing required key, these have no blank line and rule above
        // them, so the log begins with the problem line.
        EXPECT_EQ(log(), c.problem + getctlcStopLog());
        EXPECT_EQ(console.screen(), getctlcStopScreen);
    }
}

// ---- the positional read ---------------------------------------------------------

TEST_F(GetCtl, PositionalReadTakesTheNextValueRecord) {
    // Comment and blank records are skipped before a value, and here a blank record does not end
    // the data as it does in the key search. Integers are read as reals and truncated toward zero,
    // so -3.9 gives -3. Text is taken from columns 1 to 12 as it stands, leading blanks included.
    struct Case {
        const char* name;
        const char* file;
        std::int32_t kind;
        std::int32_t ival;
        float rval;
        const char* cval;
        const char* next;  // the record after the value
    } cases[] = {
        {"integer", "1950\nnext\n", 0, 1950, 0, "", "next"},
        {"12.7 truncated", "12.7\nnext\n", 0, 12, 0, "", "next"},
        {"-0.5 truncated toward zero", "-0.5\nnext\n", 0, 0, 0, "", "next"},
        {"-3.9 truncated toward zero", "-3.9\nnext\n", 0, -3, 0, "", "next"},
        {"words after the value", "  1950   first year\nnext\n", 0, 1950, 0, "", "next"},
        {"comments before the value", "# c\n#\n   # indented\n5\nnext\n", 0, 5, 0, "", "next"},
        {"blank records before the value", "\n   \n7\nnext\n", 0, 7, 0, "", "next"},
        {"real", "1.9835\nnext\n", 1, 0, 1.9835f, "", "next"},
        {"real and comma", "2.5,3\nnext\n", 1, 0, 2.5f, "", "next"},
        {"text as it stands", "WYR\nnext\n", 2, 0, 0, "WYR", "next"},
        {"text columns 1-12", "  WYR  more text\nnext\n", 2, 0, 0, "  WYR  more ", "next"},
        {"text after a comment", "# year type\n  IYR\nnext\n", 2, 0, 0, "  IYR", "next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No fresh() is needed in this loop: a good read logs nothing, so the log must still be
        // empty after all cases, which is checked once at the end.
        ctl(c.file);
        const Results r = positional(c.kind, 0);
        EXPECT_EQ(r.ival, c.ival);
        EXPECT_EQ(r.rval, c.rval);
        EXPECT_EQ(r.cval.view(), io::Text<12>(c.cval).view());
        // Proves that the read used up its value record and nothing beyond it; a reader that went
        // too far would shift all later values of a positional file.
        EXPECT_EQ(next(nf), c.next);
    }
    EXPECT_EQ(log(), "");
}

TEST_F(GetCtl, PositionalValueNotReadIsZeroWhenOptionalAndStopsWhenRequired) {
    // Each text is read twice, as an optional and as a required value, and only the outcome may
    // differ: a silent zero or blank, or a stop.
    struct Case {
        const char* name;
        const char* file;
        std::int32_t kind;
    } cases[] = {
        {"end of file", "", 0},
        {"only comments left", "# c\n# d\n", 1},
        {"only blank records left", "\n\n", 2},
        {"end mark", "\x1a\n5\n", 0},
        {"not a number", "abc\n", 0},
        {"not a real", "1.5x\n", 1},
        {"kind without a positional read", "5\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        const Results r = positional(c.kind, 1);
        EXPECT_EQ(r.ival, 0);
        EXPECT_EQ(r.rval, 0.0f);
        EXPECT_TRUE(r.cval.blank());
        EXPECT_EQ(log(), "");

        // The first read has moved through the file, so the text must be opened again for the
        // second one.
        fresh();
        ctl(c.file);
        EXPECT_EQ(stopCode([&] { positional(c.kind, 0); }), 1);
        EXPECT_EQ(log(), getctlStopLog());
        EXPECT_EQ(console.screen(), getctlStopScreen);
    }
}

TEST_F(GetCtl, PositionalIntegerBeyondTheIntegersStopsNamingItsRecord) {
    // Optional or required, a value that no integer holds stops the run.
    const auto problem = [](const char* record, const char* value) {
        // The record number counts comment and blank records too, so -3e9 below one comment is in
        // record 2. The value is shown with up to seven digits: 2147483648 becomes 2.147484E+09.
        return "\n" + rule() + "  Getctl; Problem the integer of record " + record + " of the control file = " + value +
               "\n          is beyond the range of an integer (-2147483648 to 2147483647)\n" + getctlStopLog();
    };
    struct Case {
        const char* file;
        const char* record;
        const char* value;
    } cases[] = {
        {"3E9\n", "1", "3.0E+09"},
        {"# switches\n-3e9\n", "2", "-3.0E+09"},
        {"\n1e30\n", "2", "1.0E+30"},
        {"2147483648\n", "1", "2.147484E+09"},
    };
    for (const Case& c : cases) {
        // Being optional does not help here: an unreadable value becomes zero, but one out of
        // range stops the run in both cases.
        for (std::int32_t iok : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.file << " iok " << iok);
            fresh();
            ctl(c.file);
            EXPECT_EQ(stopCode([&] { positional(0, iok); }), 1);
            EXPECT_EQ(log(), problem(c.record, c.value));
            EXPECT_EQ(console.screen(), getctlStopScreen);
        }
    }
    // The largest and the smallest the integers hold (as the reals read).
    for (const char* v : {"2147483520.9\n", "-2147483648\n"}) {
        fresh();
        ctl(v);
        // Values pass through a float, and floats just below 2147483648 are 128 apart, so
        // 2147483520 is the largest one an integer can hold. The .9 is lost in the float, and
        // stoll stops at the point, so both sides give 2147483520.
        EXPECT_EQ(positional(0, 0).ival, std::stoll(v)) << v;
    }
}

// ---- the whole control file ----------------------------------------------------------

TEST_F(GetCtl, KeywordFormReadsEveryKeyInTableOrder) {
    // The keys in this text are out of order on purpose: CU_Approach stands near the top but is
    // read last, which works only because the search for each key starts again at the first
    // record.
    ctl(keywordFile);
    float gwmaxrc = -1;
    // The presets must come before readctl; applied afterwards they would overwrite the loss limit
    // of 0.25 that was read.
    presets(gwmaxrc);
    readctl(nf, gwmaxrc);

    EXPECT_EQ(sy1c.ctitle(1).view(), io::Text<80>("Upper  Basin baseline").view());
    EXPECT_EQ(sy1c.ctitle(2).view(), io::Text<80>("Run 2: 1950-2005 (water years)").view());
    EXPECT_EQ(ind.iystr, 1950);  // the first one, not the one behind Stop
    EXPECT_EQ(ind.iyend, 2005);
    EXPECT_EQ(daycom.iday, 0);
    // The file has "WYR" without blanks; the keyword form right-justifies it in five columns,
    // which the positional form leaves to whoever writes the file.
    EXPECT_EQ(names.cyr1.view(), "  WYR");
    EXPECT_EQ(ind.iresop, 2);
    EXPECT_EQ(ind.iopflo, 4);
    EXPECT_EQ(ind.icondem, 3);
    EXPECT_EQ(dv2.ireopx, -10);
    EXPECT_EQ(ind.ichk, 4);
    EXPECT_EQ(ind.icall, 1);
    // The identifier is left-justified and filled with blanks to 12 columns.
    EXPECT_EQ(charx.ccall.view(), "0100501_I   ");
    EXPECT_EQ(tsfilec.itsfile, 1);
    EXPECT_EQ(effmaxc.ieffmax, 1);
    EXPECT_EQ(sprinkc.isprink, 2);
    EXPECT_EQ(soilc.soild, 1.5f);
    EXPECT_EQ(ind.isigfig, 2);
    EXPECT_EQ(ifr.ireach, 1);
    EXPECT_EQ(wel.iwell, 2);
    EXPECT_EQ(gwmaxrc, 0.25f);
    EXPECT_EQ(sjripc.isjrip, -1);
    EXPECT_EQ(newcu.icuapp, 1);
    // No keys for these: the presets stay.
    EXPECT_EQ(ind.interv, -1);
    EXPECT_EQ(ind.factor, 1.9835f);
    EXPECT_EQ(ind.wfacto0, 1.9835f);

    // The order in which readctl asks for the keys, not their order in the text. The log follows
    // it, so a key inserted here also moves the two fixed indexes used below.
    const std::vector<std::string> keys = {
        "Title_1", "Title_2", "Starting_Year", "Ending_Year", "Time_Step", "Year_Type", "Output_Units",
        "Streamflow_Type", "Demand_Type", "Reoperation_Control", "Detailed_Output", "Call_Switch", "Call_ID",
        "Annual_Time_Series", "Variable_Efficiency", "Sprinker_Approach", "Soil_Moisture_Depth",
        "Significant_Figures", "Instream_Flow_Type", "Well_Control", "Maximum_Stream_Loss", "San_Juan_RIP",
        "CU_Approach"};
    const std::vector<std::string> lines = testkit::lines(log());
    // One line for each key also means that no warning was logged. It is an ASSERT because the
    // loop below would index past the end of a shorter log.
    ASSERT_EQ(lines.size(), keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        EXPECT_TRUE(lines[k].starts_with("  GetCtlC; Data type " + pad(keys[k], 24) + " ")) << lines[k];
    EXPECT_EQ(lines[5] + "\n", c12Line("Year_Type", "WYR"));
    EXPECT_EQ(lines[16] + "\n", realLine("Soil_Moisture_Depth", "      2."));
}

TEST_F(GetCtl, KeywordFormStopsOnARequiredKeyBehindStop) {
    std::string file = keywordFile;
    const std::string units = "Output_Units = 2      af\n";
    // Moves the record from its place to below Stop, so the key is still in the text but out of
    // reach of the search.
    file.erase(file.find(units), units.size());
    file += units;  // below Stop
    ctl(file);
    float gwmaxrc = 0;
    EXPECT_EQ(stopCode([&] { readctl(nf, gwmaxrc); }), 1);
    // The line of Year_Type stands directly before the problem because it is the key asked for
    // just before Output_Units.
    EXPECT_TRUE(log().ends_with(c12Line("Year_Type", "WYR") + "\n" + rule() +
                                "  GetCtlC; Problem required key Output_Units not found\n" + getctlcStopLog()))
        << log();
    // Streamflow_Type is present above Stop but comes later in the order of keys, so its absence
    // from the log shows that the run stopped at once.
    EXPECT_FALSE(logHas("Streamflow_Type"));
    EXPECT_EQ(console.screen(), getctlcStopScreen);
}

TEST_F(GetCtl, KeywordFormWithEmptyTitleAndCallId) {
    // "Title_2 =" and "Call_ID =" give a blank title and ID, with the
    // warning lines, and the keys after them are read as before.
    std::string file = keywordFile;
    for (const char* key : {"Title_2 =", "Call_ID ="}) {
        // Cuts the record after its equal sign and keeps the line break, so no blank record arises
        // that would end the search for later keys.
        const std::size_t at = file.find(key);
        file.replace(at, file.find('\n', at) - at, key);
    }
    ctl(file);
    float gwmaxrc = -1;
    presets(gwmaxrc);
    // Left-over texts, so that a blank result can only come from the read itself.
    sy1c.ctitle(2) = "title of an earlier run";
    charx.ccall = "OLD";
    EXPECT_EQ(stopCode([&] { readctl(nf, gwmaxrc); }), -1);
    EXPECT_TRUE(sy1c.ctitle(2).blank());
    EXPECT_TRUE(charx.ccall.blank());
    EXPECT_TRUE(logHas(noValue + c80Line("Title_2", "")));
    EXPECT_TRUE(logHas(noValue + c12Line("Call_ID", "")));
    EXPECT_EQ(ind.iystr, 1950);
    EXPECT_EQ(tsfilec.itsfile, 1);
    EXPECT_EQ(sjripc.isjrip, -1);
}

TEST_F(GetCtl, PositionalFormReadsTitlesAndValuesInOrder) {
    std::string file = positionalFile;
    // The six characters are the two blanks, WYR and the line break; without the blanks the value
    // arrives left-justified.
    file.replace(file.find("  WYR\n"), 6, "WYR\n");     // not right-justified
    // The three records are 21 characters. The first, factor, keeps its value, and the next two
    // become different numbers so that a swap of rfacto and dfacto would show.
    file.replace(file.find("1.9835\n1.9835\n1.9835\n"), 21, "1.9835\n2.5\n3.5\n");  // rfacto, dfacto
    ctl(file);
    float gwmaxrc = -1;
    presets(gwmaxrc);
    readctl(nf, gwmaxrc);

    // The positional form logs its two titles, each padded to 80 columns, and no line for any
    // value.
    EXPECT_EQ(log(), pad("Upper  Basin baseline", 80) + "\n" + pad("Run 2: 1950-2005 (water years)", 80) + "\n");
    EXPECT_EQ(sy1c.ctitle(1).view(), io::Text<80>("Upper  Basin baseline").view());
    EXPECT_EQ(names.cyr1.view(), "WYR  ");  // left for the calendar to reject
    EXPECT_EQ(ind.moneva, 0);
    EXPECT_EQ(ind.numpre, 0);
    EXPECT_EQ(ind.interv, -1);
    EXPECT_EQ(ind.rfacto, 2.5f);
    EXPECT_EQ(ind.dfacto, 3.5f);
    // The variables ending in 0 take the factors that were read, replacing the presets of 1.9835.
    EXPECT_EQ(ind.rfacto0, 2.5f);
    EXPECT_EQ(ind.dfacto0, 3.5f);
    EXPECT_EQ(ind.wfacto0, 3.5f);  // from dfacto
    EXPECT_EQ(ind.ffacto0, 1.0f);
    EXPECT_EQ(ind.wfacto, 1.0f);  // never read
    EXPECT_EQ(ind.icondem, 3);
    EXPECT_EQ(charx.ccall.view(), "0100501_I   ");  // adjusted to the left
    EXPECT_EQ(gwmaxrc, 0.25f);
    EXPECT_EQ(soilc.soild, 1.5f);
    EXPECT_EQ(newcu.icuapp, 1);
}

TEST_F(GetCtl, PositionalFormEndingEarlyLeavesTheLaterOptionalValuesZero) {
    std::string file = positionalFile;
    // The +2 keeps "3" and its line break, so icondem is the last value in the text.
    file.erase(file.find("3\n4\n-10\n") + 2);  // ends after icondem
    ctl(file);
    float gwmaxrc = 5;
    // Each of the later variables is set to something other than its expected result, so a zero
    // afterwards must have been written by readctl. The presets are not applied here, since they
    // would already set gwmaxrc to zero.
    ind.ichk = 9, dv2.ireopx = 9, ifr.ireach = 9, ind.icall = 9, charx.ccall = "OLD", daycom.iday = 1;
    wel.iwell = 3, sjripc.isjrip = 1, tsfilec.itsfile = 1, effmaxc.ieffmax = 1, sprinkc.isprink = 1;
    soilc.soild = 2, ind.isigfig = 3, newcu.icuapp = 1;
    // Running out of records at this point is no error: -1 means that readctl returned normally.
    EXPECT_EQ(stopCode([&] { readctl(nf, gwmaxrc); }), -1);
    EXPECT_EQ(ind.icondem, 3);
    EXPECT_EQ(ind.ichk, 0);
    EXPECT_EQ(dv2.ireopx, 0);
    EXPECT_EQ(ifr.ireach, 0);
    EXPECT_EQ(ind.icall, 0);
    EXPECT_TRUE(charx.ccall.blank());
    EXPECT_EQ(daycom.iday, 0);
    EXPECT_EQ(wel.iwell, 0);
    EXPECT_EQ(gwmaxrc, 0.0f);
    EXPECT_EQ(sjripc.isjrip, 0);
    EXPECT_EQ(tsfilec.itsfile, 0);
    EXPECT_EQ(effmaxc.ieffmax, 0);
    EXPECT_EQ(sprinkc.isprink, 0);
    EXPECT_EQ(soilc.soild, 0.0f);
    EXPECT_EQ(ind.isigfig, 0);
    EXPECT_EQ(newcu.icuapp, 0);
    EXPECT_EQ(console.screen(), "");
}

TEST_F(GetCtl, PositionalFormStopsOnAMissingRequiredValue) {
    // The first text keeps 14 characters from the first factor on, that is two records of 7, so
    // dfacto is the value that is not there. In the third, "kaf" stands where the number for
    // iresop belongs.
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"ends after rfacto", positionalFile.substr(0, positionalFile.find("1.9835\n") + 14)},
        {"ends before the year type", positionalFile.substr(0, positionalFile.find("  WYR\n"))},
        {"a bad required value", "t1\nt2\n1950\n2005\nkaf\n"},
        {"titles only", "t1\nt2\n"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        float gwmaxrc = 0;
        EXPECT_EQ(stopCode([&] { readctl(nf, gwmaxrc); }), 1);
        // Only the end of the log is compared, because titles that were read are logged before the
        // stop.
        EXPECT_TRUE(log().ends_with(getctlStopLog())) << log();
        EXPECT_EQ(console.screen(), getctlStopScreen);
    }
}

TEST_F(GetCtl, FormIsDecidedByTheFirstRecordAfterTheComments) {
    const std::string kwTitle = c80Line("Title_1", "Upper  Basin baseline");
    // Begins at the second title, so a case can put its own first title in front and still have
    // the rest of a valid positional file.
    const std::string posTail = positionalFile.substr(positionalFile.find("Run 2"));
    // The keyword form is chosen when "Title", in this spelling of capitals, lies within the first
    // 12 columns. Seven blanks put it in columns 8 to 12, which still counts; eight put it in 9 to
    // 13, and the record is taken as a positional title.
    struct Case {
        const char* name;
        std::string file;
        std::string firstLogLine;
    } cases[] = {
        {"keyword after comments", keywordFile, kwTitle},
        {"keyword without comments", keywordFile.substr(keywordFile.find("Title_1")), kwTitle},
        {"keyword with blanks before Title",
         "       " + keywordFile.substr(keywordFile.find("Title_1")), kwTitle},
        {"positional after comments", positionalFile, pad("Upper  Basin baseline", 80) + "\n"},
        {"positional title in lower case", "title of the run\n" + posTail, pad("title of the run", 80) + "\n"},
        // Only the first 12 columns are looked at.
        {"Title beyond column 12", "        Title of the run\n" + posTail,
         pad("        Title of the run", 80) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ctl(c.file);
        float gwmaxrc = 0;
        EXPECT_EQ(stopCode([&] { readctl(nf, gwmaxrc); }), -1);
        EXPECT_TRUE(log().starts_with(c.firstLogLine)) << log();
        // Shows that the reading went on correctly beyond the title in the chosen form.
        EXPECT_EQ(ind.iystr, 1950);
    }
}

TEST_F(GetCtl, KeywordAndPositionalFormsOfTheSameDataAgree) {
    float gk = -1;
    presets(gk);
    ctl(keywordFile);
    readctl(nf, gk);
    // The state has to be saved as text now, because the second read fills the same shared
    // variables.
    const std::string keyword = controlState(gk);

    // Without this reset, a value that the positional read failed to set would still hold the
    // keyword result and pass as equal.
    resetModel();
    float gp = -1;
    presets(gp);
    ctl(positionalFile);
    readctl(nf, gp);
    // The values agree even where they come from different places: wfacto0 is the preset 1.9835 in
    // the keyword form and the dfacto that was read, also 1.9835, in the positional one.
    EXPECT_EQ(controlState(gp), keyword);
    // Checked apart from the comparison, which would also hold if both forms gave the same wrong
    // year type.
    EXPECT_EQ(names.cyr1.view(), "  WYR");
}

}  // namespace
}  // namespace tav
