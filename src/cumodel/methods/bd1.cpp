/*
 * Writes the binary budget file from tables of column descriptors, each naming a column and the
 * function that fetches its value. bd1cat joins the tables into the layout the water supply
 * options call for; bd1head writes the counts, descriptors and structure list from it, and bd1put
 * walks the same layout for each monthly record, which keeps header and data in step. bd1et
 * produces a complete file of evapotranspiration results in one call. For a budget run the order
 * is bd1open, then bd1rec for each month, then bd1close.
 */
#include "cumodel/methods/bd1.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/openout.h"
#include "io/record.h"
#include "io/text.h"
#include "io/units.h"

namespace cu {

namespace {

using enum Bd1item;

// The mark is -999; the comparison leaves a margin instead of testing a float for equality.
bool missing(float v) { return v < -998; }
// a - b, missing when either is.
float less(float a, float b) { return missing(a) || missing(b) ? -999.0f : a - b; }

// ---- what the columns hold --------------------------------------------------

// The evapotranspiration methods' results of the month; per acre of the
// nominal 100 when the crop distribution is in fractions.
bool etmiss(const Bd1at& a) { return cures.iwrcu(a.i, a.y, a.l) < -998 || cures.effppt(a.i, a.y, a.l) < -998; }
float etper() { return opts.iacre == 0 ? 100.0f : 1.0f; }
// Rebuilt as effective precipitation plus requirement, not read from cures.etpot, so a gap in
// either makes all three result columns missing. With iacre 0, 30 and 70 are divided by the
// nominal 100 acres and give 1.0.
float etpot(const Bd1at& a) {
    return etmiss(a) ? -999.0f : (cures.effppt(a.i, a.y, a.l) + cures.iwrcu(a.i, a.y, a.l)) / etper();
}
float etre(const Bd1at& a) { return etmiss(a) ? -999.0f : cures.effppt(a.i, a.y, a.l) / etper(); }
float etiwr(const Bd1at& a) { return etmiss(a) ? -999.0f : cures.iwrcu(a.i, a.y, a.l) / etper(); }

// The month of a table of the budget or of the soil; a value of the year.
template <Budtab Wsbud::*T>
float bud(const Bd1at& a) {
    // wsbud is indexed by year and month alone, so it holds one structure's budget at a time and a
    // record must be written while that structure's values still stand. The member is a template
    // argument, which gives each column a plain function that a constexpr table can hold.
    return (wsbud.*T)(a.y, a.l);
}
// As bud, for the soil tables, which have no structure index either.
template <Budtab Soil::*T>
float sol(const Bd1at& a) {
    return (soil.*T)(a.y, a.l);
}
// Indexed by structure and year, so the twelve records of a year repeat one value.
template <io::Arr2<float> Budin::*T>
float peryr(const Bd1at& a) {
    return (budin.*T)(a.i, a.y);
}
float area(const Bd1at& a) { return acre.t_area(a.i, a.y); }
float drain(const Bd1at& a) { return budin.drnsup(a.i, a.y, a.l); }
// What the crops lacked: the requirement after the carry-over less their
// use; missing in a month without a budget.
float shortage(const Bd1at& a) { return less(wsbud.iwrwp(a.y, a.l), wsbud.wslcu(a.y, a.l)); }
// gwuse, gwtot and gwshort adapt the public functions of year and month to the signature the
// tables need, so the file and other callers get the same figures.
float gwuse(const Bd1at& a) { return cuswgw(a.y, a.l); }
float gwtot(const Bd1at& a) { return cutotgw(a.y, a.l); }
float gwshort(const Bd1at& a) { return cushtgw(a.y, a.l); }

// ---- the catalogues -----------------------------------------------------------

constexpr Bd1col strcols[] = {
    {'I', 4, "Structure Index", 0, "Structure Index"},
    {'C', 12, "Structure ID", 1, "Structure ID"},
    {'C', 12, "Structure Name", 1, "Structure Name"},
};

// The layout of a run without a budget: six columns of 4 bytes, 24 bytes a record. Its values come
// from cures, which is indexed by structure, so the records can wait until every structure is
// computed.
constexpr Bd1col etcols[] = {
    {'I', 4, "Structure Index", 0, "", index},  {'I', 4, "Year", 0, "", year},
    {'I', 4, "Month Index", 0, "", month},      {'R', 4, "Potential Crop ET", 1, "AF", real, etpot},
    {'R', 4, "Effective Precip", 1, "AF", real, etre}, {'R', 4, "Irrigation Water Reqt", 1, "AF", real, etiwr},
};

// The first eleven columns of every budget layout.
constexpr Bd1col lead[] = {
    {'I', 4, "Structure Index", 0, "", index},
    {'I', 4, "Year", 0, "", year},
    {'I', 4, "Month Index", 0, "", month},
    {'C', 3, "Month Name", 1, "", mname},
    {'R', 4, "Total Irrigated Acreage", 1, "ACRES", real, area},
    {'C', 10, "Analysis Method", 1, "", method},
    {'R', 4, "Potential Crop ET", 1, "AF", real, bud<&Wsbud::etpot>},
    {'R', 4, "Effective Precip", 1, "AF", real, bud<&Wsbud::effppt>},
    {'R', 4, "Irrigation Water Reqt", 1, "AF", real, bud<&Wsbud::iwrcu>},
    {'R', 4, "EOM Wint Prec CarryOver", 1, "AF", real, bud<&Wsbud::wco>},
    {'R', 4, "IWR After Winter Precip", 1, "AF", real, bud<&Wsbud::iwrwp>},
};

// Diversions alone, from column 12; its first column also starts the
// ground-water layout.
constexpr Bd1col divs[] = {
    {'R', 4, "River Diversion", 1, "AF", real, bud<&Wsbud::divtot>},
    {'R', 4, "Conveyance Efficiency", 0, "Percent", real, peryr<&Budin::ceff>},
    {'R', 4, "Conveyance Loss", 0, "AF", real, bud<&Wsbud::convloss>},
    {'R', 4, "Farm Headgate Delivery", 0, "AF", real, bud<&Wsbud::farmdel>},
    {'R', 4, "Supply-Tail Water/Drains", 1, "AF", real, drain},
    {'R', 4, "Farm Deliv: to CU", 1, "AF", real, bud<&Wsbud::divcu>},
    {'R', 4, "Farm Deliv: to Soil Zone", 1, "AF", real, sol<&Soil::soil_cu>},
    {'R', 4, "Farm Deliv: to CU & Soil", 1, "AF", real, bud<&Wsbud::divcusm>},
    {'R', 4, "Farm Deliv: Non-Consumed", 1, "AF", real, bud<&Wsbud::divnc>},
    {'R', 4, "Max Application Effic", 0, "Percent", real, peryr<&Budin::effsw>},
    {'R', 4, "Calc SW Applic Effic (%)", 0, "Percent", real, bud<&Wsbud::effapp>},
    {'R', 4, "Calc SW System Effic (%)", 1, "Percent", real, bud<&Wsbud::effsys>},
    {'R', 4, "Soil Moisture Contents", 1, "AF", real, sol<&Soil::eomsmt>},
    {'R', 4, "Crop CU from Diversion", 1, "AF", real, bud<&Wsbud::divcu>},
    {'R', 4, "Crop CU from Soil", 1, "AF", real, sol<&Soil::cusoil>},
    {'R', 4, "Total Crop CU", 1, "AF", real, bud<&Wsbud::wslcu>},
    {'R', 4, "CU Shortage", 0, "AF", real, shortage},
};

// Water rights, from column 12 to 40; column 41, named as each layout
// names it; 42 to 45.
constexpr Bd1col rights[] = {
    {'R', 4, "River Diversion - Senior", 1, "AF", real, bud<&Wsbud::divsen>},
    {'R', 4, "River Diversion - Junior", 1, "AF", real, bud<&Wsbud::divjun>},
    {'R', 4, "River Diversion - Other", 1, "AF", real, bud<&Wsbud::divoth>},
    {'R', 4, "River Diversion - Total", 1, "AF", real, bud<&Wsbud::divtot>},
    {'R', 4, "Conveyance Efficiency", 0, "Percent", real, peryr<&Budin::ceff>},
    {'R', 4, "Conveyance Loss", 0, "AF", real, bud<&Wsbud::convloss>},
    {'R', 4, "Farm Headgate Delivery", 0, "AF", real, bud<&Wsbud::farmdel>},
    {'R', 4, "Diversion to CU - Senior", 1, "AF", real, bud<&Wsbud::divcus>},
    {'R', 4, "Diversion to CU - Junior", 1, "AF", real, bud<&Wsbud::divcuj>},
    {'R', 4, "Diversion to CU - Other", 1, "AF", real, bud<&Wsbud::divcuo>},
    {'R', 4, "Diversion to CU - Total", 1, "AF", real, bud<&Wsbud::divcu>},
    {'R', 4, "Div to Soil Moist-Senior", 1, "AF", real, sol<&Soil::soil_cus>},
    {'R', 4, "Div to Soil Moist-Junior", 1, "AF", real, sol<&Soil::soil_cuj>},
    {'R', 4, "Div to Soil Moist-Other", 1, "AF", real, sol<&Soil::soil_cuo>},
    {'R', 4, "Div to Soil Moist-Total", 1, "AF", real, sol<&Soil::soil_cu>},
    {'R', 4, "Total Div to CU & Soil", 1, "AF", real, bud<&Wsbud::divcusm>},
    {'R', 4, "Div Non-Consumed-Senior", 1, "AF", real, bud<&Wsbud::divncs>},
    {'R', 4, "Div Non-Consumed-Junior", 1, "AF", real, bud<&Wsbud::divncj>},
    {'R', 4, "Div Non-Consumed-Other", 1, "AF", real, bud<&Wsbud::divnco>},
    {'R', 4, "Div Non-Consumed-Total", 1, "AF", real, bud<&Wsbud::divnc>},
    {'R', 4, "Supply-Tail Water/Drains", 1, "AF", real, drain},
    {'R', 4, "Max Application Effic", 0, "Percent", real, peryr<&Budin::effsw>},
    {'R', 4, "Calc SW Applic Effic (%)", 0, "Percent", real, bud<&Wsbud::effapp>},
    {'R', 4, "Calc SW System Effic (%)", 1, "Percent", real, bud<&Wsbud::effsys>},
    {'R', 4, "EOM Soil Moist - Senior", 1, "AF", real, sol<&Soil::eomsms>},
    {'R', 4, "EOM Soil Moist - Junior", 1, "AF", real, sol<&Soil::eomsmj>},
    {'R', 4, "EOM Soil Moist - Other", 1, "AF", real, sol<&Soil::eomsmo>},
    {'R', 4, "EOM Soil Moist - Total", 1, "AF", real, sol<&Soil::eomsmt>},
    {'R', 4, "Tot Crop CU from Div", 1, "AF", real, bud<&Wsbud::divcu>},
};
// soil2 and soil3 read the same table and differ in name alone. The name goes into the file's
// header, so merging them would change the header of one layout.
constexpr Bd1col soil2[] = {{'R', 4, "Tot Crop CU from Soil", 1, "AF", real, sol<&Soil::cusoil>}};
constexpr Bd1col soil3[] = {{'R', 4, "Total Crop from Soil", 1, "AF", real, sol<&Soil::cusoil>}};
// Shared by both water-rights layouts. It brings them to 45 columns, to which end2 adds 2 and end3
// adds 15, for 47 and 60 in all.
constexpr Bd1col cubycls[] = {
    {'R', 4, "Total Crop CU - Senior", 1, "AF", real, bud<&Wsbud::cus>},
    {'R', 4, "Total Crop CU - Junior", 1, "AF", real, bud<&Wsbud::cuj>},
    {'R', 4, "Total Crop CU - Other", 1, "AF", real, bud<&Wsbud::cuo>},
    {'R', 4, "Total Crop CU", 1, "AF", real, bud<&Wsbud::wslcu>},
};
// The end of the water-rights layout: junior use is to be replaced.
constexpr Bd1col end2[] = {
    {'R', 4, "Replacement Requirement", 1, "AF", real, bud<&Wsbud::cuj>},
    {'R', 4, "CU Shortage", 0, "AF", real, shortage},
};
// The end of the layout with return flows: the junior depletion is.
constexpr Bd1col end3[] = {
    {'R', 4, "Ret From This Mo Div-Sen", 1, "AF", real, bud<&Wsbud::rets>},
    {'R', 4, "Ret From This Mo Div-Jun", 1, "AF", real, bud<&Wsbud::retj>},
    {'R', 4, "Ret From This Mo Div-Oth", 1, "AF", real, bud<&Wsbud::reto>},
    {'R', 4, "Ret From This Mo Div-Tot", 1, "AF", real, bud<&Wsbud::rett>},
    {'R', 4, "Ret From Prev Mo Div-Sen", 1, "AF", real, bud<&Wsbud::rpvs>},
    {'R', 4, "Ret From Prev Mo Div-Jun", 1, "AF", real, bud<&Wsbud::rpvj>},
    {'R', 4, "Ret From Prev Mo Div-Oth", 1, "AF", real, bud<&Wsbud::rpvo>},
    {'R', 4, "Ret From Prev Mo Div-Tot", 1, "AF", real, bud<&Wsbud::rpvt>},
    {'R', 4, "Return Flow - Total", 1, "AF", real, bud<&Wsbud::rettot>},
    {'R', 4, "Riv Deplete/Accrete-Sen", 1, "AF", real, bud<&Wsbud::deps>},
    {'R', 4, "Riv Deplete/Accrete-Jun", 1, "AF", real, bud<&Wsbud::depj>},
    {'R', 4, "Riv Deplete/Accrete-Oth", 1, "AF", real, bud<&Wsbud::depo>},
    {'R', 4, "Riv Deplete/Accrete-Tot", 1, "AF", real, bud<&Wsbud::dept>},
    {'R', 4, "Replacement Requirement", 1, "AF", real, bud<&Wsbud::depj>},
    {'R', 4, "CU Shortage", 0, "AF", real, shortage},
};

// Ground water, columns 13 and 14; 15, named by the subirrigated crops;
// 16 to 33; and with subirrigated crops 34 and 35.
constexpr Bd1col canal[] = {
    {'R', 4, "Conveyance Efficiency", 0, "Percent", real, peryr<&Budin::ceff>},
    {'R', 4, "Conveyance Loss", 0, "AF", real, bud<&Wsbud::convloss>},
};
// farm0 and farmsub hold the same farmdel; only the name written to the header depends on whether
// there are subirrigated crops.
constexpr Bd1col farm0[] = {{'R', 4, "Farm Headgate Diversion", 0, "AF", real, bud<&Wsbud::farmdel>}};
constexpr Bd1col farmsub[] = {{'R', 4, "Farm Headgate Delivery", 0, "AF", real, bud<&Wsbud::farmdel>}};
// Total use and shortage go through gwtot and gwshort here, which count the crops' use of ground
// water; the other layouts take wslcu and shortage, which leave it out. The order of the rows is
// the order of the bytes in a record, so moving a row changes the file's layout.
constexpr Bd1col gw[] = {
    {'R', 4, "Supply-Tail Water/Drains", 1, "AF", real, drain},
    {'R', 4, "Farm Deliver to Recharge", 0, "AF", real, bud<&Wsbud::recharge>},
    {'R', 4, "Max Application Effic", 0, "Percent", real, peryr<&Budin::effsw>},
    {'R', 4, "Farm Deliv: to CU", 1, "AF", real, bud<&Wsbud::divcu>},
    {'R', 4, "Farm Deliv: to Soil Zone", 1, "AF", real, sol<&Soil::soil_cu>},
    {'R', 4, "Farm Deliv: Non-Consumed", 1, "AF", real, bud<&Wsbud::divnc>},
    {'R', 4, "Calc SW Applic Effic (%)", 0, "Percent", real, bud<&Wsbud::effapp>},
    {'R', 4, "Calc SW System Effic (%)", 1, "Percent", real, bud<&Wsbud::effsys>},
    {'R', 4, "GW Diversion", 0, "AF", real, bud<&Wsbud::gwdiv>},
    {'R', 4, "Calc GW Application Eff", 0, "Percent", real, bud<&Wsbud::effgwc>},
    {'R', 4, "GW CU", 0, "AF", real, bud<&Wsbud::gwcu>},
    {'R', 4, "GW - Non-Consumed", 0, "AF", real, bud<&Wsbud::gwnc>},
    {'R', 4, "Soil Moisture Contents", 1, "AF", real, sol<&Soil::eomsmt>},
    {'R', 4, "Crop CU from SW and GW", 1, "AF", real, gwuse},
    {'R', 4, "Crop CU from Soil", 1, "AF", real, sol<&Soil::cusoil>},
    {'R', 4, "Total Crop CU", 1, "AF", real, gwtot},
    {'R', 4, "Total Month Non-Consumed", 1, "AF", real, bud<&Wsbud::totnc>},
    {'R', 4, "CU Shortage", 0, "AF", real, gwshort},
};
// These two come after the common columns and before the pairs of columns of the single
// subirrigated crops.
constexpr Bd1col gwsub[] = {
    {'R', 4, "GW Applied by Sprinklers", 1, "AF", real, bud<&Wsbud::gwspr>},
    {'R', 4, "GW Applied by Flood Irr", 1, "AF", real, bud<&Wsbud::gwfld>},
};

// ---- writing --------------------------------------------------------------------

void put(const io::Record& r) { io::writeStream(nbd1, r.bytes()); }

// A descriptor whose text takes N characters.
template <std::size_t N>
void describe(char type, std::int32_t width, std::string_view name, std::int32_t flag, std::string_view text) {
    // Type 1 byte, width 4, name 24, flag 4 and the text: 43 bytes for a data column (N = 10) and
    // 93 for a structure column (N = 60).
    io::Record r(1 + 4 + 24 + 4 + int(N));
    r.put(std::string_view(&type, 1)).put(width).put(io::Text<24>(name)).put(flag).put(io::Text<N>(text));
    put(r);
}

// The requirement and the acreage of subirrigated crop k: the crop's five
// characters and " IWR" or " Acreage", blank-padded to 24.
std::string subname(int k, bool acres) {
    return std::string(opts.subcrp(k).view()) + (acres ? " Acreage" : " IWR");
}

}  // namespace

int Bd1cat::ncol() const {
    // Each subirrigated crop has two columns that stand in no table, its requirement and its
    // acreage. Two such crops bring the ground-water layout to 35 + 4 = 39 columns.
    int n = 2 * nsub;
    for (std::span<const Bd1col> p : part) n += int(p.size());
    return n;
}

int Bd1cat::recl() const {
    // The sum of the declared widths, which must equal the bytes bd1put appends. For diversions
    // alone, lead takes 9 * 4 + 3 + 10 = 49 bytes and divs 17 * 4 = 68, so a record has 117; a
    // subirrigated crop adds two 4-byte values.
    int n = 8 * nsub;
    for (std::span<const Bd1col> p : part)
        for (const Bd1col& c : p) n += c.width;
    return n;
}

// The order of the parts is the order of the columns in the file. The parts are views of constexpr
// tables that live as long as the program, so the catalogue can be returned by value. An ISUPLY
// other than 1, 2 or 3 takes the ground-water layout.
Bd1cat bd1cat() {
    Bd1cat c;
    switch (opts.ISUPLY) {
        case 1: c.part = {lead, divs}; break;
        case 2: c.part = {lead, rights, soil2, cubycls, end2}; break;
        case 3: c.part = {lead, rights, soil3, cubycls, end3}; break;
        default:
            if (opts.IFLOOD > 0) {
                // The span of length 1 takes only River Diversion from divs; the conveyance
                // columns follow from canal, because the farm column after them changes its name.
                c.part = {lead, std::span(divs, 1), canal, farmsub, gw, gwsub};
                c.nsub = opts.IFLOOD;
            } else {
                c.part = {lead, std::span(divs, 1), canal, farm0, gw};
            }
            break;
    }
    return c;
}

// Writes everything that precedes the monthly records: counts, structure descriptors, column
// descriptors, then one record per structure. The file is a plain stream of bytes, so a reader
// finds its way by these counts and widths alone, and they must agree with what bd1put writes
// later.
void bd1head(const Bd1cat& cat) {
    openout(nbd1, ".BD1", io::Access::stream);

    // Five 4-byte integers make the 20 bytes. The second is the number of months studied, 360 for
    // 30 years; the fourth includes the columns of the subirrigated crops.
    io::Record head(20);
    head.put(strs.nbasin).put(std::int32_t(opts.nyrs * 12)).put(std::int32_t(3)).put(std::int32_t(cat.ncol()));
    head.put(std::int32_t(12));
    put(head);
    for (const Bd1col& s : strcols) describe<60>(s.type, s.width, s.name, s.flag, s.text);
    for (std::span<const Bd1col> p : cat.part)
        for (const Bd1col& d : p) describe<10>(d.type, d.width, d.name, d.flag, d.text);
    // Requirement first, then acreage, crop by crop; bd1put appends the values in this same order.
    for (int k = 1; k <= cat.nsub; ++k) {
        describe<10>('R', 4, subname(k, false), 0, "AF");
        describe<10>('R', 4, subname(k, true), 0, "AF");
    }
    for (int i = 1; i <= strs.nbasin; ++i) {
        // 4 + 12 + 12 bytes, the widths declared in strcols. The first 24 characters of bas_id are
        // split between the ID and the name.
        io::Record r(28);
        r.put(std::int32_t(i)).put(strs.bas_id(i).sub(1, 12)).put(strs.bas_id(i).sub(13, 24));
        put(r);
    }
}

// Builds one month's record in memory and writes it whole. Each value must take exactly the width
// its descriptor declares, since a difference would shift every value after it.
void bd1put(const Bd1cat& cat, const Bd1at& a) {
    io::Record r(cat.recl());
    for (std::span<const Bd1col> p : cat.part)
        for (const Bd1col& c : p) switch (c.item) {
                // Only rows marked real name a function in val; the other items are worked out
                // here from the indices and must not reach this call.
                case real: r.put(c.val(a)); break;
                case index: r.put(std::int32_t(a.i)); break;
                // Year indices count from 1: with nyr1 1950, index 3 is 1952.
                case year: r.put(std::int32_t(opts.nyr1 + a.y - 1)); break;
                case month: r.put(std::int32_t(a.l)); break;
                case mname: r.put(consts.cmon(a.l)); break;
                // Both texts have ten characters, the declared width of the column; the two
                // trailing blanks keep the values after it in place.
                case method: r.put(wsmis.missyr(a.i, a.y) == 1 ? "Prorated  " : "Calculated"); break;
            }
    // k counts the crops from 1, but the lists of tables start at 0.
    for (int k = 1; k <= cat.nsub; ++k) r.put(wsbud.sbiwr[k - 1](a.y, a.l)).put(wsbud.sbarea[k - 1](a.y, a.l));
    put(r);
}

// Opens, fills and closes the file in one call, with months inside years inside structures. It
// reads cures for all structures, so it has to run after the evapotranspiration method has
// finished them; bcmeth calls it after its loop.
void bd1et() {
    Bd1cat cat;
    cat.part = {etcols};
    bd1head(cat);
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int y = 1; y <= opts.nyrs; ++y)
            for (int m = 1; m <= 12; ++m) bd1put(cat, {i, y, m});
    io::close(nbd1);
}

void bd1open() { bd1head(bd1cat()); }

// Works the layout out again from opts at each call, so ISUPLY and IFLOOD must not change between
// bd1open and the last record, or the records would no longer match the descriptors. It reads the
// current wsbud and soil, so structure i must be the one whose budget was just computed.
void bd1rec(int i, int y, int l) { bd1put(bd1cat(), {i, y, l}); }

void bd1close() { io::close(nbd1); }

// Year index r, month c. divcu tells whether the month has a budget: at -999 the result is the
// mark, and otherwise 40 from diversions and 25 from ground water give 65.
float cuswgw(int r, int c) {
    const Wsbud& b = wsbud;
    return missing(b.divcu(r, c)) ? -999.0f : b.divcu(r, c) + b.gwcu(r, c);
}

// Starts from wslcu where cuswgw starts from divcu, but the test for a missing month is still made
// on divcu.
float cutotgw(int r, int c) {
    const Wsbud& b = wsbud;
    return missing(b.divcu(r, c)) ? -999.0f : b.wslcu(r, c) + b.gwcu(r, c);
}

// With a requirement of 120 after the carry-over, wslcu 70 and gwcu 30, the total use is 100 and
// the shortage 20. less keeps a missing total from being subtracted, which would give 120 + 999 =
// 1119.
float cushtgw(int r, int c) { return less(wsbud.iwrwp(r, c), cutotgw(r, c)); }

}  // namespace cu
