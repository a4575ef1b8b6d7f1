/*
 * Writes a fixed-width table, 81 figures to a row, for the monthly water budget of one structure.
 * wb4open makes the unit and its heading block, whose widths come from the cell and group tables.
 * wb4row turns the current month's figures in the shared budget, soil and crop data into one flat
 * array, and wb4close ends the report. Where wb4open left the unit closed, the other two do
 * nothing. The cell table, the group table and the order of the put calls have to agree, since
 * position alone ties a figure to its heading.
 */
#include "cumodel/budget/wb4.h"

#include <array>
#include <string>
#include <string_view>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cuhead.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openout.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr int n4wb = 142;
constexpr int ncell = 81;

// The labels of each cell, in its two heading lines.
struct Cell {
    const char* l1;
    const char* l2;
};
constexpr Cell sf{"SW Only", "Flood"}, ss{"SW Only", "Sprnklr"}, gf{"SW & GW", "Flood"}, gs{"SW & GW", "Sprnklr"};
constexpr Cell tot{"Total", ""}, sen{"senior", ""}, jun{"junior", ""}, oth{"other", ""};
// One entry per column, left to right, in the order wb4row puts its figures. A new column needs an
// entry here, a put at the same place, a higher ncell and a higher repeat count in the row format.
constexpr std::array<Cell, ncell> cells = {
    sf, ss, gf, gs, tot,                                                                       // acreage
    sf, ss, gf, gs, tot,                                                                       // ET
    sf, ss, gf, gs, tot,                                                                       // precipitation
    sf, ss, gf, gs, tot,                                                                       // requirement
    sf, ss, gf, gs, {"re-", "charge"}, tot, {"senior", "sw div"}, {"junior", "sw div"},        // delivery
    {"other", "sw div"}, {"other", "tail"}, tot,                                               //
    sf, ss, gf, gs, tot, sen, jun, oth, tot,                                                   // to CU
    sen, jun, oth, tot,                                                                        // to the soil
    {"junior", "by sr"}, {"other", "by sr"}, {"other", "by jr"}, tot,                          // pushed out
    sen, jun, oth, tot,                                                                        // not consumed
    sf, ss, gf, gs, tot, sen, jun, oth, tot,                                                   // soil to CU
    gf, gs, tot, {"Max", "Rate"},                                                              // pumping
    gf, gs, tot,                                                                               // to CU
    gf, gs, tot,                                                                               // not consumed
    sf, ss, gf, gs, tot,                                                                       // total CU
    sf, ss, gf, gs, tot,                                                                       // shortage
};

// The groups of cells under one title: the title and its last cell.
struct Group {
    const char* title;
    // Counted from 1 across the whole row, so a cell added to one group raises this number there
    // and in each later group; the final one equals ncell.
    int last;
};
constexpr std::array<Group, 15> groups = {{
    {"Irrigated Acreage", 5},
    {"Potential Crop ET", 10},
    {"Effective Precip", 15},
    {"Irrigation Water Requirement", 20},
    {"SW Farm Headgate Delivery", 31},
    {"SW to CU", 40},
    {"SW to Soil Moisture", 44},
    {"*Pushed Out* Soil Moisture", 48},
    {"Non-consumed SW (incl sm rel)", 52},
    {"Soil Moisture To CU", 61},
    {"Groundwater Pumping", 65},
    {"GW Pumping To CU", 68},
    {"Non-Consumed GW Pumping", 71},
    {"Total CU", 76},
    {"Total CU Shortage", 81},
}};

// Takes at most 7 characters: the subtraction is unsigned, and a longer label would ask for an
// enormous string. With its bar a label fills 8 columns, the width of f8.1.
std::string right7(std::string_view s) { return std::string(7 - s.size(), ' ') + std::string(s) + "|"; }

// The rule and the titles: each group as wide as its cells, closed by "|".
std::string rule() {
    std::string s;
    int first = 1;
    for (const Group& g : groups) {
        // Eight columns per cell, less one for the bar: cells 6 to 10 give 8 * 5 - 1 = 39 dashes.
        s += std::string(std::size_t(8 * (g.last - first + 1) - 1), '-') + "|";
        first = g.last + 1;
    }
    return s;
}
std::string titles() {
    std::string s;
    int first = 1;
    for (const Group& g : groups) {
        const std::size_t w = std::size_t(8 * (g.last - first + 1) - 1), n = std::string_view(g.title).size();
        // An odd blank goes to the right: "Total CU" has 8 characters in 39, so 15 blanks stand
        // before it and 16 after. A title may not be longer than its group; "Non-Consumed GW
        // Pumping" fills its 23 exactly.
        const std::size_t left = (w - n) / 2;
        s += std::string(left, ' ') + g.title + std::string(w - n - left, ' ') + "|";
        first = g.last + 1;
    }
    return s;
}

void header() {
    openout(n4wb, ".4wb");
    cuhead(n4wb);
    for (int t = 1; t <= 3; ++t) io::writeLine(n4wb, runid.title(t).view());
    io::writeLine(n4wb, "");
    io::writeLine(n4wb, listed({"Four Land Category Report for Structure ", opts.id4wb}));
    // The prefix is 9 characters with its bars, while a row starts with 8 (i4,1x,i3). The first
    // f8.1 therefore ends in column 16, just before the bar in column 17.
    std::string l12 = "    |   |", l13 = l12, unit = "Year|Mon|";
    for (int k = 0; k < ncell; ++k) {
        l12 += right7(cells[std::size_t(k)].l1);
        l13 += right7(cells[std::size_t(k)].l2);
        unit += k < 5 ? "(Acres)|" : "   (AF)|";
    }
    io::writeLine(n4wb, "----|---|" + rule());
    io::writeLine(n4wb, "    |   |" + titles());
    io::writeLine(n4wb, "    |   |" + rule());
    io::writeLine(n4wb, l12);
    io::writeLine(n4wb, l13);
    io::writeLine(n4wb, unit);
    io::writeLine(n4wb, "----|---|" + rule());
}

}  // namespace

void wb4open() {
    if (opts.id4wb.blank() || opts.ipresim == 1) return;
    header();
}

void wb4row(int i, int m, int l) {
    if (!io::isOpen(n4wb) || !io::textEqual(strs.bas_id(i).sub(1, 12), opts.id4wb.view())) return;
    // Figures such as b.fs, b.cudivs and soil.pj carry no month index, so the row has to be
    // written while they still stand for month l of structure i.
    const Wsbud& b = wsbud;
    const float t = acre.t_area(i, m);
    const float ac[4] = {budin.swflac(i, m), budin.swspac(i, m), budin.swgwflac(i, m), budin.swgwspac(i, m)};
    float sh[4] = {};
    // Without acreage the shares stay zero, which avoids a division by zero; the total column of a
    // split quantity still shows its full value.
    for (int k = 0; k < 4; ++k) sh[k] = t > 0 ? ac[k] / t : 0.0f;
    const float et = cures.etpot(i, m, l), pp = cures.effppt(i, m, l), iwr = b.iwrwp(m, l);
    const float cudiv = b.cudivs + b.cudivj + b.cudivo;
    const float ce = budin.ceff(i, m), drn = budin.drnsup(i, m, l);
    const bool gw = opts.ISUPLY == 4;
    // Unless ISUPLY is 4 these figures count as zero, which also keeps them out of the land sums
    // and the shortage below.
    const float gfcu = gw ? b.gwfcu : 0, gscu = gw ? b.gwscu : 0, gfnc = gw ? b.gwfnc : 0, gsnc = gw ? b.gwsnc : 0;
    const float gfld = gw ? b.gwfld(m, l) : 0, gspr = gw ? b.gwspr(m, l) : 0;
    const float gdiv = gw ? b.gwdiv(m, l) : 0, gcu = gw ? b.gwcu(m, l) : 0, gnc = gw ? b.gwnc(m, l) : 0;
    const float draw[4] = {soil.smsf, soil.smss, soil.smgf, soil.smgs};
    const float scu[4] = {b.lcu(lsf), b.lcu(lss), b.lcu(lgf), b.lcu(lgs)};
    const float land[4] = {scu[0] + draw[0], scu[1] + draw[1], scu[2] + draw[2] + gfcu, scu[3] + draw[3] + gscu};

    std::array<float, ncell> v{};
    std::size_t k = 0;
    const auto put = [&](float x) { v[k++] = x; };
    // Spreads a structure-wide figure by acreage: with 100 of 400 acres a category gets 0.25, so
    // 80 acre-feet give it 20. The fifth column is the figure itself, not the sum of the four.
    const auto split = [&](float x) {
        for (float s : sh) put(x * s);
        put(x);
    };
    for (float a : ac) put(a);
    put(t);
    split(et);
    split(pp);
    split(iwr);
    for (int c = 1; c <= 4; ++c) put(b.dl(c, 1) + b.dl(c, 2) + b.dl(c, 3));
    put(b.recharge(m, l));
    put(b.farmdel(m, l));
    put(b.fs);
    put(b.fj);
    // Tail water is part of b.fo and has its own column, so it comes off here: 50 with 10 of tail
    // water prints as 40 and 10.
    put(b.fo - drn);
    put(drn);
    put(b.farmdel(m, l));
    for (float x : scu) put(x);
    put(cudiv);
    put(b.cudivs);
    put(b.cudivj);
    put(b.cudivo);
    put(cudiv);
    put(soil.SS);
    put(soil.JS);
    put(soil.OS);
    put(soil.SS + soil.JS + soil.OS);
    put(soil.pj);
    put(soil.po);
    put(soil.pjo);
    put(soil.pj + soil.po + soil.pjo);
    // The part 1 - ce of each class's diversion is taken off: with ce 0.8 and a diversion of 100,
    // the column shows 20 less than divncs.
    put(b.divncs(m, l) - (1 - ce) * b.sendiv);
    put(b.divncj(m, l) - (1 - ce) * b.jundiv);
    put(b.divnco(m, l) - (1 - ce) * b.othdiv);
    put(b.divnc(m, l));
    for (float x : draw) put(x);
    put(soil.smcu);
    put(soil.smcus);
    put(soil.smcuj);
    put(soil.smcuo);
    put(soil.smcu);
    put(gfld);
    put(gspr);
    put(gdiv);
    put(budin.gwcap(i, m, l));
    put(gfcu);
    put(gscu);
    put(gcu);
    put(gfnc);
    put(gsnc);
    put(gnc);
    for (float x : land) put(x);
    put(gcu + cudiv + soil.smcu);
    // What a category lacks is its acreage share of the requirement less the surface water, soil
    // moisture and ground water it consumed. The result is not cut off at zero.
    for (int c = 0; c < 4; ++c) put(iwr * sh[c] - land[c]);
    put(iwr - gcu - cudiv - soil.smcu);
    io::writef(n4wb, "(i4,1x,i3,81f8.1)", {opts.nyr1 + m - 1, std::int32_t(l), io::seq(v.data(), ncell)});
}

void wb4close() {
    if (io::isOpen(n4wb)) io::close(n4wb);
}

}  // namespace cu
