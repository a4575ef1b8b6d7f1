/*
 * Fills the shared blocks a run starts from: clrname walks the same table of file types that the
 * response-file reader stores through, so a new type is blanked without a change here.
 */
#include "cumodel/frame/initcon.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/rculine.h"

namespace cu {

void clrname() {
    files.basnam = "";
    files.fnrcu = "";
    files.fnlog = "";
    for (const RcuType& t : rcutypes()) files.*t.var = "";
}

void initcon() {
    // February starts at 28 days; febset rewrites it for each year, so calling initcon after
    // febset would undo that.
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Days of the year in a 28-day-February calendar: February's 45 is 31 + 14. febset does not
    // shift them.
    static constexpr int middle[12] = {16, 45, 75, 105, 136, 166, 197, 228, 258, 289, 319, 350};
    static constexpr const char* names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        consts.mdays(m) = days[m - 1];
        consts.midday(m) = middle[m - 1];
        consts.cmon(m) = names[m - 1];
    }
    consts.eqln87 = std::string(87, '=');
    consts.dashln87 = std::string(87, '-');
    consts.eqln = std::string(128, '=');
    consts.dashln = std::string(128, '-');
    wrdat.ndddst = 0;
    runid.lwarn = false;
}

}  // namespace cu
