#include "cumodel/methods/othuse.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/openout.h"
#include "cumodel/methods/othcat.h"
#include "cumodel/methods/othrd.h"
#include "cumodel/methods/othtab.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Header: first and last year of the yearly lines.
constexpr const char* othhdr = "(3x,i4,6x,i4)";
// County line: name and HUC code.
constexpr const char* othcty = "(a10,i8)";

// Every county's block begins with a line whose first characters are these.
constexpr std::string_view lvsmark = "LIVESTOCK";

// The counties are the livestock blocks of the file, counted after its
// leading comments; more than the tables hold stops before any is stored.
std::int32_t counties() {
    skipcom(nin);
    std::int32_t n = 0;
    std::string line;
    for (;;) {
        const io::Status st = io::readRecord(nin, line);
        if (st == io::Status::end) break;
        if (st != io::Status::ok) badrec(nin, "a line", {st, "cannot read the file"});
        if (!line.starts_with(lvsmark)) continue;
        if (n == maxcty) overlim(nin, "counties (blocks beginning \"LIVESTOCK\")", maxcty);
        ++n;
    }
    return n;
}

void category(int cat, int j, io::Arr2<float>& tab) {
    switch (cat) {
        case clvs: lvsuse(j, tab); break;
        case cstk: stkuse(j, tab, oth.pctday); break;
        case cres: resuse(j, tab, oth.pctday); break;
        case cmun: munuse(j, tab); break;
        case cmin: minuse(j, tab); break;
        case cther: theruse(j, tab); break;
        case cexp: expuse(j, tab); break;
        case cfw: fwuse(j, tab); break;
        default: recuse(j, tab); break;
    }
}

// The climate method of the stock ponds and reservoirs weighs each month's
// evaporation by its share of the year's daylight, which comes from a
// latitude; no input gives one for a county, so the method estimates no
// evaporation.  Say so for the counties where it was used.
void nodaylight() {
    bool any = false;
    for (int c = 1; c <= 2; ++c) {
        std::string names;
        for (int j = 1; j <= oth.ncnty; ++j)
            if (oth.nodayl(j, c)) names += (names.empty() ? "" : ", ") + oth.cnty(j).str();
        if (names.empty()) continue;
        if (!any)
            warnLog("Warning: Othuse; no input gives a county latitude, so the daylight percentages are 0 "
                    "and the climate method (method 0) estimates no evaporation for:");
        any = true;
        warnLog("  " + std::string(othtitle(c == 1 ? cstk : cres)) + ": " + names);
    }
}

}  // namespace

void othuse() {
    const std::string net = std::string(files.basnam.sub(1, std::size_t(files.lbase - 1))) + ".net";
    openin(nin, "oth");
    notinput(net);
    if (!io::open(nout, net, io::Open::replace))
        custop({"Cannot create the report " + net + ":", "  " + io::openError()});
    oth.prjtot.fill(0);

    oth.ncnty = counties();
    io::close(nin);

    openin(nin, "oth");
    othchk(io::readf(nin, othhdr, {oth.oyr1, oth.oyr2}), "the header (first and last year)");
    // The yearly lines are found by counting from the file's first year.
    if (opts.nyr1 < oth.oyr1 || oth.oyr2 < opts.nyr2)
        custop({"STOP-Other use data not available for requested simulation period",
                listed({"The file ", io::nameOf(nin), " covers", oth.oyr1, " to", oth.oyr2, ", the study",
                        opts.nyr1, " to", opts.nyr2})});

    io::Arr2<float> tab{maxyr, 12};
    for (int j = 1; j <= oth.ncnty; ++j) {
        othchk(io::readf(nin, othcty, {oth.cnty(j), oth.ihuc(j)}),
               "the name and HUC code of county " + std::to_string(j));
        if (oth.ihuc(j) != 0) custop({listed({"STOP-Invalid County HUC ", oth.cnty(j), oth.ihuc(j)})});
        for (int c = 1; c <= nothcat; ++c) {
            category(c, j, tab);
            for (int m = 1; m <= opts.nyrs; ++m)
                for (int k = 1; k <= 12; ++k) othacc(oth.prjtot(m, k, c), tab(m, k));
        }
    }
    io::close(nin);

    for (int c = 1; c <= nothcat; ++c) {
        othhead("Project Total");
        othhead(othtitle(c));
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int k = 1; k <= 12; ++k) tab(m, k) = oth.prjtot(m, k, c);
        othtab(tab);
    }
    io::close(nout);
    nodaylight();
}

}  // namespace cu
