/*
 * Loads the instream, reservoir, diversion and well rights from four files into the shared arrays,
 * one element per right, and turns each structure ID into a structure number. riginp runs one
 * RightReader through the files in that order, calls oprinp, and then totals, reports and checks
 * the counts. A file that is read goes through begin, open, read and end; read loops over the
 * records and hands each right to a lambda that checks and stores it. The structures, with their
 * switches and their account and user ranges, must be loaded beforehand. Data errors end the run
 * through stop.
 */
#include "input/riginp.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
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
#include "oprinput/oprinp.h"

namespace tav {

namespace {

constexpr std::string_view routine = "Riginp";

// The right record of all four files: right ID, right name, structure ID,
// administration number (an 8-byte real), decree, on/off switch; then, for
// reservoir rights only, the account, the right type, the fill type and the
// operating-rule ID.  The other files pass only the first six items, so the
// read stops before the account and the rest of the record is not read.
constexpr std::string_view rightRecord = "(a12,a24,a12,f16.0,f8.0,i8,i8,i8,i8,a12)";
// A file name of the sequential response file.
constexpr std::string_view nameRecord = "(a256)";

// Check-file entries: a zero decree, a one-fill reservoir, a structure
// without a usable right.  Log lists of IDs.
constexpr std::string_view zeroLine = "(i5,1x,a12,1x,f16.5,1x,a4)";
constexpr std::string_view oneFillLine = "(i5,1x,a12,1x,a12,2i8)";
constexpr std::string_view structureLine = "(i5,1x,a12,1x,a24,1x,a4)";
constexpr std::string_view idLine = "(i5,1x,a12)";
constexpr std::string_view ownersCodeLine =
    "('  Riginp; Warning OWNERS CODE ',i8,' IN RES RIGHT FILE (*.rer) EXCEEDS THAT (',i8,"
    "') IN THE RESERVOIR DATA FILE (*.res)')";

// Rights numbered at or above 99998.9 are free rights; the threshold is
// the single-precision value of that number.
constexpr double freeRight = double(99998.9f);
// Decrees below this are taken as zero.
constexpr float smallDecree = 0.001f;

// The log line that points to a check-file report.
void seeCheckFile(std::string_view label) {
    logLine(rule72());
    logLine("  RigInp; Warning See *.chk for details regarding: " + text(io::Text<32>(label)));
}

// A problem message: a blank line, 72 underscores and a blank line, then
// the lines.
void block(std::initializer_list<std::string_view> lines) {
    logLine("");
    logLine(rule72());
    logLine("");
    for (std::string_view l : lines) logLine(l);
}

// Callers depend on this not returning: a lambda that finds structure number 0 would otherwise go
// straight on to use it as an index. The explanation has to be in the log before the call.
[[noreturn]] void stop() {
    io::screen("");
    io::screen(rule72());
    io::screen("");
    stopin(routine);
}

// One right record as read.
struct Right {
    // Members that a file does not supply keep these defaults, since read makes a new Right for
    // each record.
    io::Text<12> id;
    io::Text<24> name;
    io::Text<12> cgoto;  // the structure
    double admin = 0;
    float decree = 0;
    std::int32_t onoff = 0;
    std::int32_t account = 0;  // reservoir rights only, from here on
    std::int32_t type = 0;
    std::int32_t fill = 0;
    io::Text<12> copid;
};

// What a read takes of each record.
enum class Fields { structure, reservoir, idOnly };

// One of the four right files.
struct RightFile {
    std::string_view heading;  // in the log and on the screen
    std::int32_t slot;         // of the registry
    std::int32_t unit;
    std::string_view none;     // the note for a file named "-1" (none for wells)
    std::string_view label;    // of the count line, 12 characters
    std::int32_t limit;
    std::string_view tooMany;  // the message, the limit follows
    bool zeroEnds;             // a right ID "0" ends the data
};

const RightFile instreamFile{"  Riginp; Instream Flow Right File (*.ifr) ",
                             slotInstreamRight,
                             1,
                             " Ringip; FYI no instream flow rights provided",
                             "InstreamFlow",
                             maxfrr,
                             "  Riginp; Warning TOO MANY I.F.R RIGHTS in *.ifr, MAXIMUM = ",
                             false};
const RightFile reservoirFile{"  Riginp; Reservoir Right File (*.rer) ",
                              slotReservoirRight,
                              2,
                              " Ringip; FYI no reservoir right provided",
                              "Reservoir   ",
                              maxrsr,
                              "  Riginp; Warning TOO MANY RES. RIGHTS in *.rer,    MAXIMUM = ",
                              false};
const RightFile diversionFile{"  Riginp; Direct Diversion Right File (*.ddr) ",
                              slotDiversionRight,
                              3,
                              " Ringip; FYI no diversion right provided",
                              "Diversion   ",
                              maxdvr,
                              "  Riginp; Warning  TOO MANY DIV. RIGHTS in *.ddr,    MAXIMUM = ",
                              true};
// Well rights use the same unit as diversion rights, so the diversion file has to be closed by end
// before this one is opened. The empty note means that an absent file gets no log line after the
// heading.
const RightFile wellFile{"  Riginp; Well Right File (*.wer) ",
                         slotWellRight,
                         3,
                         "",
                         "Well        ",
                         maxdvrw,
                         "  Riginp; Warning  TOO MANY WELL RIGHTS in *.wer,    MAXIMUM = ",
                         true};

// The check-file tables of zero decrees: instream and reservoir rights
// share the first.
enum Table { isfResTable = 0, divTable = 1, welTable = 2 };

// One object serves all four files because state carries over: the names may come in sequence from
// iin_, and instream and reservoir rights go on in one zero-decree table. Call the file methods in
// the order declared, then structuresWithoutRights, which reads what they stored.
class RightReader {
public:
    explicit RightReader(std::int32_t iin) : iin_(iin) {}

    void instream();
    void reservoirs();
    void diversions();
    void wells();
    void structuresWithoutRights() const;

private:
    bool begin(const RightFile& f);
    void takeName(std::int32_t slot);
    void open(std::int32_t unit);
    void end(const RightFile& f, std::int32_t n);
    template <class Store>
    std::int32_t read(const RightFile& f, Fields fields, std::int32_t limit, Store store);
    [[noreturn]] void readProblem(std::int32_t unit, const std::string& name, std::int32_t l, bool consumed) const;
    [[noreturn]] static void endOfFile(std::int32_t unit, const std::string& name);

    float decree(Table t, std::string_view label, std::string_view type, const Right& r);
    void oneFill(std::int32_t nr, std::int32_t nacc, const Right& r);
    void unusedReservoirRights();

    std::int32_t iin_;
    // A reference to the shared name, so taking a name here changes it for the rest of the program
    // as well.
    io::Text<256>& filena_ = charx.filena;
    io::Text<12> lastId_;              // the last right stored from the file being read
    std::int32_t zeros_[3] = {0, 0, 0};  // entries of each zero-decree table
    std::int32_t oneFills_ = 0;        // entries of the one-fill list
    std::int32_t runReservoir_ = 0;    // reservoir of the right before
    bool runListed_ = false;           // whether that run of rights has been listed
};

// Writes the heading and takes the file name; false when the file is
// absent.
bool RightReader::begin(const RightFile& f) {
    // The heading comes first so that a failure to get the name is reported beneath it. A false
    // result is not an error: the caller returns with its count still 0.
    bothLine(rule72());
    bothLine(f.heading);
    takeName(f.slot);
    if (!nofile(filena_)) return true;
    if (!f.none.empty()) logLine(f.none);
    return false;
}

void RightReader::takeName(std::int32_t slot) {
    // With infile 1 the name is looked up by slot and iin_ is not touched. Otherwise the next
    // record of iin_ is used, so the names must stand there in the order in which begin is called,
    // an absent file's record included.
    if (ind.infile == 1) {
        filena_ = charx.filreg(slot);
        return;
    }
    io::Text<256> name;
    const io::ReadResult r = io::readf(iin_, nameRecord, {name});
    if (r.end()) endOfFile(iin_, io::nameOf(iin_));
    if (r.error()) readProblem(iin_, io::nameOf(iin_), std::int32_t(io::recordsRead(iin_)), true);
    filena_ = name;
}

void RightReader::open(std::int32_t unit) {
    // The path is dealt with before opening, so that the log line, the error message and the copy
    // that read keeps for its own messages all show the name as opened.
    putpath(maxfn, filena_, charx.fpath1);
    if (!io::open(unit, filena_.trimmed(), io::Open::old)) {
        block({"  Riginp; Problem opening file: " + filena_.str()});
        stop();
    }
    logLine("    " + filena_.str());
    skipn(unit);
}

void RightReader::end(const RightFile& f, std::int32_t n) {
    logLine("  Rininp; FYI Number of " + text(f.label) + " Rights = " + i5(n));
    io::close(f.unit);
}

// Not for the normal end of a right file, which read handles by returning. It serves a name file
// that runs out and a bad record that readProblem cannot fetch again.
void RightReader::endOfFile(std::int32_t unit, const std::string& name) {
    logLine(" Riginp; Problem. End of file # " + i4(unit) + " encountered   File name: ");
    logLine(name);
    stop();
}

// The record that could not be read is shown again; consumed says whether
// the failed read took a record.
void RightReader::readProblem(std::int32_t unit, const std::string& name, std::int32_t l, bool consumed) const {
    logLine(" Riginp; Problem reading file # " + i4(unit) + "           File name:   " + name);
    logLine("           Data record: " + i5(l));
    logLine("           Last ID read: " + text(lastId_));
    // After a failed read the file stands behind the bad record, so it is backed up by one to show
    // that record and not the next. When the failure comes from comment, nothing is backed up.
    if (consumed && io::recordsRead(unit) > 0) io::backspace(unit, 1);
    std::string rec;
    if (!io::isOpen(unit) || io::readRecord(unit, rec) != io::Status::ok) endOfFile(unit, name);
    if (rec.size() > 256) rec.resize(256);
    logLine(rec);
    stop();
}

// Reads the rights of the open file f; store(l, right) keeps right l.
// Returns how many were read.
template <class Store>
std::int32_t RightReader::read(const RightFile& f, Fields fields, std::int32_t limit, Store store) {
    lastId_ = io::Text<12>();
    const std::string name = filena_.str();
    // l is the number the next right would get. The data end at code 2 from comment, at the end of
    // the file or at an end record, and in each case l - 1 rights were stored: an end found at l =
    // 5 returns 4.
    for (std::int32_t l = 1;; ++l) {
        std::int32_t iocode = 0;
        comment(f.unit, ind.nlog, iocode);
        if (iocode == 2) return l - 1;
        if (iocode == 3) readProblem(f.unit, name, l, false);

        Right r;
        io::ReadResult res;
        switch (fields) {
            case Fields::structure:
                res = io::readf(f.unit, rightRecord, {r.id, r.name, r.cgoto, r.admin, r.decree, r.onoff});
                break;
            case Fields::reservoir:
                res = io::readf(f.unit, rightRecord,
                                {r.id, r.name, r.cgoto, r.admin, r.decree, r.onoff, r.account, r.type, r.fill,
                                 r.copid});
                break;
            case Fields::idOnly:
                res = io::readf(f.unit, rightRecord, {r.id});
                break;
        }
        if (res.end()) return l - 1;
        if (res.error()) readProblem(f.unit, name, l, true);
        // Left-adjusted before the tests and the lookup, so an ID placed further right in its
        // field still matches and a "0" after blanks still ends the data.
        r.id = io::adjustl(r.id);
        r.cgoto = io::adjustl(r.cgoto);
        if (r.id.blank() || (f.zeroEnds && r.id == "0")) return l - 1;
        // Tested after the end record and before store: with a limit of 100, exactly 100 rights
        // followed by an end pass, and right 101 stops the run before it can be written beyond the
        // arrays.
        if (l > limit) {
            block({text(f.tooMany) + i5(limit)});
            stop();
        }
        store(l, r);
        lastId_ = r.id;
    }
}

// The decree to keep: below 0.001 it is 0, and the right is listed.
float RightReader::decree(Table t, std::string_view label, std::string_view type, const Right& r) {
    if (r.decree >= smallDecree) return r.decree;
    // Each table has its own counter, and its first entry writes the heading. Negative decrees
    // come here as well: 0.0004 and -5 are both kept as 0, while the list shows the value as read.
    // The right itself is not dropped.
    if (++zeros_[t] == 1) {
        seeCheckFile(label);
        chkLine(rule72());
        chkLine("");
        chkLine("  Riginp; Warning. Water right with a zero decree");
        chkLine("  (may be OK, just FYI)");
        chkLine("");
        chkLine("    # Right ID               Decree Type");
        chkLine(" ___exb__________exb______________exb__e");
    }
    io::writef(ind.nchk, zeroLine, {zeros_[t], r.id, r.decree, type});
    return 0.0f;
}

// ---- instream flow rights ----------------------------------------------------------------

void RightReader::instream() {
    ind.numfrr = 0;
    if (!begin(instreamFile)) return;
    open(instreamFile.unit);
    const IdIndex stations(cid.cifsid, ind.numifr);
    ind.numfrr = read(instreamFile, Fields::structure, maxfrr, [&](std::int32_t l, const Right& r) {
        cid.crifid(l) = r.id;
        names.rifnam(l) = r.name;
        ifr.dcrifr(l) = decree(isfResTable, "Instream Flow Rights", " Isf", r);
        const std::int32_t i = stations.first(r.cgoto);
        if (i == 0) {
            block({"  Riginp; Warning  STRUCTURE " + text(r.cgoto) + " OF IFR RIGHT FILE (*.ifr)",
                   "          NOT FOUND IN INSTREAM STATION FILE (*.ifs)"});
            stop();
        }
        ifr.iifcod(l) = i;
        right.rifnk(l) = r.admin;
        // A structure that is switched off turns off its rights, whatever the file says; otherwise
        // the right keeps its own switch value, which need not be 1.
        ifr.iifron(l) = ifr.ifrson(i) == 0 ? 0 : r.onoff;
    });
    end(instreamFile, ind.numfrr);
}

// ---- reservoir rights --------------------------------------------------------------------

// A right tied to one account of a reservoir of several, filled first under
// the one-fill rule, may keep that account from filling: the reservoir is
// listed, once for each run of its rights.
void RightReader::oneFill(std::int32_t nr, std::int32_t nacc, const Right& r) {
    // A run is a stretch of consecutive rights of one reservoir. Rights ordered A, A, B, A make
    // three runs, so A can be listed twice. The initial 0 matches no reservoir number, so the
    // first right starts a run.
    if (nr != runReservoir_) {
        runReservoir_ = nr;
        runListed_ = false;
    }
    // A positive number names a single account: account 2 of 4 can be listed, while 0 (all
    // accounts) or -2 (accounts 1 and 2) is not. A right passed over here leaves the run unlisted,
    // so a later right of the same run can still bring it in.
    if (runListed_ || r.onoff != 1 || r.fill != 1 || r.account <= 0 || r.type != 1 || nacc <= 1) return;
    runListed_ = true;
    if (++oneFills_ == 1) {
        seeCheckFile("Reservoir Rights");
        chkLine(rule72());
        chkLine("");
        chkLine("  Riginp; Warning the following reservoir has at least one right tied to an account with multiple "
            "accounts.");
        chkLine("    When the one fill rule is implemented on the admin date, water is allocated from the reservoir to "
            "water ");
        chkLine("    rights by priority. This might cause this account to be unable to fill. To correct, allow all "
            "accounts to");
        chkLine("    fill proportionally and use an operating rule to book water from other accounts into a senior "
            "account.");
        chkLine("");
        chkLine("    # Res ID       Right ID     Account Tot Acc");
        chkLine(" ___exb__________exb__________exb______eb______e");
    }
    io::writef(ind.nchk, oneFillLine, {oneFills_, cid.cresid(nr), r.id, r.account, nacc});
}

// A data set without reservoirs cannot use reservoir rights: they are read
// only to be named in the log.
void RightReader::unusedReservoirRights() {
    std::vector<io::Text<12>> ids;
    // Nothing goes into the fixed arrays, so no real limit applies. Only the ID is read, so bad
    // numbers in the rest of a record do not stop a run that has no use for them.
    read(reservoirFile, Fields::idOnly, std::numeric_limits<std::int32_t>::max(),
         [&](std::int32_t, const Right& r) { ids.push_back(r.id); });
    if (ids.empty()) return;
    block({"  Riginp; Warning the data set has no reservoirs; the " + std::to_string(ids.size()) +
           " reservoir rights of " + filena_.str() + " are not used"});
    for (std::size_t k = 0; k < ids.size(); ++k) io::writef(ind.nlog, idLine, {std::int32_t(k + 1), ids[k]});
}

void RightReader::reservoirs() {
    ind.numrsr = 0;
    if (!begin(reservoirFile)) return;
    open(reservoirFile.unit);
    // Without this branch the lookup would find no reservoir for the first right and stop the run.
    // numrsr stays 0.
    if (ind.numres == 0) {
        unusedReservoirRights();
        end(reservoirFile, 0);
        return;
    }
    const IdIndex stations(cid.cresid, ind.numres);
    ind.numrsr = read(reservoirFile, Fields::reservoir, maxrsr, [&](std::int32_t l, const Right& r) {
        // Keeps the switch as read; irsrsw further down is set to 0 when the reservoir is off.
        rs1.irsrsw0(l) = r.onoff;
        cid.crrsid(l) = r.id;
        names.rrsnam(l) = r.name;
        if (r.type != 1 && r.type != -1) {
            logLine("  Riginp; Warning reservoir right " + text(r.id) + " has an undefined type = " + i8(r.type));
            stop();
        }
        rs1.dcrres(l) = decree(isfResTable, "Reservoir Rights", " Res", r);

        const std::int32_t nr = stations.first(r.cgoto);
        if (nr == 0) {
            block({"  Riginp; Warning RESERVOIR " + text(r.cgoto) + " in the RESERVOIR RIGHT FILE (*.rer)",
                   "          NOT FOUND IN RESERVOIR DATA FILE (*.res)", "", " Available Reservoir IDs are:",
                   "    #           ID", " ___exb__________e"});
            for (std::int32_t k = 1; k <= ind.numres; ++k) io::writef(ind.nlog, idLine, {k, cid.cresid(k)});
            stop();
        }
        rs1.irsres(1, l) = nr;
        rs1.nrown(l) = 1;
        const std::int32_t nacc = rs1.nowner(nr + 1) - rs1.nowner(nr);
        const std::int32_t accounts = std::abs(r.account);
        if (accounts > nacc) {
            block({"  Riginp; Problem; a reservoir right is tied to more", "          accounts than the resrvoir has",
                   "          Resrvoir ID = " + text(cid.cresid(nr)) + "has " + i5(nacc) + " accounts",
                   "          Right    ID = " + text(r.id) + "has " + i5(accounts) + " accounts"});
            stop();
        }
        // Only the first character is tested, and copid is not left-adjusted as id and cgoto are,
        // so an ID that begins in a later column counts as blank.
        if (r.type == -1 && r.copid.at(1) == ' ') {
            block({"  Riginp; Problem; an OOP reservoir right must have", " the variable copid tied to an opeating rule ID",
                   "          Resrvoir ID = " + text(cid.cresid(nr)) + " Right    ID = " + text(r.id),
                   " has Operating rule ID (copid) = " + text(r.copid)});
            stop();
        }
        // nrown is the number of accounts and irsres(2, l) the first of them. With 4 accounts, -3
        // gives 3 from account 1, 0 gives 4 from account 1, and 2 keeps the nrown of 1 set above
        // and starts at account 2.
        if (r.account < 0) {
            rs1.nrown(l) = -r.account;  // accounts 1 .. |account|
            rs1.irsres(2, l) = 1;
        } else if (r.account == 0) {
            rs1.nrown(l) = nacc;  // every account
            rs1.irsres(2, l) = 1;
        } else {
            rs1.irsres(2, l) = r.account;
        }
        oneFill(nr, nacc, r);
        rs1.irsrsw(l) = rs1.iressw(nr) == 0 ? 0 : r.onoff;
        right.rresnk(l) = r.admin;
        // Accounts above nacc were stopped earlier, so what can still fail here is a reservoir
        // with no accounts: account 0 then sets the first account to 1, which exceeds 0.
        if (rs1.irsres(2, l) > nacc) {
            block({io::formatf(ownersCodeLine, {rs1.irsres(2, l), nacc})});
            for (std::int32_t k = 1; k <= ind.numres; ++k)
                io::writel(ind.nlog, {k, " ", cid.cresid(k), rs1.nowner(k + 1)});
            stop();
        }
        rs1.ityrsr(l) = r.type;
        rs1.n2fill(l) = r.fill;
        cid.copid(l) = r.copid;
    });
    end(reservoirFile, ind.numrsr);
}

// ---- diversion rights --------------------------------------------------------------------

void RightReader::diversions() {
    ind.numdvr = 0;
    if (!begin(diversionFile)) return;
    open(diversionFile.unit);
    const IdIndex structures(cid.cdivid, ind.numdiv);
    ind.numdvr = read(diversionFile, Fields::structure, maxdvr, [&](std::int32_t l, const Right& r) {
        // Diversion rights are tied to the first user of their structure, which is why an active
        // right needs a structure with at least one user below.
        dv4.idivco(2, l) = 1;
        dv4.dcrdiv(l) = decree(divTable, "Diversion Rights", " Div", r);
        cid.cridid(l) = r.id;
        names.rdvnam(l) = r.name;
        const std::int32_t nd = structures.first(r.cgoto);
        if (nd == 0) {
            block({"  Riginp; Warning STRUCTURE " + text(r.cgoto) + " OF THE DIVERSION RIGHT FILE (*.ddr)",
                   "          NOT FOUND IN DIVERSION STATION FILE (*.dds)"});
            stop();
        }
        dv4.idivco(1, l) = nd;
        right.rdvnk(l) = r.admin;
        dv4.idvron(l) = r.onoff;
        // This return leaves the lambda only; read goes on with the next record. A right that is
        // off skips the user test, so its structure may have no users.
        if (r.onoff == 0) return;
        if (dv1.idvon(nd) == 0) {
            dv4.idvron(l) = 0;
            return;
        }
        // Starting positions 12 and 14 mean 2 users.
        const std::int32_t users = dv1.iusbeg(nd + 1) - dv1.iusbeg(nd);
        if (users < 1) {
            block({"  Riginp; Problem diversion right " + text(r.id) + " (right # " + i5(l) + ") takes user # " +
                       i5(dv4.idivco(2, l)),
                   "          of structure " + text(r.cgoto) + " (structure # " + i5(nd) + "), which has " +
                       i5(users) + " users"});
            stop();
        }
    });
    end(diversionFile, ind.numdvr);
}

// ---- well rights -------------------------------------------------------------------------

void RightReader::wells() {
    welr.numdvrw = 0;
    // Here not even a name is taken. For a negative iwell the name is taken, which keeps a
    // sequential iin_ in step for whatever reads it next.
    if (wel.iwell == 0) return;
    if (!begin(wellFile)) return;
    if (wel.iwell < 0) return;  // wells skipped: the name is taken, the file not read
    open(wellFile.unit);
    const IdIndex stations(wel.cdividw, wel.numdivw);
    // Set by the lambda through its reference capture, so that all unknown IDs are logged in one
    // run rather than one per run.
    bool missing = false;
    welr.numdvrw = read(wellFile, Fields::structure, maxdvrw, [&](std::int32_t l, const Right& r) {
        welr.idivcow(2, l) = 1;
        welr.dcrdivw(l) = decree(welTable, "Well Rights", " Wel", r);
        welc.crigidw(l) = r.id;
        welc.namedw(l) = r.name;
        welr.idvrsww(l) = r.onoff;
        const std::int32_t nw = stations.last(r.cgoto);  // the last well of the ID
        if (nw == 0) {
            // Listed, and the run stops once the whole file is read.
            block({"  Riginp; Warning structure " + text(r.cgoto) + " of the well right file (*.wer)",
                   "          NOT FOUND in the Well Station FILE (*.wes)"});
            missing = true;
            welr.idivcow(1, l) = 0;
            right.rdvnkw(l) = r.admin;
            return;
        }
        welr.idivcow(1, l) = nw;
        // With iadmnw 1 the well's own admnw is taken off: 40000 less 1000 is stored as 39000.
        // Otherwise the number is kept as read.
        right.rdvnkw(l) = wel.iadmnw == 1 ? r.admin - wel.admnw(nw) : r.admin;
        if (r.onoff == 0) return;
        const std::int32_t nd = wel.idvdivw(nw);
        // The range tests stand before idvon(nd) because nd may be 0 or out of range and must not
        // be used as an index then. A well right is thus turned off by its well or by the
        // diversion structure tied to that well.
        const bool structureOff = nd > 0 && nd <= ind.numdiv && dv1.idvon(nd) == 0;
        if (wel.idvonw(nw) == 0 || structureOff) welr.idvrsww(l) = 0;
    });
    end(wellFile, welr.numdvrw);
    if (missing) stop();
}

// ---- structures without a usable right ------------------------------------------------------

void RightReader::structuresWithoutRights() const {
    std::vector<char> div(std::size_t(ind.numdiv + 1), 0), isf(std::size_t(ind.numifr + 1), 0),
        res(std::size_t(ind.numres + 1), 0);
    const auto mark = [](std::vector<char>& has, std::int32_t at) {
        if (at >= 1 && std::size_t(at) < has.size()) has[std::size_t(at)] = 1;
    };
    // The stored switches already include the state of the structure, so a structure that is off
    // is listed too. A diversion right must also lie below the free-right limit: 50000 marks its
    // structure, 99999 does not.
    for (std::int32_t l = 1; l <= ind.numdvr; ++l)
        if (dv4.idvron(l) != 0 && right.rdvnk(l) < freeRight) mark(div, dv4.idivco(1, l));
    // No free-right limit is applied to instream and reservoir rights; being on is enough.
    for (std::int32_t l = 1; l <= ind.numfrr; ++l)
        if (ifr.iifron(l) != 0) mark(isf, ifr.iifcod(l));
    for (std::int32_t l = 1; l <= ind.numrsr; ++l)
        if (rs1.irsrsw(l) != 0) mark(res, rs1.irsres(1, l));

    std::int32_t n = 0;
    // One counter runs through diversions, instream flows and reservoirs, so the heading appears
    // once and the numbers go on from kind to kind. Wells are not checked.
    const auto list = [&n](const io::Text<12>& id, const io::Text<24>& name, std::string_view type) {
        if (++n == 1) {
            chkLine(rule72());
            chkLine("");
            chkLine("  Riginp; Warning. Structure with no water rights");
            chkLine("  or free water rights only (admin # .gt. " + io::formatf("(f8.1)", {float(freeRight)}) + ")");
            chkLine("  (may be OK if very junior or controlled by an opr right)");
            chkLine("");
            chkLine("    # Structure ID Name                     Type");
            chkLine(" ___exb__________exb______________________exb__e");
        }
        io::writef(ind.nchk, structureLine, {n, id, name, type});
    };
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (div[std::size_t(nd)]) continue;
        if (n == 0) seeCheckFile("Diversion Rights");
        list(cid.cdivid(nd), name1.divnm(nd), " Div");
    }
    for (std::int32_t i = 1; i <= ind.numifr; ++i)
        if (!isf[std::size_t(i)]) list(cid.cifsid(i), name1.ifrnm(i), " Isf");
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
        if (!res[std::size_t(nr)]) list(cid.cresid(nr), name1.resnm(nr), " Res");
}

void summary() {
    logLine("");
    logLine(rule72());
    logLine("");
    logLine("  Rininp; Water Right Summary");
    logLine("");
    logLine("  Number of Diversion Rights       = " + i5(ind.numdvr));
    logLine("  Number of Reservoir Rights       = " + i5(ind.numrsr));
    logLine("  Number of Instream Rights        = " + i5(ind.numfrr));
    logLine("  Number of Operational Rights     = " + i5(ind.numopr));
    logLine("  Number of Well Rights            = " + i5(welr.numdvrw));
    logLine("  ________________________________________");
    logLine("  Total Water Rights               = " + i5(ind.ntorig));
    logLine("");
    logLine("");
}

}  // namespace

void riginp(std::int32_t iin) {
    io::screen(" Subroutine Riginp");
    RightReader reader(iin);
    reader.instream();
    reader.reservoirs();
    reader.diversions();
    reader.wells();

    ind.numpow = 0;
    // Formed before oprinp is called, from the counts of the four readers, which are 0 for files
    // that were absent.
    ind.nwrtot = ind.numrsr + ind.numfrr + ind.numdvr + welr.numdvrw;
    if (ind.ichk == 4) logLine(" Riginp; Calling oprinp");
    oprinp(iin);
    if (ind.ichk == 4) logLine(" Riginp; Out of Oprinp");
    ind.ntorig = ind.nwrtot + ind.numopr;

    reader.structuresWithoutRights();
    summary();
    // Each file can keep within its own limit and the sum, operational rights included, still
    // exceed maxnwr. The test follows the summary so that the log shows the counts behind the
    // message.
    if (ind.ntorig > maxnwr) {
        block({"  Riginp; Problem number of total rights = " + i5(ind.ntorig),
               "          Exceeds dimension (maxnwr)     = " + i5(maxnwr)});
        stop();
    }
}

}  // namespace tav
