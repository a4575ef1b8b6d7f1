/*
 * Compares historic with estimated monthly series and prints the results by structure, reach and
 * basin. histcopy moves the historic text file into a direct-access file, from which histyear
 * fetches one station's year by record number. Each month goes through compare into Sums::add, and
 * closeYears must follow a structure's last month before averageLines is called. Basin and reach
 * sums build up over all the structures, so their blocks are printed after the last one.
 */
#include "reports/compare.h"

#include <string>
#include <vector>

#include "common/charx.h"
#include "common/ind.h"
#include "common/limits.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/record.h"
#include "io/units.h"
#include "reports/average.h"

namespace tav {

namespace {

constexpr std::string_view histLayout = "(i4,1x,a12,12f8.0)";

std::string num(std::int32_t n) { return std::to_string(n); }

// The percent of a difference in a sum of historic values.
float percentOf(float d, float h) { return h > 0.001f ? 100.0f * d / h : 0.0f; }

}  // namespace

// ---- the historic series in a scratch file ------------------------------------

std::int32_t histcopy(const HistCopy& h,
                      const std::function<void(std::int32_t, const io::Text<12>&, std::int32_t)>& first) {
    if (!io::isOpen(h.from)) return 0;  // a dummy file: no data
    std::vector<io::Text<12>> order;     // the stations of the first year, in place order
    std::int32_t firstYear = 0, perYear = 0, n = 0;
    // Falls at the first change of year and never rises again, so the station list is fixed from
    // then on.
    bool inFirst = true;
    io::Record rec(histRecl);
    for (;;) {
        std::int32_t iyr = 0;
        io::Text<12> id;
        std::array<float, 12> x{};
        const io::ReadResult r = io::readf(h.from, histLayout, {iyr, id, io::seq(x.data(), 12)});
        if (r.end()) break;
        if (!r.ok()) {
            logBlock();
            problemRecord(h.routine, h.from, h.mask, 256);
            stopin(h.routine);
        }
        // The floor decides the fate of missing marks: with a floor of 0 a -999 becomes a plain
        // zero, while a floor below -999 keeps it missing.
        for (float& v : x)
            if (v < h.floor) v = 0;
        ++n;
        // The one buffer serves every record, so it must be rewound before each write.
        rec.seek(0);
        transfer(Dir::write, histRecord, rec, {iyr, io::seq(x.data(), 12)});
        // Records keep their input order, so with 3 stations a year the second station's second
        // year is record 5. The ID is not stored; only the order identifies the station.
        io::writeDirect(h.to, n, rec.bytes());

        if (n == 1) firstYear = iyr;
        if (inFirst && iyr == firstYear) {
            ++perYear;
            order.push_back(id);
            first(perYear, id, iyr);
            continue;
        }
        inFirst = false;
        // Every year in the order of the first: the place of a record
        // gives its year and its station.
        const std::int32_t place = (n - 1) % perYear, year = firstYear + (n - 1) / perYear;
        // Years after the end of the run are copied but their order is not checked. For record 5
        // of 3 stations from 1975, place is 1 and year is 1976, so it must hold the second
        // station.
        if (year > ind.iyend) continue;
        if (iyr == year && id == order[std::size_t(place)]) continue;
        logBlock({" " + std::string(h.routine) + "; Problem the historic file " + std::string(h.mask) +
                      " does not list its stations as its first year does",
                  "   Record " + num(n) + " holds year " + num(iyr) + ", station " + id.str(),
                  "   where the first year's order has year " + num(year) + ", station " +
                      order[std::size_t(place)].str(),
                  "   Every year must list the same stations in the same order"});
        stopin(h.routine);
    }
    return perYear;
}

bool histyear(std::int32_t unit, std::int32_t rec, std::array<float, 12>& v) {
    // A record number below 1 or a failed read returns false and leaves v as the caller set it.
    if (rec < 1) return false;
    io::Record r(histRecl);
    if (io::readDirect(unit, rec, r.bytes()) != io::Status::ok) return false;
    std::int32_t iyr = 0;
    transfer(Dir::read, histRecord, r, {iyr, io::seq(v.data(), 12)});
    return true;
}

// ---- one month --------------------------------------------------------------

Compared compare(float h, float e, float zeroPct) {
    // A missing historic value keeps the estimate but leaves difference and percent at -999 and
    // the flag at 0, so the month is not counted.
    Compared c{h, e, missing, missing, 0};
    if (isMissing(h)) return c;
    c.d = h - e;
    // The difference is historic less estimate: 50 against 40 gives 10, or 20 percent. With a
    // historic value at or near zero the caller's zeroPct avoids the division.
    c.p = h > 0.001f ? c.d / h * 100.0f : zeroPct;
    c.flag = 1;
    return c;
}

// ---- the sums ------------------------------------------------------------------

Sums::Sums(std::int32_t ny, std::int32_t nr)
    : nyears(ny), nreaches(nr), t(13, ny + 5), b(13, ny + 5), r(std::max(nr, 1), std::max(ny, 1), 13) {}

// Leaves t and the month counts alone, so clearStructure is still needed before the first
// structure.
void Sums::clearAll() {
    std::int32_t none = 0;
    std::array<float, 5> zero{};
    average(nyears + 5, -1, 0, 0, 0, none, 1.0f, zero, t, b, 0, nreaches, nyears, r);
}

void Sums::clearStructure() {
    std::int32_t none = 0;
    std::array<float, 5> zero{};
    average(nyears + 5, 0, 0, 0, 0, none, 1.0f, zero, t, b, 0, nreaches, nyears, r);
    years.fill(0);
    nmon = 0;
}

// Months must arrive in order within a year, since average tests nmon at month 12 and resets it.
// One missing month leaves the count at 11, and the whole year is marked missing.
void Sums::add(std::int32_t m, std::int32_t iy, const Compared& c, bool basin, std::int32_t reach) {
    if (c.flag == 1) {
        ++nmon;
        ++years[std::size_t(m)];
    }
    // The percent is not summed, because percents do not add up; the report lines work it out
    // again from the sums.
    const std::array<float, 5> v{c.h, c.e, c.d, 0, 0};
    average(nyears + 5, 1, basin ? 1 : 0, m, iy, nmon, 1.0f, v, t, b, reach, nreaches, nyears, r);
}

// Adds only complete years to row 13, so the yearly average is not lowered by partial ones. Call
// it once per structure: a second call would add the same years again.
void Sums::closeYears(bool basin) {
    for (std::int32_t iy = 1; iy <= nyears; ++iy) {
        if (isMissing(t(1, iy + 5))) continue;
        for (std::int32_t i = 1; i <= 3; ++i) {
            t(13, i) += t(i, iy + 5);
            if (basin) b(13, i) += t(i, iy + 5);
        }
        ++years[13];
    }
}

// ---- the lines -------------------------------------------------------------------

void annualLines(const CompareLines& l, const Sums& s, const io::Text<12>& id, const io::Text<24>& name) {
    for (std::int32_t iy = 1; iy <= s.nyears; ++iy) {
        const std::int32_t c = iy + 5;
        const float h = s.t(1, c);
        // A missing year prints -999 with a percent of 0, as percentOf does not divide by a
        // negative value; the closing 0 marks it as not counted.
        io::writef(l.nf, l.line,
                   {id, ind.iystr + iy - 1, charx.xmonam(13), h, s.t(2, c), s.t(3, c), percentOf(s.t(3, c), h), name,
                    std::int32_t(isMissing(h) ? 0 : 1)});
    }
}

std::array<float, 4> averageLines(const CompareLines& l, const Sums& s, const io::Text<12>& id,
                                  const io::Text<24>& name) {
    std::array<float, 4> q{};
    if (s.nyears < 1) return q;
    for (std::int32_t row = 1; row <= 13; ++row) {
        if (row == 13) io::writeLine(l.nf, l.gap);
        const std::int32_t n = s.years[std::size_t(row)];
        // Each row has its own divisor: a month counts every year with data in that month, row 13
        // only complete years. A row without data prints -999 instead of dividing by zero.
        for (std::int32_t i = 1; i <= 3; ++i) q[std::size_t(i - 1)] = n > 0 ? s.t(row, i) / float(n) : missing;
        // Taken from the sums, which gives the same percent as the averages because the divisor
        // cancels.
        q[3] = percentOf(s.t(row, 3), s.t(row, 1));
        io::writef(l.nf, l.average, {id, charx.xmonam(row), q[0], q[1], q[2], q[3], name, n});
    }
    // After the loop q holds row 13, the yearly averages, for the caller's use.
    return q;
}

void reachBlocks(const CompareLines& l, const Sums& s, std::int32_t nreach,
                 const std::function<std::string(std::int32_t)>& lead, const Arr1<io::Text<12>>& ids,
                 std::int32_t y) {
    // At least 1, so that a run without years does not divide by zero.
    const float years = float(std::max(s.nyears, 1));
    for (std::int32_t k = 1; k <= nreach; ++k) {
        l.head();
        const std::string first = lead(k);
        std::array<float, 4> ave{};
        for (std::int32_t iy = 1; iy <= s.nyears; ++iy) {
            const float h = s.r(k, iy, 1), e = s.r(k, iy, 2), d = s.r(k, iy, 3), p = percentOf(d, h);
            io::writeLine(l.nf, first + io::formatf(l.tail, {ind.iystr + iy - 1, charx.xmonam(13), h, e, d, p,
                                                             std::int32_t(isMissing(h) ? 0 : 1)}));
            const float v[4] = {h, e, d, p};
            for (std::size_t i = 0; i < 4; ++i) ave[i] += v[i] / years;
        }
        // Replaces the mean of the yearly percents by the percent of the mean values. Historic
        // sums of 100 and 10 with differences of 10 and 5 give 7.5 / 55, or 13.6 percent, not the
        // mean of 10 and 50.
        ave[3] = percentOf(ave[2], ave[0]);
        io::writef(l.nf, l.under, {});
        io::writeLine(l.nf, first + io::formatf(l.avgTail, {charx.xmonam(13), ave[0], ave[1], ave[2], ave[3],
                                                            s.nyears}));
        if (y != 0) summaryLine(y, ids(k), ave, ids(k).view());
    }
}

void basinBlock(const CompareLines& l, const Sums& s, std::int32_t y) {
    const std::string first = "Basin Total      ";
    l.head();
    for (std::int32_t iy = 1; iy <= s.nyears; ++iy) {
        const std::int32_t c = iy + 5;
        const float h = s.b(1, c);
        io::writeLine(l.nf, first + io::formatf(l.tail, {ind.iystr + iy - 1, charx.xmonam(13), h, s.b(2, c),
                                                         s.b(3, c), percentOf(s.b(3, c), h),
                                                         std::int32_t(isMissing(h) ? 0 : 1)}));
    }
    l.head();
    // Without years the block ends after its second heading, and no summary line is written.
    if (s.nyears < 1) return;
    const float years = float(s.nyears);
    std::array<float, 4> tot{};
    for (std::int32_t row = 1; row <= 13; ++row) {
        if (row == 13) {
            if (l.basinRule) io::writef(l.nf, l.under, {});
            else io::writeLine(l.nf, " ");
        }
        const std::array<float, 4> v{s.b(row, 1) / years, s.b(row, 2) / years, s.b(row, 3) / years,
                                     percentOf(s.b(row, 3), s.b(row, 1))};
        io::writeLine(l.nf, first + io::formatf(l.avgTail, {charx.xmonam(row), v[0], v[1], v[2], v[3], s.nyears}));
        // Only the yearly row is kept, for the summary line. It relies on closeYears having been
        // called with basin set for the structures that count.
        if (row == 13) tot = v;
    }
    if (y != 0) summaryLine(y, "Basin Total ", tot, "Basin Total ");
}

void summaryLine(std::int32_t unit, const io::Text<12>& id, const std::array<float, 4>& v, std::string_view name) {
    io::writef(unit, "(a12,',',4(f10.0,','),1x,a24)", {id, v[0], v[1], v[2], v[3], name});
}

std::int32_t reachOf(const io::Text<12>& id, const Arr1<io::Text<12>>& ids, std::int32_t nreach) {
    // An ID that matches no reach gives nreach + 1, one past the list; if an ID is listed twice,
    // the later place wins.
    std::int32_t k = nreach + 1;
    for (std::int32_t j = 1; j <= nreach; ++j)
        if (ids(j) == id) k = j;
    return k;
}

bool isSelector(const io::Text<12>& cplot, std::string_view word) { return cplot == word; }

void openOwn(std::int32_t unit, std::string_view ext, std::string_view routine) {
    io::Text<256> name;
    namext(maxfn, charx.filbas, ext, name);
    const Reader r{routine};
    // An existing file of that name is replaced, so its old contents are lost. On failure the
    // reason is logged before the run is stopped.
    if (openout(r, unit, name.trimmed(), io::Open::replace)) return;
    logBlock({"  " + std::string(routine) + "; Problem opening file: " + name.str(), "  " + io::openError()});
    stopReader(r);
}

}  // namespace tav
