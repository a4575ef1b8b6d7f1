#include "input/daydist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/common.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "input/getflow.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::array<std::string_view, 16> labels = {
    "Stream File - Daily (*.rid)",
    "Direct Flow Demand File - Daily (*.ddd)",
    "Instream Flow Demand File - Daily (*.ifd)",
    "Reservoir Target File - Daily (*.tad)",
    "NA",
    "Well Demand File - Daily (*.wed)",
    "Diversion IWR via Demand not a data file",
    "Well IWR via Demand not a daily file",
    "Diversion IWR via IWR data - Daily (*.iwd)",
    "Well Only IWR via IWR data - Daily (*.iwd)",
    "Historic Stream File - Daily (*.rhy)",
    "Historic Diversion File - Daily (*.dhy)",
    "",
    "Reservoir EOD File - Daily (*.eoy)",
    "NA",
    "Historic Well Pumping File - Daily (*.why)",
};

constexpr std::int32_t historicDiversions = 12;
constexpr float acftPerCfsDay = 1.9835f;

// The historic series of the base-flow modes: their months and days may
// have no data (-999).
bool historic(std::int32_t ityp) { return ityp == 11 || ityp == 12 || ityp == 14 || ityp == 16; }
// Of those, the diversions and the pumping: a day without data is no
// diversion, as a month without a record is.
bool noneIsNothing(std::int32_t ityp) { return ityp == 12 || ityp == 16; }

io::Text<55> label(std::int32_t ityp) { return io::Text<55>(distributionLabel(ityp)); }

// The factor that scales a shape of average `ave` to the monthly value q:
// none (0) for an average below 0.001, except that the historic
// diversions keep the ratio of a negative average.
float ratioTo(float q, float ave, std::int32_t ityp) {
    if (std::fabs(ave) < 0.001f) return 0;
    if (ave < 0.001f && ityp != historicDiversions) return 0;
    return q / ave;
}

// Day values of code 4 for days 1..nd of month mon: lines through the
// mid-points of the month before (p), this month and the month after (n),
// each within the year.  With marks, a month before or after without data
// stands at this month's value.
void midPoints(std::int32_t mon, const Arr1<std::int32_t>& mthday, const Arr2<float>& qm, std::int32_t k,
               bool marks, std::array<float, 31>& q) {
    const std::int32_t nd = mthday(mon);
    const std::int32_t h = nd / 2;
    const std::int32_t p = std::max(mon - 1, 1), n = std::min(mon + 1, 12);
    const float xm = float(nd) / 2.0f;
    const float xp = -float(mthday(p)) / 2.0f;
    const float xn = float(nd) + float(mthday(n)) / 2.0f;
    const float qc = qm(mon, k);
    const auto known = [&](std::int32_t m) { return marks && missingValue(qm(m, k)) ? qc : qm(m, k); };
    const float qp = known(p), qn = known(n);
    for (std::int32_t d = 1; d <= std::min(nd, 31); ++d) {
        const float x = float(d);
        q[std::size_t(d - 1)] = d <= h ? qc + (qp - qc) * (x - xm) / (xp - xm)
                                       : qc + (qn - qc) * (x - xm) / (xn - xm);
    }
}

// The average of the days of record j that have data, over days 1..imd:
// the record's own average (qdx(32, j)) when none is missing.
float knownAverage(const Arr2<float>& qdx, std::int32_t j, std::int32_t imd) {
    float sum = 0;
    std::int32_t n = 0;
    for (std::int32_t d = 1; d <= imd; ++d) {
        if (missingValue(qdx(d, j))) continue;
        sum += qdx(d, j);
        ++n;
    }
    if (n == imd) return qdx(32, j);
    return n > 0 ? sum / float(n) : 0.0f;
}

// The content before month mon of a line between month ends with marks:
// the last end of month of the year with data before it, else the content
// before the year, else the month's own end (q).
float knownStart(const Arr2<float>& qm, std::int32_t mon, std::int32_t k, float q) {
    for (std::int32_t m = mon - 1; m >= 1; --m)
        if (!missingValue(qm(m, k))) return qm(m, k);
    float v = 0;
    geteomx(k, v);
    return missingValue(v) ? q : v;
}

[[noreturn]] void noMethod(std::int32_t ityp, std::int32_t iyr, std::int32_t imo, std::int32_t k, std::int32_t nrec,
                           const Arr1<io::Text<12>>& cdaily, const Arr1<io::Text<12>>& ids) {
    logLine("");
    logLine("  Daydist; Problem in year, month " + i5(iyr) + i5(imo) + " data type " + text(label(ityp)));
    logLine("           Station " + i5(k) + " uses Daily Id " + text(cdaily(k)));
    logLine("           but it cannot find that ID for this year and");
    logLine("           month in the daily data file");
    logLine("");
    logLine("           For Station = " + text(cdaily(k)));
    logLine("           Available Daily distribution data is:");
    for (std::int32_t j = 1; j <= nrec; ++j)
        if (ids(j).c[0] != ' ') logLine("           " + i5(j) + " " + text(ids(j)));
    stopin("  Stopped in Daydist, see log file (*.log)", "  Stopped in Daydist");
}

// A station whose pattern averages too little for a ratio: its month's
// water is gone.
void lostMonth(std::int32_t ityp, std::int32_t iyr, std::int32_t imo, std::int32_t k, const io::Text<12>& own,
               const io::Text<12>& daily, float q) {
    logBlock({"  Daydist; Warning in year, month " + i5(iyr) + i5(imo) + " data type " + text(label(ityp)),
              "           Station " + i5(k) + " " + text(own) + " uses Daily Id " + text(daily),
              "           whose daily data average less than 0.001 for the month,",
              io::formatf("('           so its monthly value of ',f10.2,' cfs is set to 0')", {q})});
}

void ratioLines(float q, float ave, float r, std::int32_t imd) {
    const float af = acftPerCfsDay * float(imd);
    logLine("  Daydist;             qm        qdx(32)     qm/qdx(32)");
    logLine(io::formatf("(11x,3(1x,14('_')))", {}));
    logLine(io::formatf("('  cfs',5x,3f15.2)", {q, ave, r}));
    logLine(io::formatf("('   af',5x,3f15.2)", {q * af, ave * af, r}));
}

}  // namespace

std::string_view distributionLabel(std::int32_t ityp) {
    if (ityp < 1 || ityp > std::int32_t(labels.size())) return {};
    return labels[std::size_t(ityp - 1)];
}

void geteomx(std::int32_t nr, float& v) { v = rs1.reseom(nr); }

void daydist(std::int32_t iout, std::int32_t ityp, std::int32_t iyr, std::int32_t imo, std::int32_t mon,
             std::int32_t imd, const Arr1<std::int32_t>& mthday, std::int32_t maxn, std::int32_t num,
             std::int32_t nrec, const Arr1<std::int32_t>& icode, Arr2<float>& qm, const Arr2<float>& qdx,
             Arr2<float>& qd, const Arr1<io::Text<12>>& cdaily, const Arr1<io::Text<12>>& ids,
             const Arr1<io::Text<12>>& cownid) {
    (void)maxn;
    const IdIndex records(ids, nrec);
    if (iout == 1) {
        logLine(std::string(60, '_'));
        logLine("  Daydist; " + text(label(ityp)));
    }
    const bool marks = historic(ityp);
    for (std::int32_t k = 1; k <= num; ++k) {
        for (std::int32_t d = 1; d <= 32; ++d) qd(d, k) = 0;
        const std::int32_t code = icode(k);
        const float q = qm(mon, k);
        const std::string head =
            io::formatf("('  Daydist; Type ',i5,' Estimating # ',i5,1x,a12)", {code, k, cownid(k)});
        // A historic month without data has none on any of its days,
        // unless the daily records control.
        const bool noMonth = marks && code != 3 && missingValue(q);
        if (noMonth) {
            for (std::int32_t d = 1; d <= imd; ++d) qd(d, k) = missingFlow;
            if (iout == 1) logLine(head + " without data for the month.");
        }
        switch (noMonth && code >= -1 && code <= 5 ? 0 : code) {
            case 0:
                if (noMonth) break;
                for (std::int32_t d = 1; d <= imd; ++d) qd(d, k) = q;
                if (iout == 1) logLine(head + " to Average. Monthly data controls.");
                break;
            case -1:
                for (std::int32_t d = 1; d <= imd; ++d) qd(d, k) = q / float(imd);
                if (iout == 1) logLine(head + " to Total/days. Monthly data controls.");
                break;
            case 1:
            case 2:
            case 3: {
                const std::int32_t j = records.first(cdaily(k));
                if (j == 0) noMethod(ityp, iyr, imo, k, nrec, cdaily, ids);
                // The days of a historic record without data keep the
                // mark; a shape's ratio comes from the days it has.
                const float ave = marks ? knownAverage(qdx, j, imd) : qdx(32, j);
                const float r = code == 3 ? 1.0f : ratioTo(q, ave, ityp);
                for (std::int32_t d = 1; d <= imd; ++d)
                    qd(d, k) = code == 3 || (marks && missingValue(qdx(d, j))) ? qdx(d, j) : r * qdx(d, j);
                if (code != 3 && r == 0 && q != 0) lostMonth(ityp, iyr, imo, k, cownid(k), cdaily(k), q);
                if (iout == 1) {
                    logLine(head + io::formatf("(' using # ',i5,1x,a12)", {j, ids(j)}) +
                            (code == 3 ? ". Daily data controls." : ". Monthly data controls."));
                    ratioLines(q, ave, r, imd);
                }
                break;
            }
            case 4: {
                std::array<float, 31> line{};
                midPoints(mon, mthday, qm, k, marks, line);
                const std::int32_t nd = std::min(mthday(mon), 31);
                float sum = 0;
                for (std::int32_t d = 1; d <= nd; ++d) sum += line[std::size_t(d - 1)];
                const float a = sum / float(imd);
                const float r = ratioTo(q, a, ityp);
                for (std::int32_t d = 1; d <= std::min(imd, 31); ++d) qd(d, k) = r * line[std::size_t(d - 1)];
                if (iout == 1) {
                    // The method reads no record: the line names the station's own.
                    logLine(head + io::formatf("(' using # ',i5,1x,a12)", {0, cdaily(k)}) +
                            ". Monthly data controls.");
                    ratioLines(q, a, r, imd);
                }
                break;
            }
            case 5: {
                const std::int32_t nd = mthday(mon);
                float s = 0;
                if (mon > 1) s = qm(mon - 1, k);
                else geteomx(k, s);
                if (marks && missingValue(s)) s = knownStart(qm, mon, k, q);
                for (std::int32_t d = 1; d <= imd; ++d) qd(d, k) = s + (q - s) * float(d) / float(nd);
                if (iout == 1) logLine(head + " to End of Month data. Monthly data controls.");
                break;
            }
            default: noMethod(ityp, iyr, imo, k, nrec, cdaily, ids);
        }
        // A historic day without data is no diversion or pumping; of the
        // flows and contents it keeps the mark, and so does their month.
        bool missing = false;
        if (marks)
            for (std::int32_t d = 1; d <= imd; ++d) {
                if (!missingValue(qd(d, k))) continue;
                if (noneIsNothing(ityp)) qd(d, k) = 0;
                else missing = true;
            }
        float sum = 0;
        for (std::int32_t d = 1; d <= imd; ++d) sum += qd(d, k);
        qd(32, k) = missing ? missingFlow : sum / float(imd);
        if (code != 5) qm(mon, k) = qd(32, k);
    }
    if (iout == 1) {
        std::array<std::int32_t, 31> days{};
        for (int d = 1; d <= 31; ++d) days[std::size_t(d - 1)] = d;
        logLine("  Daydist; " + text(label(ityp)));
        logLine(io::formatf("('    # ID            Type   YR  MON',31i10,'   Ave-cfs  Total-af')",
                            {io::seq(days.data(), 31)}));
        for (std::int32_t k = 1; k <= num; ++k)
            logLine(io::formatf("(i5,1x,a12,1x,3i5,32f10.2,f10.0)",
                                {k, cownid(k), icode(k), iyr, imo, qd.seq1(1, 32, k),
                                 qd(32, k) * acftPerCfsDay * float(imd)}));
    }
}

}  // namespace tav
