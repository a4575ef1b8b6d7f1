/*
 * Decides once a year how much water a reservoir sends down in spring, then releases it step by
 * step. A call that finds the counter below 1 runs decide, which rolls the past releases forward,
 * works out available water and spill, picks a mode and has sjripmo fill the months of sjrel.
 * While the month still asks for water, that call and later ones go on to release, which lowers
 * sjrel, the storage and the accounts and adds to relcur. The record sjripc carries these values
 * between calls, so the next decision rests on what was released, not on the pattern.
 */
#include "oprules/sjrip.h"

#include <algorithm>
#include <array>
#include <string>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/relframe.h"
#include "oprules/spill.h"
#include "river/chekres.h"
#include "river/lagring.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 15;  // "Sjrip" in the check's name table
constexpr std::string_view name = "Sjrip";

// The volumes of the decision (af).
constexpr float bigYear = 344000;   // a full release, and the three-year volume that asks for none
constexpr float lastYear = 166000;  // the year before that asks for none
constexpr std::int32_t leastAvail = 114;  // thousand af: at or below it nothing is released

// The pattern of each kind of year: April, May and June (af), each one
// more than its nominal volume.
struct Pattern {
    float april, may, june, annual;
};
constexpr Pattern none{0, 0, 0, 0};
constexpr Pattern small114{0, 26381, 87620, 114000};
constexpr Pattern middle166{0, 61290, 104711, 166000};
// June takes the rest of the full volume: 344,000 - 3,174 - 163,440 + 1 = 177,387, so the three
// months add up to 344,001.
constexpr Pattern full344{3174, 163440, bigYear - 3174 - 163440 + 1, bigYear};

// Modes 1, 4 and 5 fall to the default and release nothing, as does a number outside 1 to 13.
const Pattern& patternOf(std::int32_t mode) {
    switch (mode) {
        case 2: case 3: case 10: case 12: case 13: return small114;
        case 8: case 9: return middle166;
        case 6: case 7: case 11: return full344;
        default: return none;
    }
}

// The month of April and of July in the year type's order.
std::int32_t aprilOf(std::string_view cyr1) { return cyr1 == "  WYR" ? 7 : cyr1 == "  IYR" ? 6 : 4; }
// July is three months after April in each year type: month 10 for "  WYR", 9 for "  IYR" and 7
// otherwise.
std::int32_t julyOf(std::string_view cyr1) { return aprilOf(cyr1) + 3; }

// The state of one call. fac is the af in a cfs of the step, iown 0 means all accounts, and divact
// stays 0 unless release moves water.
struct SjripCall {
    std::int32_t l2 = 0;
    float fac = 0;
    std::int32_t nr = 0, iown = 0, iscd = 0;
    float divact = 0;
};

void trace(std::string_view label, std::int32_t n, std::initializer_list<float> values) {
    std::string line = "  Sjrip;" + io::formatf("(a8,i5,1x,a4,i5)", {io::Text<8>(label), sy1.iyrmo(ind.mon),
                                                                    charx.xmonam(ind.mon), n});
    for (float v : values) line += io::formatf("(f10.0)", {v});
    logLine(line);
}

[[noreturn]] void logic(std::string_view at) {
    logLine(" Sjrip; Problem with logic at " + std::string(at));
    stopin(name);
}

// The target of reservoir nr in month m of the year: the copy the target
// file's record of the reservoir keeps for the rule.
float targetOf(std::int32_t k, std::int32_t m) { return rs1.tarmxs(m, k); }

// The target record of reservoir nr, which rule l2 releases from; one
// the target file does not hold stops the run.
std::int32_t targetRecord(std::int32_t nr, std::int32_t l2) {
    for (std::int32_t k = 1; k <= rs1.numtar; ++k)
        if (rs1.itarsq(k) == nr) return k;
    logBlock({"  Sjrip; Problem the reservoir target file (*.tam) has no record of reservoir " + cid.cresid(nr).str(),
              "          which operating rule " + cid.corid(l2).str() + " (type 20) releases from",
              "          Recommend you add its targets to the *.tam file"});
    stopin(name);
}

// ---- the report -------------------------------------------------------------------------

bool reporting() { return sjripc.ixsj == 1 && io::isOpen(xsjUnit); }

void heading() {
    if (!reporting()) return;
    const auto line = [](std::string_view l) { io::writeLine(xsjUnit, l); };
    line("");
    line("");
    line(" San Juan RIP Rule Decision Tree Data ");
    line("                                  Avail+    Pertu-   Release   Release   Release");
    line(" Year  mon     Avail     Spill     Spill    bation   3-years    1-year   2-years AnnDemand MonDemand"
         "    MonRel   EndStor      Mode   Counter");
    line("  (1)  (2)       (3)       (4)       (5)       (6)       (7)       (8)       (9)      (10)      (11)"
         "      (12)      (13)      (14)      (15)");
    std::string rule = " ____ ____";
    for (std::int32_t k = 3; k <= 15; ++k) rule += " _________";
    line(rule);
}

void row(const SjripCall& c, float demand, float released, std::int32_t counter) {
    if (!reporting()) return;
    const Sjripc& s = sjripc;
    io::writef(xsjUnit, "(i5,1x,a4,11f10.0,2i10)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), s.sjavl, s.sjspill, s.sjavl + s.sjspill, s.sjsed,
                s.rel3yr, s.rel1yr, s.rel2yr, s.sjann, demand, released, rs1.cursto(c.nr), s.sjmode, counter});
}

// ---- the yearly decision (steps 4 to 6) --------------------------------------------------

std::int32_t mode(float avail, float spill) {
    Sjripc& s = sjripc;
    // Cut to whole thousands: 114,999 af gives 114 and ends in mode 1, while 115,000 af goes on.
    const std::int32_t ia = static_cast<std::int32_t>(0.001f * avail);
    // A spill below 1 af counts as none.
    const std::int32_t is = static_cast<std::int32_t>(spill);
    if (ia <= leastAvail) return 1;
    if (is == 0) {
        if (s.isjpert == 1) return 2;
        if (s.rel3yr >= bigYear) {
            if (s.rel2yr < 0) logic("#1");
            return 5;
        }
        return s.rel1yr >= lastYear ? 4 : 3;
    }
    if (spill >= bigYear) return 6;
    // The tests run in order, so each one relies on those before it having failed. With 250,000
    // available, a spill of 100,000, 400,000 released in three years and 100,000 in the last, the
    // sum of 350,000 passes, the three-year test fails and the one-year test gives mode 8, the
    // 166,000 pattern.
    if (avail + spill >= bigYear) {
        if (s.rel3yr < bigYear) return 7;
        if (s.rel1yr < lastYear) return 8;
        if (s.isjpert == 1) return 9;
        if (s.isjpert == 0) return 10;
        logic("#2");
    }
    // Modes 12 and 13 share the 114,000 pattern; only the number in the report tells them apart.
    if (s.rel3yr < bigYear) return 11;
    return s.rel1yr >= lastYear ? 12 : 13;
}

void decide(const SjripCall& c) {
    Sjripc& s = sjripc;
    // The past years move on: the year just ended joins them.
    s.rel3yr = s.relcur + s.rel2yr;
    // The sums must move from the longest to the shortest, since each reads the next shorter one
    // before it is overwritten. With rel1yr 200, rel2yr 300 and relcur 300, they become rel3yr
    // 600, rel2yr 500 and rel1yr 300.
    s.rel2yr = s.relcur + s.rel1yr;
    s.rel1yr = s.relcur;
    s.relcur = 0;

    const std::int32_t nr = c.nr, mon = ind.mon;
    const std::int32_t k = targetRecord(nr, c.l2);
    const float target = targetOf(k, mon), july = targetOf(k, julyOf(names.cyr1.view()));
    const float reserve = c.fac * s.sjrela;
    s.sjavl = rs1.cursto(nr) - target - reserve - s.sjavail;
    const float space = rs1.volmax(nr) - rs1.vol4(nr) - rs1.cursto(nr) - july;
    // There is a spill only when target, space and reserve add up to less than 0: target 30,000,
    // space -80,000 and reserve 10,000 give 40,000 af.
    s.sjspill = std::max(0.0f, -target - space - reserve);
    // The fraction is dropped, and mode compares the result with 0 and 1 exactly.
    s.isjpert = static_cast<std::int32_t>(s.sjsed);
    if (ind.ichk == 120) {
        logLine("");
        trace("sjrela", 0, {s.sjrela, c.fac});
        trace("sjavail", 1, {s.sjavl, rs1.cursto(nr), target, reserve, s.sjavail});
        trace("sjspace", 2, {space, rs1.volmax(nr), rs1.vol4(nr), rs1.cursto(nr), july});
        trace("sjspill", 3, {s.sjspill, target, space, reserve, 0.0f});
        trace("sjavsp", 3, {s.sjavl, s.sjspill});
    }
    // mode also reads the rolled sums and isjpert from the shared record, so those must be set
    // before this call.
    s.sjmode = mode(s.sjavl, s.sjspill);
    s.sjann = sjripAnnual(s.sjmode);
    sjripmo(s.sjmode, s.sjrel, names.cyr1.view());
}

// ---- the release (step 8) -----------------------------------------------------------------

void release(SjripCall& c, std::int32_t counter) {
    Sjripc& s = sjripc;
    const std::int32_t nr = c.nr, mon = ind.mon;
    // In af: what the month still asks for, but no more than the reservoir holds, or the account
    // when one is named.
    float v = std::max(0.0f, std::min(s.sjrel(mon), rs1.cursto(nr)));
    if (c.iown > 0) v = std::min(v, rs1.curown(c.iown));
    const float room = std::max(0.0f, rs1.flomax(nr) - sy2b.river(c.iscd));
    // Returning here leaves sjrel as it was, so a later step of the same month can try again.
    if (v / c.fac <= small || room <= small) return;

    // With fac 60, a month's 26,381 af is 439.7 cfs; a room of 400 cfs cuts that to 400, which
    // takes 24,000 af and leaves 2,381 for later steps.
    const float divact = c.divact = std::min(v / c.fac, room);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -divact, sy2.ndnnod(c.iscd), c.iscd, 2);
    addAvail(c.iscd, -divact);
    // Read before the storage falls, because the accounts are charged by what they held before the
    // release.
    const float held = rs1.cursto(nr);
    const float relaf = divact * c.fac;
    rs1.cursto(nr) -= relaf;
    rs1.relres(nr) += divact;
    opr1.tarrel(nr) += divact;
    if (counter == 1) heading();
    // Written between the two updates: the storage shown is after the release, the month's demand
    // before it.
    row(c, s.sjrel(mon), relaf, counter);
    s.relcur += relaf;
    s.sjrel(mon) = std::max(0.0f, s.sjrel(mon) - relaf);

    const bool traced = c.iown == 0 && ind.ichk == 120;
    if (traced) {
        logLine(io::formatl({"  Sjrip; nr iown nowner(nr+1) nowner(nr) nrown1", nr, 0, rs1.nowner(nr + 1),
                             rs1.nowner(nr), accountsOf(nr)}));
        logLine("  Sjrip; n1, relaf, curown(n1), cursto1, c, ct");
    }
    const float ct = chargeSpill(nr, c.iown, relaf, held, [&](std::int32_t i, float share, float sum) {
        if (traced)
            logLine("  Sjrip;" + io::formatf("(i5,10f8.0)", {i, relaf, rs1.curown(i), held, share, sum}));
    });
    // Only the charge to all accounts can miss the release; a single account is charged exactly
    // relaf.
    if (c.iown == 0 && shareMissed(ct, relaf)) {
        shareReport("Sjrip; ", ct, relaf);
        stopin(name);
    }
}

}  // namespace

// The nominal volume, not the sum of the months: mode 3 gives 114,000 while its months add up to
// 114,001.
float sjripAnnual(std::int32_t mode) { return patternOf(mode).annual; }

void sjripmo(std::int32_t mode, Arr1<float>& sjrel, std::string_view cyr1) {
    // Clears last year's amounts, which a mode without a release would otherwise leave standing.
    for (std::int32_t m = 1; m <= 12; ++m) sjrel(m) = 0;
    const Pattern& p = patternOf(mode);
    const std::int32_t april = aprilOf(cyr1);
    sjrel(april) = p.april;
    sjrel(april + 1) = p.may;
    sjrel(april + 2) = p.june;
}

void sjrip(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    SjripCall c;
    c.l2 = l2;
    c.fac = stepFac();
    // The account is read before anything moves: one that names none stops
    // the run.
    c.nr = opr2.iopsou(1, l2);
    c.iown = spillAccount(name, l2, c.nr, opr2.iopsou(2, l2));
    c.iscd = rs1.irssta(c.nr);
    a.divact = 0;
    // Leaving before the counter is touched keeps the year's decision open for the first call with
    // the rule on.
    if (ruleSwitch(l2) != RuleSwitch::on) return;

    Sjripc& s = sjripc;
    const std::int32_t mon = ind.mon;
    // A reference, so the count goes back to the caller and the next call knows that the year is
    // decided.
    std::int32_t& counter = a.recovery;
    bool go = true;
    if (counter < 1) {
        ++counter;
        decide(c);
        // A month without pattern: the year's decision is written alone.
        if (s.sjrel(mon) < 0.1f) {
            heading();
            row(c, s.sjrel(mon), s.sjrel(mon), counter);
            go = false;
        }
    } else if (s.sjrel(mon) >= 0 && s.sjrel(mon) <= 0.2f) {
        // With 0.2 af or less left the month is done, and the counter stands still.
        go = false;
    } else {
        ++counter;
    }
    if (go) release(c, counter);

    a.divact = c.divact;
    opr2.divo(l2) += c.divact;
    // The check also runs after a call that released nothing.
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

}  // namespace tav
