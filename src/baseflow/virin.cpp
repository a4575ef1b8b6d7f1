#include "baseflow/virin.h"

#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/chekts.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "input/getflow.h"
#include "input/getris.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view routine = "Virin";

// The historic series stay open for the monthly input, on its units.
constexpr std::int32_t rihUnit = 3;
constexpr std::int32_t ddhUnit = 4;
constexpr std::int32_t wehUnit = 9;
constexpr std::int32_t eomUnit = 24;
// The estimate equations and the gage list, read here and closed.
constexpr std::int32_t ownUnit = 26;

// File types of the header check.
constexpr std::int32_t rihType = 8, ddhType = 9, wehType = 11, eomType = 25;

// A record of *.rib: the estimate node and its count of first-list terms;
// the proration factor and the count of gain terms; one term, a
// coefficient and a gage ID, of the groups from column 29 on.
constexpr std::string_view ribFirst = "(a12,8x,i8)";
constexpr std::string_view ribSecond = "(12x,f8.0,i8)";
constexpr std::string_view ribTerm = "(f8.0,1x,a12)";
constexpr std::size_t termStart = 28, termWidth = 21;

// The year and ID of a record of the historic gage flows.
constexpr std::string_view gageYear = "(i4,1x,a12)";

[[noreturn]] void stopVirin() { stopin(routine); }

// The log's section line before each file.
void section(std::string_view label) {
    logLine("");
    logLine(rule72());
    logLine("  Virin; " + std::string(label));
}

bool reservoirs() { return ind.numres != 0 && ind.nrsact != 0; }

// A historic series opened on unit through the header check, at the first
// study year, its units' factor into factor.  Its name comes from the
// registry (a name "-1" opens nothing) or the response file nf; open false
// takes the name and opens nothing.
void series(std::int32_t nf, std::int32_t slot, std::int32_t unit, std::int32_t type, float& factor, bool open) {
    io::Text<256>& filena = charx.filena;
    std::int32_t skip = 0;
    if (ind.infile == 1) {
        filena = charx.filreg(slot);
        if (nofile(filena)) skip = 1;
    }
    std::int32_t idummy = 0;
    chekpor(nf, unit, ind.nlog, 0, skip, open ? 1 : 0, ind.iystr, daycom.imstr, 0, type, factor, names.cyr1, maxfn,
            ind.infile, idummy, charx.fpath1, filena);
}

// A file the set-up reads itself: its name written to the log, the
// response file's directory put in front, opened and its top comments
// skipped.
void openOwn(io::Text<256>& filena) {
    logLine("     " + filena.str());
    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(ownUnit, filena.trimmed(), io::Open::old)) {
        logBlock({"  Virin; Problem opening file: " + filena.str()});
        stopVirin();
    }
    skipn(ownUnit);
}

// Comment records before the next record of unit: false at the end of
// the data.
bool dataFollows(std::int32_t unit, const io::Text<256>& filena) {
    std::int32_t code = 0;
    comment(unit, ind.nlog, code);
    if (code == 3) readError(routine, unit, filena);
    return code == 1;
}

std::string nextRecord(std::int32_t unit, const io::Text<256>& filena) {
    std::string rec;
    if (io::readRecord(unit, rec) != io::Status::ok) readError(routine, unit, filena);
    return rec;
}

// Record rec of the set-up's own file, read `back` records before the
// last one, by layout; one that cannot be read stops the run and is shown.
void parse(const std::string& rec, std::string_view layout, io::InList items, const io::Text<256>& filena,
           long back = 0) {
    if (io::parsef(rec, layout, items).ok()) return;
    logBlock();
    problemRecord(routine, ownUnit, filena.str(), 256, back);
    stopVirin();
}

// ---- the estimate equations (*.rib) --------------------------------------------

// A list of more terms than an equation holds, found before any is stored.
[[noreturn]] void tooManyTerms() {
    bothLine(" " + io::formatl({" Virin; Warning, dimension exceeded, max= ", maxbas}));
    stopVirin();
}

[[noreturn]] void tooManyEntries(const io::Text<256>& filena) {
    logBlock({"  Virin; Problem too many base flow estimates in file " + filena.str(),
              "          Maximum = " + i5(maxbase)});
    stopVirin();
}

// n terms of entry i, from column 29 of rec on.
void terms(const std::string& rec, std::int32_t n, std::int32_t i, Arr2<float>& coef, Arr2<io::Text<12>>& ids,
           const io::Text<256>& filena, long back) {
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::size_t at = termStart + std::size_t(j - 1) * termWidth;
        const std::string group = at < rec.size() ? rec.substr(at, termWidth) : std::string();
        parse(group, ribTerm, {coef(j, i), ids(j, i)}, filena, back);
    }
}

void estimates(std::int32_t nf) {
    section("Base Flow File (*.rib) - NA");
    io::Text<256>& filena = charx.filena;
    if (ind.infile == 1) {
        filena = charx.filreg(slotStreamEstimateCoefficients);
    } else {
        std::string rec;
        const io::Status st = io::readRecord(nf, rec);
        if (st == io::Status::end) {
            filena = "*.rsp";
            logBlock({" Virin; End of file # " + i4(nf) + " encountered", "   File name: " + filena.str()});
            stopVirin();
        }
        if (st == io::Status::error) readError(routine, nf, "*.rsp");
        filena = rec;
    }
    basef.numbas = 0;
    if (nofile(filena)) {
        logLine(" " + io::formatl({" Virin; FYI no baseflow estimates (*.rib) ", "data provided", filena.str()}));
        return;
    }
    openOwn(filena);

    const IdIndex nodes(cid.cstaid, ind.numsta);
    for (std::int32_t i = 1;; ++i) {
        if (!dataFollows(ownUnit, filena)) break;
        const std::string first = nextRecord(ownUnit, filena);
        const long firstRead = io::recordsRead(ownUnit);
        io::Text<12> id;
        std::int32_t nupper = 0;
        parse(first, ribFirst, {id, nupper}, filena);
        // An entry without its second record is dropped, and so is a last
        // record that names no node.
        if (!dataFollows(ownUnit, filena)) break;
        if (id.blank() || id == "0") break;
        const std::string second = nextRecord(ownUnit, filena);
        float factor = 0;
        std::int32_t ngain = 0;
        parse(second, ribSecond, {factor, ngain}, filena);
        // Both lists fit, and so does the entry, before any of it is stored.
        if (nupper > maxbas || ngain > maxbas) tooManyTerms();
        if (i > maxbase) tooManyEntries(filena);
        terms(first, nupper, i, basef.coefup, basef.cupper, filena, io::recordsRead(ownUnit) - firstRead);
        terms(second, ngain, i, basef.coefgn, basef.cagex, filena, 0);
        basef.cnodbas(i) = id;
        basef.nupper(i) = nupper;
        basef.ngain(i) = ngain;
        // A node the equation names that is not in the network is reported
        // when its first estimate is made.
        for (std::int32_t is : nodes.all(id)) vir1.ibtyp(is) = 2;
        if (factor >= 0) {
            for (std::int32_t m = 1; m <= 12; ++m) basef.pfgain(m, i) = factor;
        } else if (!io::readl(ownUnit, {basef.pfgain.seq1(1, 12, i)}).ok()) {
            readError(routine, ownUnit, filena);
        }
        basef.numbas = i;
    }
    io::close(ownUnit);
    logLine("  Virin; Number of Non Gage (Base) river stations (*.rib) = " + i5(basef.numbas));
}

// ---- the gage list ---------------------------------------------------------------

[[noreturn]] void notANode(const io::Text<12>& id) {
    bothBlock({"Virin; station " + text(id) + " of historic stream file (*.rih)",
               "       or RiverGage Station file (*.rig)", "       not found in the network file"});
    stopVirin();
}

[[noreturn]] void tooManyGages() {
    logBlock({"  Virin; Problem.  Too many stream gages,   MAXIMUM = " + i5(maxrun)});
    stopVirin();
}

[[noreturn]] void notEnoughFlows() {
    bothBlock({" not enough data in the historic stream flow file"});
    stopVirin();
}

// Gage i at the node of its ID.
void placeGage(std::int32_t i, const io::Text<12>& id, const IdIndex& nodes) {
    const std::int32_t is = nodes.first(id);
    if (is == 0) notANode(id);
    cid.crisid(i) = id;
    sy2.irusta(i) = is;
    sy2.irunod(is) = i;
    vir1.ibtyp(is) = 1;
}

// The gages of the river-gage file, with their names and daily codes.
std::int32_t gagesOfRig(const io::Text<256>& filena, const IdIndex& nodes) {
    for (std::int32_t k = 1; k <= maxrun; ++k) {
        daycom.idays(k) = 0;
        daycomc.crunidy(k) = "NA";
    }
    io::Text<12> id, node, daily;
    io::Text<24> name;
    for (std::int32_t i = 1;; ++i) {
        if (!dataFollows(ownUnit, filena)) return i - 1;
        const io::ReadResult r = io::readf(ownUnit, gageRecord, {id, name, node, daily});
        if (r.end()) return i - 1;
        if (!r.ok()) readError(routine, ownUnit, filena);
        if (id.blank()) return i - 1;
        if (i > maxrun) tooManyGages();
        id = io::adjustl(id);
        const std::int32_t code = dailyCode(daily, id);
        placeGage(i, id, nodes);
        name1.runnm(i) = name;
        setWords(sy1.runnam, i, name.view());
        daycom.idays(i) = code;
        daycomc.crunidy(i) = daily;
        logLine(" " + io::formatl({" Virin; idays(np) 4", code}));
    }
}

// The gages of the first year of the historic flows, in file order; the
// file is left at its first record for the monthly input.
std::int32_t gagesOfRih(const IdIndex& nodes) {
    const io::Text<256> filena = charx.filena;
    std::int32_t first = 0, year = 0;
    io::Text<12> id;
    const auto read = [&](std::int32_t& y) {
        if (!io::isOpen(rihUnit)) return io::ReadResult{io::Status::end, ""};
        io::ReadResult r = io::readf(rihUnit, gageYear, {y, id});
        if (r.ok() && endsData(io::lastRecord(rihUnit))) r.status = io::Status::end;
        return r;
    };
    io::ReadResult r = read(first);
    if (r.end()) notEnoughFlows();
    if (!r.ok()) readError(routine, rihUnit, filena);
    io::backspace(rihUnit);
    for (std::int32_t i = 1;; ++i) {
        r = read(year);
        // A file that ends with the first year holds all of it.
        if (r.end()) {
            io::backspace(rihUnit, i - 1);
            return i - 1;
        }
        if (!r.ok()) readError(routine, rihUnit, filena);
        if (year != first) {
            io::backspace(rihUnit, i);
            return i - 1;
        }
        if (i > maxrun) tooManyGages();
        placeGage(i, io::adjustl(id), nodes);
    }
}

void gages(const IdIndex& nodes) {
    io::Text<256>& filena = charx.filena;
    const bool rig = ind.infile == 1 && !nofile(charx.filreg(slotRiverGageStructure));
    if (rig) {
        section("River Gage Structure (*.rig)");
        filena = charx.filreg(slotRiverGageStructure);
        openOwn(filena);
    } else if (daycom.iday == 1) {
        logBlock({" Virin; Problem Daily Baseflow",
                  "Calculations require a RiverGage Structure file (*.rig)"});
        stopVirin();
    }
    if (rig) {
        ind.numrun = gagesOfRig(filena, nodes);
        io::close(ownUnit);
        logLine("  Virin; Number of historic stream gages (from *.rig) = " + i5(ind.numrun));
    } else {
        ind.numrun = gagesOfRih(nodes);
        logLine("  Virin; Number of historic stream gages (from *.rih) = " + i5(ind.numrun));
    }
    // The gain of a gage is over the gages just above it in this list.
    nextGageDown(routine);
}

// ---- the end-of-month contents (*.eom) --------------------------------------------

// The content of reservoir nr at the end of the year before: its last
// month with a record, else the content before that year.
float lastContent(std::int32_t nr) {
    for (std::int32_t m = 12; m >= 1; --m)
        if (!missingValue(rs1.reseomm(m, nr))) return rs1.reseomm(m, nr);
    return rs1.reseom(nr);
}

void contents() {
    if (!reservoirs()) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.eom";
    const float f = ind.cfacto >= 0.001f ? ind.cfacto : 1.0f;
    const IdIndex ids(cid.cresid, ind.numres);
    const bool firstYear = ind.iyr == ind.iystr;
    Arr1<float> xrow(12);
    io::Text<12> id;
    std::int32_t year = 0;
    for (std::int32_t k = 1; k <= ind.numres; ++k) {
        io::ReadResult r{io::Status::end, ""};
        if (io::isOpen(eomUnit)) r = io::readf(eomUnit, io::tsMonthly, {year, id, xrow.seq(1, 12)});
        if (r.end() || (io::isOpen(eomUnit) && endsData(io::lastRecord(eomUnit)))) {
            bothBlock({" NOT ENOUGHT DATA IN THE EOM CONTENT DATA FILE"});
            stopVirin();
        }
        if (!r.ok()) readError(routine, eomUnit, filena);
        id = io::adjustl(id);
        const std::string yearLine =
            io::formatf("('          Year read = ',i5,' Year expected = ',i5)", {year, ind.iyr});
        if (year != ind.iyr) {
            logBlock({io::formatf("('  Virin;  Problem Reading File = ',a32)",
                                  {io::Text<32>("Reservoir EOM data (*.eom)")}),
                      "          The file is inconsistent with the number of",
                      io::formatf("('          stations in the Station file = ',a16)", {io::Text<16>("(*.res)")}),
                      yearLine});
            stopVirin();
        }
        std::int32_t nr = 0;
        stafind(ind.nlog, 1, 0, ids, nr, id);
        if (nr == 0) {
            logBlock({io::formatf("('  Virin;  Problem ID = ',a12,' of File = ',a32)",
                                  {id, io::Text<32>("Reservoir EOM (*.eom)")}),
                      io::formatf("('          is not found in the station file = ',a8)", {io::Text<8>("(*.res)")}),
                      yearLine});
            stopVirin();
        }
        rs1.reseom(nr) = firstYear ? rs1.cursto(nr) : lastContent(nr);
        // A month without a record keeps the mark, unscaled.
        for (std::int32_t m = 1; m <= 12; ++m) rs1.reseomm(m, nr) = missingValue(xrow(m)) ? missingFlow : f * xrow(m);
    }
}

void setUp(std::int32_t nf) {
    for (std::int32_t is = 1; is <= maxsta; ++is) {
        vir1.ibtyp(is) = 0;
        sy2.irunod(is) = 0;
    }

    section("EOM Content File (*.eom) - Monthly");
    series(nf, slotReservoirHistoricMonthly, eomUnit, eomType, ind.cfacto, reservoirs());

    estimates(nf);

    section("Historic Streamflow (*.rih) - Monthly");
    series(nf, slotStreamGageHistoricMonthly, rihUnit, rihType, ind.rfacto, true);
    gages(IdIndex(cid.cstaid, ind.numsta));

    section("Historic diversions (*.ddh) - Monthly");
    series(nf, slotDiversionHistoricMonthly, ddhUnit, ddhType, ind.dfacto, true);
    if (wel.iwell != 0) {
        section("Historic pumping (*.weh) - Monthly");
        series(nf, slotWellHistoricMonthly, wehUnit, wehType, ind.wfacto, true);
    }
}

}  // namespace

void virin(std::int32_t iin, std::int32_t nf) {
    if (iin == 0) setUp(nf);
    if (iin == 1) contents();
}

}  // namespace tav
