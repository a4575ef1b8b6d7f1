#include "input/dayest.h"

#include <algorithm>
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
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "input/closs.h"
#include "input/daydata.h"
#include "input/daydist.h"
#include "input/getdly.h"
#include "input/getflow.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t gageUnit = 81, divUnit = 82, ifrUnit = 83, welUnit = 84, resUnit = 85;
constexpr std::int32_t dldUnit = 87, iwrUnit = 88, callUnit = 90, xtpUnit = 96;

bool simulation() { return ind.ioptio == 2 || ind.ioptio == 8; }

[[noreturn]] void stopDayest() { stopin("Dayest"); }

// ---- the first call ------------------------------------------------------------------------

// One daily series of the run mode, or the daily call file (search kind
// 2, its heading on the screen too).
struct Series {
    std::int32_t slot, unit, count, type;
    std::string_view heading;
    std::int32_t idayx = 1;
};

// Opened and positioned at the first month of the study; a file the data
// set does not name, a missing or a blank one holds no records (its unit
// stays closed).
void openSeries(std::int32_t iin, const Series& s) {
    logLine("");
    if (s.idayx == 2) bothLine(s.heading);
    else logLine(s.heading);
    if (s.unit == gageUnit) logLine(io::formatl({"Dayest; numrun", ind.numrun}));
    io::Text<256>& filena = charx.filena;
    std::int32_t open = 2;
    if (ind.infile == 1) {
        filena = charx.filreg(s.slot);
        if (nofile(filena)) open = 1;
    }
    float facx = 0;
    std::int32_t idummy = 0;
    chekpor(iin, s.unit, ind.nlog, -1, open, s.count, sy1.iyrmo(1), daycom.imstr, s.idayx, s.type, facx, names.cyr1,
            maxfn, ind.infile, idummy, charx.fpath1, filena);
}

// The first 72 characters of a name, without the blanks after it.
std::string first72(const io::Text<256>& name) { return io::Text<72>(name.view().substr(0, 72)).str(); }

[[noreturn]] void delayProblem(const io::Text<256>& filena) {
    logBlock({"  Dayest; Problem opening or reading the Daily delay file ", "          " + first72(filena),
              "           read from the response (*.rsp) file"});
    stopDayest();
}

// A table's ID as the keys of the lookup by ID compare it: a numeric ID
// left-justified, as the character form of the monthly file writes its
// text IDs.
io::Text<12> tableKey(std::int32_t id) { return io::adjustl(io::Text<12>(io::formatf("(i12)", {id}))); }

// The daily delay tables, into the places of the monthly ones.
void readDelays(const io::Text<256>& filena) {
    daycom.ndlymxd = 0;
    const float scale = ind.interv == -100 ? 100.0f : 1.0f;
    if (ind.interv > 0) {
        logBlock({"  Dayest; The variable interv from the control file (*.ctl) must be a negative value and data in "
                  "both the monthly",
                  "           and daily delay tables must be formatted accordingly"});
        stopDayest();
    }
    std::int32_t nt = 0;
    for (;;) {
        const long before = io::recordsRead(dldUnit);
        std::int32_t id = 0, n = 0;
        io::ReadResult r = io::readl(dldUnit, {id, n});
        if (r.end() || (r.error() && endsData(io::lastRecord(dldUnit)))) break;
        if (r.error()) delayProblem(filena);
        // Both limits are met before anything of the table is stored.
        if (++nt > maxdly) {
            logBlock({"  Dayest; Too many Daily delay tables in (*.dld),    Maximum = " + i5(maxdly)});
            stopDayest();
        }
        if (n > maxdld) {
            logBlock({"  Dayest; Problem daily delay table " + i5(id) + " has" + i5(n) + " values,",
                      "          more than the maximum of" + i5(maxdld)});
            stopDayest();
        }
        // A table of no values would lose every return that goes through it.
        if (n < 0) {
            logBlock({"  Dayest; Problem daily delay table " + i5(id) + " has a negative number of values" + i5(n),
                      "          in (*.dld)"});
            stopDayest();
        }
        if (n > 0) {
            io::backspace(dldUnit, int(io::recordsRead(dldUnit) - before));
            r = io::readl(dldUnit, {id, n, daycom.dlyratd.seq1(1, n, nt)});
            if (!r.ok()) delayProblem(filena);
        }
        sy3.idly(nt) = id;
        ind.ndly(nt) = n;
        daycom.ndlymxd = std::max(daycom.ndlymxd, n);
        float sum = 0;
        for (std::int32_t j = 1; j <= n; ++j) {
            daycom.dlyratd(j, nt) *= scale;
            sum += daycom.dlyratd(j, nt);
        }
        sy3.dlytot(nt) = sum;
    }
    ind.numdly = nt;
}

// The monthly lookup gave every return entry the position of its monthly
// table.  A daily file that holds a table for every monthly ID gives each
// entry the daily table of its monthly table's ID, whatever their order;
// otherwise the entries keep the positions, and the positions whose IDs
// differ are listed.
void dailyTables(std::int32_t monthly, const Arr1<io::Text<12>>& monthlyKeys) {
    if (monthly == 0) return;
    Arr1<io::Text<12>> keys(std::max(ind.numdly, 1));
    for (std::int32_t k = 1; k <= ind.numdly; ++k) keys(k) = tableKey(sy3.idly(k));
    const IdIndex daily(keys, ind.numdly);
    Arr1<std::int32_t> to(monthly);
    bool every = true, same = true;
    for (std::int32_t k = 1; k <= monthly; ++k) {
        to(k) = daily.last(monthlyKeys(k));
        every = every && to(k) != 0;
        same = same && to(k) == k;
    }
    if (every) {
        if (same) return;
        for (const DelayList& list : delayLists())
            for (std::int32_t i = 1; i <= list.count; ++i) {
                std::int32_t& t = (*list.ids)(i);
                if (list.skipNoTable && t == noPlanReturns) continue;
                if (t >= 1 && t <= monthly) t = to(t);
            }
        logBlock({"  Dayest; FYI the daily delay tables (*.dld) stand in another order than the monthly ones;",
                  "          each return entry takes the daily table of its monthly table's ID"});
        return;
    }
    logBlock({"  Dayest; Warning the daily delay tables (*.dld) do not hold a table for every ID of the",
              "          monthly delay tables; each return entry takes the daily table at the position",
              "          of its monthly table, and these positions hold other IDs:",
              "              # Monthly ID   Daily ID"});
    for (std::int32_t k = 1; k <= monthly; ++k) {
        if (k <= ind.numdly && keys(k) == monthlyKeys(k)) continue;
        logLine("          " + i5(k) + " " + text(monthlyKeys(k)) + " " +
                (k <= ind.numdly ? text(keys(k)) : std::string("none")));
    }
}

void delayFile(std::int32_t iin) {
    logLine("");
    logLine(" Dayest; Opening Daily Return Data (*.dld)");
    io::Text<256>& filena = charx.filena;
    if (ind.infile == 1) {
        filena = charx.filreg(slotDelayTableDaily);
    } else {
        std::string rec;
        filena = "*.dld";
        if (io::readRecord(iin, rec) != io::Status::ok) delayProblem(filena);
        filena = rec.substr(0, 72);
    }
    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(dldUnit, filena.trimmed(), io::Open::old)) delayProblem(filena);
    logLine("     " + first72(filena));
    skipn(dldUnit);

    // The IDs of the monthly tables, before the daily ones take their places.
    const std::int32_t monthly = ind.numdly;
    Arr1<io::Text<12>> monthlyKeys(std::max(monthly, 1));
    for (std::int32_t k = 1; k <= monthly; ++k)
        monthlyKeys(k) = ind.interv == -999 ? io::adjustl(cid.cdlyid(k)) : tableKey(sy3.idly(k));

    readDelays(filena);
    io::close(dldUnit);
    dailyTables(monthly, monthlyKeys);
    logLine("  Dayest; calling closs");
    closs(1);
}

void firstCall(std::int32_t iin) {
    const bool sim = simulation();
    const Series gages{slotStreamBaseDaily, gageUnit, ind.numrun, 13, " Dayest; Opening daily streamflow (*.rid)"};
    const Series iwr{slotCwrDaily, iwrUnit, ind.numdiv + wel.numdivw, 22,
                     sim ? " Dayest; Opening Daily IWR (*.ddx?)" : " Dayest; Opening Daily IWR (*.iwd)"};
    if (sim) {
        openSeries(iin, gages);
        openSeries(iin, {slotDiversionDemandDaily, divUnit, ind.numdiv, 14,
                         " Dayest; Opening daily demands (*.ddd)"});
        openSeries(iin, {slotInstreamDemandDaily, ifrUnit, ind.numifr, 15,
                         " Dayest; Opening Daily InstreamFlow (*.ifd)"});
        if (wel.iwell != 0)
            openSeries(iin, {slotWellDemandDaily, welUnit, wel.numdivw, 23,
                             " Dayest; Opening daily well demand (*.wed)"});
        openSeries(iin, {slotReservoirTargetDaily, resUnit, ind.numres, 16,
                         " Dayest; Opening Daily Reservoir Targets (*.tad)"});
        delayFile(iin);
        if (effmaxc.ieffmax != 0) openSeries(iin, iwr);
    } else {
        delayFile(iin);
        if (effmaxc.ieffmax != 0) openSeries(iin, iwr);
        openSeries(iin, {slotStreamGageHistoricDaily, gageUnit, ind.numrun, 13,
                         " Dayest; Opening daily historic  streamflow (*.riy)"});
        openSeries(iin, {slotDiversionHistoricDaily, divUnit, ind.numdiv, 14,
                         " Dayest; Opening daily historic diversion (*.dhy)"});
        if (wel.iwell != 0)
            openSeries(iin, {slotWellHistoricDaily, welUnit, wel.numdivw, 23,
                             " Dayest; Opening daily historic well pumping (*.why)"});
        openSeries(iin, {slotReservoirHistoricDaily, resUnit, ind.numres, 16,
                         " Dayest; Opening Daily Historic Reservoir End-Of-Day (*.eoy)"});
    }
    openSeries(iin, {slotDownstreamCall, callUnit, 1, downstreamCallType,
                     " Dayest; Opening daily call file (*.cal)", 2});
    if (ind.ichk == 8) outtop(xtpUnit, -2, 48);
}

// ---- the month call ------------------------------------------------------------------------

// The month being spread: its year, month and days, and the detail asked for.
struct Month {
    std::int32_t mon, iyr, imo, imd;
    std::int32_t echo;  // the records and the distributions, to the log
};

// One kind of demand station: its IDs, names, demand types and
// efficiencies, for the consumptive patterns of its records.
struct Demands {
    const Arr1<io::Text<12>>& ids;
    const Arr1<io::Text<24>>& names;
    std::int32_t count;
    const Arr1<std::int32_t>& type;
    const Arr2<float>& eff;
};

// A record of demand type 3 is an irrigation water requirement: at no
// efficiency it asks for water no demand can carry.
[[noreturn]] void noEfficiency(const Demands& k, std::int32_t nd, const Month& m, std::int32_t d, float value) {
    logBlock({"  Dayest; Problem division by zero",
              "          Daily demand data provided as IWR is > 0 and efficiency is 0 for: ",
              io::formatf("('          ID: ',a12,' Name: ',a24,' Date: ',2i5,' Day: ',i3,' Demand: ',f8.2,"
                          "' Efficiency: ',f8.0)",
                          {k.ids(nd), k.names(nd), m.iyr, m.imo, d, value, k.eff(m.mon, nd)})});
    stopDayest();
}

// The consumptive pattern of each of the num records of the month, by the
// demand type and efficiency of the station whose record it is: type 1 a
// total, its consumptive part at the efficiency; type 3 a requirement,
// which is the pattern, the record becoming the total at the efficiency.
// A record of no station, or of another demand type, keeps its shape.
void patterns(const Demands& k, const Month& m, std::int32_t num, Arr2<float>& qdx, Arr2<float>& qdxc,
              const Arr1<io::Text<12>>& ids) {
    const IdIndex own(k.ids, k.count);
    for (std::int32_t j = 1; j <= num; ++j) {
        const std::int32_t nd = ids(j).blank() ? 0 : own.first(ids(j));
        const std::int32_t type = nd == 0 ? 0 : k.type(nd);
        const float e = nd == 0 ? 0 : k.eff(m.mon, nd);
        if (type == 3 && e <= 0.001f)
            for (std::int32_t d = 1; d <= m.imd; ++d)
                if (qdx(d, j) > 0.001f) noEfficiency(k, nd, m, d, qdx(d, j));
        for (std::int32_t d = 1; d <= 32; ++d) {
            if (type == 1) {
                qdxc(d, j) = e * qdx(d, j) * 0.01f;
            } else if (type == 3) {
                qdxc(d, j) = e > 0.001f ? qdx(d, j) : 0.0f;
                qdx(d, j) = e > 0.001f ? qdx(d, j) / (0.01f * e) : 0.0f;
            } else {
                qdxc(d, j) = qdx(d, j);
            }
        }
    }
}

void gages(const Month& m) {
    const bool sim = simulation();
    daydata(m.echo, gageUnit, sim ? 1 : 8, maxrun, ind.numrun, ind.nlog, m.iyr, m.imo, m.imd, daycom.qdxrun,
            daycomc.idsrun);
    daydist(m.echo == 1 || ind.ichk == 8 ? 1 : 0, sim ? 1 : 11, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxrun,
            ind.numrun, ind.numrun, daycom.idays, sy2.virinx, daycom.qdxrun, daycom.virind, daycomc.crunidy,
            daycomc.idsrun, cid.crisid);
    Arr2<float>& q = daycom.virind;
    if (ind.ichk == 8)
        for (std::int32_t k = 1; k <= ind.numrun; ++k)
            io::writef(xtpUnit, dailyVolumeRecord,
                       {m.iyr, m.imo, cid.crisid(k), q.seq1(1, 31, k), ind.faf(m.mon) * q(32, k)});
    // The gain rule: each gage keeps its flow less the flows of the gages
    // directly above it.  The historic flows of the base-flow modes keep
    // their totals too, and a gain made from a day without data has none.
    if (ind.iopflo != 1 && sim) return;
    if (!sim)
        for (std::int32_t k = 1; k <= ind.numrun; ++k)
            for (std::int32_t d = 1; d <= 32; ++d) daycom.virindx(d, k) = q(d, k);
    Arr2<float> gain(32, std::max(ind.numrun, 1));
    for (std::int32_t k = 1; k <= ind.numrun; ++k)
        for (std::int32_t d = 1; d <= 32; ++d) gain(d, k) = q(d, k);
    for (std::int32_t k = 1; k <= ind.numrun; ++k) {
        const std::int32_t down = sy2.irudn(k);
        if (down == 0) continue;
        for (std::int32_t d = 1; d <= 32; ++d) {
            if (sim) {
                gain(d, down) -= q(d, k);
            } else if (missingValue(q(d, k)) || missingValue(q(d, down))) {
                gain(d, down) = missingFlow;
            } else if (!missingValue(gain(d, down))) {
                gain(d, down) -= q(d, k);
            }
        }
    }
    for (std::int32_t k = 1; k <= ind.numrun; ++k)
        for (std::int32_t d = 1; d <= 32; ++d) q(d, k) = gain(d, k);
}

void diversions(const Month& m) {
    const bool sim = simulation();
    daydata(m.echo, divUnit, sim ? 2 : 9, maxdiv, ind.numdiv, ind.nlog, m.iyr, m.imo, m.imd, daycom.qdxdiv,
            daycomc.idsdiv);
    patterns({cid.cdivid, name1.divnm, ind.numdiv, dv1.idvcom, dv3.diveff}, m, ind.numdiv, daycom.qdxdiv,
             daycom.qdxdivc, daycomc.idsdiv);
    daydist(m.echo, sim ? 2 : 12, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxdiv, ind.numdiv, ind.numdiv,
            daycom.idayd, dv4.diver, daycom.qdxdiv, daycom.diverd, daycomc.cdividy, daycomc.idsdiv, cid.cdivid);
    daydist(m.echo, 7, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxdiv, ind.numdiv, ind.numdiv, daycom.idayd,
            dv4.diverir, daycom.qdxdivc, daycom.diverird, daycomc.cdividy, daycomc.idsdiv, cid.cdivid);
}

void instream(const Month& m) {
    daydata(m.echo, ifrUnit, 3, maxifr, ind.numifr, ind.nlog, m.iyr, m.imo, m.imd, daycom.qdxifr, daycomc.idsifr);
    daydist(m.echo, 3, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxifr, ind.numifr, ind.numifr, daycom.idayi,
            ifr.ifrdem, daycom.qdxifr, daycom.ifrdemd, daycomc.cifridy, daycomc.idsifr, cid.cifsid);
}

void wells(const Month& m) {
    const bool sim = simulation();
    const std::int32_t n = wel.numdivw;
    daydata(m.echo, welUnit, sim ? 4 : 10, maxdivw, n, ind.nlog, m.iyr, m.imo, m.imd, daycom.qdxwel, daycomc.idswel);
    patterns({wel.cdividw, wel.divnmw, n, wel.idvcomw, wel.diveffw}, m, n, daycom.qdxwel, daycom.qdxwelc,
             daycomc.idswel);
    daydist(m.echo, sim ? 6 : 16, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxdivw, n, n, daycom.idayw, wel.diverw,
            daycom.qdxwel, daycom.diverwd, daycomc.cdividyw, daycomc.idswel, wel.cdividw);
    daydist(m.echo, 8, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxdivw, n, n, daycom.idayw, wel.diverirw,
            daycom.qdxwelc, daycom.diverirwd, daycomc.cdividyw, daycomc.idswel, wel.cdividw);
}

// The targets are held by target record (itarsq gives each record's
// reservoir), the daily series by reservoir: each reservoir takes its own
// record's targets, and gives its month's value back to them.
void reservoirs(const Month& m) {
    daydata(m.echo, resUnit, 5, maxres, ind.numres, ind.nlog, m.iyr, m.imo, m.imd, daycom.qdxres, daycomc.idsres);
    const auto spread = [&](std::int32_t kind, Arr2<float>& qm) {
        daydist(m.echo, kind, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxres, ind.numres, ind.numres, daycom.idayr,
                qm, daycom.qdxres, daycom.tarmxd, daycomc.cresidy, daycomc.idsres, cid.cresid);
    };
    if (!simulation()) {
        spread(14, rs1.reseomm);
        return;
    }
    Arr2<float> byReservoir(12, maxres);
    for (std::int32_t k = 1; k <= rs1.numtar; ++k)
        if (rs1.itarsq(k) > 0)
            for (std::int32_t mo = 1; mo <= 12; ++mo) byReservoir(mo, rs1.itarsq(k)) = rs1.tarmx(mo, k);
    spread(4, byReservoir);
    for (std::int32_t k = 1; k <= rs1.numtar; ++k)
        if (rs1.itarsq(k) > 0) rs1.tarmx(m.mon, k) = byReservoir(m.mon, rs1.itarsq(k));
}

// The daily irrigation water requirement: the records of the diversions
// and then of the wells, in the diversion record table; each station takes
// the record its daily ID names among them all.
void requirements(const Month& m) {
    const std::int32_t n = ind.numdiv + wel.numdivw;
    if (n > maxdiv) {
        logBlock({"  Dayest; Problem diversion array is too small for IWR data.  To do make new variable",
                  "          numdiv = " + i5(ind.numdiv) + " numdivw = " + i5(wel.numdivw) + " total = " + i5(n) +
                      " Dimension = " + i5(maxdiv)});
        stopDayest();
    }
    daydata(m.echo, iwrUnit, 11, maxdiv, n, ind.nlog, m.iyr, m.imo, m.imd, daycom.qdxdiv, daycomc.idsdiv);
    daydist(m.echo, 9, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxdiv, ind.numdiv, n, daycom.idayd, effmaxc.diwr,
            daycom.qdxdiv, daycom.diwrd, daycomc.cdividy, daycomc.idsdiv, cid.cdivid);
    daydist(m.echo, 10, m.iyr, m.imo, m.mon, m.imd, sy1.mthday, maxdiv, wel.numdivw, n, daycom.idayw, effmaxc.diwrw,
            daycom.qdxdiv, daycom.diwrwd, daycomc.cdividyw, daycomc.idsdiv, wel.cdividw);
}

// The totals of each structure with its tied wells, and the month's
// values of the days back into the monthly arrays.
void totals(const Month& m) {
    const std::int32_t mon = m.mon;
    const bool iwr = effmaxc.ieffmax >= 1;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
        for (std::int32_t d = 1; d <= 32; ++d) {
            daycom.divertd(d, nd) = daycom.diverd(d, nd);
            daycom.diverirtd(d, nd) = iwr ? daycom.diwrd(d, nd) : daycom.diverd(d, nd) * dv3.diveff(mon, nd) * 0.01f;
        }
    if (wel.iwell > 0) {
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
            const std::int32_t nd = wel.idvdivw(nw);
            if (nd <= 0) continue;
            const float effd = dv3.diveff(mon, nd), effw = wel.diveffw(mon, nw);
            const float ratio = effd <= 0.01f || wel.idemtyp != 2 ? 1.0f : effw / effd;
            for (std::int32_t d = 1; d <= 32; ++d) {
                daycom.divertd(d, nd) += ratio * daycom.diverwd(d, nw);
                daycom.diverirtd(d, nd) = iwr ? daycom.diwrwd(d, nw) + daycom.diwrd(d, nd)
                                              : (daycom.diverwd(d, nw) * effw + effd * daycom.diverd(d, nd)) * 0.01f;
            }
        }
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        dv4.diver(mon, nd) = daycom.diverd(32, nd);
        dv4.diverir(mon, nd) = daycom.diverird(32, nd);
        effmaxc.diwr(mon, nd) = daycom.diwrd(32, nd);
        dv4.divert(mon, nd) = daycom.divertd(32, nd);
        dv4.diverirt(mon, nd) = daycom.diverirtd(32, nd);
    }
    if (wel.iwell <= 0) return;
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        wel.diverw(mon, nw) = daycom.diverwd(32, nw);
        wel.diverirw(mon, nw) = iwr ? daycom.diwrwd(32, nw) : daycom.diverirwd(32, nw);
    }
}

// ---- the daily call ------------------------------------------------------------------------

// A record of the call file that cannot be read, or that is not the next
// day of the month (why says so; blank for a record that cannot be read):
// the month's later days would take stale numbers and every later month
// would read out of step.
[[noreturn]] void callProblem(std::string_view why, bool shown) {
    logLine("");
    logLine("  DayEst; Problem reading file # " + i4(callUnit));
    logLine("          File name: *.cal");
    if (!why.empty()) logLine(why);
    if (shown) {
        logLine("          Problem record (next line):");
        logLine(io::lastRecord(callUnit));
    }
    stopDayest();
}

std::string missingDay(const Month& m, std::int32_t d) {
    return "          The daily call file needs every day of year, month" + i5(m.iyr) + i5(m.imo) +
           " in order: day" + i5(d) + " is not there";
}

void dailyCall(const Month& m) {
    const std::int32_t nd = m.imd;
    std::int32_t taken = 0;
    for (std::int32_t d = 1; d <= 31; ++d) {
        std::int32_t y = 0, mo = 0, day = 0;
        double admin = 0;
        const std::int32_t at = io::isOpen(callUnit) ? nextdata(callUnit, ind.nlog) : 2;
        io::ReadResult r{io::Status::end, ""};
        if (at == 1) r = io::readl(callUnit, {y, mo, day, admin});
        if (at == 3 || r.error()) callProblem("", true);
        // The end of the file once the month's days are read: the run ends
        // with the month.
        if (r.end()) {
            if (d > nd) break;
            callProblem(missingDay(m, d) + ", the file ends", false);
        }
        if (y != m.iyr || mo != m.imo) {
            if (d <= nd) callProblem(missingDay(m, d), true);
            io::backspace(callUnit);
            break;
        }
        if (day != d) callProblem(missingDay(m, d), true);
        // Day 29 of a February of 28 days is read and not used.
        if (d <= nd) dcallc.dcalld(d) = admin;
        taken = d;
    }
    if (ind.ichk != 6) return;
    logLine(std::string(60, '_'));
    logLine("  Dayest; for  Daily Call File (*.cal)             file 90");
    for (std::int32_t d = 1; d <= std::min(taken, nd); ++d)
        logLine(io::formatf("(3i5,f20.5)", {m.iyr, m.imo, d, dcallc.dcalld(d)}));
}

void monthCall() {
    const std::int32_t mon = ind.mon;
    const Month m{mon, sy1.iyrmo(mon), sy1.imomo(mon), sy1.mthday(mon), ind.ichk == 6 ? 1 : 0};
    if (ind.numrun > 0) gages(m);
    if (ind.numdiv > 0) diversions(m);
    if (simulation() && ind.numifr > 0) instream(m);
    if (wel.iwell > 0 && wel.numdivw > 0) wells(m);
    if (ind.numres > 0) reservoirs(m);
    if (effmaxc.ieffmax > 0) requirements(m);
    totals(m);
    if (dcallc.idcall != 0) dailyCall(m);
}

}  // namespace

void dayest(std::int32_t iin, std::int32_t ntype) {
    if (ntype == 0)
        firstCall(iin);
    else
        monthCall();
}

void dayrate(std::int32_t iday, std::int32_t it, float& v) {
    v = iday == 0 ? sy3.dlyrat(1, it) : daycom.dlyratd(1, it);
}

}  // namespace tav
