#include "input/getctl.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t required = 0;
constexpr std::int32_t optional = 1;

// A keyword record is searched in its first 132 columns; the rest of a
// longer record is ignored and a shorter one is blank-padded.
constexpr std::string_view keyRecord = "(a132)";
constexpr std::string_view formHead = "(a12)";
constexpr std::string_view titleRecord = "(a80)";
constexpr std::string_view textColumns = "(a12)";

constexpr std::string_view lead = "  GetCtlC; ";

[[noreturn]] void stopGetctlc() {
    if (io::isOpen(ind.nlog)) logLine(rule72());
    stopin("  Stopped in GetCtlC", "  GetCtlC; Stopped in GetCtlC, see the log file (*.log)");
}

[[noreturn]] void stopGetctl() {
    if (io::isOpen(ind.nlog)) logLine(rule72());
    stopin("  Stopped in Getctl", "  Getcl; Stopped in Getctl, see the log file (*.log)");
}

// The record's first token against the key: every character of the token
// (up to 24) must equal the key's character in the same column, so the
// token is the key or a leading part of it.
bool tokenMatches(std::string_view token, const io::Text<24>& key) {
    for (std::size_t i = 0; i < token.size() && i < key.size; ++i)
        if (token[i] != key.c[i]) return false;
    return true;
}

// The value of a matching record converted into the result of its kind,
// then logged.  valueAt is the 0-based column of the first non-blank
// character after the "=" (npos: none, an empty value).
void takeValue(std::string_view rec, std::size_t valueAt, std::int32_t kind, const io::Text<24>& key,
               std::int32_t& ival, float& rval, io::Text<12>& cval, io::Text<80>& ctitle) {
    const bool empty = valueAt == std::string_view::npos;
    std::string_view value;
    if (!empty) {
        const std::size_t end = rec.find(' ', valueAt);
        value = rec.substr(valueAt, end == std::string_view::npos ? end : end - valueAt);
    }
    const auto badNumber = [] {
        logLine(std::string(lead) + "  GetCtlC; Problem reading data");
        stopGetctlc();
    };
    switch (kind) {
        case ctlInteger:
            if (!empty && !io::parsel(value, {ival}).ok()) badNumber();
            logLine(io::formatf("('  GetCtlC; Data type ',a24,' Integer Value  = ',i8)", {key, ival}));
            return;
        case ctlReal:
            if (!empty && !io::parsel(value, {rval}).ok()) badNumber();
            logLine(io::formatf("('  GetCtlC; Data type ',a24,' Real Value     = ',f8.0)", {key, rval}));
            return;
        case ctlText12:
            cval = value;
            logLine(io::formatf("('  GetCtlC; Data type ',a24,' Char*12 Value  = ',a12)", {key, cval}));
            return;
        case ctlText80:
            ctitle = empty ? std::string_view() : rec.substr(valueAt);
            logLine(io::formatf("('  GetCtlC; Data type ',a24,' Char*80 Value = ',a80)", {key, ctitle}));
            return;
        default: throw std::invalid_argument("getctlc: value kind " + std::to_string(kind));
    }
}

// ---- the positional form -----------------------------------------------------

// Skips the comment records before the next value (a record whose first
// free-format item begins with "#") and steps back to the value's record.
// False at the end of the data or on a read error.
bool nextValueRecord(std::int32_t nf) {
    std::string item;
    for (;;) {
        item.clear();
        if (!io::readl(nf, {item}).ok() || endsData(io::lastRecord(nf))) return false;
        if (!item.starts_with('#')) break;
    }
    io::backspace(nf);
    return true;
}

bool readValue(std::int32_t nf, std::int32_t kind, std::int32_t& ival, float& rval, io::Text<12>& cval) {
    float x = 0;
    switch (kind) {
        case ctlInteger:
            // Written as a real or an integer; a value beyond the integers
            // cannot be a count or a switch.
            if (!io::readl(nf, {x}).ok()) return false;
            ival = intValue(Reader{"Getctl", stopGetctl},
                            x, "the integer of record " + std::to_string(io::recordsRead(nf)) + " of the control file");
            return true;
        case ctlReal:
            if (!io::readl(nf, {x}).ok()) return false;
            rval = x;
            return true;
        case ctlText12: {
            io::Text<12> t;
            if (!io::readf(nf, textColumns, {t}).ok()) return false;
            cval = t;
            return true;
        }
        default: return false;
    }
}

void readKeywordForm(std::int32_t nf, float& gwmaxrc) {
    const std::int32_t nlog = ind.nlog;
    // The results of the kinds not asked for.
    std::int32_t idum = 0;
    float rdum = 0;
    io::Text<12> cdum, cval;
    io::Text<80> tdum;
    const auto integer = [&](const char* key, std::int32_t iok, std::int32_t& v) {
        getctlc(nlog, nf, iok, ctlInteger, key, v, rdum, cdum, tdum);
    };
    const auto real = [&](const char* key, std::int32_t iok, float& v) {
        getctlc(nlog, nf, iok, ctlReal, key, idum, v, cdum, tdum);
    };
    const auto text12 = [&](const char* key, std::int32_t iok, io::Text<12>& v) {
        getctlc(nlog, nf, iok, ctlText12, key, idum, rdum, v, tdum);
    };
    const auto text80 = [&](const char* key, std::int32_t iok, io::Text<80>& v) {
        getctlc(nlog, nf, iok, ctlText80, key, idum, rdum, cdum, v);
    };

    text80("Title_1", required, sy1c.ctitle(1));
    text80("Title_2", required, sy1c.ctitle(2));
    integer("Starting_Year", required, ind.iystr);
    integer("Ending_Year", required, ind.iyend);
    integer("Time_Step", required, daycom.iday);
    text12("Year_Type", required, cval);
    names.cyr1 = io::adjustr(io::Text<5>(cval.sub(1, 5)));
    integer("Output_Units", required, ind.iresop);
    integer("Streamflow_Type", required, ind.iopflo);
    integer("Demand_Type", optional, ind.icondem);
    integer("Reoperation_Control", optional, dv2.ireopx);
    integer("Detailed_Output", optional, ind.ichk);
    integer("Call_Switch", optional, ind.icall);
    text12("Call_ID", optional, cval);
    charx.ccall = io::adjustl(cval);
    integer("Annual_Time_Series", optional, tsfilec.itsfile);
    integer("Variable_Efficiency", optional, effmaxc.ieffmax);
    integer("Sprinker_Approach", optional, sprinkc.isprink);
    real("Soil_Moisture_Depth", optional, soilc.soild);
    integer("Significant_Figures", optional, ind.isigfig);
    integer("Instream_Flow_Type", optional, ifr.ireach);
    integer("Well_Control", optional, wel.iwell);
    real("Maximum_Stream_Loss", optional, gwmaxrc);
    integer("San_Juan_RIP", optional, sjripc.isjrip);
    integer("CU_Approach", optional, newcu.icuapp);
}

void readPositionalForm(std::int32_t nf, float& gwmaxrc) {
    // The titles are the first two records as they stand.  One the file
    // does not hold keeps its content; the start year then stops the run.
    for (int i = 1; i <= 2; ++i) {
        io::Text<80> t;
        if (!io::readf(nf, titleRecord, {t}).ok()) break;
        sy1c.ctitle(i) = t;
        logLine(t.view());
    }

    std::int32_t idum = 0;
    float rdum = 0;
    io::Text<12> cdum, cval;
    const auto integer = [&](std::int32_t iok, std::int32_t& v) { getctl(nf, iok, ctlInteger, v, rdum, cdum); };
    const auto real = [&](std::int32_t iok, float& v) { getctl(nf, iok, ctlReal, idum, v, cdum); };
    const auto text12 = [&](std::int32_t iok, io::Text<12>& v) { getctl(nf, iok, ctlText12, idum, rdum, v); };

    integer(required, ind.iystr);
    integer(required, ind.iyend);
    integer(required, ind.iresop);
    integer(required, ind.moneva);
    integer(required, ind.iopflo);
    integer(required, ind.numpre);
    integer(required, ind.numeva);
    integer(required, ind.interv);
    real(required, ind.factor);
    real(required, ind.rfacto);
    real(required, ind.dfacto);
    real(required, ind.ffacto);
    real(required, ind.cfacto);
    real(required, ind.efacto);
    real(required, ind.pfacto);
    // Columns 1-5 as they stand: the year type must be right-justified.
    text12(required, cval);
    names.cyr1 = cval.sub(1, 5);
    integer(optional, ind.icondem);
    integer(optional, ind.ichk);
    integer(optional, dv2.ireopx);
    integer(optional, ifr.ireach);
    integer(optional, ind.icall);
    text12(optional, cval);
    charx.ccall = io::adjustl(cval);
    integer(optional, daycom.iday);
    integer(optional, wel.iwell);
    real(optional, gwmaxrc);
    integer(optional, sjripc.isjrip);
    integer(optional, tsfilec.itsfile);
    integer(optional, effmaxc.ieffmax);
    integer(optional, sprinkc.isprink);
    real(optional, soilc.soild);
    integer(optional, ind.isigfig);
    integer(optional, newcu.icuapp);

    // The factors as read, for the check against the series headers.
    ind.rfacto0 = ind.rfacto;
    ind.dfacto0 = ind.dfacto;
    ind.ffacto0 = ind.ffacto;
    ind.cfacto0 = ind.cfacto;
    ind.efacto0 = ind.efacto;
    ind.pfacto0 = ind.pfacto;
    ind.wfacto0 = ind.dfacto;
}

}  // namespace

void getctlc(std::int32_t nlog, std::int32_t nf, std::int32_t iok, std::int32_t kind,
             const io::Text<24>& key, std::int32_t& ival, float& rval, io::Text<12>& cval,
             io::Text<80>& ctitle) {
    (void)nlog;  // messages go to the run's log
    ival = 0;
    rval = 0;
    cval = io::Text<12>();
    const io::Text<24> k = io::adjustl(key);
    io::rewind(nf);

    bool stopped = false;  // the search ended at a "Stop" or blank record
    io::Text<132> rec;
    for (;;) {
        if (!io::readf(nf, keyRecord, {rec}).ok() || endsData(rec.view())) break;
        if (rec.at(1) == '#') continue;
        rec = io::adjustl(rec);
        const std::string_view r = rec.view();
        if (r.starts_with("Stop") || rec.blank()) {
            stopped = true;
            break;
        }
        if (rec.trimmed() == "=") {
            logLine(std::string(lead) + "Problem; an equal (=) sign is not provided");
            stopGetctlc();
        }
        const std::size_t blank = r.find(' ');
        const std::size_t tokenLength = blank == std::string_view::npos ? r.size() : blank;
        if (!tokenMatches(r.substr(0, tokenLength), k)) continue;

        // The value: from the first non-blank character after the first
        // "=" at or after the token's last column.
        const std::size_t eq = r.find('=', tokenLength - 1);
        const std::size_t valueAt = eq == std::string_view::npos ? eq : r.find_first_not_of(' ', eq + 1);
        if (valueAt == std::string_view::npos) {
            logLine(std::string(lead) + "  GetCtlC; Problem; reading a data value");
            logLine(std::string(lead) + "  GetCtlC; Chek an equal (=) sign provided");
        }
        takeValue(r, valueAt, kind, k, ival, rval, cval, ctitle);
        return;
    }

    if (iok == required) {
        logBlock({std::string(lead) + "Problem required key " + k.str() + " not found"});
        stopGetctlc();
    }
    if (stopped && iok == optional) logLine(io::formatf("('  GetCtlC; Data type ',a24,' NOT FOUND')", {k}));
}

void getctl(std::int32_t nf, std::int32_t iok, std::int32_t kind, std::int32_t& ival, float& rval,
            io::Text<12>& cval) {
    ival = 0;
    rval = 0;
    cval = io::Text<12>();
    if (nextValueRecord(nf) && readValue(nf, kind, ival, rval, cval)) return;
    if (iok == required) stopGetctl();
}

void readctl(std::int32_t nf, float& gwmaxrc) {
    // The form: the first record after the leading comments, adjusted to
    // the left, begins with "Title" in the keyword form.
    skipn(nf);
    bool keyword = false;
    io::Text<12> head;
    if (io::readf(nf, formHead, {head}).ok()) {
        keyword = io::adjustl(head).sub(1, 5) == "Title";
        io::backspace(nf);
    }
    if (keyword) readKeywordForm(nf, gwmaxrc);
    else readPositionalForm(nf, gwmaxrc);
}

}  // namespace tav
