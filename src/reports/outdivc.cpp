/*
 * Sets historic monthly diversions and gage flows beside the simulated ones and prints the
 * differences by month, year and average. outdivc first copies both historic series to scratch
 * files and notes each station's place within a year, so that a year's record can be found by
 * arithmetic. It then walks the nodes of the simulation: compareYears fills the shared Sums and
 * Carriers, closeYears must follow, and the annual and average lines are printed from Sums. The
 * reach blocks, the basin block and the carrier totals come last because they need the sums of all
 * nodes.
 */
#include "reports/outdivc.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/rchcom.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "reports/compare.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t xdc = 9, xsc = 10, ysc = 111, ydc = 112;
constexpr std::int32_t rih = 3, ddh = 4, ddhCopy = 1, rihCopy = 2;
constexpr std::int32_t converted = ndivO - 4;  // values in output units

[[noreturn]] void stopOutdivc(std::string_view problem) {
    bothLine(problem);
    stopin("Outdivc");
}

// Handed to CompareLines as a function, so that the monthly, annual and average tables can each
// start with the same head.
void diversionHead() {
    io::writef(xdc,
               "(/'Structure                      Gauged      Est.','     Delta     Delta'/'ID            Acc Year   "
               "Mo    Divert    Divert','    Divert   Divert%',' Name',25X,'#'/'___________  ____ ____ ____ _________ "
               "_________',' _________ _________ ',24('_'),'  ____')",
               {});
}

void streamHead() {
    io::writef(xsc,
               "(/'River                          Gauged      Est.','     Delta     Delta'/'ID                Year   "
               "Mo      Flow      Flow','      Flow    Flow %',' Name',25X,'#'/'___________       ____ ____ _________ "
               "_________',' _________ _________ ',24('_'),'  ____')",
               {});
}

// The tail layouts are the same lines without the first 17 columns (a12,5x) and with 24 blanks for
// the name. Keep the layouts in step with each other: the column widths have to agree with the two
// heads above.
constexpr std::string_view lineLayout = "(a12,5x,i5,2x,a3,4f10.0,1x,a24,1x,i5)";
constexpr std::string_view averageLayout = "(a12,5x,'  Ave',2x,a3,4f10.0,1x,a24,1x,i5)";
constexpr std::string_view tailLayout = "(i5,2x,a3,4f10.0,1x,24x,1x,i5)";
constexpr std::string_view avgTailLayout = "('  Ave',2x,a3,4f10.0,1x,24x,1x,i5)";
constexpr std::string_view underLayout =
    "('___________  ____ ____ ____',' _________ _________ _________ _________ ',24('_'),'  ____')";

// Both tables share their layouts and differ in unit and head alone, which lets the same line
// functions serve diversions and gages.
const CompareLines diversionLines{xdc,           lineLayout, averageLayout, tailLayout, avgTailLayout,
                                  underLayout,   "",         true,          diversionHead};
const CompareLines streamLines{xsc,         lineLayout, averageLayout, tailLayout, avgTailLayout,
                               underLayout, "",         true,          streamHead};

constexpr std::string_view adjustedHead =
    "(/72('_')/' Outdivc; The following structure(s) were adjusted'/'          in the diversion comparison "
    "report'//'    # Str ID       Str Name                 Adj Type'/' ____ ____________ ________________________ "
    "________')";

constexpr std::string_view note =
    "(/'Note:'/'(1) The objective of this report is to compare'/4X,'historic to estimated diversions.'//4X,'A type 1 "
    "Carrier is when water is diverted by a carrier'/4X,'then is subsequently stored in a reservoir. Note:'/4X,'  A "
    "type 1 Carrier IS NOT ADJUSTED in this, diversion '/4X,'    comparison report. '/4X,'  A type 1 Carrier is "
    "identified when its demand is zero'/4X,'    and the Carried by Exchange or Bypass is non zero'/4X,'  A type 1 "
    "Carrier IS NOT INCLUDED as a diversion in'/4X,'    water budget report to avoid double accounting with'/4X,'    "
    "reservoir storage change'/4X,'  A type 1 Carrier is identified when its demand is zero'/4X,'    and the Carried "
    "by Exchange or Bypass is non zero'//4X,'A type 2 Carrier is when water is diverted by a carrier'/4X,'then is "
    "subsequently rediverted from that carrier. Note:'/4X,'  A type 2 Carrier IS ADJUSTED in this, diversion '/4X,'  "
    "  comparison report.'/4X,'  A type 2 Carrier IS INCLUDED as a diversion in'/4X,'    water budget report to be "
    "consistent with  water use.'/4X,'  A type 2 Carrier is identified when its demand is not '/4X,'    zero and the "
    "From Carrier by Priority or From Carrier'/4X,'    by Sto_Exc is not zero.'//4X,'Total type 1 Carrier equals: "
    "',F12.0,' af/yr'/4X,'Total type 2 Carrier equals: ',F12.0,' af/yr')";

// What the run found out about carriers: the structures whose estimate
// was adjusted, and the water carried by each type over the period.
struct Carriers {
    std::vector<std::string> listed;  // "ID name Carrier_n", 50 characters each
    std::vector<bool> seen;           // by diversion structure
    double type1 = 0, type2 = 0;
};

// A structure met as a carrier of type `type` for the first time joins the list.
void adjusted(Carriers& c, std::int32_t ix, std::int32_t type) {
    // The first type met decides the entry: a structure listed as Carrier_1 stays so even if a
    // later month makes it type 2. The water itself is added up by the caller before this call and
    // is not affected.
    if (c.seen[std::size_t(ix)]) return;
    c.seen[std::size_t(ix)] = true;
    // An empty list means this is the first structure, so the log gets the head once, and not at
    // all when no carrier is met.
    if (c.listed.empty()) io::writef(ind.nlog, adjustedHead, {});
    std::string entry = io::formatf("(a12,1x,a24,1x,a10)", {cid.cdivid(ix), name24(sy1.divnam, ix),
                                                           type == 1 ? "Carrier_1 " : "Carrier_2 "});
    // The fields and blanks make 48 characters (12 + 1 + 24 + 1 + 10); the fill brings the entry
    // to the 50 that the closing list is printed with.
    entry.resize(50, ' ');
    c.listed.push_back(entry);
    io::writef(ind.nlog, "(i5,1x,a12,1x,a24,1x,a8)",
               {std::int32_t(c.listed.size()), cid.cdivid(ix), name24(sy1.divnam, ix),
                type == 1 ? "Omitted " : "Added   "});
}

// One node: a diversion structure (its index ix) or a stream gage.
struct Node {
    std::int32_t is = 0, ix = 0;
    bool gage = false;
    bool history = true;  // a diversion's historic record
    // Counted from 1; 0 means that no historic record was found for the station.
    std::int32_t place = 0;  // its record within a year of the copy
    std::int32_t reach = 0;
};

// The node's comparison, year by year and month by month, into the sums.
void compareYears(const Node& n, std::int32_t perYear, bool monthly, Sums& s, Carriers& car, std::int32_t nreach) {
    const ResultFile& f = resultFile(43);
    const io::Text<12> id = n.gage ? cid.cstaid(n.is) : cid.cdivid(n.ix);
    const io::Text<24> name = n.gage ? name24(sy1.stanam, n.is) : name24(sy1.divnam, n.ix);
    for (std::int32_t iyr = ind.iystr, iy = 1; iyr <= ind.iyend; ++iyr, ++iy) {
        studyYear(iyr);
        std::array<float, 12> hist{};
        if (n.gage || n.history) {
            // The formula needs perYear records in each year of the copy and the same place for a
            // station in all of them. With perYear 5 and place 2, the third year is at 2 * 5 + 2 =
            // 12.
            const std::int32_t rec = (iyr - ind.iystr) * perYear + n.place;
            if (!histyear(n.gage ? rihCopy : ddhCopy, rec, hist))
                stopOutdivc(n.gage ? "   Outdivc; Request exceeds temp stream file"
                                   : "   Outdivc; Request exceeds temp diversion file");
        }
        for (std::int32_t im = 1; im <= 12; ++im) {
            Values v{};
            if (getvals(f, record(f, iyr, im, ind.numsta, n.is), std::span(v).subspan(1)) != io::Status::ok)
                stopOutdivc("   Outdivc; Request exceeds binary file 43 size");
            // Conversion comes before the estimate is formed, so the estimate, the carrier totals
            // and the 0.01 limits below are all in output units.
            for (std::int32_t i = 1; i <= converted; ++i) v[std::size_t(i)] *= ind.fmo(im);
            float e = 0;
            if (n.gage) {
                e = v[sRiverOutflow];
            } else {
                // For example 100 by priority, 20 from storage, 0 by exchange, less 10 for
                // instream use and 0 for power, plus 5 from sFromCarrier gives 115.
                const float river = v[sRiverPriority] + v[sRiverStorage] + v[sRiverExchange] - v[sForInstream] -
                                    v[sForPower] + v[sFromCarrier];
                e = river;
                const float demand = v[sTotalDemand], carrier = v[sCarrierPriority] + v[sCarrierStorage];
                // Water carried on and stored: the estimate stands.
                if (demand < 0.01f && v[sCarried] > 0.01f) {
                    // Bounded twice: not more than the estimate and not below zero. With e 50,
                    // well 5 and carried 60 it adds min(50, 65) = 50; a negative e adds 0. e
                    // itself is unchanged, since type 1 water is taken off later, in the basin's
                    // subtotal.
                    car.type1 += std::max(0.0f, std::min(e, v[sFromWell] + v[sCarried]));
                    adjusted(car, n.ix, 1);
                }
                // Water taken from a carrier: it is part of the diversion.
                if (demand > 0.01f && carrier > 0.01f) {
                    // The demand limits exclude each other, so a month is type 1, type 2 or
                    // neither. With river 115 and carrier 40 the estimate becomes 155 and type2
                    // grows by 40.
                    car.type2 += carrier;
                    e = carrier + river;
                    adjusted(car, n.ix, 2);
                }
                // Placed after the two carrier cases so that a structure without history still
                // counts there, but does not enter the comparison or the sums.
                if (!n.history) continue;
            }
            const Compared c = compare(hist[std::size_t(im - 1)], e);
            if (monthly)
                io::writef(n.gage ? xsc : xdc, lineLayout,
                           {id, sy1.iyrmo(im), charx.xmonam(im), c.h, c.e, c.d, c.p, name, c.flag});
            // A gage is given no reach of its own; it passes nreach + 1, the last place that Sums
            // was made for in outdivc.
            s.add(im, iy, c, !n.gage, n.gage ? nreach + 1 : n.reach);
        }
    }
}

}  // namespace

void outdivc(const io::Text<12>& cplot, std::int32_t nreach) {
    io::screen(" Subroutine Outdivc");
    io::screen(" ");
    const bool report = isSelector(cplot, "Report"), basinOnly = isSelector(cplot, "BasinTotal");
    const bool monthly = !basinOnly && !isSelector(cplot, "Annual");
    if (report) {
        openOwn(ysc, "Ysc", "Outdivc");
        outtop(ysc, 1, 54);
        io::writef(ysc,
                   "(/'River       ,    Gauged,      Est.,     Delta,     Delta,','     '/'ID          ,      Flow,  "
                   "    Flow,      Flow,    Flow %,','                    Name')",
                   {});
        openOwn(ydc, "Ydc", "Outdivc");
        outtop(ydc, 1, 55);
        io::writef(ydc,
                   "(/'River       ,    Gauged,      Est.,     Delta,     Delta,','     '/'ID          ,    Divert,  "
                   "  Divert,    Divert,  Divert %,','                    Name')",
                   {});
    }
    const std::int32_t nyears = std::max(ind.iyend - ind.iystr + 1, 0);
    Sums s(nyears, nreach + 1);
    s.clearAll();
    outtop(xsc, 1, 12);
    outtop(xdc, 1, 9);
    // Needed at both ways out of outdivc. It tests for an open unit because the two files are
    // opened only with "Report".
    auto closeOwn = [] {
        for (std::int32_t u : {ysc, ydc})
            if (io::isOpen(u)) io::close(u);
    };
    if (ind.numdiv == 0) {
        io::screen(" NO ACTIVE DIVERSIONS FOR THE CURRENT JOB");
        closeOwn();
        return;
    }

    // The historic series in scratch files, and the place of each
    // structure's and gage's record within a year.
    std::vector<std::int32_t> ihisrec(std::size_t(ind.numdiv) + 1, 0), idum2(std::size_t(ind.numsta) + 1, 0);
    // histcopy returns the number of records in a year and reports a station with its place n,
    // which is stored under the structure's index. An ID that matches no diversion is logged and
    // the run goes on; for a gage the same case stops the run.
    const std::int32_t perDiv = histcopy(
        {ddh, ddhCopy, "*.ddh", "Outdivc", 0.01f}, [&](std::int32_t n, const io::Text<12>& id, std::int32_t iyr) {
            for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
                if (cid.cdivid(nd) == id) {
                    ihisrec[std::size_t(nd)] = n;
                    return;
                }
            io::writef(ind.nlog, "('Outdivc: Historic  Diversion Station ',a12,' not found',' in year ',i5)",
                       {id, iyr});
        });
    io::screen(" ");
    io::screen(" Stream Flow");
    const std::int32_t perGage =
        histcopy({rih, rihCopy, "*.rih", "Outdivc"}, [&](std::int32_t n, const io::Text<12>& id, std::int32_t iyr) {
            for (std::int32_t is = 1; is <= ind.numsta; ++is)
                if (cid.cstaid(is) == id) {
                    idum2[std::size_t(is)] = n;
                    return;
                }
            const std::string lines = io::formatf(
                "('Outdivc: Streamflow Problem'/' River Station ',a12,' of Historic Streamflow file',' in year ',i5,"
                "' not found')",
                {id, iyr});
            // bothLine is given one line at a time, so the text is cut at its line ends. The slash
            // in the layout makes two lines; the last has no line end after it and is written
            // after the loop.
            std::size_t at = 0;
            for (std::size_t nl = lines.find('\n'); nl != std::string::npos; at = nl + 1, nl = lines.find('\n', at))
                bothLine(std::string_view(lines).substr(at, nl - at));
            bothLine(std::string_view(lines).substr(at));
            io::stop(1);
        });

    const ResultFile& f = resultFile(43);
    Carriers car;
    car.seen.assign(std::size_t(ind.numdiv) + 1, false);
    std::int32_t pageDiv = 0, pageGage = 0;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        // Must come first for each node, or the sums of the node before would run into this one's
        // annual and average lines.
        s.clearStructure();
        progress("  Printing Diversion & Stream Comparison", is, ind.numsta);
        Values v{};
        // One record is enough to tell what stands at the node; its index and account are then
        // used for the whole period.
        if (getvals(f, record(f, ind.iystr0, 2, ind.numsta, is), std::span(v).subspan(1)) != io::Status::ok)
            stopOutdivc("   Outdivc; Request exceeds binary file 43 size");
        const std::int32_t code = std::int32_t(v[sRid]), account = std::int32_t(v[sXstr]);
        Node n;
        n.is = is;
        // A value over 10000, whatever its sign, marks a gage. Of the others, 1 to 4999 are
        // compared as diversions if not above numdiv; 0, the range between, and accounts above 1
        // are skipped.
        n.ix = std::abs(code);
        n.gage = n.ix > 10000;
        const CompareLines& lines = n.gage ? streamLines : diversionLines;
        if (n.gage) {
            n.place = idum2[std::size_t(is)];
            if (n.place == 0) continue;
            io::writef(xsc, "(/'    Gage Summary ',a5/3x,a80/3x,a80,33x,'PAGE NO. ',i3//)",
                       {names.cunitm, sy1c.ctitle(1), sy1c.ctitle(2), ++pageGage});
            if (monthly) streamHead();
        } else {
            if (account > 1 || n.ix < 1 || n.ix > 4999 || n.ix > ind.numdiv) continue;
            n.place = ihisrec[std::size_t(n.ix)];
            n.history = n.place != 0;
            n.reach = reachOf(rchcom.crchdiv(n.ix), rchcom.rchdiv, nreach);
            if (!n.history) {
                // Its carriers still count; it is not compared.
                io::writef(ind.nlog, "('Outdivc: FYI',' Diversion ID ',i5,' Station ',a12,' has no historic data')",
                           {n.ix, cid.cdivid(n.ix)});
                // Run for the carrier totals alone: with history false, compareYears leaves each
                // month before it prints or adds to s.
                compareYears(n, perDiv, false, s, car, nreach);
                continue;
            }
            if (monthly) {
                io::writef(xdc,
                           "(/'    Diversion Summary ',a5/3x,a80/3x,a80,33x,'PAGE NO. ',i3//'    STRUCTURE ID (0 = "
                           "total)  : ',a12/'    STRUCTURE ACCT (0 = total): ',a12/'    STRUCTURE NAME            : "
                           "',a24/)",
                           {names.cunitm, sy1c.ctitle(1), sy1c.ctitle(2), ++pageDiv, cid.cdivid(n.ix), "N/A",
                            name24(sy1.divnam, n.ix)});
                if (cplot.blank()) outwr2(0, 1, is, is, xdc);
                diversionHead();
            }
        }
        compareYears(n, n.gage ? perGage : perDiv, monthly, s, car, nreach);
        // Done for "BasinTotal" as well, ahead of its exit, because the reach and basin blocks are
        // printed from the same s.
        s.closeYears(!n.gage);
        if (basinOnly) continue;
        const io::Text<12> id = n.gage ? cid.cstaid(is) : cid.cdivid(n.ix);
        const io::Text<24> name = n.gage ? name24(sy1.stanam, is) : name24(sy1.divnam, n.ix);
        lines.head();
        annualLines(lines, s, id, name);
        lines.head();
        const std::array<float, 4> ave = averageLines(lines, s, id, name);
        if (n.gage && report && nyears > 0) summaryLine(ysc, id, ave, name.view());
    }

    // The reaches, the basin, and what the carriers moved.
    reachBlocks(
        diversionLines, s, nreach, [](std::int32_t k) { return text(rchcom.rchdiv(k)) + std::string(5, ' '); },
        rchcom.rchdiv, report ? ydc : 0);
    basinBlock(diversionLines, s, report ? ydc : 0);
    const float years = float(std::max(nyears, 1));
    const float type1 = float(car.type1) / years, type2 = float(car.type2) / years;
    constexpr std::string_view carried = "(a12,5x,'  Ave',2x,a3,8x,f12.0)";
    io::writef(xdc, carried, {"Carried (1) ", charx.xmonam(13), -type1});
    io::writef(xdc, "('                                      _________')", {});
    // Type 1 water is taken off the basin's sum; type 2 is just shown, as compareYears has already
    // put it into the estimates. With 9000 in s.b(13, 2), 1200 of type 1 and 4 years this gives
    // (9000 - 1200) / 4 = 1950, below a carried line of -300.
    io::writef(xdc, carried, {"Subtotal    ", charx.xmonam(13), (s.b(13, 2) - float(car.type1)) / years});
    io::writeLine(xdc, "");
    io::writef(xdc, carried, {"Carried (2) ", charx.xmonam(13), type2});
    io::writef(xdc, note, {-type1, type2});
    // The head is printed even when the list is empty; the entries follow in the order in which
    // the structures were met.
    io::writef(xdc, adjustedHead, {});
    for (std::size_t k = 0; k < car.listed.size(); ++k)
        io::writef(xdc, "(i5,1x,a50)", {std::int32_t(k + 1), car.listed[k]});
    closeOwn();
}

}  // namespace tav
