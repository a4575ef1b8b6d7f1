/*
 * Turns the monthly plan records of unit 68 into fixed-width tables on unit 21. The plan's type
 * steers the work: tableOf picks the header and the line style, planLayout the layout of the
 * record. planTables scales and prints the months and, as it goes, adds them to the TypeSums
 * shared by all plans of a type. When the last plan is done, outpln adds the years together and
 * typeSummary prints the types marked in written. The performance kept in previous passes from
 * month to month, so a plan's months must be read in order of time.
 */
#include "reports/outpln.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/opr2.h"
#include "common/oprc.h"
#include "common/plancom.h"
#include "common/sy1.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/record.h"
#include "io/units.h"
#include "reports/summary.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 21, planUnit = 68;
const Trap trap{"   Outpln; Requested data exceeds binary file size", "Outpln"};

// Program text: the column headers of the plan tables, each followed by
// the numbers of its columns and the underline.
constexpr std::string_view headSources =
    "(/'                                                    ','Plan Sources                            ',"
    "'                                       ','                                                        ',"
    "'                                        ','ReDivert                        ','Performance'/"
    "'                                       From    Plan ','________________________________________',"
    "'________________________________________','________________________________________',"
    "'______________________________________________________',' _______________________________',"
    "' _______________________'/'Plan         River                  Exc_Byp  Demand',"
    "'   Src 1   Src 2   Src 3   Src 4   Src 5','   Src 6   Src 7   Src 8   Src 9  Src 10',"
    "'  Src 11  Src 12  Src 13  Src 14  Src 15','  Src 16  Src 17  Src 18  Src 19  Src 20   Short   Total',"
    "' Store 1 Store 2 Store 3   Total','  Switch  Status   Total'/"
    "'ID           ID           Year   Mo     N/A     N/A','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)     (+)     N/A','     (+)     (+)     (+)     N/A',"
    "'     N/A     N/A     N/A'/'                                    ',31('    (',I2,')')/"
    "'____________ ____________ ____ ____ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______ _______ _______',' _______ _______ _______ _______',"
    "' _______ _______ _______')";
// The well supply, the demand, twenty sources, the shortage and the total make 24 columns, and
// planTables prints them all from the record's values.
constexpr std::string_view headWells =
    "(/'                                                    ','Plan Sources                        '/"
    "'                                       From    Plan ','________________________________________',"
    "'________________________________________','________________________________________',"
    "'_______________________________________________________'/"
    "'Plan         River                     Well  Demand','   Src 1   Src 2   Src 3   Src 4   Src 5',"
    "'   Src 6   Src 7   Src 8   Src 9  Src 10','  Src 11  Src 12  Src 13  Src 14  Src 15',"
    "'  Src 16  Src 17  Src 18  Src 19  Src 20   Short   Total'/"
    "'ID           ID           Year   Mo     N/A     N/A','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)     (+)     N/A'/'                                   ',24('    ('"
    ",I2,')')/'____________ ____________ ____ ____ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______ _______ _______')";
// The first and last of the 24 columns are the initial and ending storage, which planTables prints
// from start and end. The total supply, twenty uses and their total stand between them and come
// from the values.
constexpr std::string_view headStorage =
    "(/'                                                    ','Plan Uses                           '/"
    "'                                    Initial  Supply ','________________________________________',"
    "'________________________________________','________________________________________',"
    "'_______________________________________________  Ending'/"
    "'Plan         River                  Storage   Total','   Use 1   Use 2   Use 3   Use 4   Use 5',"
    "'   Use 6   Use 7   Use 8   Use 9  Use 10','  Use 11  Use 12  Use 13  Use 14  Use 15',"
    "'  Use 16  Use 17  Use 18  Use 19  Use 20   Total Storage'/"
    "'ID           ID           Year   Mo     N/A     N/A','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)     N/A     N/A'/'                                   ',24('    ('"
    ",I2,')')/'____________ ____________ ____ ____ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______ _______ _______')";
// Built like the storage header, with demand in place of storage: start and end fill the outer two
// of the 24 columns.
constexpr std::string_view headOutOfPriority =
    "(/'                                                    ','Plan Sources                        '/"
    "'                                    Initial  Demand ','________________________________________',"
    "'________________________________________','________________________________________',"
    "'_______________________________________________  Ending'/"
    "'Plan         River                   Demand   Total','   Src 1   Src 2   Src 3   Src 4   Src 5',"
    "'   Src 6   Src 7   Src 8   Src 9  Src 10','  Src 11  Src 12  Src 13  Src 14  Src 15',"
    "'  Src 16  Src 17  Src 18  Src 19  Src 20   Total  Demand'/"
    "'ID           ID           Year   Mo     N/A     N/A','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)     N/A     N/A'/'                                   ',24('    ('"
    ",I2,')')/'____________ ____________ ____ ____ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______ _______ _______')";
// The total supply, twenty uses and a total make 22 columns, so the (I2) group repeats 22 times.
constexpr std::string_view headUses =
    "(/'                                            ','Plan Uses                           '/"
    "'                                     Supply ','________________________________________',"
    "'________________________________________','________________________________________',"
    "'_______________________________________________'/'Plan         River                    Total   Use 1',"
    "'   Use 2   Use 3   Use 4   Use 5   Use 6','   Use 7   Use 8   Use 9  Use 10  Use 11',"
    "'  Use 12  Use 13  Use 14  Use 15  Use 16','  Use 17  Use 18  Use 19  Use 20   Total'/"
    "'ID           ID           Year   Mo     N/A     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     N/A'/'                                   ',22('    (',I2,')')/"
    "'____________ ____________ ____ ____ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______')";
// Recharge has a column of its own before the total supply, so the uses begin at column 3 and the
// table has 23 columns.
constexpr std::string_view headRecharge =
    "(/'                                                    ','Plan Uses                           '/"
    "'                                             Supply ','________________________________________',"
    "'________________________________________','________________________________________',"
    "'_______________________________________________'/'Plan         River                 Recharge   Total',"
    "'   Use 1   Use 2   Use 3   Use 4   Use 5','   Use 6   Use 7   Use 8   Use 9  Use 10',"
    "'  Use 11  Use 12  Use 13  Use 14  Use 15','  Use 16  Use 17  Use 18  Use 19  Use 20   Total'/"
    "'ID           ID           Year   Mo     N/A     N/A','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)','     (+)     (+)     (+)     (+)     (+)',"
    "'     (+)     (+)     (+)     (+)     (+)     N/A'/'                                   ',23('    (',I2,')')/"
    "'____________ ____________ ____ ____ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______',' _______ _______ _______ _______ _______',"
    "' _______ _______ _______ _______ _______ _______')";

// The table of a plan type: its column header, its number of columns and
// the format of its lines.
enum class Line { sources, wells, others };
// The column count feeds both the numbers in head and the strokes in underline, so it must equal
// the repeat count of the (I2) group in the header text.
struct Table {
    std::string_view head;
    std::int32_t columns;
    Line line;
};
// Types 1 .. 11; none for any other.
const Table* tableOf(std::int32_t type) {
    // Static, so that the pointers handed out stay good after the return. The 31 columns of
    // sources are 28 values, the report switch, the status and the performance.
    static constexpr Table sources{headSources, 31, Line::sources}, wells{headWells, 24, Line::wells},
        storage{headStorage, 24, Line::others}, outOfPriority{headOutOfPriority, 24, Line::others},
        uses{headUses, 22, Line::others}, recharge{headRecharge, 23, Line::others};
    switch (type) {
        case 1: return &sources;
        case 2: case 10: return &wells;
        case 3: case 5: return &storage;
        case 9: return &outOfPriority;
        case 4: case 6: case 7: case 11: return &uses;
        case 8: return &recharge;
        default: return nullptr;
    }
}

// The line format of a table, one decimal when the run asks for it.
std::string lineFormat(Line l) {
    // Each line opens with 35 characters for ID, node, year and month, and each number takes 8,
    // the width of a header column. Output ends with the last value sent, so the one format with
    // 22 and 20 number fields serves the tables of 22, 23 and 24 columns.
    std::string f = l == Line::sources ? "(a12,1x,a12,i5,2x,a3,28f8.0,2(5x,a3),f8.0)"
                    : l == Line::wells ? "(a12,1x,a12,i5,2x,a3,40f8.0)"
                                       : "(a12,1x,a12,i5,2x,a3,22f8.0,20f8.0)";
    if (ind.isigfig == 0) return f;
    // The new text is as long as the old and no longer matches the search, so looking again from
    // the same place finds the next field, and the loop ends after the last one.
    for (std::size_t at = f.find("f8.0"); at != std::string::npos; at = f.find("f8.0", at)) f.replace(at, 4, "f8.1");
    return f;
}

// A numbered cell is 8 characters wide: five for the blanks and the opening bracket, two for the
// number and one for the closing bracket.
void head(const Table& t) { io::writef(nf, t.head, {numbers(t.columns)}); }

void underline(const Table& t) {
    // These 35 characters span the ID, node, year and month fields of lineFormat; each column
    // after them is a blank and seven strokes, as wide as f8.0.
    std::string u = "____________ ____________ ____ ____";
    for (std::int32_t c = 1; c <= t.columns; ++c) u += " _______";
    io::writeLine(nf, u);
}

io::Text<3> onOff(bool on) { return on ? " On" : "Off"; }

// A plan's record of one month, as its type lays it out.
struct Month {
    // Value a sits at v[a], and place 0 is unused. Places beyond the layout's own count stay 0,
    // which lets planTables scale and add all 28 whatever the type.
    std::array<float, 29> v{};  // v[1 .. 28]
    float start = 0, end = 0;   // storage (types 3, 5, 9)
    io::Text<3> sw, status;     // the report switch and the status (other types)
    float perf = 0;
};

// Reads the record of plan np for one month. Its place is reckoned from iystr0, the first year of
// the results, and not from iystr, where the report starts, with nplan records to a month.
Month readMonth(std::int32_t np, const PlanLayout& l, std::int32_t iyr, std::int32_t mon) {
    const std::int32_t rec = recmon(0, iyr, ind.iystr0, mon, plancom.nplan, np);
    io::Record r(resultFile(planUnit).recl);
    // A place below 1 is turned away before the read is tried. Both failures end the run in
    // trapped, so what follows works on a record that was read in full.
    if (rec < 1 || io::readDirect(planUnit, rec, r.bytes()) != io::Status::ok) trapped(trap, planUnit, rec);
    Month m;
    io::Text<12> id, node;
    std::int32_t year = 0;
    io::Text<4> month;
    // A view on m.v, so the transfer fills the month in place. The layout's count must not exceed
    // 28, the last place of the array.
    const auto values = io::seq(&m.v[1], l.values);
    // The list must match the layout's fields one for one. After the values, a storage record
    // holds two numbers where the others hold two short texts; the pair that is not read keeps its
    // default.
    if (l.storage)
        transfer(Dir::read, l.fields, r, {id, node, year, month, values, m.start, m.end, m.perf});
    else
        transfer(Dir::read, l.fields, r, {id, node, year, month, values, m.sw, m.status, m.perf});
    return m;
}

// The rules of the plan's use table, a line each, and its evaporation.
void ruleList(std::int32_t np) {
    constexpr std::string_view source =
        "(a5,i2,'   ID = ',a12,'   Name = ',a24,'   Opr Type = ',i3,'   Source = ',a12,'   Status = ',a3)";
    constexpr std::string_view destination =
        "(a5,i2,'   ID = ',a12,'   Name = ',a24,'   Opr Type = ',i3,'   Destination = ',a12,'   Status = ',a3)";
    const auto on = [](std::int32_t k) { return onOff(opr2.ioprsw(k) != 0); };
    const std::int32_t slots = plancom.nplnuse(np);
    // Counts printed lines and not slots, since one slot can print up to four. A first slot with a
    // source and a store, then a second with only a use, come out as Src 1, Store 2 and Use 3.
    std::int32_t n = 0;
    for (std::int32_t j = 1; j <= slots; ++j) {
        // A value above 0 is the index of a rule. -1 stands for in-priority pumping, which has no
        // rule to look up and is printed with fixed texts; other values print no source line.
        const std::int32_t src = plancom.iplnu2(np, j);
        if (src == -1)
            io::writef(nf, source,
                       {"Src  ", ++n, "In_Priority ", "In_Priority_Pumping     ", -1, "In_Priority ", " On"});
        else if (src > 0)
            io::writef(nf, source,
                       {"Src  ", ++n, cid.corid(src), names.nameo(src), opr2.ityopr(src),
                        opr2.ityopr(src) == 43 ? io::Text<12>("In_Priority") : oprc.ciopsoX1(src), on(src)});
        // The store line shows its own rule, but the source of the slot's source rule. If src is
        // not above 0 there is no such rule, and the field is left blank.
        if (const std::int32_t k = plancom.iplnu3(np, j); k > 0)
            io::writef(nf, source,
                       {"Store", ++n, cid.corid(k), names.nameo(k), opr2.ityopr(k),
                        src > 0 ? oprc.ciopsoX1(src) : io::Text<12>(), on(k)});
        if (const std::int32_t k = plancom.iplnu4(np, j); k > 0)
            io::writef(nf, destination,
                       {"Use  ", ++n, cid.corid(k), names.nameo(k), opr2.ityopr(k), oprc.ciopdeX(k), on(k)});
        if (const std::int32_t k = plancom.iplnu5(np, j); k > 0)
            io::writef(nf, destination,
                       {"Src  ", ++n, cid.corid(k), names.nameo(k), opr2.ityopr(k), "Various", on(k)});
    }
    // Evaporation is looked up in the last slot alone and numbered after all the rule lines.
    // Testing slots first keeps a plan without slots from asking for slot 0.
    if (slots > 0 && plancom.iplnu1(np, slots) > 0)
        io::writef(nf, destination, {"Use  ", n + 1, "Net_Evap    ", "NA", -1, "NA", " On"});
}

// The sums of a plan type over its plans: per year of the period and, in
// the place after the last, over the years; 28 values each.
class TypeSums {
public:
    // Holds types 1 to 11 and starts at zero, so sums can be added without a first-time case.
    // Three years take 11 * 4 * 28 = 1232 floats.
    explicit TypeSums(std::int32_t years) : years_(years), b_(std::size_t(11 * (years + 1) * 28), 0.0f) {}
    float& operator()(std::int32_t type, std::int32_t y, std::int32_t a) {
        // All three indices start at 1. With three years, type 2, y 1, a 1 gives (1 * 4 + 0) * 28
        // = 112, the first place after the four rows of type 1; y 4 is the row for the sum over
        // the years.
        return b_[std::size_t(((type - 1) * (years_ + 1) + (y - 1)) * 28 + (a - 1))];
    }
    // The 28 values of a row lie side by side, so a pointer to the first stands for the row. It
    // stays good as long as the object does, because b_ keeps its size.
    float* values(std::int32_t type, std::int32_t y) { return &(*this)(type, y, 1); }

private:
    std::int32_t years_;
    std::vector<float> b_;
};

// The yearly tables of plan np of a type with a table.
void planTables(std::int32_t np, const Table& t, std::vector<float>& previous, TypeSums& b,
                std::array<bool, 12>& written) {
    const std::int32_t type = plancom.iplntyp(np);
    const PlanLayout l = planLayout(type);
    const std::string format = lineFormat(t.line);
    const io::Text<12> node = cid.cstaid(plancom.ipsta(np));
    // A plan with ipfail of 0 or less shows Off in all its months, whatever its performance.
    const bool reported = plancom.ipfail(np) > 0;
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        const std::int32_t yi = iyr - ind.iystr + 1;
        bool yearOn = false;
        studyYear(iyr);
        // The totals start at 0 with each year's table, as yearOn does. previous is not reset, so
        // the first month of a year still looks back to the last month of the year before.
        std::array<float, 29> s{};
        head(t);
        Month last;
        for (std::int32_t m = 1; m <= 12; ++m) {
            Month r = readMonth(np, l, iyr, m);
            const float fmo = ind.fmo(m);
            // Scales in place first, so that the printed month, the year's total and the sums of
            // the type all hold the same output units. It cannot wait until the totals are made,
            // because the factor is looked up for each month.
            for (std::int32_t a = 1; a <= 28; ++a) {
                r.v[std::size_t(a)] *= fmo;
                s[std::size_t(a)] += r.v[std::size_t(a)];
                b(type, yi, a) += r.v[std::size_t(a)];
            }
            written[std::size_t(type)] = true;
            // The status of a month is the performance of the month before.
            const bool on = reported && previous[std::size_t(np)] > 0.001f;
            yearOn = yearOn || on;
            // Replaced only after the status has been worked out from the old value. A performance
            // of 2.0 in month 5 thus turns month 6 on, and the first month of the report is Off
            // because previous starts at 0.
            previous[std::size_t(np)] = r.perf;
            const std::int32_t year = sy1.iyrmo(m);
            const io::Text<3> mo = charx.xmonam(m);
            if (t.line == Line::sources)
                io::writef(nf, format, {cid.cplnid(np), node, year, mo, io::seq(&r.v[1], 28), r.sw, onOff(on), r.perf});
            else if (l.storage)
                io::writef(nf, format,
                           {cid.cplnid(np), node, year, mo, r.start * fmo, io::seq(&r.v[1], l.values), r.end * fmo});
            else
                io::writef(nf, format, {cid.cplnid(np), node, year, mo, io::seq(&r.v[1], l.values)});
            // Kept for the total line, where start, end, switch and performance are shown as month
            // 12 has them, while the values are shown as sums.
            last = r;
        }
        underline(t);
        // Name 13 comes after the twelve months and labels the total. That line carries the study
        // year iyr, while the month lines carry the year that iyrmo gives for the month.
        const io::Text<3> tot(charx.xmonam(13).view());
        const float fmo12 = ind.fmo(12);
        if (t.line == Line::sources)
            io::writef(nf, format, {cid.cplnid(np), node, iyr, tot, io::seq(&s[1], 28), last.sw, onOff(yearOn), last.perf});
        else if (l.storage)
            io::writef(nf, format,
                       {cid.cplnid(np), node, iyr, tot, last.start * fmo12, io::seq(&s[1], l.values), last.end * fmo12});
        else
            io::writef(nf, format, {cid.cplnid(np), node, iyr, tot, io::seq(&s[1], l.values)});
    }
}

// The summary of the plans of one type: a line a year and their average.
void typeSummary(std::int32_t type, TypeSums& b, std::int32_t years) {
    // tableOf returns null for a type without a table. The five types outpln passes in all have
    // one, so the pointer can be followed; a new type in that list needs a table first.
    const Table& t = *tableOf(type);
    // The label takes the 12 characters of the plan ID, since a line here stands for all plans of
    // the type. Type 10 gets the last one.
    const std::string_view label = type == 7 ? "Total TMtn  "
                                   : type == 9 ? "OOP Plan    "
                                   : type == 8 ? "Recharge    "
                                   : type == 2 ? "Aug Wells   "
                                               : "Special Well";
    // The 24 values of a well type fit within the 28 number fields of the sources format, so the
    // line ends before that format's text fields are reached.
    const std::string format = lineFormat(t.line == Line::wells ? Line::sources : Line::others);
    // These counts agree with the columns of each type's table. Type 9 does not use n, because its
    // line is made up differently below.
    const std::int32_t n = type == 8 ? 23 : type == 2 || type == 10 ? 24 : 22;
    io::writef(nf, "(//72('_')//'Total Plan Summary',a5/'Plan Type      = ',i5,1x,a25)",
               {names.cunitm, type, names.cplntyp(type)});
    head(t);
    // TypeSums keeps no start or end, so a type 9 line prints -1 in the initial and ending demand
    // columns. With the 22 values between them, that fills the 24 columns of its header.
    const auto line = [&](std::int32_t year, std::string_view mo, const float* v) {
        if (type == 9)
            io::writef(nf, format, {label, "NA          ", year, mo, -1.0f, io::seq(v, 22), -1.0f});
        else
            io::writef(nf, format, {label, "NA          ", year, mo, io::seq(v, n)});
    };
    for (std::int32_t y = 1; y <= years; ++y) line(ind.iystr + y - 1, "TOT", b.values(type, y));
    underline(t);
    // Counts from 0, unlike the sums, because line takes a pointer to the first value. A sum of
    // 300 over three years gives 100; the divisor is held at 1 or more.
    std::array<float, 28> ave{};
    for (std::int32_t a = 1; a <= 28; ++a) ave[std::size_t(a - 1)] = b(type, years + 1, a) / float(std::max(years, 1));
    // The average is printed under the year after the period: for 1990 to 1992 the line reads 1993
    // and AVE.
    line(ind.iyend + 1, "AVE", ave.data());
}

}  // namespace

void outpln() {
    banner("OutPln  ");
    // Held at 0 or more, so that a period ending before it starts gives no yearly tables, not a
    // negative size for the sums.
    const std::int32_t years = std::max(ind.iyend - ind.iystr + 1, 0);
    std::vector<float> previous(std::size_t(plancom.nplan + 1), 0.0f);
    TypeSums b(years);
    // Marked by planTables once a month has been printed, so a type gets a summary only if it has
    // figures.
    std::array<bool, 12> written{};
    outtop(nf, 1, 50);

    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        const std::int32_t type = plancom.iplntyp(np);
        io::writef(nf,
                   "(//'Plan Summary   ',a5/'Plan Number    = ',i5/'Plan Type      = ',i5,1x,a25,1x/"
                   "'Plan ID        = ',a12/'Plan Name      = ',a24/'Plan Source    = ',a12/)",
                   {names.cunitm, np, type, names.cplntyp2(np), cid.cplnid(np), names.plnnam(np),
                    plancom.cplnsrc(np)});
        ruleList(np);
        // A plan whose type has no table still gets its header and rule list, but adds nothing to
        // the sums.
        if (const Table* t = tableOf(type)) planTables(np, *t, previous, b, written);
    }

    // Fills the place after the last year, from which typeSummary takes its average. This must
    // wait until all plans have been added.
    for (std::int32_t type = 1; type <= 10; ++type)
        for (std::int32_t a = 1; a <= 28; ++a) {
            float sum = 0;
            for (std::int32_t y = 1; y <= years; ++y) sum += b(type, y, a);
            b(type, years + 1, a) = sum;
        }
    for (std::int32_t type : {7, 9, 8, 2, 10})
        if (written[std::size_t(type)]) typeSummary(type, b, years);
}

}  // namespace tav
