/*
 * Replays the scratch file of the subirrigated crops and sums it into the wsmis tables by
 * structure, year, slot and month. A record carries only its slot number, requirement and acreage,
 * so structure, year, parcel and month follow from the loop order alone. gtread asks subirr which
 * records to expect, and record stops the run when the slot read is not the slot expected.
 */
#include "cumodel/methods/gtread.h"

#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/methods/bcstruc.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The next record, which must be of slot l.
void record(int i, int y, int l, float& iwr, float& area) {
    std::int32_t k = 0;
    const io::ReadResult r = io::readf(ngtemp, gtempfmt, {k, iwr, area});
    if (!r.ok() || k != l)
        custop({listed({"Stopping..the scratch file of the subirrigated crops is out of step at structure",
                        std::int32_t(i), " year", opts.nyr1 + y - 1, ": crop slot", k, " where", std::int32_t(l),
                        " was written"})});
}

}  // namespace

bool subirr(int c, int l) { return opts.subcrp(l) == crops.cpname(c).sub(1, 5); }

void gtread() {
    io::rewind(ngtemp);
    io::Arr1<char> met{maxsub};
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int y = 1; y <= opts.nyrs; ++y) {
            // Slot l, month m sits at (l - 1) * 12 + m, so March of slot 2 is element 15.
            for (int s = 1; s <= maxsub * 12; ++s) wsmis.sbiwr(i, y, s) = wsmis.sbarea(i, y, s) = 0;
            for (int l = 1; l <= opts.IFLOOD; ++l) met(l) = 0;
            for (int p = 1; p <= acre.nparce(i, y); ++p) {
                const int c = acre.icrop(i, p, y);
                // Months run outside slots, so a crop matching two slots has their records
                // alternating within each month.
                for (int m = 1; m <= 12; ++m)
                    for (int l = 1; l <= opts.IFLOOD; ++l) {
                        if (!subirr(c, l)) continue;
                        met(l) = 1;
                        float iwr = 0, area = 0;
                        record(i, y, l, iwr, area);
                        float& s = wsmis.sbiwr(i, y, (l - 1) * 12 + m);
                        // A missing month stays missing, since the stored -999 is itself below -1
                        // for the next parcel: 2.5, -999, 1.0 ends at -999. The acreage is added
                        // regardless.
                        s = iwr < -1 || s < -1 ? -999.0f : s + iwr;
                        wsmis.sbarea(i, y, (l - 1) * 12 + m) += area;
                    }
            }
            // The values read here are dropped; reading them keeps the file in step for the next
            // year.
            for (int l = 1; l <= opts.IFLOOD; ++l)
                if (!met(l))
                    for (int m = 1; m <= 12; ++m) {
                        float iwr = 0, area = 0;
                        record(i, y, l, iwr, area);
                    }
        }
}

}  // namespace cu
