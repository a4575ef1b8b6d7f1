/*
 * Reads the diversion stations (*.dds) into the data model at the start of the run and derives the
 * tables that the demand input in getdem.cpp relies on. getdiv zeroes the counters, finds and
 * opens the file, and lets DdsReader read one record group per structure: station, owners, user,
 * monthly efficiencies, return lines. Owners, users and returns go into flat lists shared by the
 * structures, and the per-structure counts become start positions only after the last group. The
 * network nodes must be loaded before, because structure and return locations are looked up among
 * them. Bad data ends the run through stop, so a return from getdiv means that the whole file was
 * accepted.
 */
#include "input/getdiv.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "input/getris.h"
#include "input/getrtn.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view routine = "GetDiv";
constexpr std::int32_t nf = 4;  // unit of the station file

// The station record: ID, name, river node ID, on/off switch, capacity,
// number of owners, replacement type, 1 column not read, daily ID.
constexpr std::string_view stationRecord = "(a12,a24,a12,i8,f8.0,i8,i8,1x,a12)";
// The user record: 12 columns not read, name, 12 columns not read, demand
// code, number of return records, average efficiency (two implied
// decimals), area, use type, the last field (kept as a real).
constexpr std::string_view userRecord = "(12x,a24,12x,i8,i8,f8.2,f8.0,i8,i8)";

// Log and check-file lines.
constexpr std::string_view ownerLine = "(i5,' Owner Name = ',a24,' Percent = ',f10.0)";
constexpr std::string_view upstreamLine = "(i5,1x,a12,1x,a24,1x,a12,1x,a12)";
constexpr std::string_view carrierLine = "(i5,1x,a12,2i5,i8,12f8.2)";
constexpr std::string_view countLine = "(a,i5)";

// Owner percents must add to 100 within this many percent: the shares are
// read as 4-byte reals, so a split like 33.33 / 33.33 / 33.34 does not add
// to 100 exactly.
constexpr long double ownerTolerance = 0.001L;

// Every stop of the reader ends this way.
[[noreturn]] void stop() {
    // The log gets its closing line before stopin ends the run. As this function is declared
    // noreturn, code after a call to it may count on the check that led there having passed.
    logBlock({"  GetDiv; Stopped in GetDiv"});
    stopin("  Stopped in GetDiv, see the log file (*.log)", "");
}

// How the reader reports the problems with its files.
const Reader reader{routine, stop, false};

[[noreturn]] void endOfFile(std::int32_t unit, const io::Text<256>& filena) { tav::endOfFile(reader, unit, filena); }
[[noreturn]] void readError(std::int32_t unit, const io::Text<256>& filena) { tav::readError(reader, unit, filena); }

// A read inside a structure's record group: the end of the file or a bad
// record stops the run.
void need(const io::ReadResult& r, const io::Text<256>& filena) {
    // The end of the file counts as an error here, unlike at a station record: a group that has
    // begun must be complete.
    if (r.end()) endOfFile(nf, filena);
    if (r.error()) readError(nf, filena);
}

// After opening, skipn moves past the leading comment records, so that the first formatted read
// meets a station record.
void open(io::Text<256>& filena) {
    openfile(reader, nf, filena);
    skipn(nf);
}

// Holds the state of one pass over the station file: the node lookups, the number of upstream
// returns listed so far and three flags about what the users ask for. structures must run before
// the flags are asked for, since they start false and are raised while users are read.
class DdsReader {
public:
    // The lookups are built from the node IDs and ind.numsta as they stand at this moment, so the
    // network has to be in place before a reader is made.
    explicit DdsReader(io::Text<256>& filena)
        : filena_(filena), nodes_(cid.cstaid, ind.numsta), returnNodes_(cid.cstaid, ind.numsta - 1) {}

    // Reads the structures; returns how many.
    std::int32_t structures() {
        // The loop has no bound of its own. The failing call is the one after the last structure,
        // hence nd - 1: if the call with nd = 4 returns false, 3 structures were read.
        for (std::int32_t nd = 1;; ++nd)
            if (!structure(nd)) return nd - 1;
    }

    bool monthlyDemand() const { return monthly_; }
    bool anyDemand() const { return anyData_; }
    bool carriers() const { return carriers_; }

private:
    // One record group; false when the structures have ended.
    bool structure(std::int32_t nd) {
        io::Text<12> id, cgoto, daily;
        io::Text<24> name;
        std::int32_t onoff = 0, nowner = 0, reptyp = 0;
        float cap = 0;
        const io::ReadResult r = io::readf(nf, stationRecord, {id, name, cgoto, onoff, cap, nowner, reptyp, daily});
        // Tested before the error flag, because a closing record need not fit the station format
        // and must end the list rather than stop the run.
        if (r.end() || endsData(io::lastRecord(nf))) return false;
        if (r.error()) readError(nf, filena_);
        id = io::adjustl(id);
        const bool last = id.blank();
        // The limit does not apply to the blank closing record: a file with exactly maxdiv
        // structures meets it at nd = maxdiv + 1 and is still accepted.
        if (nd > maxdiv && !last) {
            bothBlock({" GetDiv; Problem. Too MANY DIVERSION PROJECTS,     MAXIMUM = " + i5(maxdiv)});
            stop();
        }
        // A blank ID ends the structures once its owner records are read;
        // nothing of it is kept but those.
        owners(id, name, nowner);
        if (last) return false;

        const std::int32_t code = dailyCode(daily, id);
        cid.cdivid(nd) = id;
        name1.divnm(nd) = name;
        setWords(sy1.divnam, nd, name.view());
        daycomc.cdividy(nd) = daily;
        daycom.idayd(nd) = code;
        dv1.idvon(nd) = onoff;
        dv1.divcap(nd) = cap;
        repx.ireptyp(nd) = reptyp;
        // A count, not yet a position: each structure has one user. It is stored one entry ahead,
        // at nd + 1, so that cumulative can later turn the counts into starts; the owner counts
        // below follow the same scheme.
        dv1.iusbeg(nd + 1) = 1;
        divownc.ndowner(nd + 1) = nowner;
        dv1.idvcod(nd) = 20100;

        if (cgoto.blank()) locationMessage(id, cgoto);
        const std::int32_t is = nodes_.first(cgoto);
        if (is == 0) {
            locationMessage(id, cgoto);
            stop();
        }
        // From here idvsta(nd) is a valid node index. If several structures share a node, icalst
        // keeps the last one read.
        dv1.idvsta(nd) = is;
        callcom.icalst(is) = nd;

        // Comes last because the return lines read inside need the structure's name for their
        // message and its node for the upstream check.
        user(nd, id);
        return true;
    }

    [[noreturn]] static void negativeCount(std::string_view what, std::int32_t n, const io::Text<12>& id) {
        bothBlock({"  GetDiv; Problem. Negative number of " + text(what) + " = " + i5(n),
                   "          for diversion ID: " + text(id.view())});
        stop();
    }

    // The owners of the structure: entries numdown+1 .. numdown+nowner.
    void owners(const io::Text<12>& id, const io::Text<24>& name, std::int32_t nowner) {
        // Checked before the count is used, as a negative one would pass the limit test and move
        // numdown backwards.
        if (nowner < 0) negativeCount("owners", nowner, id);
        if (divownc.numdown + nowner > maxdown) {
            bothBlock({" GetDiv; Problem. Too MANY DIVERSION OWNERS,       MAXIMUM = " + i5(maxdown)});
            stop();
        }
        // numdown moves only after the loop, so k0 + k addresses the new entries throughout. With
        // 5 owners stored and 2 to add, entries 6 and 7 are filled and numdown becomes 7.
        const std::int32_t k0 = divownc.numdown;
        if (nowner >= 2) {
            logLine(io::formatl({"  GetDiv; FYI multiple owners for", " Diversion ", id, " ", name}));
            long double sum = 0;
            for (std::int32_t k = 1; k <= nowner; ++k) {
                io::Text<24> owner;
                float pct = 0;
                need(io::readl(nf, {owner, pct}), filena_);
                logLine(io::formatl({"  GetDiv; ", owner, pct}));
                sum += pct;
                divownc.cdivown(k0 + k) = owner;
                divownc.pctown(k0 + k) = pct * 0.01f;
            }
            // The sum is taken from the percents as read, before they are scaled, and either
            // direction fails: 99.9 and 100.1 both stop the run.
            if (std::fabs(sum - 100.0L) > ownerTolerance) {
                logBlock({"  GetDiv; Problem diversion ownership is less than 100% for ID: " + text(id.view()),
                          "          (the percents must add to 100 within 0.001)"});
                for (std::int32_t k = 1; k <= nowner; ++k)
                    io::writef(ind.nlog, ownerLine, {k, divownc.cdivown(k0 + k), divownc.pctown(k0 + k) * 100.0f});
                stop();
            }
        } else if (nowner == 1) {
            // A single owner has no record in the file, so the structure's own name stands in.
            // With a count of 0 nothing is stored and nothing is read.
            divownc.cdivown(k0 + 1) = name;
            divownc.pctown(k0 + 1) = 100.0f;
        }
        divownc.numdown += nowner;
    }

    static void locationMessage(const io::Text<12>& id, const io::Text<12>& cgoto) {
        bothBlock({"  GetDiv; Problem for diversion id = " + text(id.view()),
                   "          in the diversion station file (*.dds) ",
                   "          the river location (cgoto) = " + text(cgoto.view()),
                   "          cannot be found in the network file (*.rin)",
                   "          (If the id looks ok, Check to be sure it", "          does not contain a tab character"});
    }

    // The user of structure nd, its efficiencies and its return entries.
    void user(std::int32_t nd, const io::Text<12>& id) {
        // Counted before the limit test, so the message shows the number that went over it. As the
        // counter starts at 0 and each structure adds one user, nu equals nd.
        ++ind.numuse;
        if (ind.numuse > maxuse) {
            bothBlock(
                {"  GetDiv; Problem. Too MANY DIVERSION USERS      " + i5(ind.numuse) + "  MAXIMUM = " + i5(maxuse)});
            stop();
        }
        const std::int32_t nu = ind.numuse;

        io::Text<24> userName;
        std::int32_t idvcom = 0, nret = 0, irturn = 0, aux = 0;
        float effa = 0, area = 0;
        need(io::readf(nf, userRecord, {userName, idvcom, nret, effa, area, irturn, aux}), filena_);
        dv1.area(nu) = area;
        dv1.dvaux(nu) = float(aux);
        dv2.irturn(nu) = irturn;
        dv3.diveffa(nu) = effa;
        if (irturn == 3) carriers_ = true;

        // The sign of the average chooses the form of the data. With 60.00 all twelve months get
        // 60 and no record follows; with -60.00 the twelve monthly values are read from the next
        // record. The small margin keeps a zero on the constant side.
        if (effa >= -0.001f) {
            for (int m = 1; m <= 12; ++m) dv3.diveff(m, nu) = effa;
        } else {
            need(io::readl(nf, {dv3.diveff.seq1(1, 12, nu)}), filena_);
        }
        if (irturn == 4) {
            for (int m = 1; m <= 12; ++m) {
                if (dv3.diveff(m, nu) - 100.0f > 0.001f) {
                    logBlock({"  GetDiv; Problem for Div or Well station = " + text(id.view()) +
                                  " type = 4 which indicates transmountain, but",
                              "          efficiency is not 100%.          To do; Change type or efficiency data to "
                              "100%"});
                    stop();
                }
            }
        }

        // Must come before the code is stored and counted: an annual code becomes 5 in a base-flow
        // run, and that user then adds nothing to ndivin.
        if (ind.ioptio == 1 || ind.ioptio == 9) baseflowCodes("GetDiv", idvcom, id);
        dv1.idvcom(nu) = idvcom;
        if (idvcom != 5) {
            ++ind.ndivin;
            anyData_ = true;
            if (idvcom == 1 || idvcom == 3) monthly_ = true;
        }

        returns(nd, nu, nret, id);
    }

    // The n return lines of user nu: entries numrtn+1 .. numrtn+n.
    void returns(std::int32_t nd, std::int32_t nu, std::int32_t n, const io::Text<12>& id) {
        if (n < 0) negativeCount("return flow records", n, id);
        // Set before the early return, so that a user without return lines still has its count of
        // 0 when the counts are summed.
        dv2.nrtn(nu + 1) = n;
        if (n == 0) return;
        if (ind.numrtn + n > maxrtn) {
            bothBlock({" GetDiv; Problem. Too MANY RETURN FLOW STATIONS, MAX = " + i5(maxrtn)});
            stop();
        }
        // An interval of -999 means the return lines name their delay table by a text ID instead
        // of a number. Both fields are stored below; the one not read stays blank or 0.
        const bool textDelay = ind.interv == -999;
        for (std::int32_t k = ind.numrtn + 1; k <= ind.numrtn + n; ++k) {
            io::Text<12> at, delayId;
            float pct = 0;
            std::int32_t delay = 0;
            if (textDelay)
                need(io::readf(nf, returnLineText, {at, pct, delayId}), filena_);
            else
                need(io::readf(nf, returnLine, {at, pct, delay}), filena_);
            at = io::adjustl(at);
            const std::int32_t is = returnNodes_.first(at);
            if (is == 0 || cid.cstand(is).blank()) {
                bothBlock({"  GetDiv: Problem. Return flow to: " + text(at.view()) + " from Diversion:",
                           "          ID: " + text(id.view()) + " Named: " + text(name1.divnm(nd).view()),
                           "          was not found or is not allowed at the last",
                           "          river station.  For the latter case, add one",
                           "          additional river node to the *.rin file"});
                stop();
            }
            // Stored before the upstream check, which only warns: a return above the structure's
            // node remains in force.
            dv2.irnsta(k) = is;
            dv2.pcttot(k) = pct;
            dv2.idlytb(k) = delay;
            dv2.crtndl(k) = delayId;
            upstream(nd, is);
        }
        // Added after the loop, whose bounds are computed from the old value.
        ind.numrtn += n;
    }

    // Lists a return that reaches the river at or above the structure's
    // own node: the structure's node lies on the way down from it.
    void upstream(std::int32_t nd, std::int32_t is) {
        const io::Text<12>& own = cid.cstaid(dv1.idvsta(nd));
        // The walk starts at the return node and goes downstream. Answering true goes on to the
        // next node, false ends it, so a return is listed at most once. A return to the
        // structure's own node matches at the first step and is listed too.
        walkToOutletChecked(routine, is, [&](std::int32_t k) {
            if (cid.cstaid(k) != own) return true;
            if (++hits_ == 1) {
                logLine("  GetDiv; Warning See *.chk for details regarding: Return Flows");
                chkLine("  GetDiv; Problem the following structure(s) return water upstream");
                chkLine("");
                chkLine("    # Str ID       Str Name                 Located at   Returns to");
                chkLine("_____ ____________ ________________________ ____________ ____________");
            }
            io::writef(ind.nchk, upstreamLine, {hits_, cid.cdivid(nd), words(sy1.divnam, nd), own, cid.cstaid(is)});
            return false;
        });
    }

    // The name buffer shared through charx, quoted in the read messages; it has to keep this
    // file's name for as long as the reader is in use.
    io::Text<256>& filena_;
    const IdIndex nodes_;        // structure locations: all nodes
    const IdIndex returnNodes_;  // return locations: all but the last node
    std::int32_t hits_ = 0;        // upstream returns listed
    bool monthly_ = false;         // some user asks for monthly demand data
    bool anyData_ = false;         // some user asks for demand data
    bool carriers_ = false;        // some structure is a carrier
};

void carrierListing() {
    logLine("  GetDiv; Warning See *.chk for details regarding: Carrier Efficiency");
    chkLine("  GetDiv; FYI the folloinw structures are carriers");
    chkLine("          and therefore always use average efficiency");
    std::string header = "    # ID             nd iuse  irturn";
    for (int m = 1; m <= 12; ++m) header += " DivEff " + std::to_string(m);
    chkLine(header);
    std::int32_t count = 0;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        // Valid because each structure has exactly one user, numbered in the same order.
        const std::int32_t nu = nd;
        if (dv2.irturn(nu) != 3) continue;
        ++count;
        io::writef(ind.nchk, carrierLine, {count, cid.cdivid(nd), nd, nu, dv2.irturn(nu), dv3.diveff.seq1(1, 12, nu)});
    }
}

}  // namespace

// Base-flow runs use no annual demands and no efficiency weighting.
void baseflowCodes(std::string_view routine, std::int32_t& idvcom, const io::Text<12>& id) {
    const std::string r(routine);
    // Code 5 asks for no data, so demyr sets these demands to zero instead of leaving them to the
    // annual file.
    if (idvcom == 2 || idvcom == 4) {
        idvcom = 5;
        logLine(rule72());
        logLine("  " + r + "; Warning, Annual diversions not used in base flow calcs");
    }
    // Code 1 takes the monthly values as total diversions. Under code 3 store would divide them by
    // the efficiency: 30 cfs at 60 % would become 50 cfs.
    if (idvcom == 3) {
        idvcom = 1;
        logLine(rule72());
        logLine("  " + r + "; Problem, In Baseflow mode yet diversion code in *.dds says IWR data provided "
                "(idvcom = 3). for ID = " + std::string(id.view()));
        logLine("          Set to 1 to avoid having historic diversion data weighted by efficiency.");
    }
    // A switch of the whole run, not of this user, so the message appears once: later users find
    // it already 1. Other values would let dtotyr scale the well demand by efficiencies (2) or
    // raise demands to the decrees (5).
    if (wel.idemtyp != 1) {
        wel.idemtyp = 1;
        logLine(rule72());
        logLine("  " + r + "; Warning, for baseflow calculations reset control");
        logLine("          variable icondem (idemtyp) = 1 to insure no ");
        logLine("          adjustments to historic diversion and well");
        logLine("          pumping data");
    }
}

void getdiv(std::int32_t nin, std::int32_t /*ionly*/, std::int32_t /*nwork*/) {
    // The reader appends behind these counters, so they have to be zero before the first group,
    // also when no file is given.
    ind.ndivin = 0;
    ind.numuse = 0;
    ind.numrtn = 0;
    divownc.numdown = 0;

    logLine(rule72());
    logLine("  GetDiv; Diversion Station " + text(io::Text<24>("(*.dds)").view()));
    io::Text<256>& filena = charx.filena;
    getfile(reader, nin, slotDiversionStation, filena);

    std::int32_t numdiv = 0;
    bool monthly = false, anyData = false, carriers = false;
    if (nofile(filena)) {
        logLine(" GetDiv; FYI no diversion data provided");
    } else {
        open(filena);
        DdsReader dds(filena);
        numdiv = dds.structures();
        monthly = dds.monthlyDemand();
        anyData = dds.anyDemand();
        carriers = dds.carriers();
        // Frees unit 4, the number under which demyr reads the monthly demands.
        io::close(nf);
    }
    ind.numdiv = numdiv;
    wel.numdxw = numdiv;
    io::writef(ind.nlog, countLine, {"  GetDiv; Number of Diversions       = ", numdiv});

    // Gives 0 when no user needs demand data, 1 when the needed data are all annual, and 3 when
    // some are monthly; 2 cannot arise, as a monthly user sets both flags. demyr skips the monthly
    // file on 1.
    ind.idemsrc = (monthly ? 2 : 0) + (anyData ? 1 : 0);
    // Turns the counts into starts, once all are known. The users of structure nd then run from
    // iusbeg(nd) to iusbeg(nd + 1) - 1, the range the loops in getdem.cpp use.
    cumulative(dv1.iusbeg, ind.numdiv);
    cumulative(divownc.ndowner, ind.numdiv);
    cumulative(dv2.nrtn, ind.numuse);

    if (carriers) carrierListing();

    // Done after the whole file is read, over all numrtn entries at once; a false result means
    // that the table of return stations is full.
    if (!addReturnNodes(dv2.irnsta, ind.numrtn)) {
        logBlock({" GetDiv; Problem. Too many return stations, max = " + i5(maxrtnst)});
        stop();
    }
}

}  // namespace tav
