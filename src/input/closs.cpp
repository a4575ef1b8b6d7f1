/*
 * Works out, for each structure that is switched on, the percent of its water that does not come
 * back through its return or depletion entries, and stores it with the structure. closs walks
 * diversions, wells, reservoirs and plans and passes each entry range to one Check object. That
 * object counts the problems over all kinds and writes the messages. Its end() runs last and
 * decides whether the run goes on.
 */
#include "input/closs.h"

#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/console.h"
#include "io/format.h"

namespace tav {

namespace {

// Above this a structure returns more than its water: a warning.  Above
// the stop limit the run cannot go on.
constexpr float warnLimit = 100.001f;
// Between the two limits a total is reported but accepted: 100.05 is a warning, 100.2 stops the
// run.
constexpr float stopLimit = 100.1f;

// How the messages name one kind of structure.
struct Kind {
    std::string_view type;     // of the summary, 16 columns
    std::string_view label;    // last column of the summary
    std::string_view station;  // of the problem message, 12 columns
    std::string_view file;     // the return file of the kind
};

constexpr Kind diversion{"Diversion Return", " Div Ret", "Diversion   ", "*.drf"};
constexpr Kind wellReturn{"Well Return     ", " Wel Ret", "Well        ", "*.wrf"};
constexpr Kind wellDepletion{"Well Depletion  ", " Wel Dep", "Well        ", "*.wrf"};
constexpr Kind reservoir{"Reservoir Return", " Res Ret", "Reservoir   ", "*.rrf"};
constexpr Kind plan{"Plan Return", " Res Ret", "Plan        ", "*.prf"};

// One structure's entries in a return or depletion table.
struct Entries {
    const Arr1<float>& pct;
    const Arr1<std::int32_t>& table;
    // Both ends are included; last below first means the structure has no entries.
    std::int32_t first, last;
};

class Check {
public:
    // The type only appears in the heading of the summary; the calculation is the same for either
    // value.
    explicit Check(std::int32_t itype) : itype_(itype) {}

    // The percent of the structure's water that does not come back through
    // the entries, reported as the data check asks.
    float loss(const Kind& kind, const io::Text<12>& id, const io::Text<24>& name, const Entries& e) {
        // s is the plain sum of the percents, t the sum with each percent scaled by the total of
        // its delay table. Entries of 60 and 40 with table totals of 100 and 90 give s = 100 and t
        // = 60 + 36 = 96, so the loss is 4.
        float s = 0, t = 0;
        for (std::int32_t i = e.first; i <= e.last; ++i) {
            s += e.pct(i);
            t += e.pct(i) * sy3.dlytot(e.table(i)) * 0.01f;
        }
        // The summary line depends on ichk, but the limits below are tested in every run.
        if (ind.ichk == 7) line(kind, id, name, t);
        if (t > warnLimit) {
            ++problems_;
            logLine("");
            logLine("  Closs; Problem # " + i5(problems_) + " station " + text(id.view()));
            logLine(io::formatf("('          of the ',a12,' station return or depletion file (',a5,')')",
                                {kind.station, kind.file}));
            logLine("          Total returns or depletion > 100%");
            logLine(io::formatf("('          Total of % return from the station file      = ',f10.4)", {s}));
            logLine(io::formatf("('          Total of (% return/dep) * (sum of delay tbl) = ',f10.4)", {t}));
            // The stop is only counted here, so the remaining structures are still checked and
            // reported before end() acts on it.
            if (t > stopLimit) ++stops_;
        }
        // Negative when the entries return more than 100 percent: t = 100.05 gives about -0.05.
        return 100.0f - t;
    }

    void end() const {
        // One total above the stop limit is enough; the message gives the count of all problems,
        // warnings included.
        if (stops_ >= 1)
            stopin("  Stopped in Closs, see log file (*.log)",
                   " " + io::formatl({"  Stopped in Closs after ", problems_, " warnings"}));
        if (problems_ > 0) {
            io::screen("");
            io::screen("  Closs; Warning in Closs, see log file (*.log)");
            logLine("");
            logLine("  Closs; Warning in Closs there were" + i5(problems_) + " warnings");
            // The 0.1 shown is the excess over 100 percent, so it has to be kept in step with
            // stopLimit.
            logLine(io::formatf("('         Proceeding on since none were > ',f8.3)", {0.1f}));
        }
    }

private:
    void line(const Kind& kind, const io::Text<12>& id, const io::Text<24>& name, float t) {
        // The heading is written with the first row, so a run without rows has none.
        if (lines_ == 0) {
            for (const std::string& l :
                 {std::string(rule72()), std::string(), "  Closs; Calling type = " + i5(itype_),
                  std::string("         Where 0 = Mdainp (monthly) and 1 = Dayset (daily)"), std::string(),
                  std::string("         Diversion Return, Well Return,  Well Depletion or Res Return Summary (%)"),
                  std::string("         Note Total return or salvage for a station is"),
                  std::string("           the (total return % from the station file)"),
                  std::string("           * (total return for a table)"), std::string(),
                  std::string(62, ' ') + "      Return        Loss                     ",
                  std::string("      # Type             ID           Name                          or  Dep     "
                              "or Salv       Total     Type"),
                  std::string("  _____ ________________ ____________ ________________________  ___________ "
                              "___________ ___________ ________")})
                logLine(l);
        }
        ++lines_;
        logLine(io::formatf("(2x,i5,1x,a16,1x,a12,1x,a24,1x,3f12.4,1x,a8)",
                            {lines_, kind.type, id, name, t, 100.0f - t, 100.0f, kind.label}));
    }

    std::int32_t itype_;
    std::int32_t problems_ = 0, stops_ = 0, lines_ = 0;
};

}  // namespace

void closs(std::int32_t itype) {
    Check c(itype);

    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        // A diversion that is switched off keeps the pctrtn it had.
        if (dv1.idvon(nd) <= 0) continue;
        // Stands when no user of the diversion has entries: nothing comes back, so all of the
        // water is lost.
        dv2.pctrtn(nd) = 100.0f;
        // Each user with entries in turn; the structure keeps the last.
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu) {
            // The entries of user iu run up to the one before the start of the next user: starts
            // of 12 and 15 give 12 to 14. The pointer array therefore needs one element past the
            // last user.
            const Entries e{dv2.pcttot, dv2.idlytb, dv2.nrtn(iu), dv2.nrtn(iu + 1) - 1};
            if (e.last >= e.first) dv2.pctrtn(nd) = c.loss(diversion, cid.cdivid(nd), name1.divnm(nd), e);
        }
    }

    // The structures of one entry list each: those switched on.
    struct List {
        const Kind& kind;
        std::int32_t n;
        bool (*on)(std::int32_t);
        const Arr1<std::int32_t>& pointer;
        const Arr1<float>& pct;
        const Arr1<std::int32_t>& table;
        const Arr1<io::Text<12>>& ids;
        const Arr1<io::Text<24>>& names;
        Arr1<float>& stored;
    };
    const auto wellOn = [](std::int32_t nw) { return wel.idvonw(nw) > 0; };
    // Wells are in the list twice, once with their return entries and once with their depletion
    // entries, and each result goes to an array of its own. The order here is the order of the
    // rows in the summary.
    const List lists[] = {
        {wellReturn, wel.numdivw, wellOn, wel.nrtnw, wel.pcttotw, wel.idlytbw, wel.cdividw, wel.divnmw, wel.pctrtnw},
        {wellDepletion, wel.numdivw, wellOn, wel.nrtnw2, wel.pcttotw2, wel.idlytbw2, wel.cdividw, wel.divnmw,
         wel.pctrtnw2},
        {reservoir, ind.numres, [](std::int32_t nr) { return rs1.iressw(nr) > 0; }, plancom.nrtnr, plancom.pcttotr,
         plancom.idlytbr, cid.cresid, name1.resnm, plancom.pctrtnr},
        {plan, plancom.nplan, [](std::int32_t np) { return plancom.pon(np) > 0.1f; }, plancom.nrtnp, plancom.pcttotp,
         plancom.idlytbp, cid.cplnid, names.plnnam, plancom.pctrtnp},
    };
    for (const List& l : lists) {
        for (std::int32_t i = 1; i <= l.n; ++i) {
            if (!l.on(i)) continue;
            const Entries e{l.pct, l.table, l.pointer(i), l.pointer(i + 1) - 1};
            // Same rule as for diversions: without entries the loss is 100 percent and neither a
            // row nor a warning is written.
            l.stored(i) = e.last >= e.first ? c.loss(l.kind, l.ids(i), l.names(i), e) : 100.0f;
        }
    }
    // Has to follow both loops, since it may end the run and its counts cover all kinds.
    c.end();
}

}  // namespace tav
