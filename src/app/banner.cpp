/*
 * Prints the title block, with version and revision date taken from shared state, to a unit the
 * caller chooses, and keeps the revision notes as parts made of single lines, which the caller
 * prints itself.
 */
#include "app/banner.h"

#include "common/charx.h"
#include "common/ind.h"
#include "io/format.h"

namespace tav {

void banner(int unit) {
    io::writef(unit,
               "(72('_')//'        Tavilent                       '/"
               "'        State of Kestrane - Water Supply Planning Model     '//"
               "'        Version: ',f8.3/'        Last revision date: ',a10//72('_'))",
               {ind.ver, charx.vdate});
}

const std::vector<std::vector<std::string>>& revisionHistory() {
    // Program text, not run state.
    static const std::vector<std::vector<std::string>> parts = {
        {
            " Recent updates",
            "",
            "    - 2007/07/26 (11.622)",
            "      Tavile, Parse, Getpath, Namext: start-up, command line, the",
            "        informational options, the log and check files, the menu",
            "      Year2, Year, Dattim, Findmo: calendar of the year types, clock",
            "      Setpar: output-parameter names of the binary results",
        },
    };
    // Built once, on the first call, so the reference stays valid until the program exits.
    return parts;
}

}  // namespace tav
