/*
 * Reads the response file as a list of "type = name" records and files each name under the slot of
 * its type. One fixed table, indexed by slot, gives the keywords, extensions and type numbers that
 * both list readers match against. The first record that is not blank decides the form: if it
 * names no known type, infile stays 0 and the caller has the older sequential list to deal with.
 * Once a type has been accepted infile is 1, and the finished list is checked for station files
 * given in two layouts at once.
 */
#include "frame/getfn.h"

#include <array>
#include <string>

#include "common/limits.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// The place in this table is the slot number, counted from 1, so a row moved or inserted shifts
// the slots of the rows after it: Response is slot 1, Diversion_Right slot 6. The third value does
// not identify a type, since many rows share one (55, for example). Rows with an empty keyword and
// 0 hold places without a type.
constexpr std::array<FileType, maxfile> fileTypes = {{
    {"Response", "*.rsp", 20},
    {"Control", "*.ctl", 1},
    {"River_Network", "*.rin", 2},
    {"StreamGage_Station", "*.ris", 55},
    {"Diversion_Station", "*.dds", 4},
    {"Diversion_Right", "*.ddr", 3},
    {"Instreamflow_Station", "*.ifs", 55},
    {"Instreamflow_Right", "*.ifr", 1},
    {"Well_Station", "*.wes", 55},
    {"Well_Right", "*.wer", 3},
    {"Reservoir_Station", "*.res", 3},
    {"Reservoir_Right", "*.rer", 2},
    {"Operational_Right", "*.opr", 55},
    {"Precipitation_Monthly", "*.pre", 2},
    {"Evaporation_Monthly", "*.eva", 3},
    {"Stream_Base_Monthly", "*.rim", 4},
    {"Diversion_Demand_Monthly", "*.ddm", 55},
    {"Diversion_DemandOverride_Monthly", "*.ddo", 23},
    {"Diversion_Demand_AverageMonthly", "*.dda", 23},
    {"Instreamflow_Demand_Monthly", "*.ifm", 25},
    {"Instreamflow_Demand_AverageMonthly", "*.ifa", 55},
    {"Well_Demand_Monthly", "*.wem", 9},
    {"DelayTable_Monthly", "*.dly", 55},
    {"Reservoir_Target_Monthly", "*.tar", 77},
    {"Reservoir_Historic_Monthly", "*.eom", 55},
    {"StreamEstimate_Coefficients", "*.rib", 56},
    {"StreamGage_Historic_Monthly", "*.rih", 3},
    {"Diversion_Historic_Monthly", "*.ddh", 4},
    {"Well_Historic_Monthly", "*.weh", 9},
    {"SanJuanRecovery", "*.sjr", 22},
    {"IrrigationPractice_Yearly", "*.ipy", 10},
    {"ConsumptiveWaterRequirement_Monthly", "*.ddc", 14},
    {"SoilMoisture", "*.par", 55},
    {"GeographicInformation", "*.gis", -1},
    {"OutputRequest", "*.out", 22},
    {"Stream_Base_Daily", "*.rid", 81},
    {"Diversion_Demand_Daily", "*.ddd", 82},
    {"Instreamflow_Demand_Daily", "*.ifd", 83},
    {"Well_Demand_Daily", "*.wed", 84},
    {"Reservoir_Target_Daily", "*.tad", 85},
    {"ConsumptiveWaterRequirement_Daily", "*.ddx", 86},
    {"DelayTable_Daily", "*.dld", 87},
    {"StreamGage_Historic_Daily", "*.riy", 81},
    {"Diversion_Historic_Daily", "*.ddy", 82},
    {"Well_Historic_Daily", "*.wey", 84},
    {"Reservoir_Historic_Daily", "*.eoy", 85},
    {"StreamEstimate_Station", "*.rbs", -1},
    {"StreamEstimate_Base_Monthly", "*.ri?", -1},
    {"StreamEstimate_Base_Daily", "*.ri?", -1},
    {"Drumlex_Structure", "*.str", 55},
    {"DownStream_Call", "*.cal", 90},
    {"Dummy", "*.dum", -1},
    {"Plan_Data", "*.pln", 55},
    {"Diversion_Structure", "*.dst", 56},
    {"Diversion_Efficiency", "*.def", 56},
    {"Diversion_Return", "*.drf", 56},
    {"Well_Structure", "*.wst", 57},
    {"Well_Efficiency", "*.wef", 58},
    {"Well_Return", "*.wrf", 59},
    {"Well_Depletion", "*.wde", 60},
    {"RioGrande_Spill_Monthly", "*.rgs", 61},
    {"Network", "*.net", -1},
    {"Plan_Wells", "*.plw", 55},
    {"RioGrande_Forecast_Monthly", "*.rgf", 64},
    {"Reservoir_Return", "*.rrf", 55},
    {"Evaporation_Annual", "*.eva", 2},
    {"Precipitation_Annual", "*.pra", 1},
    {"RiverGage_Structure", "*.rig", 68},
    {"RiverEstimate_Structure", "*.rie", 55},
    {"Plan_Return", "*.prf", 55},
    {"Reach_Data", "*.rch", 55},
    {"", "", 0},
    {"", "", 0},
    {"", "", 0},
    {"", "", 0},
}};

constexpr const char* listingFormat = "(i5,i5,i5,1x,a5,1x,i5,1x,a40,1x,a)";

// An empty record counts as blank too; a tab does not.
bool blankRecord(std::string_view rec) { return rec.find_first_not_of(' ') == std::string_view::npos; }

// A data set names one layout of each kind of station file, not both.
void conflictCheck(const Arr1<std::int32_t>& filenum, const char* routine, const char* stopName) {
    // The test below is on the type numbers, which a listed type sets whatever its file name is.
    const struct {
        int a, b;
    } pairs[] = {{slotWellStation, slotWellStructure}, {slotDiversionStation, slotDiversionStructure}};
    for (const auto& p : pairs) {
        if (filenum(p.a) > 0 && filenum(p.b) > 0) {
            logLine(io::formatl({" " + std::string(routine) + "; " + std::to_string(p.a) + ", " + std::to_string(p.b),
                                 filenum(p.a), filenum(p.b)}));
            logBlock({"  Stopped in " + std::string(routine) + "; Problem cannot provide both",
                      io::formatf("('  a standard station file = ',a40)", {io::Text<40>(fileType(p.a).keyword)}),
                      io::formatf("('  and a new station file  = ',a40)", {io::Text<40>(fileType(p.b).keyword)}),
                      "  Reconmend you pick one and remove the other"});
            stopin("  Stopped in " + std::string(stopName) + ", see the log file (*.log)", "");
        }
    }
}

}  // namespace

// A slot outside the table, 0 included, makes at() throw instead of reading beyond the rows.
const FileType& fileType(int slot) { return fileTypes.at(std::size_t(slot - 1)); }

// Splits a record at its first "=". "Control = my run.ctl  old one" gives the type "Control" and
// the name "my run.ctl". iok stays 0 when there is no "=" or only blanks after it; in the second
// case ctype is already set.
void getname(std::int32_t j, std::int32_t nlog, std::int32_t maxfn, std::int32_t& iok,
             std::string_view rec, io::Text<40>& ctype, io::Text<256>& cname) {
    (void)nlog;
    ctype = "";
    cname = "";
    iok = 0;
    // Only the first maxfn characters are searched, so an "=" further on does not make a type
    // record.
    const std::size_t eq = rec.substr(0, std::size_t(maxfn)).find('=');
    if (eq == std::string_view::npos) return;
    ctype = rec.substr(0, eq);
    const std::size_t b = rec.find_first_not_of(' ', eq + 1);
    if (b == std::string_view::npos) return;
    std::string_view name = rec.substr(b);
    // Two blanks in a row end the name, so single blanks may stand inside it and a remark may
    // follow it. Without such a pair find returns npos and the whole rest is kept.
    name = name.substr(0, name.find("  "));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // The length is tested before the copy into the fixed-length cname, so that a long name stops
    // the run and is shown whole in the log.
    if (name.size() > std::size_t(maxfn)) {
        logBlock({"  Getfn; Problem the file name of record " + std::to_string(j) + " is longer than " +
                      std::to_string(maxfn) + " characters:",
                  "    " + std::string(name)});
        stopin("  Stopped in getfn, see the log file (*.log)", "  Stopped in getfn");
    }
    cname = name;
    iok = 1;
}

// The maxfile passed in hides the constant of that name. It must not exceed the table, as each
// slot up to it is looked up there, and the three arrays need that many places.
void getfn(std::int32_t iin, std::int32_t nlog, std::int32_t& infile, std::int32_t maxfile,
           Arr1<io::Text<256>>& filreg, Arr1<std::int32_t>& filenum, Arr1<io::Text<40>>& filtyp) {
    // "-1" is the mark nofile looks for, so a type the list leaves out reads as a file the data
    // set does not have.
    for (int k = 1; k <= maxfile; ++k) {
        filreg(k) = "-1";
        filtyp(k) = "-1";
        filenum(k) = 0;
    }
    infile = 0;

    bool registered = false;  // a keyword has been registered
    int listed = 0;
    std::string rec;
    io::Text<40> ctype;
    io::Text<256> cname;
    // j counts registered records only: blank ones go round again without raising it, and the loop
    // ends after maxfile registrations or at the end of the file.
    for (int j = 1; j <= maxfile;) {
        skipn(iin);
        const io::Status st = io::readRecord(iin, rec);
        if (st == io::Status::end) break;
        if (st == io::Status::error) {
            logBlock({"  Stopped in getfn; Problem reading response (*.rsp) file"});
            stopin("  Stopped in getfn, see the log file (*.log)", "");
        }
        // A blank record says nothing; the list goes on after it.
        if (blankRecord(rec)) continue;

        std::int32_t iok = 0;
        getname(j, nlog, maxfn, iok, rec, ctype, cname);
        if (iok == 0) {
            // Before the first keyword, a record without a type means the sequential form, and
            // infile stays 0. That record has been read by then, and nothing here moves the unit
            // back. After a keyword, the list just ends: what was registered stands and later
            // records are not read.
            if (!registered) {
                logBlock({"  Getfn; Sequential input from *.ctl #1"});
            } else {
                logLine("  Getfn; Warning record " + std::to_string(j) +
                        " has no type = name, the list ends there:");
                logLine("    " + rec);
            }
            break;
        }
        // The heading is written before the type is looked up, so a first record with an "=" but
        // an unknown type leaves both this heading and the "Sequential input" line in the log.
        if (!registered) {
            logBlock({"  Getfn; Random input from *.ctl"});
            logLine("");
            logLine("  Getfn;");
            logLine("    #    j Fn_1  FnID  Fn_2 Type                                     Name");
            logLine(" ____ ____ ____ _____ _____ ________________________________________ " + std::string(rule72()));
        }

        bool found = false;
        // "Diversion_Right = x.ddr" sets filenum(6) to 3, filreg(6) to "x.ddr" and filtyp(6) to
        // the keyword. A type listed twice keeps the later name, and both records appear in the
        // listing.
        for (int k = 1; k <= maxfile; ++k) {
            const FileType& t = fileType(k);
            if (ctype != io::Text<40>(t.keyword)) continue;
            found = true;
            filenum(k) = t.id;
            filreg(k) = cname;
            filtyp(k) = t.keyword;
            if (t.id != 0)
                logLine(io::formatf(listingFormat, {++listed, k, t.id, io::Text<5>(t.ext), t.id,
                                                    io::Text<40>(t.keyword), cname.trimmed()}));
        }
        if (!found) {
            // An unknown type in the first record is taken as a sequential list whose line happens
            // to hold an "="; after a registered type it stops the run.
            if (!registered) {
                logBlock({"  Getfn; Sequential input from *.ctl #2"});
                break;
            }
            logBlock({io::formatf("('  Stopped in getfn; File Type not found ',a40)", {ctype})});
            stopin("  Stopped in getfn, see the log file (*.log)", "");
        }
        registered = true;
        infile = 1;
        ++j;
    }

    conflictCheck(filenum, "Getfn", "getfn");
}

// Differs from getfn in three ways: a type may also be given by its extension pattern, ":"
// separates as well as "=", and an unknown type after the first record is only a warning. names
// may have fewer places than the table has slots.
void randfn(std::int32_t iin, std::int32_t nlog, std::int32_t& infile, Arr1<io::Text<256>>& names) {
    (void)nlog;
    for (int k = 1; k <= names.size(); ++k) names(k) = "-1";
    infile = 0;
    Arr1<std::int32_t> found{maxfile};

    std::string rec;
    for (int j = 1; j <= maxfile;) {
        skipn(iin);
        const io::Status st = io::readRecord(iin, rec);
        if (st == io::Status::end) break;
        if (st == io::Status::error) {
            logBlock({"  Stopped in randfn; Problem reading response (*.rsp) file"});
            stopin("  Stopped in randfn, see the log file (*.log)", "");
        }
        if (blankRecord(rec)) continue;

        // The type: an extension pattern at the start, or a keyword, before
        // the first "=" or ":".
        const std::size_t sep = rec.find_first_of("=:");
        // Without a separator sep is npos and head is the whole record, so the type can still be
        // recognized and the missing separator reported further down.
        const std::string_view head = std::string_view(rec).substr(0, sep);
        int slot = 0;
        // The first matching row wins, which matters for patterns that occur twice: "*.eva" finds
        // Evaporation_Monthly, and Evaporation_Annual can be reached by its keyword only.
        for (int k = 1; k <= maxfile && slot == 0; ++k) {
            const FileType& t = fileType(k);
            if (t.keyword.empty()) continue;
            if (rec.starts_with("*.") ? std::string_view(rec).substr(0, 5) == t.ext
                                      : io::textEqual(head, t.keyword))
                slot = k;
        }
        // j is 1 for the first record that is not blank and for no other, because each path that
        // goes on from here raises it. Returning here leaves infile 0 and every name "-1".
        if (j == 1) {
            if (slot == 0) {
                logLine("  ** Randfn; Sequential input from *.ctl");
                return;
            }
            logLine("  ** Randfn; Random input from *.ctl");
            infile = 1;
        }
        if (slot == 0) {
            logLine("  Randfn; Warning file type not found for:");
            logLine(rec);
            // The skipped record still counts towards the maxfile records read.
            ++j;
            continue;
        }
        if (sep == std::string::npos) {
            logBlock({"  Randfn; File # " + std::to_string(j) + " type " + std::string(fileType(slot).ext) +
                      "needs an = or a :"});
            stopin("Randfn");
        }
        std::string_view name = std::string_view(rec).substr(sep + 1);
        // For a name of blanks only, find_first_not_of gives npos; the min limits the cut to the
        // length of the name, since remove_prefix may not go beyond it. The stored name is then
        // empty, not "-1".
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(' ')));
        name = name.substr(0, name.find("  "));
        // A slot beyond the end of names loses its name but is still marked in found, so the
        // conflict check below sees it although the listing leaves it out.
        if (slot <= names.size()) names(slot) = name;
        found(slot) = fileType(slot).id;
        ++j;
    }
    // Reached with infile 0 only when the file ended before any record that is not blank.
    if (infile == 0) return;

    logLine("  Randfn; Random file read results");
    int n = 0;
    for (int k = 1; k <= maxfile; ++k)
        if (found(k) != 0 && k <= names.size())
            logLine(io::formatf("(i5,1x,a5,1x,a40,1x,a)", {++n, io::Text<5>(fileType(k).ext),
                                                         io::Text<40>(fileType(k).keyword), names(k).trimmed()}));
    conflictCheck(found, "Randfn", "randfn");
}

}  // namespace tav
