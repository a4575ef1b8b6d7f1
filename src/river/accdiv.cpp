/*
 * Credits a diversion to the owners by share, then, at the node chosen for checking, logs what
 * they have accumulated. The crediting comes first, so the listing includes this diversion.
 */
#include "river/accdiv.h"

#include <string_view>

#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view ownerRow = "(10x,i5,1x,a4,2i5,1x,a24,4f10.1)";
constexpr std::string_view underline =
    "           ____ ____ ____ ____ ________________________ _________ _________ _________ _________";

}  // namespace

void accdiv(std::int32_t nlog, std::int32_t nd, float divact, const Arr1<std::int32_t>& ndowner,
            const Arr1<float>& pctown, Arr1<float>& divown, float fac, std::int32_t iopout, std::int32_t iscd,
            std::int32_t iyr, const io::Text<4>& xmon, const Arr1<io::Text<24>>& cdivown) {
    // ndowner holds start positions, so entry nd+1 must exist: starts 5 and 8 give owners 5 to 7,
    // equal starts give none.
    const std::int32_t first = ndowner(nd), last = ndowner(nd + 1) - 1;
    for (std::int32_t k = first; k <= last; ++k) divown(k) += divact * pctown(k);
    if (iopout != -iscd) return;

    io::writeLine(nlog, "");
    io::writeLine(nlog, "  AccDiv;  Detailed allocation of a diversion to owners");
    io::writeLine(nlog, "           Note DivOwnQ-a is in af while DivOwnQ-c is in cfs ");
    io::writeLine(nlog, "             yr   mo   nd   no DivnamO                    DivActX   DivOwnP DivOwnQ-a DivOwnQ-c");
    io::writeLine(nlog, underline);
    float pct = 0, own = 0;
    for (std::int32_t k = first; k <= last; ++k) {
        // divact is this call's alone while divown runs on from earlier calls, so the two can
        // differ even for a sole owner.
        io::writef(nlog, ownerRow,
                   {iyr, xmon, nd, k, cdivown(k), divact * fac, 100.0f * pctown(k), divown(k) * fac, divown(k)});
        pct += pctown(k);
        own += divown(k);
    }
    io::writeLine(nlog, underline);
    // pct sums fractions, so shares of 0.25 and 0.75 print as 100.0; the -1 fills the owner
    // column.
    io::writef(nlog, ownerRow, {iyr, xmon, nd, std::int32_t(-1), io::Text<24>("Total"), divact * fac, 100.0f * pct, own * fac, own});
}

}  // namespace tav
