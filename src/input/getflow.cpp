/*
 * Reads one year of monthly gage flows and, where the file holds totals, turns them into gains
 * between gages. Records are placed by gage ID, so their order within the year is free, but the
 * year must match the study year. The totals stay in virinx while virinp is reworked through the
 * scratch array chkmon.
 */
#include "input/getflow.h"

#include <cmath>
#include <string>

#include "common/common.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "input/mdaread.h"
#include "io/format.h"

namespace tav {

namespace {

constexpr std::int32_t unit = 3;

// Gaged totals to gains: from the total of each gage take the totals of
// the gages just above it.  Every subtraction uses the totals, so the
// order of the gages does not matter.
void gains() {
    for (std::int32_t g = 1; g <= ind.numrun; ++g)
        for (std::int32_t m = 1; m <= 12; ++m) sy4.chkmon(m, g) = sy2.virinp(m, g);
    for (std::int32_t g = 1; g <= ind.numrun; ++g) {
        // The index of the next gage down; 0 means there is none to subtract from. With totals of
        // 30 and 50 at two gages above one of 100, that one keeps a gain of 20.
        const std::int32_t j = sy2.irudn(g);
        if (j == 0) continue;
        for (std::int32_t m = 1; m <= 12; ++m) {
            // A gain made from a month without data has no data either.
            if (missingValue(sy2.virinp(m, g)) || missingValue(sy2.virinp(m, j)))
                sy4.chkmon(m, j) = missingFlow;
            else if (!missingValue(sy4.chkmon(m, j)))
                sy4.chkmon(m, j) -= sy2.virinp(m, g);
        }
    }
    for (std::int32_t g = 1; g <= ind.numrun; ++g)
        for (std::int32_t m = 1; m <= 12; ++m) sy2.virinp(m, g) = sy4.chkmon(m, g);
}

}  // namespace

bool missingValue(float v) { return std::fabs(v - missingFlow) <= 0.01f; }

void flowyr() {
    const bool baseflow = baseflowMode();
    io::Text<256>& filena = charx.filena;
    filena = baseflow ? "*.rih" : "*.rim or *.xbm";
    const std::string_view label = baseflow ? "Historic Streamflow (*.rih)" : "Base Streamflow (*.rim or *.xbm)";
    const IdIndex gages(cid.crisid, ind.numrun);
    Arr1<float> xrow(12);
    io::Text<12> id;
    std::int32_t year = 0;
    for (std::int32_t k = 1; k <= ind.numrun; ++k) {
        if (!readMonthly(unit, filena, year, id, xrow))
            mdaStopAfterBlank({"  Mdainp; Problem.", "          NOT ENOUGH DATA IN THE RUNOFF DATA FILE (*.rim)",
                               "          Check Period of Record and or Rerun Base flows"});
        if (year != ind.iyr) recordYear(label, "(*.ris)", year, ind.iyr);
        const std::int32_t g = gages.first(id);
        if (g == 0) recordYear(label, "(*.ris)", year, ind.iyr);

        if (ind.iopflo == 1 && !baseflow) {
            bool missing = false;
            // Zeroed before the conversion below, so the month stays 0 in cfs and takes nothing
            // from the gage downstream.
            for (std::int32_t m = 1; m <= 12; ++m) {
                if (!missingValue(xrow(m))) continue;
                xrow(m) = 0;
                missing = true;
            }
            if (missing) {
                logRule({"", "  Mdainp; Warning  Streamflow data (*.rim) has missing data (-999)  temporarily set to 0.0",
                         io::formatf("(i4,1x,a12)", {year, id})});
            }
        }
        for (std::int32_t m = 1; m <= 12; ++m) {
            // In the base-flow modes the mark must skip the division, or missingValue would no
            // longer know it. With rfacto 1.9835 and 31 days the divisor is 61.4885, so 6148.85
            // becomes 100.
            float v = xrow(m);
            if (baseflow && missingValue(v))
                v = missingFlow;
            else if (ind.rfacto > 0.001f)
                v /= ind.rfacto * float(sy1.mthday(m));
            sy2.virinp(m, g) = v;
            sy2.virinx(m, g) = v;
        }
    }
    if (ind.iopflo == 1 || baseflow) gains();
}

}  // namespace tav
