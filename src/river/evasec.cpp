#include "river/evasec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "river/chekres.h"
#include "river/interp.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr std::int32_t routine = 16;  // Evasec in the account check
constexpr float small = 0.1f;         // af of evaporation too small to charge
constexpr float dry = 0.001f;         // af of storage that counts as none left

// What one reservoir's evaporation came to, step by step, for the
// listings.
struct Work {
    float depth = 0;   // evaporation, ft over the step
    float rain = 0;    // precipitation, ft over the step
    float area = 0;    // mean surface area, acres
    float volume = 0;  // net evaporation over the mean area, af
    float ev = 0;      // the same within what the accounts hold or have room for
    float taken = 0;   // what storage gave (or took in)
    float sumc = 0;    // content of the accounts that take evaporation
    float spc = 0;     // their free space
    float before = 0;  // storage before the charge
    float rem = 0;     // what the accounts have not taken yet
    std::int32_t icase = 0;
};

// An account whose share truncates to a negative number takes no
// evaporation.
bool takesEvaporation(std::int32_t n) { return std::int32_t(rs1.pcteva(n)) >= 0; }

std::string underline(std::string_view lead, int groups) {
    std::string s(lead);
    for (int g = 0; g < groups; ++g) s += " ___________";
    return s;
}

[[noreturn]] void stopEvasec() { stopin(" Stopped in Evasec, see the log file (*.log)", "  Stopped in Evasec"); }

// An evaporation or precipitation entry e of reservoir nr that names no
// station.
[[noreturn]] void noStation(std::int32_t nr, std::int32_t e) {
    const io::Text<12> evapId = e <= cid.cresev.hi() ? cid.cresev(e) : io::Text<12>();
    const io::Text<12> pptId = e <= cid.crespr.hi() ? cid.crespr(e) : io::Text<12>();
    bothLine(io::formatf("(' Evasec; Cannot find Evap or Ppt Id for reservoir ',a12)", {cid.cresid(nr)}));
    bothLine(io::formatf("('         Evap id = ',a12)", {evapId}));
    bothLine(io::formatf("('         Ppt id  = ',a12)", {pptId}));
    for (std::int32_t k = 1; k <= ind.numeva; ++k) logLine(io::formatf("(1x,a12,1x,a12)", {evapId, cid.cevsta(k)}));
    for (std::int32_t k = 1; k <= ind.numpre; ++k) logLine(io::formatf("(1x,a12,1x,a12)", {pptId, cid.cprsta(k)}));
    stopEvasec();
}

// The depth (ft over the step) of the weighted stations of entries
// first..last: each entry adds every station of its ID.
float weightedDepth(std::int32_t nr, std::int32_t first, std::int32_t last, const Arr1<io::Text<12>>& entryId,
                    const Arr1<float>& weight, const Arr1<io::Text<12>>& stationId, std::int32_t stations,
                    const Arr2<float>& monthly, float days) {
    float depth = 0;
    for (std::int32_t e = first; e <= last; ++e) {
        bool found = false;
        for (std::int32_t k = 1; k <= stations; ++k) {
            if (!(stationId(k) == entryId(e))) continue;
            depth += monthly(ind.mon, k) * weight(e) * 0.01f / days;
            found = true;
        }
        if (!found) noStation(nr, e);
    }
    return depth;
}

void reservoirHeader() {
    logLine("");
    logLine("  Evasec;                                    evap0       rain0       area0       evap1       evap2"
            "       evap3    evap(nr)         sum     cursto0      cursto          ev       small");
    logLine("   nr ID            iyr  mon Res# icase         ft          ft          ac        acft        acft"
            "        acft        acft        acft        acft        acft       acft");
    logLine(underline(" ____ ____________ ____ ____ ____ ____", 12));
}

void reservoirRow(std::int32_t nr, const Work& w) {
    logLine(io::formatf("(i5,1x,a12,4i5,2f12.3,10f12.1)",
                        {nr, cid.cresid(nr), ind.iyr, ind.mon, nr, w.icase, w.depth, w.rain, w.area, w.volume, w.ev,
                         w.taken, rs1.evap(nr), w.sumc, w.before, rs1.cursto(nr), w.rem, small}));
}

void accountListing(std::int32_t nr, const Work& w) {
    logLine("");
    logLine("  Evasec;  iyr  mon  ir icase       evap1       evap2       evap3    evap(nr)      ownmax        dumx"
            "      curown      pcteva accr(24,ir)");
    logLine(underline(" ________ ____ ____ ____ ____", 8));
    float total[5] = {};
    for (std::int32_t n = rs1.nowner(nr); n < rs1.nowner(nr + 1); ++n) {
        const float row[5] = {rs1.ownmax(n), rs1.curown1(n), rs1.curown(n), rs1.pcteva(n),
                              account.accr(qrEvaporation, n)};
        for (int c = 0; c < 5; ++c) total[c] += row[c];
        logLine(io::formatf("(9x,4i5,4f12.3,5f12.1)", {ind.iyr, ind.mon, n, w.icase, w.volume, w.ev, w.taken,
                                                       rs1.evap(nr), row[0], row[1], row[2], row[3], row[4]}));
    }
    logLine(io::formatf("(4x,'Total',20x,48x,5f12.1)", {total[0], total[1], total[2], total[3], total[4]}));
}

// Charges evap(nr) to the accounts that take evaporation: their shares in
// account order, then what is left from the last account up.
void chargeAccounts(std::int32_t nr, Work& w, bool trace) {
    const std::int32_t first = rs1.nowner(nr), last = rs1.nowner(nr + 1) - 1;
    const float evap = rs1.evap(nr);
    for (std::int32_t n = first; n <= last; ++n) {
        account.accr(qrEvaporation, n) = 0;
        if (!takesEvaporation(n)) continue;
        float& cur = rs1.curown(n);
        // Accounts without a share of their own go by content; when every
        // one is empty there is no content to go by, and the walk below
        // places the whole gain.
        const float byContent = w.sumc > 0 ? std::max(cur / w.sumc, 0.0f) : 0.0f;
        float share = rs1.pcteva(n) <= small ? byContent * evap : rs1.pcteva(n) * evap * 0.01f;
        if (std::fabs(share) <= small) continue;
        if (cur - share > small) {
            cur -= share;
        } else {
            share = cur;
            cur = 0;
        }
        if (cur > rs1.ownmax(n)) {
            share += cur - rs1.ownmax(n);
            cur = rs1.ownmax(n);
        }
        w.rem -= share;
        account.accr(qrEvaporation, n) = share;
    }
    // Any rest the shares left, small ones too, goes to the walk: the
    // storage has taken the whole charge, so the accounts must as well.
    constexpr float leftover = 0.001f;  // af the accounts may leave untaken
    if (std::fabs(w.rem) <= leftover) return;

    w.icase = 5;
    for (std::int32_t n = last; n >= first; --n) {
        if (!takesEvaporation(n)) continue;
        float& cur = rs1.curown(n);
        const float c = cur - w.rem;
        cur = c;
        if (trace) io::writel(ind.nlog, {"  Evasec; irr, ev, c2", n, w.rem, c - rs1.ownmax(n)});
        // A loss is taken whole only by an account that holds it: none
        // goes below empty.
        if (c >= 0 && c - rs1.ownmax(n) <= small) {
            account.accr(qrEvaporation, n) += w.rem;
            w.rem = 0;
            w.icase = 6;
            break;
        }
        if (c < 0) {
            // A loss more than the account had: it gives all of it.
            account.accr(qrEvaporation, n) += w.rem + c;
            w.rem = -c;
            cur = 0;
        } else if (cur > rs1.ownmax(n)) {
            // A gain that does not fit: the account fills, the rest goes on.
            const float was = w.rem;
            account.accr(qrEvaporation, n) += cur - rs1.ownmax(n) + w.rem;
            w.rem = rs1.ownmax(n) - cur;
            cur = rs1.ownmax(n);
            if (trace) io::writel(ind.nlog, {" Evasec; irr, ev1, cr1, ev", n, was, c - rs1.ownmax(n) + was, w.rem});
        }
    }
    if (std::fabs(w.rem) <= small) return;

    logLine("");
    logLine(io::formatf("('  Evasec; Problem closure term (ev) = ',f12.3)", {w.rem}));
    reservoirHeader();
    reservoirRow(nr, w);
    accountListing(nr, w);
    stopEvasec();
}

}  // namespace

void evasec() {
    const bool base = baseFlowRun();
    const bool detail = ind.ichk == 11;
    const float days = daycom.iday == 0 ? 1.0f : float(sy1.mthday(ind.mon));

    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        if (!base)
            chekres(ind.nlog, 0, routine, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);

        // Net depth over the mean surface area of the step.
        Work w;
        float area0 = 0, area1 = 0;
        interp(tableColumn(rs1.contv, nr), tableColumn(rs1.areav, nr), rs1.cursto0(nr), area0, rs1.nrcap(nr), 1, nr,
               cid.cresid(nr));
        interp(tableColumn(rs1.contv, nr), tableColumn(rs1.areav, nr), rs1.cursto(nr), area1, rs1.nrcap(nr), 1, nr,
               cid.cresid(nr));
        w.depth = weightedDepth(nr, rs1.ievap(nr), rs1.ievap(nr + 1) - 1, cid.cresev, rs1.wevap, cid.cevsta,
                                ind.numeva, rs1.evaprt, days);
        if (ind.numpre > 0)
            w.rain = weightedDepth(nr, rs1.iprec(nr), rs1.iprec(nr + 1) - 1, cid.crespr, rs1.wprec, cid.cprsta,
                                   ind.numpre, rs1.preprt, days);
        w.area = (area0 + area1) * 0.5f;
        w.volume = w.area * (w.depth - w.rain);
        // What earlier steps left uncharged comes with this one's (a daily
        // step's evaporation is often below what is worth charging).
        rs1.evap(nr) = base ? w.volume : w.volume + rs1.evacar(nr);
        w.ev = w.taken = w.volume;
        w.before = rs1.cursto(nr);

        if (detail && nr == 1 && ind.mon == 1) {
            logLine(io::formatf("('  Evasec; Detailed Evap Data for ichk = ',i5)", {ind.ichk}));
            reservoirHeader();
        }
        if (base) {
            if (detail) reservoirRow(nr, w);
            continue;
        }

        // What the accounts that take evaporation hold and have room for.
        for (std::int32_t n = rs1.nowner(nr); n < rs1.nowner(nr + 1); ++n) {
            if (takesEvaporation(n)) {
                rs1.curown(n) = std::clamp(rs1.curown(n), 0.0f, std::max(rs1.ownmax(n), 0.0f));
                w.sumc += rs1.curown(n);
                w.spc += rs1.ownmax(n) - rs1.curown(n);
            }
            rs1.curown1(n) = rs1.curown(n);
        }
        rs1.evap(nr) = std::max(std::min(rs1.evap(nr), w.sumc), -w.spc);
        w.ev = w.taken = rs1.evap(nr);
        rs1.evacar(nr) = 0;

        if (std::fabs(w.ev) <= small) {
            // Too small to charge: neither the storage nor the accounts
            // take it now, so none is reported either; it waits for the
            // next step.
            w.icase = 1;
            rs1.evacar(nr) = w.ev;
            rs1.evap(nr) = 0;
        } else if (w.ev > small && w.sumc <= small) {
            w.icase = 2;
            rs1.evap(nr) = 0;
        } else if (w.ev < -small && w.spc <= small) {
            w.icase = 3;
            rs1.evap(nr) = 0;
        } else {
            // Storage first: never below empty, never above capacity.
            float& sto = rs1.cursto(nr);
            const float old = sto;
            if (sto - w.ev >= dry) {
                sto -= w.ev;
            } else {
                rs1.evap(nr) = sto;
                sto = 0;
            }
            if (sto > rs1.volmax(nr)) {
                rs1.evap(nr) = old - rs1.volmax(nr);
                sto = rs1.volmax(nr);
            }
            w.icase = 4;
            w.taken = w.rem = rs1.evap(nr);
            chargeAccounts(nr, w, detail && nr == 1);
            // Shares too small to charge leave up to 0.1 af with no
            // account: the storage keeps it and the next step charges it,
            // so that storage, accounts and evaporation agree.
            if (std::fabs(w.rem) >= dry) {
                sto += w.rem;
                rs1.evap(nr) -= w.rem;
                rs1.evacar(nr) = w.rem;
            }
        }

        if (detail) {
            reservoirRow(nr, w);
            accountListing(nr, w);
        }
        chekres(ind.nlog, 1, routine, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    }
}

}  // namespace tav
