/*
 * Turns the command line into a base name and option codes, and prints the warranty, conditions
 * and contact texts. parse cuts the line with nextWord, which moves one position forward, so the
 * words have to be taken in order: option, selector, station identifier. The row at which a word
 * stands in its table is the code handed back through the reference parameters. The tables are
 * constant, and the help text is made from them.
 */
#include "app/parse.h"

#include <array>
#include <filesystem>
#include <string>

#include "frame/messages.h"
#include "frame/namext.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// The row is the option code: "-report" stands third and gives 3, which is optReport. Moving a row
// therefore breaks the Option enum. Rows 14 and 15 match no word, because a word from nextWord
// begins with "-".
constexpr std::array<OptionRow, 15> options = {{
    {"-baseflow", "-base"},   {"-simulate", "-sim"}, {"-report", "-rep"},
    {"-check", "-chk"},       {"-version", "-v"},    {"-help", "-h"},
    {"-update", "-up"},       {"-simulatex", "-simx"}, {"-baseflowx", "-basex"},
    {"-warranty", "-w"},      {"-conditions", "-c"}, {"-contact", "-cx"},
    {"-test", "-t"},          {"", ""},              {"N/A", "N/A"},
}};

// Row numbers matter here too: "-NoLog" has to stay in row 20, the value of optNoLog, and parse
// folds some rows into 9 and 10.
constexpr std::array<SelectorRow, 25> selectors = {{
    {"-xbn", "Base flow information at stream gauge locations"},
    {"-xnm", "Detailed node accounting"},
    {"-xwb", "Water Budget"},
    {"-xwr", "Water rights list sorted by basin rank"},
    {"-xsu", "Water Supply Summary"},
    {"-xrg", "Reservoir Graph"},
    {"-xdg", "Diversion Graph"},
    {"-xrc", "Reservoir Comparison"},
    {"-xdc", "Diversion Comparison"},
    {"-xcu", "Consumptive Use Summary for the CU model or other"},
    {"-xrx", "River data Summary"},
    {"-xsc", "Stream Comparison"},
    {"-xst", "Standard diversion (*.xdd) and reservoir (*.xre)"},
    {"-xsh", "Shortage Summary"},
    {"-xdl", "Structure List"},
    {"-xsp", "Selected Parameter"},
    {"-xwg", "Well Graph"},
    {"-xwc", "Well Comparison"},
    {"-xds", "Daily Selected Parameter"},
    {"-NoLog", "NoLog"},
    {"-xpl", "Plan"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"N/A", "N/A"},
}};

// The next word beginning with "-" from position pos on; pos moves past
// the whole word.  Empty when there is none.
struct Word {
    // A view into the record given to nextWord, so it must not outlive that string.
    std::string_view text;  // the whole word
    std::string_view first12() const { return text.substr(0, 12); }
};

// In "basin -sim -xdg" with pos 5 the dash is found at 6 and the blank at 10: the result is "-sim"
// and pos becomes 10. The next call gives "-xdg" and leaves pos at 15, the end, from where further
// calls return an empty word.
Word nextWord(std::string_view rec, std::size_t& pos) {
    const std::size_t b = rec.find('-', pos);
    if (b == std::string_view::npos) {
        pos = rec.size();
        return {};
    }
    std::size_t e = rec.find(' ', b);
    if (e == std::string_view::npos) e = rec.size();
    pos = e;
    return {rec.substr(b, e - b)};
}

}  // namespace

// Rows count from 1. A row outside the table makes at() throw std::out_of_range; row 0 does too,
// since 0 - 1 wraps to a huge index.
const OptionRow& optionRow(int row) { return options.at(std::size_t(row - 1)); }
const SelectorRow& selectorRow(int row) { return selectors.at(std::size_t(row - 1)); }

void parse(std::int32_t maxfn, std::int32_t& ioptio, std::int32_t& ioptio2, io::Text<256>& filbas,
           io::Text<12>& getid) {
    const std::string& rec = io::commandLine();
    filbas = "tavile";
    ioptio = 0;
    ioptio2 = 0;
    getid = "";

    // The base name: the first word unless it is an option, without its
    // extension.
    std::size_t pos = 0;
    if (rec.empty() || rec[0] != '-') {
        const std::string_view first = std::string_view(rec).substr(0, rec.find(' '));
        filbas = first.substr(0, std::min<std::size_t>(stemEnd(first), std::size_t(maxfn)));
        // Skips the whole first word, extension included, so that a dash inside a name such as
        // "my-basin" is not taken for the start of an option.
        pos = first.size();
    }

    const Word primary = nextWord(rec, pos);
    if (!primary.text.empty()) {
        for (int row = 1; row <= 15; ++row) {
            const OptionRow& o = optionRow(row);
            // The full and the brief form give the same row. A word that matches neither leaves
            // ioptio at 0, which later brings up the menu.
            if (io::textEqual(primary.first12(), o.full) || io::textEqual(primary.first12(), o.brief))
                ioptio = row;
        }

        const Word secondary = nextWord(rec, pos);
        if (!secondary.text.empty()) {
            for (int row = 1; row <= 25; ++row)
                if (io::textEqual(secondary.first12(), selectorRow(row).word)) ioptio2 = row;
            // Three selectors share the code of another: -xsc becomes 9 (-xdc), -xsh and -xsu
            // become 10 (-xcu). No result is itself a source, so the order of the three tests does
            // not matter.
            if (ioptio2 == 12) ioptio2 = 9;
            if (ioptio2 == 14) ioptio2 = 10;
            if (ioptio2 == 5) ioptio2 = 10;
            if (ioptio2 == 0) {
                // "-3" selects row 3: the last character read as a digit.
                const char c = secondary.first12().back();
                // Only one character counts, so "-12" selects row 2, and "-0" leaves the selector
                // at 0, the same as none.
                if (c >= '0' && c <= '9')
                    ioptio2 = c - '0';
                else
                    io::screen("  Parse; Warning secondary option " + std::string(secondary.text) +
                               " is not known and is not used");
            }

            // The station identifier: what follows its "-".
            const Word id = nextWord(rec, pos);
            // The word holds at least its "-", so substr(1, 12) cannot throw; a lone "-" gives an
            // empty identifier.
            if (!id.text.empty()) getid = id.text.substr(1, 12);
            // A data type and a parameter type may follow; they are not used.
        }
    }

    // The lines are collected first so that screen and log get the same text. The log at this
    // point is the provisional one that run() opened before calling parse.
    if (ioptio == optHelp) {
        std::vector<std::string> help;
        help.emplace_back("");
        help.emplace_back(" Primary options are:");
        for (int row = 1; row <= 15; ++row)
            help.push_back(io::formatf("(2x,a10,' or ',a10)",
                                       {io::Text<12>(optionRow(row).full), io::Text<12>(optionRow(row).brief)}));
        help.emplace_back("");
        help.emplace_back(" Secondary options are:");
        for (int row = 1; row <= 25; ++row)
            help.push_back(io::formatf("(i5,2x,a10,a50)", {row, io::Text<12>(selectorRow(row).word),
                                                           io::Text<50>(selectorRow(row).description)}));
        for (const std::string& l : help) io::screen(l);
        if (ioptio2 != optNoLog)
            for (const std::string& l : help) logLine(l);
    }

    // The name is blank when the command line is empty; a line that begins with an option keeps
    // "tavile". Without keyboard input it stays blank.
    if (ioptio != optVersion && ioptio != optHelp && ioptio != optUpdate && filbas.blank()) {
        io::screen("Enter base file name (tavile, basin, etc)");
        io::screen("");
        std::string typed;
        if (io::keyboardLine(typed)) filbas = typed;
    }
}

void gnu(std::int32_t ioptio, std::int32_t nlog) {
    const char* name = ioptio == optWarranty     ? "Gnu_Warr.txt"
                       : ioptio == optConditions ? "Gnu_Cond.txt"
                       : ioptio == optContact    ? "Gnu_Cont.txt"
                                                 : nullptr;
    if (!name) return;
    // The texts travel with the program: beside it where it was built, in
    // the share folder of an install; one in the working directory wins.
    namespace fs = std::filesystem;
    std::string path = name;
    // Each later place is tried only when the file is not in the one before. If none has it, path
    // holds the last place tried and the open below fails.
    if (!fs::exists(path) && !io::programDir().empty()) {
        const fs::path dir(io::programDir());
        path = (dir / name).string();
        if (!fs::exists(path)) path = (dir / TAVI_TEXTS_FROM_BIN / name).lexically_normal().string();
    }
    if (!io::open(1, path, io::Open::old)) {
        bothLine(std::string("  Gnu; Problem opening file: ") + name);
        // stopin does not return, so the read loop runs only with unit 1 open.
        stopin("Gnu");
    }
    std::string rec;
    while (io::readRecord(1, rec) == io::Status::ok) {
        const std::string line = io::formatf("(a72)", {io::Text<72>(rec)});
        io::screen(line);
        io::writeLine(nlog, line);
    }
    io::close(1);
}

}  // namespace tav
