#include "frame/chekts.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::array<std::string_view, numFileTypes> labels = {
    "Evaporation File (*.eva)",
    "Precipitation File (*.pre)",
    "Base Streamflow File - Monthly (*.rim)",
    "Direct Flow Demand File - Monthly (*.ddm)",
    "Direct Flow Demand File - Annual (*.dda)",
    "Instream Flow Demand File - Annual (*.ifa)",
    "Reservoir Target File - Annual (*.tar)",
    "Historic Streamflow File - Monthly (*.rih)",
    "Historic Diversion File - Monthly (*.ddh)",
    "Well Demand File - Monthly (*.wem)",
    "Historic Pumping File - Monthly (*.weh)",
    "Direct Flow Demand Override File - (*.ddo)",
    "Base Streamflow File - Daily (*.rid)",
    "Direct Flow Demand File - Daily (*.ddd)",
    "Instream Flow Demand File - Daily (*.ifd)",
    "Reservoir Target File - Daily (*.tad)",
    "Instream Flow Demand File - Monthly(*.ifm)",
    "Time Series File - Annual (*.tsp or *.ipy)",
    "Consumptive Water Req. - Monthly (*.iwr)",
    "SJRIP Sedimentation - Annual (*.sjr)",
    "Soil Moisture Parameter - (*.par)",
    "Consumptive Water Req. - Daily (*.iwd)",
    "Well Demand File - Daily (*.wed)",
    "Reservoir End of Day File - Daily (*.eod)",
    "Reservoir End of Month File - Monthly (*.eom)",
    "StreamEstimate_Coefficients",
    "StreamGage_Historic_Monthly",
    "Diversion_Historic_Monthly",
    "Well_Historic_Monthly",
    "SanJuanRecovery",
    "IrrigationPractice_Yearly",
    "ConsumptiveWaterRequirement_Monthly",
    "SoilMoisture",
    "GeographicInformation",
    "OutputRequest",
    "Stream_Base_Daily",
    "Diversion_Demand_Daily",
    "Instreamflow_Demand_Daily",
    "Well_Demand_Daily",
    "",
    "ConsumptiveWaterRequirement_Daily",
    "DelayTable_Daily",
    "StreamGage_Historic_Daily",
    "Diversion_Historic_Daily",
    "Well_Historic_Daily",
};

// The codes the unknown-units message lists.
constexpr std::array<std::string_view, 10> knownUnits = {
    " AF/M", " ACFT", "   AF", "  CFS", "   FT", "   IN", "   NA", "     ", "     ", "     ",
};

constexpr float acftPerCfsDay = 1.9835f;  // af in one cfs-day
constexpr std::string_view nameRecord = "(a256)";

// The text moved to the left of its field, upper-cased when asked.
io::Text<5> adjusted(const io::Text<5>& t, bool upper) {
    io::Text<5> out = io::adjustl(t);
    if (upper)
        for (char& ch : out.c)
            if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return out;
}

// Reservoir contents (targets, end-of-day and end-of-month storage) are
// volumes, not volumes per month.
bool holdsContents(std::int32_t itype) { return itype == 7 || itype == 16 || itype == 24 || itype == 25; }

// The factor a reader applies to the values of units cu (adjusted), tested
// in this order; -1 for units not known.
float unitFactor(const io::Text<5>& cu, std::int32_t itype, bool& inches) {
    const auto starts = [&cu](std::string_view p) { return cu.view().starts_with(p); };
    inches = false;
    float facx = -1.0f;
    if (starts("AF/M") || starts("ACFT") || starts("AF  ")) facx = acftPerCfsDay;
    if (holdsContents(itype) && (starts("ACFT") || starts("AF  "))) facx = 0;
    if (starts("CFS") || starts("FT")) facx = 0;
    if (starts("IN")) {
        facx = 1.0f / 12.0f;
        inches = true;
    }
    if (starts("NA")) facx = 0;
    // Its reader knows the units of each of its columns.
    if (itype == 18) facx = 0;
    return facx;
}

// Whether the months of the header agree with its year type.
bool monthsFit(std::string_view type, std::int32_t first, std::int32_t last) {
    if (type == "CYR") return first == 1 && last == 12;
    if (type == "WYR") return first == 10 && last == 9;
    if (type == "IYR") return first == 11 && last == 10;
    return true;
}

[[noreturn]] void stopChekts() { stopin("  Stopped in Chekts, see log file (*.log)", "  Stopped in Chekts"); }
[[noreturn]] void stopChekpor() { stopin("  Stopped in Chekpor, see log file (*.log)", "  Stopped in Chekpor"); }

void logLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) logLine(l);
}

// The note on the units of the file and what the factor does to a value.
void unitNote(const io::Text<5>& cu, std::int32_t itype, float facx, bool inches) {
    const std::string provided = "  Chekts; Units provided = " + std::string(cu.view());
    if (itype == 18) {
        logLines({provided + " for file type " + i4(itype),
                  "          This file has data with various units included",
                  "          to conicide with the same input file to Drumlex.",
                  "          Therefore Tavilent ignors the unit type provided",
                  "          and adjusts units internally to coincide with",
                  "          the file specifications."});
    } else if (std::fabs(facx) < 0.001f) {
        logLines({provided + " for Chekts file type " + i4(itype),
                  "          Tavilent (internally) uses CFS for flow,",
                  "          FT for length, and AF for storage.",
                  "          Therefore a data value of 500 is 500 for internal calculations"});
    } else if (!inches) {
        logLines({provided + " for file type " + i4(itype),
                  "          Unit Conversion Factor = 1.0 divided by " + io::formatf("(f8.4)", {facx}),
                  "          divided by the number of days in a month.",
                  "          Tavilent (internally) uses CFS for flow,",
                  "          FT for length, and AF for storage.",
                  io::formatf("('          Therefore a data value of 500 ',a4,' is ',f12.4,' CFS')",
                              {cu.sub(1, 4), 500.0f / facx / 30.0f}),
                  "          for internal calculations (assuming a 30 day month)"});
    } else {
        logLines({provided + " for file type " + i4(itype),
                  "          Unit Conversion Factor = " + io::formatf("(f8.4)", {facx}),
                  "          Tavilent (internally) uses CFS for flow, FT for length, and AF for storage",
                  io::formatf("('          Therefore a data value of 500 ',a4,' is ',f12.4,' FT')",
                              {cu.sub(1, 4), 500.0f * facx}),
                  "          for internal calculations (assuming a 30 day month)"});
    }
}

// The read-problem lines of problemRecord for a read that met the end of
// the file: there is no record to show.
void problemAtEnd(std::string_view routine, std::int32_t unit, std::string_view name) {
    const std::string lead = " " + std::string(routine) + "; ";
    logLine(lead + "Problem reading file # " + i4(unit));
    logLine("   File name: " + std::string(name));
    logLine("   Problem record (next line):");
    logLine(lead + "End of file # " + i4(unit) + " encountered");
    logLine("   File name: " + std::string(name));
}

void dummyFile(std::int32_t nf, const io::Text<256>& filena, std::int32_t& idummy) {
    logLine("  Chekpor; FYI, A dummy (blank) file determined for ");
    logLine("           file: " + filena.str());
    io::close(nf);
    idummy = 1;
}

}  // namespace

std::string_view fileTypeLabel(std::int32_t itype) {
    if (itype == downstreamCallType) return "Downstream Call File (*.cal)";
    if (itype < 1 || itype > numFileTypes) return {};
    return labels[std::size_t(itype - 1)];
}

void chekts(std::int32_t nlog, std::int32_t nf, std::int32_t itype, float& facx, std::int32_t& idummy,
            const io::Text<5>& cyrx) {
    (void)nlog;
    facx = -1.0f;
    idummy = 0;
    const std::string label(fileTypeLabel(itype));

    std::int32_t imo1 = 0, iyr1 = 0, imo2 = 0, iyr2 = 0;
    io::Text<5> cunit, cyr;
    const io::ReadResult r = io::readf(nf, io::tsHeader, {imo1, iyr1, imo2, iyr2, cunit, cyr});
    if (r.error() && io::isOpen(nf) && endsData(io::lastRecord(nf))) {
        // The data end before a header: a dummy like an empty file.
        imo1 = iyr1 = imo2 = iyr2 = 0;
        cunit = cyr = "";
    } else if (r.error()) {
        logBlock();
        problemRecord("Chekts", nf, label, 132);
        stopChekts();
    } else if (r.ok()) {
        logLine(io::formatf(io::tsHeader, {imo1, iyr1, imo2, iyr2, cunit, cyr}));
    }

    if (imo1 + iyr1 == 0 && cyr.blank()) {
        logLine("  Chekts; FYI, A dummy (blank) file determined for ");
        logLine("          file: " + label);
        idummy = 1;
        io::close(nf);
        return;
    }

    cyr = adjusted(cyr, true);
    const io::Text<5> expected = adjusted(cyrx, false);
    const bool mismatch = cyr.view() != expected.view() || !monthsFit(cyr.sub(1, 3), imo1, imo2);

    cunit = adjusted(cunit, true);
    bool inches = false;
    facx = unitFactor(cunit, itype, inches);
    if (facx < -0.001f) {
        logBlock({" Chekts; Problem reading file # " + i4(nf),
                  "   File name: " + label,
                  "   The unit provided is not recognized",
                  "   Recommend you check the unit type specified",
                  "   and the data file for correct format. (Note the",
                  "   data can be upper or lower case)",
                  "   Unit provided:",
                  "  " + std::string(cunit.view()),
                  "",
                  "   Recognized unit types are (caps only):"});
        for (std::string_view u : knownUnits) logLine("  " + std::string(u));
        stopChekts();
    }
    unitNote(cunit, itype, facx, inches);

    if (mismatch) {
        logBlock({"  Chekts; Year type is does not match control data in ",
                  "          file " + label,
                  "  Beginning month: " + i5(imo1),
                  "  Beginning year:  " + i5(iyr1),
                  "  Ending month:    " + i5(imo2),
                  "  Ending year:     " + i5(iyr2),
                  "  Unit:              " + std::string(cunit.view()),
                  "  Year type read:    " + std::string(cyr.view()),
                  "  Year expected:     " + std::string(cyrx.view())});
        stopChekts();
    }
    skipn(nf);
}

void chekpor(std::int32_t nin, std::int32_t nf, std::int32_t nlog, std::int32_t ihead, std::int32_t ioptiox,
             std::int32_t nx, std::int32_t iystrx, std::int32_t imstrx, std::int32_t idayx, std::int32_t itype,
             float& facx, const io::Text<5>& cyrx, std::int32_t maxfn, std::int32_t ifinx,
             std::int32_t& idummy, const io::Text<256>& fpath1, io::Text<256>& filena) {
    idummy = 1;
    if (ifinx == 0) {
        // The old response file: the names in a fixed order, one a record.
        filena = "*.rsp";
        const io::ReadResult r = io::readf(nin, nameRecord, {filena});
        if (r.end()) {
            logBlock({" Chekpor; End of file # " + i4(nin) + " encountered", "   File name: " + filena.str()});
            stopChekpor();
        }
        if (r.error()) {
            logBlock({" Chekpor; Problem reading response file # " + i4(nin), "   File name: " + filena.str()});
            stopChekpor();
        }
    }
    putpath(maxfn, filena, fpath1);
    logLine("     " + filena.str());
    if (ioptiox == 1 || nx == 0) return;

    if (!io::open(nf, filena.trimmed(), io::Open::old)) {
        // Not a stop, but a name that does not lead to a file is most
        // likely a mistake: say so where it will be seen.
        bothLine("  Chekpor; Warning file not found, treated as a dummy (blank) file: " + filena.str());
        dummyFile(nf, filena, idummy);
        return;
    }
    skipn(nf);
    chekts(nlog, nf, itype, facx, idummy, cyrx);
    if (ihead == 1 || idummy == 1) return;
    if (idayx < 0 || idayx > 2) return;

    // The first record of the start: the year alone (monthly), or the year
    // and then the month (daily).
    std::int32_t ityr = 0, itmo = 0, icd1 = 0;
    float dcall1 = 0;
    for (;;) {
        io::ReadResult r = idayx == 0   ? io::readl(nf, {ityr})
                           : idayx == 1 ? io::readl(nf, {ityr, itmo})
                                        : io::readl(nf, {ityr, itmo, icd1, dcall1});
        if (idayx != 2) {
            if (r.error() && endsData(io::lastRecord(nf))) r.status = io::Status::end;
            if (r.end()) {
                dummyFile(nf, filena, idummy);
                return;
            }
        }
        if (!r.ok()) {
            logBlock();
            if (r.end()) problemAtEnd("Chekpor", nf, filena.str());
            else problemRecord("Chekpor", nf, filena.str(), 256);
            stopChekpor();
        }
        if (ityr == 0) {
            dummyFile(nf, filena, idummy);
            return;
        }
        const int order = idayx == 0 ? (ityr < iystrx ? -1 : ityr > iystrx ? 1 : 0)
                          : ityr != iystrx ? (ityr < iystrx ? -1 : 1)
                                           : (itmo < imstrx ? -1 : itmo > imstrx ? 1 : 0);
        if (order < 0) continue;
        if (order == 0) {
            io::backspace(nf);
            return;
        }
        const std::string indent(10, ' ');
        if (idayx == 0) {
            logBlock({"  Chekpor; Problem with standard monthly file:",
                      indent + filena.str(),
                      "           The simulation start year " + i5(iystrx),
                      "           is outside the period of record provided  " + i5(ityr)});
        } else {
            logBlock({idayx == 1 ? "  Chekpor; Problem with standard daily file: "
                                 : "  Chekpor; Problem with downstream call daily file: ",
                      indent + filena.str(),
                      "           The simulation start year & month        " + i5(iystrx) + i5(imstrx),
                      "           is outside the period of record provided " + i5(ityr) + i5(itmo)});
        }
        stopChekpor();
    }
}

}  // namespace tav
