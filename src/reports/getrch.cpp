/*
 * Works in two passes. The first reads unit 55 and files each reach ID under the table index that
 * getid gives its structure; the second walks the indexes upward and collects the distinct
 * reaches, so their order follows the structure table and not the file. The flags in named link
 * the passes by marking the entries of rchid that this call filled.
 */
#include "reports/getrch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getid.h"

namespace tav {

namespace {

constexpr int rchUnit = 55;

[[noreturn]] void stopGetrch(std::initializer_list<std::string_view> lines) {
    logBlock(lines);
    logLine(rule72());
    stopin("  Stopped in GetRch, see the log file (*.log)", "  GetRch; Stopped in GetRch");
}

}  // namespace

void getrch(std::int32_t nlog, std::int32_t maxrch, std::int32_t nsize, std::int32_t itype, const io::Text<4>& ctype,
            std::int32_t& count, std::int32_t& nrch, Arr1<io::Text<12>>& rchid, Arr1<io::Text<12>>& rchidr) {
    io::rewind(rchUnit);
    logLine(rule72());
    io::writef(nlog, "('  GetRch; Reach Report Data for Structure Type ',a4)", {ctype});
    logLine("");
    logLine("    # Type Reach ID");
    logLine(" ____ ____ ____________");

    // The structures named, in the order of their places in the table.
    std::vector<bool> named(std::size_t(std::max(nsize, 0)) + 1, false);
    count = 0;
    std::string rec;
    while (io::readRecord(rchUnit, rec) == io::Status::ok) {
        io::Text<12> id, reach;
        io::Text<24> name;
        io::Text<4> type;
        const std::size_t first = rec.find_first_not_of(" \t");
        if (first == std::string::npos || rec[first] == '#') continue;
        // A record that cannot be parsed ends the reading as the end of the file does; the records
        // taken before it still count.
        if (!io::parsel(rec, {id, name, type, reach}).ok()) break;
        if (!(type.view() == ctype.view())) continue;
        std::int32_t node = 0, index = 0, n7 = 0;
        getid(itype, node, index, n7, id);
        if (index < 1)
            stopGetrch({" GetRch; Problem cannot find the Ditch ID " + text(id),
                        "         for Reach ID " + text(reach) + " in *.rch",
                        "         Reconmend you revise the Ditch ID in *.rch"});
        // Has to come before the writes to rchid and named, which have room only up to nsize.
        if (index > nsize)
            stopGetrch({" GetRch; Problem structure " + text(id) + " is number " + i5(index),
                        "         but the reach table holds " + i5(nsize) + " structures"});
        ++count;
        // A second record for the same structure replaces its reach but still adds to count.
        rchid(index) = reach;
        named[std::size_t(index)] = true;
    }

    // Each reach once, at the first structure named in it.
    nrch = 0;
    // With structures 2, 5 and 7 in reaches B, A and B, rchidr becomes B, A and nrch 2.
    for (std::int32_t i = 1; i <= nsize; ++i) {
        if (!named[std::size_t(i)]) continue;
        bool seen = false;
        for (std::int32_t j = 1; j <= nrch && !seen; ++j) seen = rchidr(j) == rchid(i);
        if (seen) continue;
        // Reached only for a new reach, so exactly maxrch reaches still fit.
        if (nrch >= maxrch)
            stopGetrch({" GetRch; Problem more reaches than the limit of " + i5(maxrch),
                        "         at Reach ID " + text(rchid(i))});
        ++nrch;
        rchidr(nrch) = rchid(i);
        io::writef(nlog, "(i5,1x,a4,1x,a12,i5)", {nrch, ctype, rchidr(nrch), i});
    }
}

}  // namespace tav
