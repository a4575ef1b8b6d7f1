/*
 * Assigns each of n stations a reach named after the first two characters of its ID, returns the
 * names in rchid and lists them on unit 22 and in the log.
 */
#include "input/outrch.h"

#include <string>

#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t nxrh = 22;

// ID, name, structure type and reach ID, each in double quotes.
constexpr std::string_view record = "('\"',a12,'\" \"',a24,'\" \"',a4,'\" \"',a12,'\"')";

}  // namespace

void outrch(std::int32_t nlog, std::int32_t n, const Arr1<io::Text<12>>& ids, const Arr1<io::Text<24>>& nams,
            const io::Text<4>& ctype, Arr1<io::Text<12>>& rchid) {
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string_view district = ids(i).sub(1, 2);
        std::int32_t number = 0;
        // The parse only tests for a number; the name is built from the characters, so "05" gives
        // Reach_05 with its zero kept.
        if (io::parsef(district, "(i2)", {number}).ok()) {
            rchid(i) = "Reach_" + std::string(district);
        } else {
            io::writel(nlog, {" OutRch; ", std::int32_t{0}, " " + std::string(ids(i).view())});
            // An ID without a leading number is logged and put in this catch-all reach, and the
            // run goes on.
            rchid(i) = "Reach_99";
        }
    }
    io::writeLine(nxrh, "#");
    io::writeLine(nxrh, "# ID           Name                       Type   Reach ID");
    io::writeLine(nxrh, "#------------exb------------------------exb----exb-----------e");
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string line = io::formatf(record, {ids(i), nams(i), ctype, rchid(i)});
        io::writeLine(nxrh, line);
        io::writeLine(nlog, line);
    }
}

}  // namespace tav
