#include "reports/outsp.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/charx.h"
#include "common/cid.h"
#include "common/datx.h"
#include "common/ind.h"
#include "common/limits.h"
#include "common/names.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getid.h"
#include "reports/getin.h"
#include "reports/getpar.h"
#include "reports/summary.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t matrix = 21, column = 24;

// What a data type selects: the family of getpar and getid (0 diversions
// and instream flows, 1 stream gages, 2 reservoirs, 6 wells), the kind of
// getsta and of the tables (0 diversion, 1 stream gage, 2 reservoir, 3
// instream flow, 6 well) and the label of the tables.
struct DataType {
    std::int32_t family = 0;
    std::int32_t kind = 0;
    std::string_view label = "Diversion       ";
};

// Program text: the data types, each compared on its first characters.
struct TypeWord {
    std::string_view word;
    DataType type;
};
constexpr TypeWord typeWords[] = {
    {"Diversion", {0, 0, "Diversion       "}},  {"InstreamF", {0, 3, "InstreamFlow    "}},
    {"StreamGage", {1, 1, "StreamGage      "}}, {"Streamflow", {1, 1, "StreamGage      "}},
    {"StreamFlow", {1, 1, "StreamGage      "}}, {"Reservoir", {2, 2, "Reservoir       "}},
    {"Well", {6, 6, "Well            "}},
};

DataType classify(const io::Text<24>& t) {
    DataType d;
    for (const TypeWord& w : typeWords)
        if (t.view().substr(0, w.word.size()) == w.word) d = w.type;
    return d;
}

// One of the two reports.
struct Report {
    bool daily;
    std::string_view routine;
    std::string_view stopScreen, stopLog;
};
constexpr Report monthly{false, "Outsp", " Stopped in Outsp; see the log file (*.log)", " Stopped in Outsp"};
constexpr Report daily{true, "Outspd", "  Stopped in Outspd; see the log file (*.log)", "  Stopped in Outspd"};

[[noreturn]] void stopReport(const Report& r) { stopin(r.stopScreen, r.stopLog); }

// The result file of a family, and how many of its records make a step.
struct Source {
    std::int32_t unit;
    std::int32_t block;
    // The values of its records that are flows or volumes, in output units
    // when shown; the codes behind them (a node's structure code and count,
    // its call location and right; an account's number, the count of
    // records and the reservoir's number) are shown as stored.
    std::int32_t converted;
};
Source source(const Report& r, std::int32_t family) {
    switch (family) {
        case 2: return {r.daily ? 50 : 44, ind.nrsact + ind.numown, rSeep};
        case 6: return {r.daily ? 65 : 42, wel.numdivw, nwelO};
        default: return {r.daily ? 49 : 43, ind.numsta, sSalvage};
    }
}

// A structure that gets a table: its ID and name, and its place in each
// step's block of records.
struct Table {
    io::Text<12> id;
    io::Text<24> name;
    std::int32_t k = 0;
};

// The name of the structure getid found for `id` at `index`: of the
// table it was found in (diversions, instream flows, then the river nodes).
io::Text<24> stationName(const io::Text<12>& id, std::int32_t index, std::int32_t node) {
    if (index <= ind.numdiv && cid.cdivid(index) == id) return name24(sy1.divnam, index);
    if (index <= ind.numifr && cid.cifsid(index) == id) return name24(sy1.ifrnam, index);
    return name24(sy1.stanam, node);
}

// Entry i of the walk: the listed ID i, or else river node, reservoir or
// well structure i; nothing when it gets no table.
std::optional<Table> entry(const Report& r, const DataType& t, bool listed, std::int32_t i) {
    Table tab;
    std::int32_t node = 0, index = 0, extra = 0;
    switch (t.family) {
        case 2:
            if (listed) {
                getid(2, node, index, extra, datx.cidreq(i));
                if (node <= 0) return {};
                tab.id = datx.cidreq(i);
            } else {
                index = i;
                tab.id = cid.cresid(i);
            }
            // A reservoir switched off has no records.
            if (rs1.iressw(index) == 0) {
                if (listed)
                    logLine("  " + std::string(r.routine) + "; FYI reservoir " + tab.id.str() +
                            " is switched off: it has no records and gets no table");
                return {};
            }
            tab.k = recres(index);
            tab.name = name24(sy1.resnam, index);
            return tab;
        case 6:
            if (listed) {
                getid(6, node, index, extra, datx.cidreq(i));
                if (index <= 0) return {};
                tab.id = datx.cidreq(i);
            } else {
                index = i;
                tab.id = wel.cdividw(i);
            }
            tab.k = index;
            tab.name = name24(wel.divnamw, index);
            return tab;
        default:
            if (listed) {
                getid(t.family, node, index, extra, datx.cidreq(i));
                if (node <= 0) return {};
                // The monthly report takes the IDs of the request's type.
                if (!r.daily && datx.itypreq(i) != (t.kind == 1 ? 1 : 0)) return {};
                tab.id = datx.cidreq(i);
            } else {
                getsta(t.kind, i, node, index, tab.id);
                if (index == 0) return {};
            }
            tab.k = node;
            tab.name = t.kind == 1 ? name24(sy1.stanam, node) : stationName(tab.id, index, node);
            return tab;
    }
}

// The parameter's value of a record, in output units by factor f.
float shown(const Values& v, std::int32_t p, const Source& s, float f) {
    return p <= s.converted ? v[std::size_t(p)] * f : v[std::size_t(p)];
}

void readValues(const Report& r, const Source& s, std::int32_t rec, Values& v) {
    v.fill(0);
    if (rec >= 1 && getvals(resultFile(s.unit), rec, std::span(v).subspan(1)) == io::Status::ok) return;
    if (r.daily)
        io::writef(ind.nlog,
                   "('  Outspd; Problem with binary data file = ',i5/'          where 49 = Daily Direct diversion'/"
                   "'                50 = Daily Reservoir'/'                65 = Daily Wells')",
                   {s.unit});
    else
        io::writef(ind.nlog,
                   "(/'  Outsp; Problem with binary data file = ',i5/'         where 42 = Wells'/"
                   "'               43 = Direct diversion'/'               44 = Reservoir')",
                   {s.unit});
    stopReport(r);
}

// ---- the monthly report -------------------------------------------------------

void monthlyHead(const DataType& t, const Table& tab, const io::Text<24>& param, std::int32_t n) {
    if (t.family == 2) {
        io::writef(matrix,
                   "(//'Reservoir ID  : ',a12,69x/'Reservoir Name: ',a24/'Parameter     : ',a20/"
                   "'Table         : ',1x,i4/'Units         : ',a5//'ID           Year',12(4x,a4),'   TOTAL'/"
                   "'____________ ____',13(' _______'))",
                   {tab.id, tab.name, param, n, names.cunitm, charx.xmonam.seq(1, 12)});
        io::writef(column,
                   "(//'Reservoir ID  : ',a12,69x/'Reservoir Name: ',a24/'Parameter     : ',a20/"
                   "'Table         : ',1x,i4/'Units         : ',a5//'ID           Year  Mon   Value'/"
                   "'____________ ____ ____ _______')",
                   {tab.id, tab.name, param, n, names.cunitm});
        return;
    }
    io::writef(matrix,
               "(/'Data TypeD  : ',a16/'Station ID  : ',a12/'Station Name: ',a24/'Parameter   : ',a20/"
               "'Table       : ',1x,i4/'Units       : ',a5//'ID           Year',12(4x,a4),'   TOTAL'/"
               "'____________ ____',13(' _______'))",
               {t.label, tab.id, tab.name, param, n, names.cunitm, charx.xmonam.seq(1, 12)});
    io::writef(column,
               "(//'Station ID  : ',a12,72x/'Station Name: ',a24/'Parameter   : ',a20/'Table       : ',1x,i4/"
               "'Units       : ',a5//'ID           Year  Mon   Value'/'____________ ____ ____ _______')",
               {tab.id, tab.name, param, n, names.cunitm});
}

// A row a year of the twelve months and their sum, a line a month, and
// the mean of each column over the years.  The log traces the well reads
// (firstRead: no line before the routine's very first read).
void monthlyTable(const Source& s, std::int32_t p, const Table& tab, bool wells, bool& firstRead) {
    const std::string edit(valueEdit(true));
    const std::string row = "(a12,i5,13" + edit + ")", line = "(a12,i5,i5," + edit + ")";
    std::array<float, 13> mean{};
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        std::array<float, 13> slot{};
        for (std::int32_t m = 1; m <= 12; ++m) {
            const std::int32_t rec = record(resultFile(s.unit), iyr, m, s.block, tab.k);
            if (wells && !firstRead) io::writel(ind.nlog, {"  Outsp; irecs = ", rec, std::int32_t(1)});
            firstRead = false;
            Values v;
            readValues(monthly, s, rec, v);
            if (wells) io::writef(ind.nlog, "(i5,40f8.0)", {rec, io::seq(&v[1], nwelO)});
            slot[std::size_t(m - 1)] = shown(v, p, s, ind.fmo(m));
            slot[12] += slot[std::size_t(m - 1)];
        }
        for (std::size_t j = 0; j < 13; ++j) mean[j] += slot[j];
        io::writef(matrix, row, {tab.id, iyr, io::seq(slot.data(), 13)});
        for (std::int32_t m = 1; m <= 12; ++m)
            io::writef(column, line, {tab.id, sy1.iyrmo(m), sy1.imomo(m), slot[std::size_t(m - 1)]});
    }
    const float years = 1.0f / float(ind.iyend - ind.iystr + 1);
    for (float& x : mean) x *= years;
    io::writef(matrix, "(/'AVE ',1x,a12,13" + edit + ")", {tab.id, io::seq(mean.data(), 13)});
}

// ---- the daily report -------------------------------------------------------------

void dailyHead(const DataType& t, const Table& tab, const io::Text<24>& param, std::int32_t n) {
    if (t.family == 2) {
        io::writef(matrix,
                   "(/''/'Reservoir ID  : ',a12,69x/'Reservoir Name: ',a24/'Parameter     : ',a20/"
                   "'Table         : ',1x,i4/'Units         : ',a5//'ID          Year   Mon',31(4x,i4),'   TOTAL'/"
                   "'____________ ____ ____',32(' _______'))",
                   {tab.id, tab.name, param, n, names.cunitd, numbers(31)});
        io::writef(column,
                   "(//'Reservoir ID  : ',a12,69x/'Reservoir Name: ',a24/'Parameter     : ',a20/"
                   "'Table         : ',1x,i4/'Units         : ',a5//'ID           Year  Mon  Day   Value'/"
                   "'____________ ____ ____ ____ _______')",
                   {tab.id, tab.name, param, n, names.cunitd});
        return;
    }
    io::writef(matrix,
               "(/''/'Station ID  : ',a12,72x/'Station Name: ',a24/'Parameter   : ',a20/'Table       : ',1x,i4/"
               "'Units       : ',a5//'ID          Year   Mon',31(4x,i4),'   TOTAL'/'____________ ____ ____',"
               "32(' _______'))",
               {tab.id, tab.name, param, n, names.cunitd, numbers(31)});
    io::writef(column,
               "(//'Station ID  : ',a12,72x/'Station Name: ',a24/'Parameter   : ',a20/'Table       : ',1x,i4/"
               "'Units       : ',a5//'ID           Year  Mon  Day   Value'/'____________ ____ ____ ____ _______')",
               {tab.id, tab.name, param, n, names.cunitd});
}

// A row a month of its days (0 past the month's end) and their sum, a line
// a day, and the mean of each day slot over every month of the period,
// whether or not the month has that day.
void dailyTable(const Source& s, std::int32_t p, const Table& tab) {
    std::array<float, 32> mean{};
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        for (std::int32_t m = 1; m <= 12; ++m) {
            std::array<float, 32> day{};
            const std::int32_t days = sy1.mthday(m);
            for (std::int32_t d = 1; d <= days; ++d) {
                Values v;
                readValues(daily, s, recday(ind.numtop, iyr, ind.iystr0, m, d, s.block, tab.k), v);
                day[std::size_t(d - 1)] = shown(v, p, s, ind.fdy(m));
            }
            for (std::int32_t d = 1; d <= days; ++d) {
                const float x = day[std::size_t(d - 1)];
                io::writef(column, "(a12,i5,i5,i5,f8.0)", {tab.id, sy1.iyrmo(m), sy1.imomo(m), d, x});
                day[31] += x;
                mean[std::size_t(d - 1)] += x;
                mean[31] += x;
            }
            io::writef(matrix, "(a12,i5,i5,32f8.0)", {tab.id, sy1.iyrmo(m), sy1.imomo(m), io::seq(day.data(), 32)});
        }
    }
    const float months = 1.0f / float(12 * (ind.iyend - ind.iystr + 1));
    for (float& x : mean) x *= months;
    io::writef(matrix, "(/a12,'  AVE',5x,32f8.0)", {tab.id, io::seq(mean.data(), 32)});
}

// ---- both ---------------------------------------------------------------------------

void selected(const Report& r) {
    if (r.daily) {
        outtop(matrix, 2, 46);
        outtop(column, 2, 47);
    } else {
        outtop(matrix, 1, 26);
        outtop(column, 1, 45);
    }
    io::Text<24> ftype, ptype;
    std::int32_t nreq = 0;
    getin(8, nreq, maxsta, datx.ioutreq, datx.itypreq, ftype, ptype, datx.cidreq);
    const DataType t = classify(ftype);
    if (!r.daily && ftype.sub(1, 3) == "All") {
        io::writef(ind.nlog,
                   "(/'  Outsp; Problem Data Type All is not supported for '/'         a special Parameter output"
                   " (*.xsp) because a 1:1'/'         relationship between Data Type and Parameter Type'/"
                   "'         are required. Supported Data Types are:'/10x,' Diversion'/10x,' InstreamFlow'/"
                   "10x,' StreamGage'/10x,' StreamFlow'/10x,' Reservoir'/10x,' Well')",
                   {});
        stopReport(r);
    }
    if (t.family == 2 && (ind.numres == 0 || ind.nrsact == 0)) {
        logLine(" NO ACTIVE RESERVOIR FOR THE CURRENT JOB");
        stopReport(r);
    }
    std::int32_t p = 0;
    getpar(t.family, p, ptype);

    const bool listed = datx.ioutreq != 0;
    const std::int32_t walk = listed         ? nreq
                              : t.family == 2 ? ind.numres
                              : t.family == 6 ? wel.numdivw
                                              : ind.numsta;
    const Source s = source(r, t.family);
    std::int32_t tables = 0;
    bool firstRead = true;
    for (std::int32_t i = 1; i <= walk; ++i) {
        const std::optional<Table> tab = entry(r, t, listed, i);
        if (!tab) continue;
        ++tables;
        if (r.daily) {
            dailyHead(t, *tab, ptype, tables);
            dailyTable(s, p, *tab);
        } else {
            monthlyHead(t, *tab, ptype, tables);
            monthlyTable(s, p, *tab, t.family == 6, firstRead);
        }
    }
    if (r.daily) return;
    if (tables > 0) {
        io::writef(ind.nlog, "(/'  Outsp; FYI',i5,' structures printed for data type = ',a24)", {tables, ftype});
        return;
    }
    io::writef(ind.nlog,
               "(/'  Outsp; Problem No matches found for Data Type = ',a24/'         and the IDs turned on in"
               " the output request'/'         (*.out or *.xou) file')",
               {ftype});
    stopReport(r);
}

}  // namespace

void outsp() { selected(monthly); }

void outspd() { selected(daily); }

}  // namespace tav
