#include "input/gettar.h"

#include <string>

#include "common/common.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "input/mdaread.h"
#include "io/console.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t unit = 77;

[[noreturn]] void notEnough() {
    mdaStopAfterBlank({"  Mdainp; Problem. Not enough data in reservoir target file (*.tam)"});
}

// The tables one pass reads into.
struct Tables {
    Arr2<float>& min;
    Arr2<float>& max;
    bool current;  // the year's own, of which the recovery program keeps a copy
};

class Pass {
public:
    Pass(bool firstYear) : firstYear_(firstYear), reservoirs_(cid.cresid, ind.numres) {}

    // Record k of the targets of year `year` into the tables; false when a
    // blank ID ends the targets of the year.  check: the year the maximum
    // record must carry (0 for none).
    bool read(std::int32_t k, const Tables& t, std::int32_t check) {
        io::Text<256>& filena = charx.filena;
        const float f = ind.cfacto >= 0.001f ? ind.cfacto : 1.0f;
        std::int32_t year = 0, year2 = 0;  // of the minimum and the maximum record
        io::Text<12> id, id2;
        if (rs1.itarone == 1) {
            for (std::int32_t m = 1; m <= 12; ++m) t.min(m, k) = 0;
        } else {
            if (!readMonthly(unit, filena, year, id, xrow_)) notEnough();
            storeRow(t.min, k, xrow_, f);
        }
        if (!readMonthly(unit, filena, year2, id2, xrow_)) notEnough();
        storeRow(t.max, k, xrow_, f);
        if (t.current) copyMax(k);
        if (check != 0 && year2 != check) {
            if (firstYear_)
                mdaStopAfterBlank({"  Mdainp; Problem. Reservoir target data is out of sequence"});
            mdaStopAfterBlank({"  Mdainp; Problem. Reservoir target data is out of sequence" + i5(year2) +
                               i5(ind.iyr)});
        }
        if (rs1.itarone == 1) {
            id = id2;
        } else if (id != id2) {
            const std::string l =
                "  Mdainp; Reservoir" + text(id.view()) +
                " in Reservoir Target (*.tam) file needs two values per year; reservoir min pool and max pool";
            bothLine("");
            bothLine(l);
        }
        if (id.blank()) return false;
        const std::int32_t nr = reservoirs_.first(id);
        if (nr == 0) {
            logRule({"", "  Mdainp; Problem Reservoir ID " + text(id.view()) + "in the Target file (*.tam) not found"});
            stopMdainp();
        }
        rs1.itarsq(k) = nr;
        // The content before the first month of the run is the one the
        // reservoir file gives, kept by reservoir.
        if (firstYear_) rs1.reseom(nr) = rs1.cursto(nr);
        return true;
    }

    static void copyMax(std::int32_t k) {
        for (std::int32_t m = 1; m <= 12; ++m) rs1.tarmxs(m, k) = rs1.tarmx(m, k);
    }

private:
    bool firstYear_;
    IdIndex reservoirs_;
    Arr1<float> xrow_{12};
};

}  // namespace

void tarchk() {
    rs1.itarone = 0;
    if (baseflowMode() || rs1.itarser != 1) return;
    std::int32_t y1 = 0, y2 = 0;
    io::Text<12> id1, id2;
    const auto head = [](std::int32_t& y, io::Text<12>& id) {
        const io::ReadResult r = io::readf(unit, io::tsMonthly, {y, id});
        if (r.end() || io::endsData(io::lastRecord(unit))) notEnough();
        if (r.error()) mdaBadRecord(unit, charx.filena);
        id = io::adjustl(id);
    };
    charx.filena = "*.tam";
    head(y1, id1);
    head(y2, id2);
    io::backspace(unit, 2);
    // A minimum and its maximum are two records of one reservoir and year;
    // two reservoirs, or two years of one, are one record each.
    if (id1 != id2 || y1 != y2) rs1.itarone = 1;
}

void taryr(bool firstYear) {
    if (baseflowMode() || rs1.itarser != 1) return;
    charx.filena = "*.tam";
    Pass pass(firstYear);
    const Tables current{rs1.tarmin, rs1.tarmx, true};
    const Tables next{rs1.tarmin2, rs1.tarmx2, false};
    if (firstYear) {
        bool going = true;
        for (std::int32_t k = 1; k <= ind.numres && going; ++k) going = pass.read(k, current, 0);
        if (ind.iyr < ind.iyend) {
            for (std::int32_t k = 1; k <= ind.numres && going; ++k) going = pass.read(k, next, ind.iyr + 1);
        } else {
            // A run of one year: its targets stand for the next year too.
            for (std::int32_t k = 1; k <= ind.numres; ++k)
                for (std::int32_t m = 1; m <= 12; ++m) {
                    rs1.tarmin2(m, k) = rs1.tarmin(m, k);
                    rs1.tarmx2(m, k) = rs1.tarmx(m, k);
                }
        }
    } else {
        for (std::int32_t k = 1; k <= ind.numres; ++k) {
            // The end of last year, kept by reservoir.
            if (rs1.itarsq(k) > 0) rs1.reseom(rs1.itarsq(k)) = rs1.tarmx(12, k);
            for (std::int32_t m = 1; m <= 12; ++m) {
                rs1.tarmx(m, k) = rs1.tarmx2(m, k);
                rs1.tarmin(m, k) = rs1.tarmin2(m, k);
            }
            Pass::copyMax(k);
            if (ind.iyr == ind.iyend) continue;
            if (!pass.read(k, next, ind.iyr + 1)) break;
        }
    }
    rs1.numtar = ind.numres;
}

}  // namespace tav
