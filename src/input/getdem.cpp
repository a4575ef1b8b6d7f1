#include "input/getdem.h"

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
#include "frame/textutil.h"
#include "input/getflow.h"
#include "input/mdaread.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t ovrUnit = 23;
constexpr std::int32_t annualUnit = 55;
constexpr std::int32_t demandUnit = 4;
constexpr std::int32_t wellUnit = 9;

// A requirement over its efficiency: the demand and its consumptive part
// of month m.  An efficiency of 0.001 % or less takes no requirement above
// 0.001 cfs (it would divide by nothing).  factor is the file's, for the
// message: the requirement in af.
void fromRequirement(float value, float eff, float& demand, float& cu, const io::Text<12>& id,
                     const io::Text<24>& name, float factor, std::int32_t m) {
    if (eff > 0.001f) {
        cu = value;
        demand = value / (0.01f * eff);
        return;
    }
    if (value > 0.001f) {
        mdaStopAfterBlank(
            {"  Mdainp; Problem division by zero",
             "          Demand data provided as IWR is > 0 and efficiency is < 0 for: ",
             io::formatf("('          ID: ',a12,' Name: ',a24,' Date: ',2i5,' Demand: ',f8.0,' Efficiency: ',f8.0)",
                         {id, name, ind.iyr, m, value * factor * float(sy1.mthday(m)), eff})});
    }
    demand = cu = 0;
}

// A monthly total and its consumptive part at the user's efficiency.
void fromTotal(float value, float eff, float& demand, float& cu) {
    demand = value;
    cu = value * 0.01f * eff;
}

// The demand and its consumptive part of column k by month, from totals
// (or requirements), at the column's efficiencies.  id, name and the
// file's factor are for the message of a requirement without efficiency.
void store(bool total, const Arr1<float>& values, const Arr2<float>& eff, Arr2<float>& demand, Arr2<float>& cu,
           std::int32_t k, const io::Text<12>& id, const io::Text<24>& name, float factor) {
    for (std::int32_t m = 1; m <= 12; ++m) {
        if (total)
            fromTotal(values(m), eff(m, k), demand(m, k), cu(m, k));
        else
            fromRequirement(values(m), eff(m, k), demand(m, k), cu(m, k), id, name, factor, m);
    }
}

// The first record of year iystr of the override file, whose first year
// has been counted: the file is read again from its header.
void overrideStart(const io::Text<256>& name) {
    io::rewind(ovrUnit);
    skipn(ovrUnit);
    std::string header;
    if (io::readRecord(ovrUnit, header) != io::Status::ok) mdaEnd(ovrUnit, name);
    skipn(ovrUnit);
    for (;;) {
        std::int32_t year = 0;
        const io::ReadResult r = io::readl(ovrUnit, {year});
        if (r.end() || (r.error() && io::endsData(io::lastRecord(ovrUnit))))
            mdaStopAfterBlank({"  Mdainp; Problem THE DIVERSION OVERRIDING DATA (*.ddo) IS NOT IN THE SIMULATION PERIOD"});
        if (r.error()) mdaBadRecord(ovrUnit, name);
        if (year < ind.iystr) continue;
        if (year > ind.iystr)
            mdaStopAfterBlank({"  Mdainp; Problem THE REQUESTED YEAR" + i5(ind.iystr) +
                               " OF DIVERSION OVERRRIDING DATA (*.ddo) IS NOT WITHIN THE STUDY PERIOD"});
        io::backspace(ovrUnit);
        return;
    }
}

// The records of the first year of the override file, each read for its
// year only; the file is left somewhere in its second year.
std::int32_t overrideRecords(const io::Text<256>& name) {
    std::int32_t n = 0, first = 0;
    for (;;) {
        std::int32_t year = 0;
        const io::ReadResult r = io::readl(ovrUnit, {year});
        if (r.end() || (r.error() && io::endsData(io::lastRecord(ovrUnit)))) return n;
        if (r.error()) mdaBadRecord(ovrUnit, name);
        if (n == 0) first = year;
        if (year != first) return n;
        logLine(" " + io::formatl({"  Mdainp; numovr ", n}));
        ++n;
    }
}

// The listing of a user's first negative demand (an import).
void negativeRow(bool firstYear, const io::Text<12>& id, float cfs, std::int32_t m) {
    const std::string row = io::formatf("(i5,1x,a12,i5,2f10.2)",
                                        {sy4.lneg.rows + 1, id, ind.iyr, cfs, cfs * ind.factor * float(sy1.mthday(m))});
    listRow(sy4.lneg, firstYear, "Negative Diversions (*.ddm)", [] {
        chkLine(rule72());
        chkLine("");
        chkLine("  Mdainp; FYI at least one diversion is less than 0 for  the following");
        chkLine("          Note: OK if an import.");
        chkLine("          Note: Only the first negative value is printed for each structure.");
        chkLine("");
        chkLine("    # ID           Year   Q (cfs)    Q (af)");
        chkLine(" ____ ____________ ____ _________ _________");
    }, row);
}

// The months of user iu (of structure nd) that hold imports: listed the
// first time, handed to the plan of the structure's ID (np, 0 none), and
// then no demand.  The plan's imports are this year's: a month that
// imported last year and does not this year brings nothing.
void imports(bool firstYear, std::int32_t nd, std::int32_t iu, std::int32_t np, Arr1<float>& xrow) {
    if (np != 0 && !baseflowMode())
        for (std::int32_t m = 1; m <= 12; ++m) plancom.pimpmon(m, np) = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        if (xrow(m) >= -0.01f) continue;
        if (dv1.ineg(iu) == 0) {
            dv1.ineg(iu) = 1;
            negativeRow(firstYear, cid.cdivid(nd), xrow(m), m);
        }
        if (!baseflowMode()) {
            if (np == 0) {
                if (plancom.iimpwarn == 0) {
                    plancom.iimpwarn = 1;
                    logLine("");
                    logLine("  Mdainp; Warning.  Structure ID " + text(cid.cdivid(nd)) + " in the diversion file (*.ddm)");
                    logLine("          is an import but it is not in the plan file (*.pln)");
                }
            } else {
                plancom.pimpmon(m, np) = -xrow(m);
            }
        }
        // In the base-flow modes an import is water the basin did not
        // have: the estimate takes it out again, so it stays negative.
        if (!baseflowMode()) xrow(m) = 0;
    }
}

void negativePumping(const io::Text<12>& id, float value, std::int32_t m) {
    const float cfs = value / (ind.wfacto * float(sy1.mthday(m)));
    const std::string row =
        io::formatf("(i5,1x,a12,1x,i5,2f10.2)", {sy4.lnegw.rows + 1, id, ind.iyr, cfs, value});
    listRow(sy4.lnegw, false, "", [] {
        chkLine(rule72());
        chkLine("");
        chkLine("  Mdainp; FYI at least one pumping value is less than 0 for  the following");
        chkLine("          Note: Set to zero.");
        chkLine("          Note: Only the first negative value is printed for each structure.");
        chkLine("");
        chkLine("    # ID            Year   Q (cfs)    Q (af)");
        chkLine(" ____ ____________ _____ _________ _________");
    }, row);
}

}  // namespace

void ovrchk(std::int32_t nf) {
    io::Text<256>& filena = charx.filena;
    const std::string_view heading = "  Mdainp; Direct Flow Demand Overwrite File - Monthly (*.ddo) ";
    logLine(rule72());
    logLine(heading);
    mdaName(nf, slotDemandOverrideMonthly, charx.filbas.view(), filena);
    if (ind.infile == 1) {
        logLine(" Mdainp; fileName = " + charx.filreg(slotDemandOverrideMonthly).str());
        logLine(" Mdainp; filena   = " + filena.str());
    }
    ind.numovr = 0;
    if (baseflowMode() || nofile(filena) || filena.blank()) return;
    putpath(maxfn, filena, charx.fpath1);
    logLine("     " + filena.str());
    if (!io::open(ovrUnit, filena.trimmed(), io::Open::old))
        mdaStopAfterBlank({"  Mdainp; Problem opening file: " + filena.str()});
    logLine("  Mdainp; Into skipn(23), filena " + filena.str());
    skipn(ovrUnit);
    std::int32_t idummy = 0;
    chekts(ind.nlog, ovrUnit, 12, ind.dfactoo, idummy, names.cyr1);
    if (idummy != 0) return;
    skipn(ovrUnit);
    ind.numovr = overrideRecords(filena);
    overrideStart(filena);
    // Read for its period, not applied: say so rather than let the user
    // believe the demands were overridden.
    logBlock({"  Mdainp; Warning the demand override file (*.ddo) is checked for its period only;",
              "          its values do not change the demands of this run: " + filena.str()});
    io::screen("  Mdainp; Warning the demand override file (*.ddo) is not applied, see the log file (*.log)");
}

void demann() {
    io::Text<256>& filena = charx.filena;
    filena = "*.dda";
    Arr1<float> xrow(12);
    io::Text<12> id;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu) {
            const std::int32_t type = dv1.idvcom(iu);
            if (type != 2 && type != 4) continue;
            if (!readAnnual(annualUnit, filena, id, xrow))
                mdaStopAfterBlank({"  Mdainp; Problem Not Enough Data In The Annual Diversion File (*.dda)"});
            if (dv1.idvon(nd) == 0) continue;
            if (id != cid.cdivid(nd))
                mdaStopAfterBlank({"  Mdainp; Problem station " + text(id) + " of the annual diversion  file (*.dda)",
                                   "          cannot be found. Check order or demand ",
                                   "          type (idvcom) in *.dds"});
            if (ind.dfactoa > 0.001f) toCfs(xrow, ind.dfactoa);
            store(type == 2, xrow, dv3.diveff, dv4.diver, dv4.diverir, iu, cid.cdivid(nd), name1.divnm(nd),
                  ind.dfactoa);
        }
    }
}

void demyr(bool firstYear) {
    if (ind.ndivin == 0 || ind.idemsrc == 1) return;
    const bool baseflow = baseflowMode();
    io::Text<256>& filena = charx.filena;
    filena = baseflow ? "*.ddh" : "*.ddm";
    const std::string_view label = baseflow ? "Historic Diversion (*.ddh)" : "Diversion Demand (*.ddm)";
    if (ind.ichk == 4) logLine("  Mdainp; reading *.ddm ");
    const IdIndex structures(cid.cdivid, ind.numdiv);
    const IdIndex plans(cid.cplnid, plancom.nplan);
    Arr1<float> xrow(12), values(12);
    io::Text<12> id;
    std::int32_t year = 0;
    for (std::int32_t k = 1; k <= ind.numdiv; ++k) {
        if (!readMonthly(demandUnit, filena, year, id, xrow))
            mdaStopAfterBlank({"  Mdainp; Problem. NOT ENOUGH DATA IN DIVERSION FILE (*.ddm)"});
        if (year != ind.iyr) recordYear(label, "(*.dds or *.dst)", year, ind.iyr);
        const std::int32_t nd = structures.first(id);
        if (nd == 0)
            mdaStopAfterBlank({"  Mdainp; Problem ID = " + text(id) + " of File = " + text(label),
                               "          is not found in the station file = (*.dds)",
                               "          Year read = " + i5(year) + " Year expected = " + i5(ind.iyr)});
        // A month without a historic record (-999) is no import: no
        // diversion.
        if (baseflow)
            for (std::int32_t m = 1; m <= 12; ++m)
                if (missingValue(xrow(m))) xrow(m) = 0;
        if (ind.dfacto > 0.001f) toCfs(xrow, ind.dfacto);
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu) {
            const std::int32_t type = dv1.idvcom(iu);
            if (type == 2 || type == 4) continue;  // the annual demands stand
            if (type == 5) {
                for (std::int32_t m = 1; m <= 12; ++m) dv4.diver(m, iu) = dv4.diverir(m, iu) = 0;
                continue;
            }
            if (type != 1 && type != 3) continue;
            for (std::int32_t m = 1; m <= 12; ++m) values(m) = xrow(m);
            imports(firstYear, nd, iu, plans.last(id), values);
            store(type == 1, values, dv3.diveff, dv4.diver, dv4.diverir, iu, cid.cdivid(nd), name1.divnm(nd),
                  ind.dfacto);
        }
    }
}

void welyr() {
    if (wel.iwell <= 0 || wel.numdivw == 0) return;
    const bool baseflow = baseflowMode();
    io::Text<256>& filena = charx.filena;
    filena = baseflow ? "*.weh" : "*.wem";
    const std::string_view label = baseflow ? "Historic Pumping (*.weh)" : "Well Demand (*.wem)";
    if (ind.ichk == 4) logLine("  Mdainp; reading *.wem ");
    const IdIndex wells(wel.cdividw, wel.numdivw);
    Arr1<float> xrow(12);
    io::Text<12> id;
    std::int32_t year = 0;
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        if (wel.idvcomw(nw) != 1 && wel.idvcomw(nw) != 3) continue;
        std::int32_t nx = 0;
        // A record of a well the data set does not have is passed over: the
        // next record stands for this well.
        while (nx == 0) {
            if (!readMonthly(wellUnit, filena, year, id, xrow))
                mdaStopAfterBlank({"  Mdainp; Problem. NOT ENOUGH DATA IN WELL DEMAND (*.wem)"});
            if (year != ind.iyr) recordYear(label, "(*.wes or *.wst)", year, ind.iyr);
            nx = wells.first(id);
            if (nx == 0) {
                logLine("");
                logLine("  Mdainp;  Warning Structure " + text(id) + " of well demand file (*.wem) in year" +
                        i5(ind.iyr) + " not found");
            }
        }
        if (ind.wfacto >= 0.001f) {
            for (std::int32_t m = 1; m <= 12; ++m) {
                if (xrow(m) > -0.001f) {
                    xrow(m) /= ind.wfacto * float(sy1.mthday(m));
                    continue;
                }
                if (wel.inegw(nx) == 0) {
                    wel.inegw(nx) = 1;
                    negativePumping(id, xrow(m), m);
                }
                xrow(m) = 0;
            }
        }
        // With the supply demand types the diversion's demand holds the
        // whole demand of a D&W structure.
        if (wel.idemtyp >= 3 && wel.idvdivw(nx) > 0)
            mdaStopAfterBlank({"  Mdainp; Problem.",
                               "          Demand control (icondem) from control file (*.ctl) = " + i5(wel.idemtyp),
                               "          which means the diversion demand file (*.ddm) has",
                               "          total demands for D&W structures.  Structure " + text(id),
                               "          is tied to a SW structure in the well station file",
                               "          (*.wes) but it has data in the well demand file",
                               "          (*.wem) year " + i5(ind.iyr)});
        store(wel.idvcomw(nx) != 3, xrow, wel.diveffw, wel.diverw, wel.diverirw, nx, wel.cdividw(nx),
              wel.divnmw(nx), ind.wfacto);
    }
}

void dtotyr() {
    const bool average = effmaxc.ieffmax < 1;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu)
            for (std::int32_t m = 1; m <= 12; ++m) {
                dv4.divert(m, iu) = dv4.diver(m, iu);
                dv4.diverirt(m, iu) =
                    average ? dv4.diver(m, iu) * dv3.diveff(m, iu) * 0.01f : effmaxc.diwr(m, iu);
            }

    // A tied well adds its demand, under Historical Sum as much of it as
    // the canal would carry at the structure's efficiency.
    if (wel.iwell > 0) {
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
            const std::int32_t nd = wel.idvdivw(nw);
            if (nd <= 0) continue;
            const std::int32_t iu = dv1.iusbeg(nd);
            for (std::int32_t m = 1; m <= 12; ++m) {
                const float eff = dv3.diveff(m, iu), effw = wel.diveffw(m, nw);
                const float r = eff > 0.001f && wel.idemtyp == 2 ? effw / eff : 1.0f;
                dv4.divert(m, iu) += r * wel.diverw(m, nw);
                dv4.diverirt(m, iu) = average ? (wel.diverw(m, nw) * effw + dv4.diver(m, iu) * eff) * 0.01f
                                              : effmaxc.diwrw(m, nw) + effmaxc.diwr(m, iu);
            }
        }
    }

    // Decreed Demand: a structure that asks for water asks for its decrees.
    if (wel.idemtyp == 5) {
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
            for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu)
                for (std::int32_t m = 1; m <= 12; ++m) {
                    if (dv4.diver(m, iu) <= 0.001f) continue;
                    dv4.diver(m, iu) = dv4.divert(m, iu) = std::max(dv4.diver(m, iu), dv4.idemfl(nd));
                }
    }
}

}  // namespace tav
