// The report mode's runs of the water budget (3), the reservoir
// comparison (8), the diversion and stream comparison (9), the
// consumptive-use reports (10) and the well comparison (18): each finds the
// historic series and the reach file it needs, opens its reports and its
// scratch files, runs its writers, names its files on the screen and the
// log and closes them.
//
// A historic series is the file the response file names for it: the one
// registered under its keyword (StreamGage_Historic_Monthly,
// Diversion_Historic_Monthly, Reservoir_Historic_Monthly,
// Well_Historic_Monthly) in the keyword form, or in the sequential form
// the record that follows those of the data set and of its optional files.
// The reach file is the one registered as Reach_Data in either form; none
// when the data set names none.  The scratch copies of the historic series
// are files without a name, gone when the run ends, whatever ends it.
#pragma once

#include <cstdint>

#include "frame/getfile.h"
#include "io/text.h"

namespace tav {

// The records of the sequential response file passed over, from where the
// data set's records end, before the file sought: `off` without wells,
// `on` with wells, and one for each optional file the control file turns
// on.
std::int32_t seqSkip(std::int32_t off, std::int32_t on);

// Opens the historic series of a comparison on `unit` at the first record
// of the report's first year, through the time-series check, after its
// heading on the log; warns on the log when its units give another factor
// than the control file's `control`.  A series the data set does not name,
// or that cannot be found, is a dummy: the unit stays closed.  In the
// sequential form the name is the next record of the response file.
struct Historic {
    std::int32_t slot;        // registry slot of its keyword
    std::int32_t unit;
    std::int32_t itype;       // its file type (frame/chekts.h)
    std::string_view label;   // "*.rih"
    float control;            // the control file's factor of its kind
    bool contents = false;    // reservoir contents, used as read
};
void histopen(const Historic& h);

// The reach file, read for structure type ctype ("Div " or "Well") with
// the ID kind itype into the reach tables of rchcom; the number of reaches
// found (0 without a reach file).  Opens it on unit 55 the first time
// (showing its name on the screen too with shown), stopping as r does
// when it cannot be opened.
std::int32_t rchread(const Reader& r, std::int32_t itype, std::string_view ctype, bool shown);

void runBudget(const Reader& r, const io::Text<12>& id);
void runResComp(const Reader& r, const io::Text<12>& id);
void runDivComp(const Reader& r, const io::Text<12>& id);
void runCu(const Reader& r);
void runWelComp(const Reader& r, const io::Text<12>& id);

}  // namespace tav
