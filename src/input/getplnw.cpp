#include "input/getplnw.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "oprinput/oprfind.h"

namespace tav {

namespace {

using Id = io::Text<12>;

constexpr std::int32_t nf = 55;  // unit of the plan-well file

// Records the file may hold: two per well right.
constexpr std::int32_t maxRecords = 2 * maxdvrw;

// The plan types a well right may be tied to.
constexpr std::int32_t augmentationType = 2;
constexpr std::int32_t specialAugmentationType = 10;
bool augments(std::int32_t type) { return type == augmentationType || type == specialAugmentationType; }

constexpr std::string_view blank12 = "            ";

// Check-file and log rows.
constexpr std::string_view notFoundRow = "(i5,1x,a12,1x,a24,1x,a12,1x,a12)";
constexpr std::string_view wrongTypeRow = "(i5,1x,a12,1x,a12,1x,i5)";
constexpr std::string_view multipleRow = "(i5,1x,a12,1x,a24,1x,a12,1x,a24,1x,i8,1x,i8)";
constexpr std::string_view unassignedRow = "(i5,1x,a12,1x,a24,1x,a12,1x,f8.2)";

// The summary counts.
constexpr std::string_view recordsLine = "('  GetPlnW;  Number of Well Plans                            = ',i5)";
constexpr std::string_view rightsLine = "(12x,'Number of Well Rights                           = ',i5)";
constexpr std::string_view tiedLine = "(12x,'Number of Well Plans TIED to a Well Right       = ',i5)";
constexpr std::string_view untiedLine = "(12x,'Number of Well Plans NOT TIED to Well Right     = ',i5)";
constexpr std::string_view multipleLine = "(12x,'Number of Well Plans TIED TO MORE than 1 Right  = ',i5)";

const std::string warningData = "  GetPlnW;  Warning data in Plan Well file (*.plw)";
const std::string seeChk = std::string(blank12) + "See *.chk for a listing of all occurances";
const std::string notSimulated = std::string(blank12) + "Note: OK if this wells pumping is not simulated";

std::string indented(std::string_view s) { return std::string(blank12) + std::string(s); }

// Every stop of the reader ends this way.
[[noreturn]] void stop() {
    logBlock({" GetPlnW; Stopped in GetPlnW"});
    io::screen("");
    io::screen(rule72());
    stopin(" GetPlnW;  Stopped in GetPlnW, see the log file (*.log)", "");
}

// The file could not be opened, or a record of it not read: the problem
// lines and the record stepped back to (back: records to step back before
// the last one read).
[[noreturn]] void readProblem(const io::Text<256>& filena, long back = 0) {
    logBlock();
    problemRecord("GetPlnW", nf, filena.str(), 256, back, "Problem. End of file");
    stop();
}

// Moves past comments and blank records; false at the end of the data.
bool nextData(const io::Text<256>& filena) {
    const std::int32_t iocode = nextdata(nf, ind.nlog);
    if (iocode == 3) readProblem(filena);
    return iocode == 1;
}

class PlanWells {
public:
    explicit PlanWells(const io::Text<256>& filena)
        : filena_(filena),
          rights_(std::clamp(welr.numdvrw, 0, maxdvrw)),
          rightIds_(welc.crigidw, rights_),
          ties_(std::size_t(rights_ + 1), 0) {}

    void readRecords();
    void report() const;
    void finish() const;

private:
    // The well structure ID of right l, blank when it has none.
    static Id structureOf(std::int32_t l) {
        const std::int32_t nw = welr.idivcow(1, l);
        return nw >= 1 && nw <= std::min(wel.numdivw, maxdivw) ? wel.cdividw(nw) : Id();
    }
    std::int32_t findRight(const Id& right, const Id& structure) const;
    [[noreturn]] void noPlans(const Id& plan, const Id& right, const Id& structure) const;
    void notFound(const Id& plan, const Id& right, const Id& structure);
    void tie(std::int32_t l, const Id& plan, const Id& right);

    const io::Text<256> filena_;
    std::int32_t rights_;
    const IdIndex rightIds_;          // rights 1..rights_ by ID
    std::vector<std::int32_t> ties_;  // records tied to each right
    std::int32_t records_ = 0;        // records read
    std::int32_t tied_ = 0;           // records tied to a right
    std::int32_t multiple_ = 0;       // records tying a right tied before
    std::int32_t notFound_ = 0;       // records whose right was not found
    std::int32_t wrongType_ = 0;      // records naming a plan that is no augmentation plan
};

// The last right with the ID and structure not tied yet; else the last one
// with them, tied or not; 0 none.
std::int32_t PlanWells::findRight(const Id& right, const Id& structure) const {
    std::int32_t any = 0;
    const std::span<const std::int32_t> same = rightIds_.all(right);
    for (auto at = same.rbegin(); at != same.rend(); ++at) {
        const std::int32_t l = *at;
        const Id s = structureOf(l);
        if (s.blank() || s != structure) continue;
        if (ties_[std::size_t(l)] == 0) return l;
        if (any == 0) any = l;
    }
    return any;
}

// Without plans the lookup finds none and does not stop: such a record
// could never be tied or checked, so it stops here.
void PlanWells::noPlans(const Id& plan, const Id& right, const Id& structure) const {
    logBlock({"  GetPlnW;  Problem the Plan Well file (*.plw) ties Well Right " + right.str(),
              indented("(Structure ID " + structure.str() + ") to Plan ID " + plan.str()),
              indented("but the data set has no plans (no Plan file (*.pln) or no plan read)."),
              indented("Recommend you provide the plan file or remove the Plan Well file")});
    stop();
}

// A record whose right is not found: listed in the check file.
void PlanWells::notFound(const Id& plan, const Id& right, const Id& structure) {
    if (++notFound_ == 1) {
        chkLine(rule72());
        chkLine(warningData);
        chkLine(indented("not found in Well Right File (*.wer) or"));
        chkLine(indented("the Structure ID in *.wer and *.plw are not equal"));
        chkLine(seeChk);
        chkLine(notSimulated);
        chkLine("");
        chkLine("    # W.Right ID   W.Right Name             Plan ID     " + std::string(" Structure ID"));
        chkLine("_____ ____________ ________________________ ____________" + std::string(" ____________"));
    }
    io::writef(ind.nchk, notFoundRow, {notFound_, right, io::Text<24>(), plan, structure});
}

// Ties right l to the plan of the record.
void PlanWells::tie(std::int32_t l, const Id& plan, const Id& right) {
    // The plan's lookup names the well right in its messages; it ties no rule.
    std::int32_t nfyi = 0;
    const OprRule wellRight{0, 0, right, nfyi};
    const std::int32_t np = oprfind(wellRight, OprKind::plan, plan).index;
    if (np < 1 || np > plancom.nplan) noPlans(plan, right, structureOf(l));

    plancom.iplnw(l) = np;
    ++tied_;
    const std::int32_t type = plancom.iplntyp(np);
    if (!augments(type)) {
        if (++wrongType_ == 1) {
            logLine(rule72());
            logLine("  GetplnW;  Problem the Plan specified is incorrect for ");
            logLine(indented("the following: It should be type 2 (well augmentation)"));
            logLine(indented("or type 10 (Special Well Augmentation)"));
            logLine("");
            logLine("    # Right ID     Plan ID       Type");
            logLine("_____ ____________ ____________ _____");
        }
        io::writef(ind.nlog, wrongTypeRow, {wrongType_, right, plan, type});
    }
    if (++ties_[std::size_t(l)] > 1) ++multiple_;
}

void PlanWells::readRecords() {
    for (std::int32_t n = 1;; ++n) {
        if (!nextData(filena_)) return;
        if (n > maxRecords) {
            logBlock({"  GetPlnW; Problem number of Plan Wells exceeds the dimension of " + i5(maxRecords),
                      "           Revise Tavile and Common."});
            stop();
        }
        Id plan, right, structure;
        const long before = io::recordsRead(nf);
        const io::ReadResult r = io::readl(nf, {plan, right, structure});
        // At an end of file inside the read the record shown is the first
        // one it took.
        if (!r.ok()) readProblem(filena_, r.end() ? io::recordsRead(nf) - before - 1 : 0);
        plan = io::adjustl(plan);
        right = io::adjustl(right);
        structure = io::adjustl(structure);
        ++records_;

        if (plancom.nplan <= 0) noPlans(plan, right, structure);
        const std::int32_t l = findRight(right, structure);
        if (l == 0) {
            notFound(plan, right, structure);
            continue;
        }
        tie(l, plan, right);
    }
}

void PlanWells::report() const {
    if (notFound_ > 0) {
        logLine(rule72());
        logLine(warningData);
        logLine(indented("not found in Well Right File (*.wer)"));
        logLine(seeChk);
        logLine(notSimulated);
    }

    // Rights tied more than once: the last plan stands.
    std::int32_t listed = 0, total = 0;
    for (std::int32_t l = 1; l <= rights_; ++l) {
        const std::int32_t count = ties_[std::size_t(l)];
        if (count <= 1) continue;
        if (++listed == 1) {
            logLine(rule72());
            logLine(warningData);
            logLine(indented("tied to more than one Well Right"));
            logLine(seeChk);
            chkLine(rule72());
            chkLine(warningData);
            chkLine(indented("tied to more than one Augmentation Plan"));
            chkLine(indented("Note: Only last Plan is listed"));
            chkLine("");
            chkLine("    # W.Right ID   W.Right Name             Plan ID      Plan Name                 # Plans    Total");
            chkLine("_____ ____________ ________________________ ____________ ________________________ ________ ________");
        }
        total += count - 1;
        const std::int32_t np = plancom.iplnw(l);
        io::writef(ind.nchk, multipleRow,
                   {listed, welc.crigidw(l), welc.namedw(l), cid.cplnid(np), names.plnnam(np), count, total});
    }

    // Rights left without a plan.
    listed = 0;
    for (std::int32_t l = 1; l <= rights_; ++l) {
        if (plancom.iplnw(l) != 0) continue;
        if (++listed == 1) {
            logLine(rule72());
            logLine("  GetPlnW;  Warning wells not assigned to a plan in the Plan Well file (*.plw)");
            logLine(seeChk);
            chkLine(rule72());
            chkLine("  GetPlnW;  Warning wells not assigned to a plan in the ");
            chkLine(indented("Plan Well file (*.plw) or the Structure ID "));
            chkLine(indented("in the well right file (*.wer) and Plan well"));
            chkLine(indented("file (*.plw) are not equal"));
            chkLine("    # W.Right ID   W.Right Name             Structure ID    Right");
            chkLine("_____ ____________ ________________________ ____________ ________");
        }
        io::writef(ind.nchk, unassignedRow,
                   {listed, welc.crigidw(l), welc.namedw(l), structureOf(l), welr.dcrdivw(l)});
    }

    if (records_ == 0) return;
    const std::string summary[] = {
        std::string(rule72()),
        io::formatf(recordsLine, {records_}),
        io::formatf(rightsLine, {rights_}),
        io::formatf(tiedLine, {tied_}),
        io::formatf(untiedLine, {records_ - tied_}),
        io::formatf(multipleLine, {multiple_}),
        indented("Note Tavilent expects a free format for this file."),
        indented("Therefore be sure Names and IDs have no blanks"),
        indented("or enclosed in double quotes (e.g. revise My Name"),
        indented("to My_Name or \"My Name\")."),
    };
    for (const std::string& line : summary) logLine(line);
    for (const std::string& line : summary) chkLine(line);
}

void PlanWells::finish() const {
    if (tied_ == 0) {
        logBlock({"  GetPlnW;  Problem provided a plan file but number of well plans read = " + i5(tied_),
                  indented("Reconmmend you check plan input or remove the file"),
                  indented("Note an inital plan storage is required on input")});
        stop();
    }
    io::close(nf);
    if (wrongType_ > 0) stop();
}

}  // namespace

void getplnw() {
    plancom.iplnwf = 0;
    plancom.iplnw.fill(0);

    io::Text<256>& filena = charx.filena;
    filena = charx.filreg(slotPlanWells);
    if (filena.blank() || nofile(filena)) return;

    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(nf, filena.trimmed(), io::Open::old)) readProblem(filena);
    plancom.iplnwf = 1;
    logLine(rule72());
    logLine("  GetPlnW; Plan Well File (*.plw) ");
    logLine("    " + filena.str());
    skipn(nf);

    PlanWells file(filena);
    file.readRecords();
    file.report();
    file.finish();
}

}  // namespace tav
