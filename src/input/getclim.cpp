/*
 * Fills the precipitation and evaporation tables that the reservoirs use, either once from annual
 * files or again each year from monthly series. climann and climyr write the same tables and
 * station IDs, and the switches monpre and moneva decide which of them reads a kind. Neither reads
 * anything when there are no reservoirs. climann closes its units after reading, while climyr
 * leaves them open so that the next year's call can go on in the file.
 */
#include "input/getclim.h"

#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t preUnit = 1;
constexpr std::int32_t evaUnit = 2;

}  // namespace

// The callers here test k after reading a record but before storing it, so the tables are not
// written past maxpre. They pass no file name, and the name line is then left out.
void tooManyPrecipitation(std::int32_t k, std::string_view file) {
    logLine("");
    logLine("  Mdainp; Problem");
    logLine("          The number of Precipitation stations " + i5(k) + " exceeds tha maximum " + i5(maxpre) +
            " in (*.pra or *.prm)");
    if (!file.empty()) logLine("          File name: " + std::string(file));
    stopMdainp();
}

void tooManyEvaporation(std::int32_t k, std::string_view file) {
    logLine("");
    logLine("  Mdainp; Problem The number of evaporation stations " + i5(k) + " exceeds the maximum " + i5(maxeva) +
            " in *.eva or *.evm");
    if (!file.empty()) logLine("          File name: " + std::string(file));
    stopMdainp();
}

void climann() {
    // This is a reference to the shared name, so the pattern set below stays in charx.filena after
    // the return.
    io::Text<256>& filena = charx.filena;
    Arr1<float> xrow(12);
    io::Text<12> id;
    if (ind.numpre != 0 && ind.monpre == 1 && ind.numres != 0) {
        filena = "*.pra";
        // A factor of 0.001 or less counts as not given and becomes 1: 0.5 stays 0.5, but 0.0005
        // gives 1.
        const float f = ind.pfacto > 0.001f ? ind.pfacto : 1.0f;
        for (std::int32_t k = 1; k <= ind.numpre; ++k) {
            if (!readAnnual(preUnit, filena, id, xrow)) mdaEnd(preUnit, filena);
            if (k > maxpre) tooManyPrecipitation(k);
            cid.cprsta(k) = id;
            storeRow(rs1.preprt, k, xrow, f);
        }
        // The close stands inside the branch, so a monthly series on the same unit stays open for
        // climyr.
        io::close(preUnit);
    }
    // With moneva 1 the table is read here and climyr leaves it alone; with 0 only climyr reads
    // evaporation.
    if (ind.numeva != 0 && ind.moneva != 0 && ind.numres != 0) {
        filena = "*.eva";
        // An annual table takes any positive factor.
        const float f = ind.efacto > 0 ? ind.efacto : 1.0f;
        for (std::int32_t k = 1; k <= ind.numeva; ++k) {
            if (!readAnnual(evaUnit, filena, id, xrow))
                mdaStopAfterBlank({"  Mdainp; Problem.", "          Not enough data in the annual evaporation file (*.eva)"});
            if (k > maxeva) tooManyEvaporation(k);
            if (ind.ichk == 11) logLine(io::formatf("(i5,5x,a12)", {k, id}));
            cid.cevsta(k) = id;
            storeRow(rs1.evaprt, k, xrow, f);
        }
        io::close(evaUnit);
    }
}

void climyr() {
    io::Text<256>& filena = charx.filena;
    Arr1<float> xrow(12);
    io::Text<12> id;
    std::int32_t year = 0;
    if (ind.numpre != 0 && ind.monpre != 1 && ind.numres != 0) {
        filena = "*.prm";
        const float f = ind.pfacto > 0.001f ? ind.pfacto : 1.0f;
        for (std::int32_t k = 1; k <= ind.numpre; ++k) {
            if (!readMonthly(preUnit, filena, year, id, xrow))
                mdaStopAfterBlank({"  Mdainp; Problem. ", "          Not enough data in the monthly precipitation file *.prm"});
            // Each call takes numpre records. If a year holds 2 records where 3 are expected, the
            // third read brings one of the following year, and this comparison shows it.
            if (year != ind.iyr) recordYear("Precipitation data (*.prm)", "N/A", year, ind.iyr);
            if (k > maxpre) tooManyPrecipitation(k);
            cid.cprsta(k) = id;
            storeRow(rs1.preprt, k, xrow, f);
        }
    }
    if (ind.numeva != 0 && ind.moneva != 1 && ind.numres != 0) {
        const bool listing = ind.ichk == 11;
        if (listing) logLine(" " + io::formatl({"  Mdainp; Monthly Evap numeva = ", ind.numeva, ind.iyr}));
        filena = "*.evm";
        // Unlike the annual table, the series takes a factor only above 0.001: an efacto of 0.0005
        // becomes 1 here but is used as it is in climann.
        const float f = ind.efacto > 0.001f ? ind.efacto : 1.0f;
        for (std::int32_t k = 1; k <= ind.numeva; ++k) {
            if (!readMonthly(evaUnit, filena, year, id, xrow))
                mdaStopAfterBlank({"  Mdainp; Problem reading the monthly evaporation file (*.evm)"});
            if (listing) logLine(io::formatf("(i4,i4,a12)", {k, year, id}));
            if (year != ind.iyr) recordYear("Evaporation data monthly (*.evm)", "N/A", year, ind.iyr);
            if (k > maxeva) tooManyEvaporation(k);
            cid.cevsta(k) = id;
            storeRow(rs1.evaprt, k, xrow, f);
        }
    }
}

}  // namespace tav
