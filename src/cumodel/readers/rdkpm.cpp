/*
 * Loads the curves of the kpm file, on its own unit nkpmin, into the kpm tables by crop number.
 * The method of the run and the crop's name together fix how many records a curve has, as the file
 * itself does not state it. A curve therefore has to be complete, or its reading runs on into the
 * next header.
 */
#include "cumodel/readers/rdkpm.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cropidx.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

[[noreturn]] void unreadable(const std::string& what, const io::ReadResult& r) { errrec(nkpmin, what, r, 11); }

// Point j of crop c's curve: both numbers on one record, or the one of
// `v` on its own.
void point(const std::string& of, int j, float& v) {
    const io::ReadResult r = io::readl(nkpmin, {v});
    if (!r.ok()) unreadable("value " + std::to_string(j) + " of the curve of " + of, r);
}

}  // namespace

// A prefix test: any name that starts with these seven characters takes the alfalfa layout.
bool alfalfa(int c) { return crops.cpname(c).sub(1, 7) == "ALFALFA"; }

bool pasture(int c) { return crops.cpname(c).sub(1, 13) == "GRASS_PASTURE"; }

void rdkpm() {
    openin(nkpmin, "kpm");
    skipcom(nkpmin);
    std::string title;
    io::ReadResult r = io::readf(nkpmin, "(a80)", {title});
    if (!r.ok()) unreadable("the title", r);
    std::int32_t ncurve = 0;
    r = io::readl(nkpmin, {ncurve});
    if (!r.ok()) unreadable("the number of curves", r);

    // The method also changes what the tables mean. With ietmeth 4, kcpt and kcval are separate
    // lists of different length; otherwise kcval(c, j) belongs to kcpt(c, j).
    const bool mh = opts.ietmeth == 4;
    for (int n = 1; n <= ncurve; ++n) {
        std::int32_t number = 0;
        io::Text<30> name;
        r = io::readl(nkpmin, {number, name});
        if (!r.ok()) unreadable("the header of curve " + std::to_string(n), r);
        const int c = cropidx(name);
        if (c == 0) custop({listed({"Crop name, ", name, ", not found. Exiting."})});
        // Marked before the points are read, which is harmless because a failed read ends the run.
        kpm.kpmcrv(c) = 1;
        const std::string of = name.str();
        if (mh) {
            // Days after planting, then the three coefficients, one a record.
            const int days = alfalfa(c) ? 6 : 4;
            for (int j = 1; j <= days; ++j) point(of, j, kpm.kcpt(c, j));
            // The coefficients are stored from 1, but days + j counts on through the curve for the
            // error message: 7 to 9 for alfalfa, 5 to 7 for other crops.
            for (int j = 1; j <= 3; ++j) point(of, days + j, kpm.kcval(c, j));
        } else {
            const int np = alfalfa(c) ? 33 : pasture(c) ? 11 : 22;
            for (int j = 1; j <= np; ++j) {
                r = io::readl(nkpmin, {kpm.kcpt(c, j), kpm.kcval(c, j)});
                if (!r.ok()) unreadable("point " + std::to_string(j) + " of the curve of " + of, r);
            }
        }
    }
    io::close(nkpmin);
}

}  // namespace cu
