/*
 * Loads the curves of the kbc file on unit nin and files them by crop number. The main loop reads
 * a curve's header, settles the sub-method from the crop's name and the header, then reads the
 * points into one of two table pairs, with crops.ckind telling which pair holds them. The crop
 * list must be loaded before, since names are looked up in it. When a crop has two curves of one
 * kind, the later one replaces the earlier.
 */
#include "cumodel/readers/rdkbc.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cropidx.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// A record of the file that cannot be read: numbered error 12.
[[noreturn]] void unreadable(const std::string& what, const io::ReadResult& r) { errrec(nin, what, r, 12); }

// The sub-method the header states in its fourth field (its first
// character, a digit); 0 without one.
int stated(std::string_view header) {
    // Columns past 80 are ignored, so a fourth field that starts there counts as absent.
    header = header.substr(0, 80);
    int field = 0;
    std::size_t i = 0;
    while (i < header.size()) {
        while (i < header.size() && header[i] == ' ') ++i;
        if (i == header.size()) break;
        // Fields are split at blanks alone. In "3 CORN.TR21 P 2" the fourth field is "2" and gives
        // 2; "21" there would also give 2, as one character is taken.
        if (++field == 4) {
            // The cast matters: isdigit is undefined for a negative char.
            if (!std::isdigit(static_cast<unsigned char>(header[i]))) {
                outLog("Problem reading the curve header in file " + io::nameOf(nin) +
                       ": its fourth field is not the sub-method, a digit");
                outLog("  Problem record: " + std::string(header));
                errmsg(12);
            }
            return header[i] - '0';
        }
        while (i < header.size() && header[i] != ' ') ++i;
    }
    return 0;
}

// The sub-method of crop c from its name's extension and the file's value.
int submethod(int c, int file) {
    const io::Text<10> ext = cropext(crops.cpname(c));
    struct Rule {
        const char* ext;
        int sub;  // -1: the file's value
    };
    static constexpr Rule rules[] = {{"VADU", 0}, {"VILO", 0}, {"VORG", 0}, {"MIHA", 1}, {"TOHA", 1},
                                     {"HA", 1},   {"VESH", 1}, {"POCHOP", 4}, {"ASCEPM", -1}};
    // Only logs the change; the caller must still return the new value itself.
    auto changed = [&](int to) {
        warnLog(listed({"WARNING: ", std::int32_t(c), " ", crops.cpname(c), " Matched crop name extension: ", ext,
                        "  Changed ET method flag from ", std::int32_t(file), " to ", std::int32_t(to)}));
    };
    if (ext == "TR21") {
        // This extension accepts two sub-methods: 0 and 2 stand as the file gives them, while a 1
        // becomes 0 with a warning.
        const int sub = file == 0 || file == 2 ? file : 0;
        if (sub != file) changed(sub);
        return sub;
    }
    for (const Rule& r : rules) {
        if (!(ext == r.ext)) continue;
        if (r.sub < 0) return file;
        if (file != r.sub) changed(r.sub);
        return r.sub;
    }
    // An extension outside the table keeps the file's value, which is 0 when the header had no
    // fourth field.
    warnLog(listed({"WARNING: ", std::int32_t(c), " ", crops.cpname(c), " Unrecognized crop name extension: ", ext,
                    "  Used ET method flag found on record: ", std::int32_t(file)}));
    return file;
}

// The n points of a curve into the abscissas x and coefficients k of crop c.
void points(int c, int n, io::Arr2<std::int32_t>& x, io::Arr2<float>& k) {
    // Each point takes its own record, and the tables are indexed point first, then crop. The file
    // gives no point count, so n must match its layout.
    for (int p = 1; p <= n; ++p) {
        const io::ReadResult r = io::readl(nin, {x(p, c), k(p, c)});
        if (!r.ok())
            unreadable("point " + std::to_string(p) + " of " + std::to_string(n) + " of the curve of " +
                           crops.cpname(c).str(),
                       r);
    }
}

}  // namespace

void rdkbc() {
    openin(nin, "kbc", 5);
    skipcom(nin);
    std::string title;
    io::ReadResult r = io::readf(nin, "(a80)", {title});
    if (!r.ok()) unreadable("the title", r);
    std::int32_t ncurve = 0;
    r = io::readl(nin, {ncurve});
    if (!r.ok()) unreadable("the number of curves", r);

    for (int n = 1; n <= ncurve; ++n) {
        std::int32_t number = 0;
        io::Text<30> name;
        io::Text<12> kind;
        r = io::readl(nin, {number, name, kind});
        if (!r.ok()) unreadable("the header of curve " + std::to_string(n), r);
        // The header text has to be taken now, because points() reads further records and
        // lastRecord would then return one of those.
        const int file = stated(io::lastRecord(nin));

        const int c = cropidx(name);
        // This check comes before c is used as an index below; 0 means no crop has the name.
        if (c == 0) custop({listed({"Stop:Crop characteristics not available for crop type ", name})});
        kbc.ktsw(c) = submethod(c, file);
        // One upper-case character decides the kind, so a lower-case 'd' or 'p' ends in the
        // default branch.
        switch (kind.at(1)) {
            case 'D':
                crops.ckind(c) = 1;
                points(c, nkcday, kbc.kcday, kbc.kcdat);
                break;
            case 'P':
                crops.ckind(c) = 2;
                points(c, nkcpct, kbc.kcpct, kbc.kcper);
                break;
            default:
                io::screen("STOP:  NO VALID CROP SELECTED");
                logLine("Stop:  No Valid Crop Selected");
                outLog("  Problem record: " + io::lastRecord(nin));
                cuend(1);
        }
    }
    io::close(nin);
}

}  // namespace cu
