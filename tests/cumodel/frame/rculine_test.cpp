/*
 * Checks the way from a line of the response file to a stored file name. A line is split into a
 * type and a name, the type is looked up in a table, and the name goes to the member of cu::files
 * that the table entry points to. The tests take these steps singly and then together through
 * rcuread. They also fix which bad lines stop the run and which are just noted in the log.
 */
#include "cumodel/frame/rculine.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::readFile;

class Rculine : public cutest::CuTest {
protected:
    Rculine() { EXPECT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace)); }
    // The log is still open when it is read, so its buffer is written out first.
    std::string log() {
        io::flush(cu::nlog);
        return readFile("run.log");
    }
};

// A line may read "type = name" or "name, type", and the first form is tried first. In the last
// case 190 blanks and "ccu = " take 196 of the 200 characters, which leaves four for the name:
// "scen".
TEST_F(Rculine, EverySpellingOfALine) {
    struct Case {
        std::string line;
        const char* type;
        const char* name;
    } cases[] = {
        {"ccu = scen.ccu", "ccu", "scen.ccu"},
        {"CUControl=scen.ccu", "CUControl", "scen.ccu"},
        {"  ccu = scen.ccu", "ccu", "scen.ccu"},
        {"CUControl   =   \"scen.ccu\"   ", "CUControl", "scen.ccu"},
        {"scen.ccu, ccu", "ccu", "scen.ccu"},
        {"scen.ccu,ccu # the control file", "ccu", "scen.ccu"},
        {"scen.ccu, ccu more words", "ccu", "scen.ccu"},
        {"ccu = scen.ccu    # the control file", "ccu", "scen.ccu"},
        {"   scen.ccu, ccu", "ccu", "   scen.ccu"},  // blanks before the name are kept
        {"ccu = dir=1/scen.ccu", "ccu", "dir=1/scen.ccu"},  // later "=" belong to the name
        {"ccu = \"my scen.ccu\"", "ccu", "my scen.ccu"},
        {"ccu = \"scen.ccu", "ccu", "scen.ccu"},
        {"Crop Control = x.ccu", "Crop Control", "x.ccu"},
        {"a, b = c.ccu", "a, b", "c.ccu"},  // the equals form comes first
        {"cucontrol = scen.ccu", "cucontrol", "scen.ccu"},
        {"# ccu = scen.ccu", "comment_line", ""},
        {"#", "comment_line", ""},
        {"", "", ""},
        {"      ", "", ""},
        {"scen.ccu", "", ""},
        {"scen.ccu # ccu = x", "", ""},  // the "=" is in the comment
        {std::string(190, ' ') + "ccu = scen.ccu", "ccu", "scen"},  // cut at 200 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.line + "]");
        // Both results start with a value, so a comment or blank line has to clear them and cannot
        // pass by leaving them alone.
        cu::Fname name = "old";
        io::Text<60> type = "old";
        cu::rculine(c.line, name, type);
        EXPECT_EQ(type.str(), c.type);
        EXPECT_EQ(name.str(), c.name);
    }
    EXPECT_EQ(out(), "");
}

// One character is too few for a type or a name. The messages show the piece as it stood in the
// line, with its blanks and quotes, so the expected texts keep those too.
TEST_F(Rculine, ShortTypesAndNamesStop) {
    struct Case {
        const char* line;
        const char* shown;
    } cases[] = {
        {"c = scen.ccu", "invalid file type string:\nc \n"},
        {"   = scen.ccu", "invalid file type string:\n   \n"},
        {"ccu = x", "invalid file name string:\n x\n"},
        {"ccu = \"x\"", "invalid file name string:\n \"x\"\n"},
        {"ccu =   # none", "invalid file name string:\n   \n"},
        {"scen.ccu,    ", "missing filename after comma in response (rcu) file\n"},
        {"scen.ccu, # type", "missing filename after comma in response (rcu) file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        console.clear();
        // Opened anew for each case, so that run.log holds the message of that case alone.
        ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
        cu::Fname name;
        io::Text<60> type;
        EXPECT_EQ(stops([&] { cu::rculine(c.line, name, type); }), 1);
        EXPECT_EQ(out(), c.shown);
        EXPECT_EQ(readFile("run.log"), c.shown);
        // The split without the stop, as a look at the names takes it:
        // nothing said, nothing named.
        console.clear();
        name = "old";
        type = "old";
        // The same lines must give a plain false here, for callers that want to look at a line
        // without ending the run.
        EXPECT_FALSE(cu::rcusplit(c.line, name, type));
        EXPECT_TRUE(name.blank() && type.blank());
        EXPECT_EQ(out(), "");
    }
    cu::Fname name;
    io::Text<60> type;
    EXPECT_TRUE(cu::rcusplit("  ccu = \"scen.ccu\"  # control", name, type));
    EXPECT_EQ(name.trimmed(), "scen.ccu");
    EXPECT_EQ(type.trimmed(), "ccu");
}

TEST_F(Rculine, TheTableOfTypes) {
    const auto types = cu::rcutypes();
    ASSERT_EQ(types.size(), 29u);
    EXPECT_STREQ(types[0].key, "ccu");
    EXPECT_STREQ(types[28].name, "GeographicInformation");
    // Every type sets its own name.
    for (std::size_t a = 0; a < types.size(); ++a)
        for (std::size_t b = a + 1; b < types.size(); ++b) EXPECT_NE(types[a].var, types[b].var);
    // The addresses are compared: a lookup returns the entry of the table itself, by its short key
    // or its long name. Case counts in both, so "FD" finds nothing.
    EXPECT_EQ(cu::rcutype("fd"), &types[7]);
    EXPECT_EQ(cu::rcutype("FrostDate_Yearly"), &types[7]);
    EXPECT_EQ(cu::rcutype("FD"), nullptr);
    EXPECT_EQ(cu::rcutype("frostdate_yearly"), nullptr);
}

TEST_F(Rculine, TheResponseFileIntoTheFileNames) {
    // The lines cover a type named twice, an empty line, a type known but for its case, and types
    // that set a flag beside the name.
    openText(cu::nrcu, "scen.rcu",
             "# scenario\n"
             "ccu = first.ccu\n"
             "CUControl = scen.ccu\n"
             "scen.str, Structure\n"
             "\n"
             "cucontrol = other.ccu\n"
             "dra = scen.dra\n"
             "Precipitation_Daily = \"scen.pdy\"\n"
             "gis = scen.gis\n");
    cu::rcuread();
    // The line with "cucontrol" comes later still, but its type is unknown, so it does not replace
    // this name.
    EXPECT_EQ(cu::files.fnccu.str(), "scen.ccu");  // the later line wins
    EXPECT_EQ(cu::files.fnstr.str(), "scen.str");
    EXPECT_EQ(cu::files.fndra.str(), "scen.dra");
    // Naming a drain file or a daily precipitation file also switches on its flag.
    EXPECT_TRUE(cu::files.ldrain);
    EXPECT_EQ(cu::files.ipdy, 1);
    EXPECT_EQ(cu::files.fngis.str(), "scen.gis");
    EXPECT_TRUE(cu::files.fncli.blank());
    // Names are logged at their full width of 200 characters, after four blanks.
    const auto named = [](const char* n) { return "    " + (n + std::string(200 - std::string(n).size(), ' ')) + "\n"; };
    // The log follows the order of the lines. The comment leaves no trace, while the empty line is
    // reported as a missing type. The unknown type stands at the right of a field of 200: 191
    // blanks and the nine letters of "cucontrol".
    EXPECT_EQ(log(), "   Control filename = \n" + named("first.ccu") +
                         "   Control filename = \n" + named("scen.ccu") +
                         "   Structure filename = \n" + named("scen.str") +
                         "   Missing filename type in RCU file  Skipping line.\n"
                         "   Unknown filename type in RCU file = \n"
                         "    " + std::string(191, ' ') + "cucontrol\n"
                         "   Skipping line.\n"
                         "   Historic Drain Data filename = \n" + named("scen.dra") +
                         "   Daily Precipitation Data filename = \n" + named("scen.pdy") +
                         "   GIS Information filename = \n" + named("scen.gis") +
                         "   GIS Information file type is known but unused.\n");
    EXPECT_EQ(out(), "");
    EXPECT_FALSE(cu::runid.lwarn);  // an unknown type is no warning
}

}  // namespace
