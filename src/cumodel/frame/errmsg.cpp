/*
 * Turns numeric error codes into messages and ends the run. errmsg treats 100 and 0 apart and
 * looks up the text of the others through errtext; errrec first reports the read that failed and
 * then hands its code to errmsg. The lines go out through outLog, except the one for code 100, and
 * the stops go through cuend with status 1.
 */
#include "cumodel/frame/errmsg.h"

#include <cstdint>
#include <string>

#include "cumodel/frame/cumsg.h"
#include "io/console.h"
#include "io/text.h"
#include "io/units.h"

namespace cu {

namespace {

struct Coded {
    int code;
    const char* text;
};

// Codes left out have no text.
constexpr Coded errtab[] = {
    {1, "Scenario Control File is not found!"},
    {2, "File *.wbc is not found!"},
    {3, "File *.wpm is not found!"},
    {4, "File *.kpm is not found!"},
    {5, "Crop Coefficient File is not found!"},
    {6, "Water Supply File is not found!"},
    {7, "File *.cmn is empty!"},
    {8, "File *.cmn does not have correct data format!"},
    {9, "File *.wbc does not have correct data format!"},
    {10, "File *.wpm does not have correct data format!"},
    {11, "File *.kpm does not have correct data format!"},
    {12, "Crop Coefficient File does not have correct data format!"},
    {13, "Water Rights File is not found!"},
    {14, "Delay Assignment File is not found!"},
    {15, "Scenario Control File problem with simulation years"},
    {16, "File *.cmn problem with number of basins"},
    {17, "File *.cmn problem with ET methods flags"},
    {18, "Scenario Control File problem with effective rainfall flag"},
    {19, "File *.cmn problem with effective rainfall param."},
    {20, "Scenario Control File problem with supply flag"},
    {21, "Scenario Control File problem with output options"},
    {22, "File *.cmn problem with snow melt efficiency"},
    {23, "File *.cds crop name does not match crops identified in crop characteristic *.cch file"},
    {24, "File *.cmn problem with number of crops"},
    {25, "File *.cmn problem with crop name or soil name"},
    {26, "File *.cmn problem with crop data title"},
    {27, "File *.cmn problem with alfalfa crop data"},
    {28, "File *.cmn problem with crop data not alfalfa"},
    {29, "File *.cmn problem with basin data title"},
    {30, "File *.cmn problem with basin id data"},
    {31, "File *.cmn problem with basin data"},
    {32, "Crop Characteristic File wrong fall frost method for winter wheat"},
    {33, "Crop Characteristic File wrong spring frost method for spg wheat"},
    {34, "Crop Characteristic File wrong spring frost method"},
    {35, "Crop Characteristic File wrong fall frost method"},
    {36, "File *.wbc simulation years exceed .cmn years"},
    {37, "File *.wbc # of basins does not match .cmn # basins"},
    {38, "File *.wbc problem with sim. years or # basins"},
    {39, "File *.wbc problem remarks for temperature weights"},
    {40, "File *.wbc problem temperature weights"},
    {41, "File *.wbc problem remarks for precipiation weights"},
    {42, "File *.wbc problem precipitation weights"},
    {43, "File *.wbc problem temperature station name"},
    {44, "File *.wbc problem temperature station remark"},
    {45, "File *.wbc problem temperature stat. lat,long,elev"},
    {46, "File *.wbc problem weather data year"},
    {47, "File *.wbc problem weather data comment"},
    {48, "File *.wbc problem weather data"},
    {49, "File *.wpm problem with sim. years or # basins"},
    {50, "File *.wpm simulation years exceed .cmn years"},
    {51, "File *.wpm # of basins does not match .cmn # basins"},
    {52, "File *.wpm problem remarks for temperature weights"},
    {53, "File *.wpm problem temperature weights"},
    {54, "File *.wpm problem remarks for precipiation weights"},
    {55, "File *.wpm problem precipitation weights"},
    {56, "File *.wpm problem temperature station name"},
    {57, "File *.wpm problem temperature station remark"},
    {58, "File *.wpm problem temperature stat. lat,long,elev"},
    {59, "Latitude of a structure is not valid "},
    {60, "File *.sup does not match .cmn # sub-basin "},
    {61, "File *.sup problem with simulation years"},
    {62, "The number of structures exceeds the dimensions ofDIM_NA."},
    {63, "The number of years of simulation exceeds the dimensions of DIM_NY."},
    {64, "The number of parcels for a subarea exceeds the dimensions of DIM_NP."},
    {65, "The number of weather stations exceeds the dimensions of DIM_NW."},
    {70, "Error with weather data. No temperature for a month  needed to compute the fall cutoff"},
    {71, "Error with converting a day to julian date"},
    {72, "Error with converting a month to julian date"},
    {73, "Error with weather data. No temperature for a month  needed to compute the spring cutoff"},
    {80, "Error with water balance in original BC"},
    {99, "Type of error not identified!"},
};

}  // namespace

// Scans the table from the top and returns the text blank-padded to 100 characters. A code without
// an entry, such as 66, gives a blank text and not that of 99, which is found only by asking for
// 99 itself. Codes need not be contiguous or sorted, but of two entries with one code only the
// first would be found.
io::Text<100> errtext(int code) {
    for (const Coded& e : errtab)
        if (e.code == code) return io::Text<100>(e.text);
    return {};
}

void errmsg(int code) {
    // Code 100 has no table entry and must be caught before the lookup. Its line goes to standard
    // output alone, as it only points to the log; whatever explains the stop has to be logged by
    // the caller beforehand.
    if (code == 100) {
        io::screen(listed({"Stopping - see log file"}));
        cuend(1);
    }
    // Code 0 is the one case that returns, so the caller carries on and still has to end the run
    // itself.
    if (code == 0) {
        outLog(" run successful - program ended normally");
        return;
    }
    outLog(" error encountered - program aborted");
    // An unlisted code still stops the run here, with its number printed and nothing after the
    // arrow, so the number is what identifies the error.
    outLog(listed({"Error ", std::int32_t(code), ". ->  ", errtext(code)}));
    cuend(1);
}

void errrec(int unit, std::string_view what, const io::ReadResult& r, int code) {
    const std::string why = r.end() ? "the file ends after line " + std::to_string(io::recordsRead(unit)) : r.why;
    outLog("Problem reading " + std::string(what) + " in file " + io::nameOf(unit) + ": " + why);
    // Skipped at the end of the file, where the last record is one that was read properly and
    // would mislead.
    if (!r.end()) outLog("  Problem record: " + io::lastRecord(unit));
    // Must come after the lines above, since for a nonzero code errmsg ends the run and nothing
    // later would be written.
    errmsg(code);
    // Reached only when errmsg returns, which it does for code 0; with this call errrec never
    // returns to its caller, whatever the code.
    cuend(1);
}

}  // namespace cu
