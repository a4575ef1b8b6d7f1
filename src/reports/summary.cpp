#include "reports/summary.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/charx.h"
#include "common/datx.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "frame/calendar.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getin.h"

namespace tav {

namespace {

// Program text: the column numbers of the table headers.
constexpr std::array<std::int32_t, 31> columnNumbers = [] {
    std::array<std::int32_t, 31> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::int32_t(i + 1);
    return a;
}();

}  // namespace

Request request(std::int32_t itype) {
    datx.ioutreq = 0;
    Request r;
    if (ind.ibinop != 1) return r;
    io::Text<24> ftype, ptype;
    getin(itype, r.n, maxsta, datx.ioutreq, datx.itypreq, ftype, ptype, datx.cidreq);
    r.all = datx.ioutreq == 0;
    if (r.all) r.n = 0;
    return r;
}

void banner(std::string_view name) {
    bothLine("");
    bothLine(rule72());
    const std::string line = io::formatf("('  Subroutine ',a8)", {name});
    bothLine(line);
}

void progress(std::string_view lead, std::int32_t i, std::int32_t n, bool every25) {
    if (every25 && n >= 25 && i != 1 && i != n && (i - 1) % 25 != 0) return;
    const float pct = n > 0 ? float(i) / float(n) * 100.0f : 0.0f;
    io::progress(io::formatf("(a,i5,' of ',i5,'; or ',f8.0,' % Complete')", {lead, i, n, pct}));
}

namespace {

[[noreturn]] void stopTrapped(const Trap& t) {
    if (!t.older) stopSeeLog(t.routine);
    const std::string r(t.routine);
    stopin("  Stopped in " + r + "; see the log file (*.log)", "  Stopped in " + r);
}

}  // namespace

void trapped(const Trap& t) {
    logLine(t.problem);
    stopTrapped(t);
}

void trapped(const Trap& t, std::int32_t unit, std::int32_t rec) {
    logLine(t.problem);
    logLine("   Record " + std::to_string(rec) + " of file " + io::nameOf(unit));
    stopTrapped(t);
}

std::int32_t record(const ResultFile& f, std::int32_t iyr, std::int32_t mon, std::int32_t n, std::int32_t k) {
    return recmon(f.headed ? ind.numtop : 0, iyr, ind.iystr0, mon, n, k);
}

void readrec(const ResultFile& f, std::int32_t rec, std::span<float> v, const Trap& t) {
    if (rec < 1 || getvals(f, rec, v) != io::Status::ok) trapped(t);
}

std::string_view valueEdit(bool decimals) { return decimals && ind.isigfig != 0 ? "f8.1" : "f8.0"; }

std::string values(std::int32_t n, bool decimals) { return std::to_string(n) + std::string(valueEdit(decimals)); }

io::Seq<const std::int32_t> numbers(std::int32_t n) {
    return io::seq(columnNumbers.data(), std::min(n, std::int32_t(columnNumbers.size())));
}

void studyYear(std::int32_t iyr) { year(iyr, sy1.iyrmo, sy1.imomo, names.cyr1); }

}  // namespace tav
