#include "input/getdly.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 55;

// The fixed form: the ID and the count, then the whole table, ten values a
// line, six decimals implied when a value has no point.
constexpr std::string_view fixedHead = "(a12,1x,i4)";
constexpr std::string_view fixedTable = "(a12,1x,i4,1x,10f10.6:/(10f10.6))";

bool textForm() { return ind.interv == -999; }

// The ID and the count of the next table, the file left before it.  False
// at the end of the tables.
struct Head {
    std::int32_t id = 0;
    io::Text<12> cid;
    std::int32_t n = 0;
};

bool nextHead(Head& h, const io::Text<256>& filena) {
    const long before = io::recordsRead(nf);
    io::ReadResult r;
    if (textForm())
        r = io::readf(nf, fixedHead, {h.cid, h.n});
    else if (ind.interv > 0)
        r = io::readl(nf, {h.id});
    else
        r = io::readl(nf, {h.id, h.n});
    if (r.end() || endsData(io::lastRecord(nf))) return false;
    if (r.error()) mdaBadRecord(nf, filena);
    if (ind.interv > 0) h.n = ind.interv;
    if (textForm()) {
        h.cid = io::adjustl(h.cid);
        if (h.cid.blank()) return false;
    } else if (h.id == 0) {
        return false;
    }
    io::backspace(nf, int(io::recordsRead(nf) - before));
    return true;
}

// The values of table k.  A table cut short by the end of the file is a
// file cut short: the run stops rather than lose it.
void readValues(std::int32_t k, const Head& h, const io::Text<256>& filena) {
    const io::In values = sy3.dlyrat.seq1(1, h.n, k);
    std::int32_t id = 0, n = 0;
    io::Text<12> cid;
    const io::ReadResult r = textForm()        ? io::readf(nf, fixedTable, {cid, n, values})
                             : ind.interv > 0 ? io::readl(nf, {id, values})
                                              : io::readl(nf, {id, n, values});
    if (r.end() || (r.error() && endsData(io::lastRecord(nf)))) mdaEnd(nf, filena);
    if (r.error()) mdaBadRecord(nf, filena);
}

std::string tableId(const Head& h) { return textForm() ? text(h.cid.view()) : i5(h.id); }

void summary() {
    logRule({"", "  Mdainp; Delay Table Summary", "", "       #       Tbl ID   # of values    Total %",
             " _______ ____________ _____________ __________"});
    std::int32_t total = 0;
    for (std::int32_t k = 1; k <= ind.numdly; ++k) {
        if (textForm())
            logLine(io::formatf("(i8,1x,a12,i14,1x,f10.6)", {k, cid.cdlyid(k), ind.ndly(k), sy3.dlytot(k)}));
        else
            logLine(io::formatf("(i8,5x,i8,i14,1x,f10.6)", {k, sy3.idly(k), ind.ndly(k), sy3.dlytot(k)}));
        total += ind.ndly(k);
    }
    logLine(io::formatf("(9x,'Total       ',i14)", {total}));
}

// ---- the lookup ---------------------------------------------------------------------------------

// A numeric ID as a key of the ID index.
io::Text<12> key(std::int32_t id) { return io::Text<12>(io::formatf("(i12)", {id})); }

}  // namespace

std::array<DelayList, 6> delayLists() {
    return {{
        {"Diversion Return", ind.numrtn, &dv2.idlytb, &dv2.crtndl},
        {"Well Return     ", wel.numrtnw, &wel.idlytbw, &wel.crtndlw},
        {"Well Depletion  ", wel.numrtnw2, &wel.idlytbw2, &wel.crtndlw2},
        {"Reservoir Return", plancom.nrtnrs, &plancom.idlytbr, nullptr},
        {"Plan Return     ", plancom.nplan, &plancom.iprf, nullptr, true},
        // The return entries of the plans name their tables too.
        {"Plan Return     ", plancom.numrtnp, &plancom.idlytbp, nullptr},
    }};
}

void getdly(std::int32_t nfrsp) {
    logLine(rule72());
    logLine("  Mdainp; Delay Table File (*.dly or *.urd) ");
    io::close(nf);

    io::Text<256>& filena = charx.filena;
    mdaName(nfrsp, slotDelayTableMonthly, charx.filbas.view(), filena);
    if (nofile(filena)) {
        logLine("  Mdainp; Warning no delay (*.dly or *.urd) file provided");
        ind.numdly = 0;
    } else {
        putpath(maxfn, filena, charx.fpath1);
        if (!io::open(nf, filena.trimmed(), io::Open::old))
            mdaStopAfterBlank({"  Mdainp; Problem opening file: " + filena.str()});
        logLine("     " + filena.str());
        skipn(nf);
        ind.ndlymx = 0;
        const float scale = ind.interv == -100 ? 100.0f : 1.0f;

        std::int32_t k = 0;
        Head h;
        while (nextHead(h, filena)) {
            ++k;
            // The limits are met before anything of the table is stored.
            if (k > maxdly) {
                logRule({"", "  Mdainp; Problem TOO MANY DELAY TABLES in (*.dly or *.urm),    MAXIMUM = " + i5(maxdly)});
                stopMdainp();
            }
            if (h.n > maxdlm)
                mdaStopAfterBlank({"  Mdainp; Problem.",
                                   "          Delay table " + tableId(h) + " exceeds the maximum " + i5(maxdlm),
                                   io::formatf("('          or exceeds 100%',f10.4,' in *.dly or *.urm')", {0.0f})});
            // A table of no values would lose every return that goes through it.
            if (h.n < 0)
                mdaStopAfterBlank({"  Mdainp; Problem.",
                                   "          Delay table " + tableId(h) + " has a negative number of values " +
                                       i5(h.n) + " in *.dly or *.urm"});
            readValues(k, h, filena);
            ind.ndly(k) = h.n;
            sy3.idly(k) = textForm() ? k : h.id;
            if (textForm()) cid.cdlyid(k) = h.cid;
            ind.ndlymx = std::max(ind.ndlymx, h.n);
            float sum = 0;
            for (std::int32_t j = 1; j <= h.n; ++j) {
                sy3.dlyrat(j, k) *= scale;
                sum += sy3.dlyrat(j, k);
            }
            sy3.dlytot(k) = sum;
        }
        ind.numdly = k;
    }
    logLine("");
    logLine("");
    logLine("  Mdainp; Number of delay tables read = " + i5(ind.numdly));
    io::close(nf);
    if (ind.ichk == 7) summary();
}

void dlyfind() {
    // By number: the table IDs (in the character form, their numbers).
    Arr1<io::Text<12>> keys(std::max(ind.numdly, 1));
    for (std::int32_t k = 1; k <= ind.numdly; ++k) keys(k) = key(sy3.idly(k));
    const IdIndex byNumber(keys, ind.numdly);
    const IdIndex byText(cid.cdlyid, textForm() ? ind.numdly : 0);

    bool missing = false;
    for (const DelayList& e : delayLists()) {
        const bool byId = textForm() && e.cids != nullptr;
        for (std::int32_t i = 1; i <= e.count; ++i) {
            std::int32_t& id = (*e.ids)(i);
            if (e.skipNoTable && id == noPlanReturns) continue;
            const io::Text<12> cidx = byId ? io::adjustl((*e.cids)(i)) : key(id);
            const std::int32_t k = byId ? byText.last(cidx) : byNumber.last(cidx);
            if (k != 0) {
                id = k;
                continue;
            }
            logRule({"", "  Mdainp; Problem with return data for structure type " + text(e.type),
                     "          Could not find return or depletion table id " +
                         (byId ? text(cidx.view()) : io::formatf("(i10)", {id}))});
            missing = true;
        }
    }
    if (missing) stopMdainp();
}

}  // namespace tav
