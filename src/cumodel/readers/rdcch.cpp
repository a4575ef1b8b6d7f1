/*
 * Reads each crop record twice: a first read takes only the name, which settles how many numbers
 * follow, then the unit is backed up and the whole record goes straight into the crop tables. The
 * count h moves on only after a complete record and becomes ncrop when the file ends.
 */
#include "cumodel/readers/rdcch.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// An alfalfa cutting period the file leaves at 0 takes the usual 45 days.
void cutdays(int c, std::int32_t& days, int cut) {
    if (days != 0) return;
    days = 45;
    warnLog(listed({"Warning: Missing alfalfa cut date " + std::to_string(cut) + " in CCH file. ", "Crop name: ",
                    crops.cpname(c), " Set to default of 45."}));
}

}  // namespace

void rdcch() {
    openin(nin, "cch");
    outLog("Reading Crop Characteristics File");
    skipcom(nin);
    int h = 0;
    for (;;) {
        // The name first, to know how many numbers follow.
        io::Text<30> name;
        const io::ReadResult first = io::readl(nin, {name});
        if (first.end()) break;
        if (!first.ok()) badrec(nin, "a crop name", first);
        if (h == maxcrop) overlim(nin, "crops", maxcrop);
        if (name.sub(1, 10) == "WHEAT_FALL") crops.iwheat = h + 1;
        // The next read must start again at the name, since it takes the complete record.
        io::backspace(nin);

        const int c = h + 1;
        const bool alfalfa = name.sub(1, 7) == "ALFALFA";
        float rtd = 0;  // a root depth that the next field replaces
        auto fields = [&](auto&... cuts) {
            return io::readl(nin, {crops.cpname(c), crops.cpord(c), crops.cpplm(c), crops.cppld(c), crops.cphvm(c),
                                   crops.cphvd(c), crops.cpcut1(c), crops.cpmxln(c), crops.cpspt(c), crops.cpfat(c),
                                   crops.cpmad(c), rtd, crops.cprtd(c), crops.cpawc(c), crops.cpapd(c),
                                   crops.cpsfm(c), crops.cpffm(c), cuts...});
        };
        const io::ReadResult r = alfalfa ? fields(crops.cpcut2(c), crops.cpcut3(c)) : fields();
        if (r.end()) {
            // The fields are read directly into the tables, so a cut-off record may already have
            // left its name there. With h not advanced, ncrop leaves this place out.
            crops.cpname(c) = "";  // not a crop of the run
            break;
        }
        if (!r.ok()) badrec(nin, "the crop " + name.str(), r);
        if (alfalfa) {
            cutdays(c, crops.cpcut2(c), 2);
            cutdays(c, crops.cpcut3(c), 3);
        }
        // The number read into cpord is replaced by the crop's position in the file.
        crops.cpord(c) = c;
        crops.cpsoil(c) = "NO SOIL";
        h = c;
    }
    io::close(nin);
    crops.ncrop = h;
}

}  // namespace cu
