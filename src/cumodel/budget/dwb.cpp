/*
 * Prints the monthly water budget of the structures as a wide text table whose layout depends on
 * ISUPLY. dwbopen() has to come first, since dwbstr() writes a structure's block to one of two
 * scratch units, chosen by wsmis.itime. dwbclose() then merges the blocks into the .dwb file in
 * structure order, unless the run is a presimulation. A row is described by a Cell, from which
 * lead() makes the first 17 columns and row() the values in the format of the mode. The figures
 * come from shared budget tables, so a structure must be printed while they still hold its
 * results.
 */
#include "cumodel/budget/dwb.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openout.h"
#include "cumodel/frame/rptline.h"
#include "cumodel/methods/bd1.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The six column-heading lines of each water-supply mode; the last line of
// the ground-water mode with subirrigated crops.
constexpr const char* head1[6] = {
    "|Year/| Analysis | Potential | Effect| Irrigation|   EOM   |    IWR    |                   River Div"
    "ersion Accounting                    |   Soil  |       Estimated Crop CU      |",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |----------------------------"
    "-------------------------------------| Moisture|------------------------------|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |           Desti"
    "nation           | Efficiency Calc.  | Contents|    From   |  From   |  Total |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  | Diversion |----------------"
    "-----------------|-------------------|         | Diversion |   Soil  |        |",
    "|     |          |           |       |           |         |           |           |     CU    |Soil"
    " Zone|   Non-    |  Div to | System  |         |           | Moisture|        |",
    "|     |          |           |       |           |         |           |           |           |    "
    "     | Consumed  |CU and SM|Effic (%)|         |           |         |        |",
};
// For ISUPLY 2. The titles stand over the fields of vals2 by character count alone, after the 17
// columns of lead(), so a field width changed there has to be changed in these lines and in
// dwbwidth() too.
constexpr const char* head2[6] = {
    "|Year/|          | Potential | Effect| Irrigation|   EOM   |    IWR    |                            "
    "                                               River Diversion Accounting                           "
    "                                                |    EOM Soil Moisture Contents     |               "
    "        Estimated Crop CU                     |Replacement|",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |----------------------------"
    "----------------------------------------------------------------------------------------------------"
    "------------------------------------------------|-----------------------------------|---------------"
    "----------------------------------------------|Requirement|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |             Diversion By Pr"
    "iority             |          Diversion to CU          |        Add To Soil Moisture       |        "
    "   Non-Consumed            |  Efficiency Calc.  | Senior | Junior | Other  | Total  |   From  |   Fr"
    "om  |         By water rights        |  Total |           |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |----------------------------"
    "-------------------|-----------------------------------|-----------------------------------|--------"
    "---------------------------|--------------------|        |        |        |        |  Diver  |   So"
    "il  |--------------------------------|        |           |",
    "|     |          |           |       |           |         |           |  Senior   |  Junior   |   O"
    "ther   |   Total   | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  | Senior "
    "| Junior | Other  | Total  |  Div to |Calculated|        |        |        |        |         |     "
    "    |  Senior  |  Junior  |   Other  |        |           |",
    "|     |          |           |       |           |         |           |           |           |    "
    "       |           |        |        |        |        |        |        |        |        |        "
    "|        |        |        |CU and SM| Effic (%)|        |        |        |        |         |     "
    "    |          |          |          |        |           |",
};
// For ISUPLY 3: the columns of head2, then the return flows and the river depletions. The first
// part is no exact copy of head2: the Total of the crop use is one character wider here, because
// vals3 puts a blank before that f9.0 and vals2 does not.
constexpr const char* head3[6] = {
    "|Year/|          | Potential | Effect| Irrigation|   EOM   |    IWR    |                            "
    "                                               River Diversion Accounting                           "
    "                                                |    EOM Soil Moisture Contents     |               "
    "        Estimated Crop CU                      |                                             Months "
    "Return Flows                                            |         River Depletions(+)/Accretions(-) "
    "        | Replacement|",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |----------------------------"
    "----------------------------------------------------------------------------------------------------"
    "------------------------------------------------|-----------------------------------|---------------"
    "-----------------------------------------------|----------------------------------------------------"
    "--------------------------------------------------------|-------------------------------------------"
    "--------| Requirement|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |             Diversion By Pr"
    "iority             |          Diversion to CU          |        Add To Soil Moisture       |        "
    "   Non-Consumed            |  Efficiency Calc.  | Senior | Junior | Other  | Total  |   From  |   Fr"
    "om  |         By water rights        |  Total  |           From this Months Diversion          |    "
    "          From Previous Months             |    Total   |              By Priority             |    "
    "Total   |            |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |----------------------------"
    "-------------------|-----------------------------------|-----------------------------------|--------"
    "---------------------------|--------------------|        |        |        |        |  Diver  |   So"
    "il  |--------------------------------|         |-----------------------------------------------|----"
    "-------------------------------------------|            |--------------------------------------|    "
    "        |            |",
    "|     |          |           |       |           |         |           |  Senior   |  Junior   |   O"
    "ther   |   Total   | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  | Senior "
    "| Junior | Other  | Total  |  Div to |Calculated|        |        |        |        |         |     "
    "    |  Senior  |  Junior  |   Other  |         |  Senior   |  Junior   |   Other   |   Total   |  Se"
    "nior   |  Junior   |   Other   |   Total   |            |   Senior   |   Junior   |    Other   |    "
    "        |            |",
    "|     |          |           |       |           |         |           |           |           |    "
    "       |           |        |        |        |        |        |        |        |        |        "
    "|        |        |        |CU and SM| Effic (%)|        |        |        |        |         |     "
    "    |          |          |          |         |           |           |           |           |    "
    "       |           |           |           |            |            |            |            |    "
    "        |            |",
};
// For ISUPLY 4, and for a value other than 1 to 3, which heading() and row() both treat as ground
// water.
constexpr const char* head4[6] = {
    "|Year/| Analysis | Potential | Effect| Irrigation|   EOM   |    IWR    |                        Rive"
    "r Diversion (Surface Water) Accounting                         |   Ground Water Diversion Accounting"
    "  |  Total  |       Estimated Crop CU       |         |",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |----------------------------"
    "---------------------------------------------------------------|------------------------------------"
    "--|  Soil   |-------------------------------|         |",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |     |       |  "
    " Farm   |Sprnklr|Maxim |        Diversion to        |Calculated|Groundwater|      |   Diversion to  "
    "  | Moisture|    From    |  From   |        |  Total  |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |   River   |Conv | Conv  | H"
    "eadgate |FHG(Not|Applic|----------------------------| Surface  |           |Calcd |-----------------"
    "--|   EOM   |  Surface/  |  Soil   |        |  Month  |",
    "|     |          |           |       |           |         |           | Diversion |Effic| Loss  | D"
    "iversion|Applied|Effic |   CU   | Soil Zone|  Non-  |Water Appl| Diversion |Applic|    CU    |  Non-"
    "  | Contents| Groundwater| Moisture|  Total |   Non-  |",
    "|     |          |           |       |           |         |           |           |     |       |  "
    "        |       |      |        |          |Consumed|Effic (%) |           |Effic |          |Consum"
    "ed|         |  Diversion |         |        | Consumed|",
};
// Replaces the last line of head4 when IFLOOD is above 0. The added titles run on past column 255,
// where the fields of a row without subirrigated crops end.
constexpr const char* head4sub =
    "|     |          |           |       |           |         |           |           |     |       |  "
    "        |       |      |        |          |Consumed|Effic (%) |           |Effic |          |Consum"
    "ed|         |  Diversion |         |        | Consumed| gw spr   gw floodtotshort IWRpastur";

// The value fields of the rows, from column 18 on.
constexpr const char* vals1 =
    "(1x,f11.0,1x,f7.0,1x,f11.0,1x,f9.0,3(1x,f11.0),1x,f9.0,1x,f11.0,3(1x,f9.0),1x,f11.0,2(1x,f9.0))";
// 34 fields in 342 characters; with the 17 of lead() a row is 359 wide, as dwbwidth() returns for
// this mode.
constexpr const char* vals2 =
    "(1x,f11.0,1x,f7.0,1x,f11.0,1x,f9.0,5(1x,f11.0),12(1x,f8.0),1x,f9.0,1x,f10.0,4(1x,f8.0),2(1x,f9.0),"
    "3(1x,f10.0),f9.0,2x,f11.0)";
// 47 fields in 505 characters, 522 with lead().
constexpr const char* vals3 =
    "(1x,f11.0,1x,f7.0,1x,f11.0,1x,f9.0,5(1x,f11.0),12(1x,f8.0),1x,f9.0,1x,f10.0,4(1x,f8.0),2(1x,f9.0),"
    "3(1x,f10.0),1x,f9.0,9(1x,f11.0),1x,f12.0,3x,f12.0,3(1x,f12.0))";
// Ground water: with subirrigated crops the shortage and each crop's
// requirement and acreage follow, and the drain supply last.
constexpr const char* vals4 =
    "(1x,f11.0,1x,f7.0,1x,f11.0,1x,f9.0,2(1x,f11.0),f6.2,f8.0,f11.0,f8.0,f7.2,f9.0,f11.0,f9.0,f11.0,f12.0,f7.2,"
    "f11.0,f9.0,f10.0,f13.0,f10.0,f9.0,f11.0,14f9.0)";
// Set by the longest row, that of mode 3: 32 shared fields and 15 more. Ground water takes 28 + 2
// * IFLOOD, for example 38 with five subirrigated crops. A column added to mode 3 needs a larger
// value here.
constexpr int maxvals = 47;

// Both words are padded to ten characters because lead() appends them as they are in most rows; a
// shorter text would move the values of those rows to the left.
constexpr const char* prorated = "Prorated  ";
constexpr const char* calculated = "Calculated";
constexpr const char* drainnote = "Note, Drain/Tailwater Supply Available to this Ditch";

bool missing(float v) { return v < -998; }
// Adding first would hide the mark: 40 + -999 is -959, which missing() takes for a value.
float plus(float a, float b) { return missing(a) || missing(b) ? -999.0f : a + b; }

// A row of a structure's block: its kind, and where its values are in the
// tables: row r (a study year, or nyrs + 1 for the average year) and
// column c (a month, or 13 for the year).
enum class Rk { year, ave, tot, mavg, month };
// The address of one printed row. The budget tables hold a single structure and are read by r and
// c alone; i is needed for the tables kept per structure, such as the efficiencies and the
// missing-year flags. k decides the label, the source of a month-end state and which diversion
// series is read.
struct Cell {
    int i;
    Rk k;
    int r, c;
};

float amt(const Budtab& t, const Cell& w) { return t(w.r, w.c); }

// The mean month-end value of the study: the month-end values of the
// budgeted years, divided by the months of the whole study.
float eomave(const Budtab& t) {
    // Column 13 has to hold the year's sum of month-end values for the division by 12 to give a
    // mean. With three study years, two of them budgeted at 120 and 240, the result is 360 / 3 /
    // 12 = 10: the year left out adds nothing but still counts in the divisor.
    float s = 0;
    bool any = false;
    for (int y = 1; y <= opts.nyrs; ++y)
        if (wsbud.notbud(y) != 1 && !missing(t(y, 13))) {
            s += t(y, 13);
            any = true;
        }
    // Without one usable year the result is the missing mark, since a 0 would read as an empty
    // soil.
    return any ? s / float(opts.nyrs) / 12 : -999.0f;
}

// A month-end state (winter carry-over, soil contents): December's in the
// year rows, the study's mean month-end value in the average rows.
float eom(const Budtab& t, const Cell& w) {
    switch (w.k) {
        // A state does not add up over the year, so the year row shows column 12 where flows show
        // column 13.
        case Rk::year: return t(w.r, 12);
        case Rk::ave:
        // r and c play no part here: both rows of the whole period get the same mean.
        case Rk::tot: return eomave(t);
        default: return t(w.r, w.c);
    }
}

// The river diversion: the historic series, the budget's month in the
// month rows (where a missing year takes its estimate).
float hist(const Cell& w) { return w.k == Rk::month ? wsbud.divtot(w.r, w.c) : wsbud.divsup(w.r, w.c); }

// A value of the year's irrigation practice.
float par(const io::Arr2<float>& a, const Cell& w) { return a(w.i, w.r); }

std::string_view yeartext(int i, int y) { return wsmis.missyr(i, y) == 1 ? prorated : calculated; }
// A single prorated year is enough to mark the rows of the whole period as prorated.
std::string_view periodtext(int i) {
    for (int y = 1; y <= opts.nyrs; ++y)
        if (wsmis.missyr(i, y) == 1) return prorated;
    return calculated;
}

// Columns 1 to 17 of a row.
std::string lead(const Cell& w) {
    // The labels have to fill 17 characters, since the value formats start at column 18: 1 + 4 + 2
    // + 10 in a year row, 7 + 10 in the Ave and Tot rows. Row 3 of a study that starts in 1950
    // prints 1952.
    switch (w.k) {
        case Rk::year: return io::formatf("(1x,i4,2x,a10)", {std::int32_t(opts.nyr1 + w.r - 1), yeartext(w.i, w.r)});
        case Rk::ave: return "  Ave  " + std::string(periodtext(w.i));
        case Rk::tot: return "  Tot  " + std::string(periodtext(w.i));
        case Rk::mavg: return "  " + std::string(consts.cmon(w.c).view()) + "  " + std::string(periodtext(w.i));
        case Rk::month: break;
    }
    // A month row is marked by its own year, so a calculated year keeps its mark even when another
    // year was prorated. The monthly averages above take the mark of the whole period.
    return "  " + std::string(consts.cmon(w.c).view()) + "  " + std::string(yeartext(w.i, w.r));
}

// The value fields of a row of each mode.
using Vals = std::array<float, maxvals>;

int vals1row(const Cell& w, Vals& v) {
    const Wsbud& b = wsbud;
    const Soil& s = soil;
    // divcu stands twice, first as the part of the diversion that goes to the crops, then as the
    // crop use that comes from the diversion. The non-consumed water includes the conveyance loss
    // and is missing when either of the two is.
    v = {amt(b.etpot, w), amt(b.effppt, w), amt(b.iwrcu, w),  eom(b.wco, w),      amt(b.iwrwp, w),
         hist(w),         amt(b.divcu, w),  amt(s.soil_cu, w), plus(amt(b.divnc, w), amt(b.convloss, w)),
         amt(b.divcusm, w), amt(b.effsys, w), eom(s.eomsmt, w),  amt(b.divcu, w),    amt(s.cusoil, w),
         amt(b.wslcu, w)};
    return 15;
}

// The water-rights columns both rights modes share (fields 3 to 34).
int rightsrow(const Cell& w, Vals& v) {
    const Wsbud& b = wsbud;
    const Soil& s = soil;
    // Both callers go on storing at the count returned, so a field added here moves all later ones
    // and needs the same change in vals2, vals3 and their headings. Assigning the list also sets
    // the rest of the array to 0.
    v = {amt(b.etpot, w),    amt(b.effppt, w),   amt(b.iwrcu, w),    eom(b.wco, w),      amt(b.iwrwp, w),
         amt(b.divsen, w),   amt(b.divjun, w),   amt(b.divoth, w),   hist(w),            amt(b.divcus, w),
         amt(b.divcuj, w),   amt(b.divcuo, w),   amt(b.divcu, w),    amt(s.soil_cus, w), amt(s.soil_cuj, w),
         amt(s.soil_cuo, w), amt(s.soil_cu, w),  amt(b.divncs, w),   amt(b.divncj, w),   amt(b.divnco, w),
         amt(b.divnc, w),    amt(b.divcusm, w),  amt(b.effsys, w),   eom(s.eomsms, w),   eom(s.eomsmj, w),
         eom(s.eomsmo, w),   eom(s.eomsmt, w),   amt(b.divcu, w),    amt(s.cusoil, w),   amt(b.cus, w),
         amt(b.cuj, w),      amt(b.cuo, w)};
    return 32;
}

int vals2row(const Cell& w, Vals& v) {
    int n = rightsrow(w, v);
    v[n++] = amt(wsbud.wslcu, w);
    // The junior use is printed a second time, under Replacement Requirement.
    v[n++] = amt(wsbud.cuj, w);
    return n;
}

int vals3row(const Cell& w, Vals& v) {
    const Wsbud& b = wsbud;
    int n = rightsrow(w, v);
    // In print order: the total crop use, the returns from this month's diversion, those from
    // previous months, the total return, then the depletions. depj closes the list a second time,
    // under Replacement Requirement.
    for (const Budtab* t : {&b.wslcu, &b.rets, &b.retj, &b.reto, &b.rett, &b.rpvs, &b.rpvj, &b.rpvo, &b.rpvt,
                            &b.rettot, &b.deps, &b.depj, &b.depo, &b.dept, &b.depj})
        v[n++] = amt(*t, w);
    return n;
}

int vals4row(const Cell& w, Vals& v) {
    const Wsbud& b = wsbud;
    const Soil& s = soil;
    // The crops' use of the delivery is both the twenty-first field and the test for the
    // efficiency below.
    const float g = cuswgw(w.r, w.c);
    // A year whose crops' use of the delivery is missing has no ground-
    // water efficiency either.
    const float effgw = w.k == Rk::year && missing(g) ? -999.0f : amt(b.effgwc, w);
    // par() reads the efficiencies by structure and year row without a month, so the twelve months
    // of a year show the same figure.
    v = {amt(b.etpot, w),   amt(b.effppt, w),  amt(b.iwrcu, w), eom(b.wco, w),     amt(b.iwrwp, w),
         hist(w),           par(budin.ceff, w), amt(b.convloss, w), amt(b.farmdel, w), amt(b.recharge, w),
         par(budin.effsw, w), amt(b.divcu, w), amt(s.soil_cu, w), amt(b.divnc, w), amt(b.effapp, w),
         amt(b.gwdiv, w),   effgw,             amt(b.gwcu, w),  amt(b.gwnc, w),    eom(s.eomsmt, w),
         g,                 amt(s.cusoil, w),  cutotgw(w.r, w.c), amt(b.totnc, w)};
    int n = 24;
    // With IFLOOD at 2 this adds 3 + 2 * 2 + 1 = 8 fields, 32 in all. The crops count from 1 but
    // the arrays of their tables from 0. The fourteen f9.0 that end vals4 hold the fields of five
    // crops.
    if (opts.IFLOOD > 0) {
        v[n++] = amt(b.gwspr, w);
        v[n++] = amt(b.gwfld, w);
        v[n++] = cushtgw(w.r, w.c);
        for (int k = 1; k <= opts.IFLOOD; ++k) {
            v[n++] = amt(b.sbiwr[k - 1], w);
            v[n++] = amt(b.sbarea[k - 1], w);
        }
        v[n++] = budin.drnsup(w.i, w.r, w.c);
    }
    return n;
}

std::string row(const Cell& w) {
    Vals v{};
    int n = 0;
    // The format and the count have to be chosen together: the first n values are passed on and
    // laid out by position alone, so a value too many or too few in a row function shifts the
    // columns after it.
    const char* f = vals1;
    switch (opts.ISUPLY) {
        case 1: n = vals1row(w, v); break;
        case 2:
            n = vals2row(w, v);
            f = vals2;
            break;
        case 3:
            n = vals3row(w, v);
            f = vals3;
            break;
        default:
            n = vals4row(w, v);
            f = vals4;
            break;
    }
    return lead(w) + io::formatf(f, {io::seq(v.data(), n)});
}

// ---- the heading ------------------------------------------------------------------

void line(int u, std::string_view s) { io::writeLine(u, s); }

// The rights of the structure: the cutoff between senior and junior
// rights and their totals, or a note that the administration numbers vary.
void rightsblock(int u, int i) {
    // Both branches write four lines, so the heading has the same length whether or not one cutoff
    // applies.
    if (opts.idaily == 3 || opts.idaily == 5) {
        line(u, io::formatf("(4x,'Administration Cutoff:  ',26x,f14.5)", {opts.admcut}));
        line(u, io::formatf("(4x,'Total Rights :',37x,f10.2,' cfs')", {wrdat.sentot(i) + wrdat.juntot(i)}));
        line(u, io::formatf("(4x,'Water rights senior or equal to Cutoff Admin Date: ',f10.2,' cfs')",
                            {wrdat.sentot(i)}));
        line(u, io::formatf("(4x,'Water rights junior to Cutoff Admin Date:          ',f10.2,' cfs')",
                            {wrdat.juntot(i)}));
    } else {
        line(u, listed({"Variable", "\t\t", " administration dates"}));
        for (int k = 0; k < 3; ++k) line(u, " ");
    }
}

// The return-flow pattern of the first 24 months, in percent.
void returnblock(int u, int i) {
    const std::string ruler = "    " + std::string(218, '-');
    // rettab holds fractions: 0.125 prints as 12.50. The two loops below differ because the titles
    // from 10th Mon on are one character wider than those before. The finished line has 222
    // characters, as many as the 4 blanks and 218 dashes of the ruler.
    const auto pct = [i](int k) { return io::formatf("(f6.2)", {wrdat.rettab(i, k) * 100}); };
    line(u, "    Return Flow Lag Pattern (%) on next line (only first24 months):");
    line(u, ruler);
    line(u, "    |Diversion|Month Following|3rd Mon|4th Mon|5th Mon|6th Mon|7th Mon|8th Mon|9th Mon|10th Mon|"
            "11th Mon|12th Mon|13th Mon|14th Mon|15th Mon|16th Mon|17th Mon|18th Mon|19th Mon|20th Mon|21st Mon|"
            "22nd Mon|23rd Mon|24th Mon|");
    line(u, ruler);
    std::string v = "    |  " + pct(1) + " |     " + pct(2) + "    |";
    for (int k = 3; k <= 9; ++k) v += " " + pct(k) + "|";
    for (int k = 10; k <= 24; ++k) v += " " + pct(k) + " |";
    line(u, v);
    line(u, ruler);
}

// The soil the heading shows for ground water: with ground water first on
// the sprinklers, the capacity of the land the soil starts on (the first
// year's).
float gwcap(int i) {
    const float cap = cures.soilcap(i, 1), t = acre.t_area(i, 1);
    const Budin& p = budin;
    // The whole capacity stands unless ground water goes first and the structure has both ground
    // water and sprinklers in the first year.
    if (p.GMODE(i, 1) != 1 || p.fgw(i, 1) == 0 || p.fspr(i, 1) == 0) return cap;
    // Sprinklered land with ground water is left out of the sum. A capacity of 500 af on 200
    // acres, 150 of them in the three classes added here, gives 500 * 150 / 200 = 375 af. A
    // structure without area gets 0 instead of a division by zero.
    return t > 0 ? cap * (p.swflac(i, 1) + p.swspac(i, 1) + p.swgwflac(i, 1)) / t : 0.0f;
}

void heading(int u, int i) {
    const int mode = opts.ISUPLY;
    const Budin& p = budin;
    // merge() finds the blocks by this line: ID: must stand in columns 5 to 7 and the structure ID
    // must start in column 12. No other line of a block may have ID: in that place, or the block
    // would be cut there.
    line(u, io::formatf("(4x,'ID:',4x,a24)", {strs.bas_id(i).sub(1, 24)}));
    line(u, "");
    line(u, io::formatf("(4x,'Soil Moisture Capacity:',11x,f11.2,' af')",
                        {mode == 4 ? gwcap(i) : cures.soilcap(i, 1)}));
    if (mode == 2 || mode == 3)
        line(u, io::formatf("(4x,'Starting Soil Moisture:  Senior = ',f8.2,'   Junior= ',f8.2,'   Other = ',f8.2)",
                            {soil.sen0, soil.jun0, soil.oth0}));
    else
        line(u, io::formatf("(4x,'Starting Soil Moisture:',12x,f10.2,' af')", {soil.tot0}));
    // Flood and sprinkler efficiency weighted by the sprinklered share, times the conveyance
    // efficiency. With a share of 0.25, efficiencies of 0.6 and 0.8 and a conveyance of 0.8 it is
    // (0.45 + 0.20) * 0.8 = 0.52. It is a fraction of the first year, not a percentage.
    const float emax = ((1 - p.fspr(i, 1)) * p.fleff(i, 1) + p.fspr(i, 1) * p.seff(i, 1)) * p.ceff(i, 1);
    line(u, io::formatf("(4x,'Maximum Irrigation Efficiency:',9x,f6.2)", {emax}));
    if (mode == 4) line(u, "");
    const bool drain = p.drnok(i) == 1;
    // A line is written either way, blank without drain supply, so the lines below keep their
    // place.
    line(u, !drain ? "" : (mode == 3 ? "     " : "    ") + std::string(drainnote));
    if (mode == 3) {
        returnblock(u, i);
        line(u, "");
    }
    if (mode == 2 || mode == 3) {
        rightsblock(u, i);
        line(u, "");
    }
    line(u, io::formatf("('Yearly Totals   ',i4,' - ',i4)", {opts.nyr1, opts.nyr2}));
    const char* const* head = mode == 1 ? head1 : mode == 2 ? head2 : mode == 3 ? head3 : head4;
    // The ground-water ruler stays at 255, the end of the 24 fixed fields, even where subirrigated
    // crops make the rows longer. In the other modes it spans the whole row.
    const std::string ruler(mode == 4 ? 255 : std::size_t(dwbwidth()), '-');
    line(u, ruler);
    for (int k = 0; k < 6; ++k) line(u, k == 5 && mode == 4 && opts.IFLOOD > 0 ? head4sub : head[k]);
    line(u, ruler);
}

// ---- a year -------------------------------------------------------------------------

// The ground water of the year: its share of the land, the sprinklers'
// share of that, the efficiencies and the ground-water mode.
void gwyear(int u, int i, int y) {
    const Budin& p = budin;
    // Ground-water land is the flooded and the sprinklered part together. 50 such acres of 200
    // print as 25.00 percent; the tests for a zero area below print 0 where there is nothing to
    // divide by.
    const float t = acre.t_area(i, y), gwac = p.swgwflac(i, y) + p.swgwspac(i, y);
    line(u, io::formatf("('% of Acreage with Ground Water:   ',f6.2,2x,f12.0,' acres')",
                        {t > 0 ? gwac / t * 100 : 0.0f, gwac}));
    line(u, io::formatf("('% of GW Acreage w/Sprinklers:     ',f6.2,2x,f12.0,' acres')",
                        {gwac > 0 ? p.swgwspac(i, y) / gwac * 100 : 0.0f, p.swgwspac(i, y)}));
    line(u, io::formatf("('Conveyance Efficiency = ',f6.2,2x,'Flood Efficiency = ',f6.2,2x,'Sprinkler Efficiency = ',"
                        "f6.2)",
                        {p.ceff(i, y), p.fleff(i, y), p.seff(i, y)}));
    const io::Text<39> uses =
        p.GMODE(i, y) == 1 ? "Ground Water First on Sprinklered Lands" : "Surface Water as Primary Use";
    line(u, io::formatf("('Analysis Uses ',a39)", {uses}));
}

// The year's crops and their acres, fifteen entries a line: each parcel,
// then the total.  A year of more parcels than a line holds goes on in
// further pairs of lines.
void cropyear(int u, int i, int y) {
    // The two lists grow in step, so an entry has the same index in both. A year without parcels
    // still gets its total.
    std::vector<std::string> crop, area;
    for (int k = 1; k <= acre.nparce(i, y); ++k) {
        crop.push_back(padded(crops.cpname(acre.icrop(i, k, y)).sub(1, 10), 10));
        area.push_back(io::formatf("(f10.0)", {acre.parea(i, k, y)}));
    }
    crop.emplace_back("    Total ");
    area.push_back(io::formatf("(f10.0)", {acre.t_area(i, y)}));
    // 17 parcels and the total are 18 entries: one pair of lines with fifteen, a second with
    // three. The free places are filled with blanks, so that each pair of lines has the full
    // length.
    for (std::size_t at = 0; at < crop.size(); at += 15) {
        std::string c = "Crops ", a = "Acres ";
        for (std::size_t k = at; k < at + 15; ++k) {
            c += " " + (k < crop.size() ? crop[k] : std::string(10, ' '));
            a += " " + (k < area.size() ? area[k] : std::string(10, ' '));
        }
        line(u, c);
        line(u, a);
    }
}

// ---- the merge ------------------------------------------------------------------------

void progress(int i) {
    // Shown for every 25th structure, once while the blocks are computed and again while they are
    // merged.
    if (i % 25 == 0) io::errorScreen(listed({"  processed through structure #", std::int32_t(i)}));
}

// Each structure's block from the scratch file of its pass, in the order
// of the structure file.  Each scratch file holds its structures in that
// order, so the next one wanted is always the next block of one of them.
void merge() {
    const std::size_t w = std::size_t(dwbwidth());
    openout(ndwb, ".dwb");
    errLog("Writing water budget output: ");
    // The scratch files stand behind their last block after writing, and the search below reads
    // forward from the top.
    io::rewind(ntemp1);
    io::rewind(ntemp2);
    std::string rec;
    for (int i = 1; i <= strs.nbasin; ++i) {
        progress(i);
        const std::string_view id = strs.bas_id(i).sub(1, 12);
        int src = 0;
        for (int u : {ntemp1, ntemp2}) {
            // A file with no more records is passed over, and the structure has to come from the
            // other one. The 23 characters reach to the end of the ID: 11 before it and 12 of its
            // own.
            if (io::readRecord(u, rec, 23) != io::Status::ok) continue;
            if (std::string_view(rec).substr(11, 12) == id) {
                src = u;
                break;
            }
            // This heading belongs to a later structure, so it is put back to be read again in the
            // next search.
            io::backspace(u);
        }
        // Neither file has the structure next, which also happens when the blocks were written out
        // of order.
        if (src == 0)
            custop({"Error - structure not found in temp dwb files " + std::string(strs.bas_id(i).sub(1, 24))});
        // The search has already consumed the ID line, so it is written here before the rest of
        // the block is copied.
        io::writeLine(ndwb, padded(rec, w));
        while (io::readRecord(src, rec) == io::Status::ok) {
            // The next ID line ends the block and goes back for the search of its own structure;
            // the last block ends with the file. The length is tested first because compare throws
            // when a short line ends before the position it starts from.
            if (rec.size() >= 7 && rec.compare(4, 3, "ID:") == 0) {
                io::backspace(src);
                break;
            }
            io::writeLine(ndwb, padded(rec, w));
        }
    }
}

}  // namespace

// The length merge() pads the lines of the file to, and the length of the ruler outside the
// ground-water mode. The figures are the 17 columns of lead() plus the widths of the value format,
// so they change with it.
int dwbwidth() {
    switch (opts.ISUPLY) {
        case 1: return 179;
        case 2: return 359;
        case 3: return 522;
        // 255 columns for the fixed fields, 27 for the sprinkler, flood and shortage fields, 18
        // for each crop and 9 for the drain supply make 291 + 18 * IFLOOD. Four crops need 363 and
        // get the minimum of 372; five need 381.
        default:
            // Every field of the row, the drain supply after the last
            // subirrigated crop included.
            return std::max(372, 291 + 18 * opts.IFLOOD);
    }
}

void dwbopen() {
    for (int u : {ntemp1, ntemp2})
        if (!io::open(u, "", io::Open::scratch))
            custop({"Cannot open a scratch file of the water budget: " + io::openError()});
}

void dwbstr(int i) {
    // Within one scratch file the structures have to arrive in the order of the structure file,
    // because merge() looks at the next block only and does not search further.
    const int u = wsmis.itime == 2 ? ntemp2 : ntemp1;
    const int n = opts.nyrs, s = n + 1;
    heading(u, i);
    // Column 13 of a study year is its annual value; the average rows below use row nyrs + 1 of
    // the same tables.
    for (int y = 1; y <= n; ++y) line(u, row({i, Rk::year, y, 13}));
    line(u, "");
    line(u, row({i, Rk::ave, s, 13}));
    for (int k = 0; k < 3; ++k) line(u, "");
    line(u, io::formatf("('Monthly Averages ',i4,' - ',i4)", {opts.nyr1, opts.nyr2}));
    for (int l = 1; l <= 12; ++l) line(u, row({i, Rk::mavg, s, l}));
    line(u, "");
    // The same table cells as in the Ave row above, repeated under the monthly averages with
    // another label.
    line(u, row({i, Rk::tot, s, 13}));
    line(u, "");
    line(u, "");
    progress(i);
    for (int y = 1; y <= n; ++y) {
        line(u, "");
        line(u, io::formatf("(i4,4x,a84)", {std::int32_t(opts.nyr1 + y - 1), soil.ynote(y)}));
        if (opts.ISUPLY == 4) gwyear(u, i, y);
        cropyear(u, i, y);
        for (int l = 1; l <= 12; ++l) {
            line(u, row({i, Rk::month, y, l}));
            // Called right after the text row of the same month, while the tables hold this
            // structure. These calls follow the order of the passes; the sorting in merge() does
            // not touch them.
            bd1rec(i, y, l);
        }
    }
    for (int k = 0; k < 3; ++k) line(u, "");
}

void dwbclose() {
    // The merge reads the scratch files, so it has to come before the closes. After a
    // presimulation the blocks are not copied and no .dwb file is made.
    if (opts.ipresim != 1) merge();
    for (int u : {ndwb, ntemp1, ntemp2}) io::close(u);
}

}  // namespace cu
