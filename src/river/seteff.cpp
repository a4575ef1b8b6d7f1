/*
 * Gives every structure without an annual record its efficiency limits for the current month, then
 * copies the limits in force to the summary fields. The order matters: defaults first, then the
 * copies, then the comparison of average with maximum, which reads the finished limits. In the
 * first step the listing helpers write rows to the check file, sharing one row counter that also
 * decides when a heading is due.
 */
#include "river/seteff.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"

namespace tav {

namespace {

constexpr std::string_view missingRow = "(1x,i5,1x,a12,1x,a24,12f8.2)";
constexpr std::string_view compareRow = "(1x,i5,1x,a12,a5,i5,3f8.2,1x,a24)";

// Before the first row of the run: the log warning naming the listing, and
// the heading of the listing to the check file.  The row counter goes up.
template <class Heading>
void nextRow(std::string_view subject, Heading heading) {
    // The test sees the count before it goes up, so the first row passes, prints the heading and
    // is numbered 1. Both kinds of row use this count, so the heading is that of whichever kind
    // writes first.
    if (effmaxc.neffrow++ != 0) return;
    logLine("");
    logLine(rule72());
    logLine(io::formatf("('  SetEff;  Warning See *.chk for details in year',i5,' regarding: ',a32)",
                        {ind.iyr, io::Text<32>(subject)}));
    logLine("           Note only first occurance (year) is printed");
    chkLine("");
    chkLine(rule72());
    chkLine("");
    heading(std::string(10, ' '));
}

void missing(std::string_view subject, const io::Text<12>& id, const io::Text<24>& name, const Arr2<float>& eff,
             std::int32_t column) {
    nextRow(subject, [](const std::string& ten) {
        chkLine("  SetEff; FYI the following structures have no data provided");
        chkLine(ten + "in the annual time series file (*.tsp)");
        chkLine(ten + "Setting max efficiency, sprinker area, etc. to default");
        chkLine(ten + "Note OK if the structure is non agricultural");
        chkLine(ten + "Note this warning is printed only 1x per simulation");
        chkLine("");
        // The 44 blanks equal the width missingRow uses before its monthly values, 1 + 5 + 1 + 12
        // + 1 + 24, and each month adds 8 characters to match f8.2. A change to that format has to
        // be made here as well.
        std::string labels(44, ' '), months = "     # Structure ID Name                    ",
                                     underline = " _____ ____________ ________________________";
        for (std::int32_t m = 1; m <= 12; ++m) {
            labels += "  EffMax";
            months += io::formatf("(4x,a4)", {charx.xmonam(m)});
            underline += " _______";
        }
        chkLine(labels);
        chkLine(months);
        chkLine(underline);
    });
    // Lists all twelve monthly averages of the structure, although the default set in this step
    // comes from the current month alone.
    io::writef(ind.nchk, missingRow, {effmaxc.neffrow, id, name, eff.seq1(1, 12, column)});
}

void compared(std::string_view subject, const io::Text<12>& id, std::string_view type, float average, float maximum,
              const io::Text<24>& name) {
    nextRow(subject, [](const std::string& ten) {
        chkLine("  SetEff; FYI the following structures have ");
        chkLine(ten + "(ave efficiency in *.dds) < (max efficiency in *.tsp)");
        chkLine(ten + "where max efficiency = flood for diversions");
        chkLine(ten + "and max efficiency = sprinkler for wells");
        chkLine(ten + "This can result in a total demand being satisfied ");
        chkLine(ten + "while the CU demand is not");
        chkLine(ten + "Note this warning is printed for each month in year 1 only");
        chkLine("");
        chkLine("     # Structure ID Type  Mon  AveEff  MaxEff   Delta Name");
        chkLine(" _____ ____________ ____ ____ _______ _______ _______ ________________________");
    });
    io::writef(ind.nchk, compareRow,
               {effmaxc.neffrow, id, io::Text<5>(type), ind.mon, average, maximum, average - maximum, name});
}

}  // namespace

void seteff() {
    const std::int32_t mon = ind.mon;
    // The first step of the run (the day counter is set only after the
    // first begin of the month).
    const bool first = ind.iyr == ind.iystr && mon == 1 && daycom.idy <= 1;
    // Restarting the count lets the heading appear again and numbers the rows from 1; in later
    // steps list is false, so nothing more is written.
    if (first) effmaxc.neffrow = 0;
    const bool list = first && effmaxc.ieffmax == 1;

    // The default follows the month: an average of 60 in one month and 55 in the next gives maxima
    // of 60 and then 55, since seteff sets it again on each call.
    const auto diversionDefault = [mon](std::int32_t nd) {
        effmaxc.effmax(nd) = effmaxc.effflp(nd) = dv3.diveff(mon, nd);
        effmaxc.effconp(nd) = 100;
    };
    // The flood and sprinkler limits start equal, both at the month's average.
    const auto wellDefault = [mon](std::int32_t nw) {
        effmaxc.effmaxw(nw) = effmaxc.effmaxs(nw) = wel.diveffw(mon, nw);
    };
    // This pass ignores the per-structure flags, so a structure whose itsdiv or itswel is not 0
    // also gets the default. Those with flag 0 are set again below to the same values.
    if (tsfilec.itsfile != 1 && tsfilec.itsfile != 10) {
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) diversionDefault(nd);
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) wellDefault(nw);
    }

    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (tsfilec.itsdiv(nd) != 0) continue;
        diversionDefault(nd);
        if (list) missing("Max Diversion Efficiency", cid.cdivid(nd), name1.divnm(nd), dv3.diveff, nd);
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        if (tsfilec.itswel(nw) != 0) continue;
        wellDefault(nw);
        tsfilec.areawa(nw) = 0;
        tsfilec.areasp(nw) = 0;
        tsfilec.divcapt(nw) = wel.divcapw(nw);
        tsfilec.igwmode(nw) = 0;
        if (list) missing("Max Well Efficiency", wel.cdividw(nw), wel.divnmw(nw), wel.diveffw, nw);
    }
    // What the structure summary reports: the efficiencies and the well
    // capacity the steps use, from the annual time series or, without it,
    // from the structure files.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        // Copied after the defaults are in place; taken earlier, the summary would hold the
        // previous values for structures set above.
        tsfilec.effcv(nd) = effmaxc.effconp(nd);
        tsfilec.effmx(nd) = effmaxc.effmax(nd);
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        tsfilec.capgw(nw) = wel.divcapw(nw);
        tsfilec.effCw(nw) = effmaxc.effmaxw(nw);
        tsfilec.effSw(nw) = effmaxc.effmaxs(nw);
    }

    // Leaving here rather than earlier keeps the summary fields up to date on calls that list
    // nothing.
    if (!list) return;
    // An average efficiency above the maximum: the total demand can be met
    // while the consumptive demand is not.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        // A structure that took the default has a maximum equal to its average, so its difference
        // is 0 and it is not listed twice. An average of 62 against 60 is listed with a delta of
        // 2; 60.5 against 60 is within the margin.
        const float average = dv3.diveff(mon, nd), maximum = effmaxc.effmax(nd);
        if (average - maximum > 1.0f)
            compared("Max Vs Ave Div Efficiency", cid.cdivid(nd), "  Div", average, maximum, name1.divnm(nd));
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        // Wells are measured against the sprinkler limit, so an average above the flood limit
        // alone adds no row.
        const float average = wel.diveffw(mon, nw), maximum = effmaxc.effmaxs(nw);
        if (average - maximum > 1.0f)
            compared("Max Vs Ave Well Efficiency", wel.cdividw(nw), " Well", average, maximum, wel.divnmw(nw));
    }
}

}  // namespace tav
