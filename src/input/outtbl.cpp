/*
 * Prints a fixed sequence of report tables as comma-separated fixed-width lines, all to the unit
 * nxtb. outtbl, at the end, sets the order and works out the number of study years, by which the
 * builders divide the accumulated totals. The paged builders create a Table, which prints its
 * heading, and call row() before writing a line, so that a new page's heading comes ahead of that
 * line. Return and depletion tables share returnRows, and right tables share rightRows. The data
 * is read from the shared common structures, which must be filled beforehand and are not changed
 * here.
 */
#include "input/outtbl.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/common.h"
#include "input/oprtbl.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t nxtb = 19;
// Rows on a page before a table repeats its title and column headers.
constexpr std::int32_t pageRows = 60;

// The DemType labels of the demand-data codes 1..5.
constexpr std::string_view demandLabels[] = {" Mon-Tot", " Ann-Tot", " Mon-Iwr", " Ann-Iwr", "    Zero"};

// A table: its title and column-header lines, written at its start and
// again at each new page, and the row count of the page.
class Table {
public:
    // Creating the object already writes the heading, so a Table has to be made once the table
    // before it is finished. The lines are kept because each new page writes them again.
    explicit Table(std::vector<std::string> head) : head_(std::move(head)) { top(); }

    // Counts a row and returns its number on the page.  Where the table
    // checks (check true), a row past the page starts a new one.
    std::int32_t row(bool check = true) {
        // The count is raised before the test: row 61 writes the heading again and becomes row 1
        // of the new page. With check false the count runs on past 60, say to 63, and the next
        // checked row starts the page.
        if (++count_ > pageRows && check) {
            top();
            count_ = 1;
        }
        return count_;
    }

private:
    void top() {
        for (const std::string& l : head_) io::writeLine(nxtb, l);
    }
    std::vector<std::string> head_;
    std::int32_t count_ = 0;
};

// The study years of the averages, as the titles show them.
std::string years(std::string_view layout) { return io::formatf(layout, {ind.iystr, ind.iyend}); }

// Number, ID and name of a structure, the columns a row begins with
// (1-46); for the later rows of one structure, blank columns.
std::string structure(bool first, std::int32_t n, const io::Text<12>& id, const io::Text<24>& name) {
    // Both layouts are 46 characters wide and hold three commas, so the columns that follow stay
    // aligned and a spreadsheet sees the same number of fields. The arguments n, id and name are
    // not used when first is false.
    return first ? io::formatf("(i5,', ',a12,', ',a24,',')", {n, id, name}) : io::formatf("(5x,',',13x,',',25x,',')", {});
}

// Mean of the monthly efficiencies above 0, 0 when none is.
float effave(const Arr2<float>& eff, std::int32_t i) {
    float s = 0;
    std::int32_t n = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        // Months at 0 are left out of the divisor too: six months at 60 and six at 0 give 60, not
        // 30. The test of n below keeps a structure with no such month from dividing by zero.
        if (eff(m, i) > 0) {
            s += eff(m, i);
            ++n;
        }
    }
    return n > 0 ? s / float(n) : 0.0f;
}

// This table is short enough to go without a Table, so its heading appears once. The argument n is
// the record count of the streamflow file; the other five counts come from the common data.
void counts(std::int32_t n) {
    for (std::string_view l : {"", "Table 4.1.1a", "River Network Elements", "", " Type           ,  Number",
                               " ______________ ,________ "})
        io::writeLine(nxtb, l);
    const std::pair<std::string_view, std::int32_t> rows[] = {
        {" Diversion      ,", ind.numdiv}, {" Reservoirs     ,", ind.numres}, {" Instream Flow  ,", ind.numifr},
        {" Wells          ,", wel.numdivw}, {" Plans          ,", plancom.nplan}, {" Stream Flow    ,", n},
    };
    std::int32_t total = 0;
    for (const auto& [label, count] : rows) {
        io::writef(nxtb, "(a17,i8)", {label, count});
        total += count;
    }
    io::writeLine(nxtb, " ______________ ,________,");
    io::writef(nxtb, "(a17,i8)", {" Total          ,", total});
}

// Base flow against the historic gage flow at the node of each record of
// a year of the historic file.  A gage with a missing year shows -999.
void streamflow(std::int32_t n, float y) {
    Table t({"", "Table 4.1.4a", "Stream Flow Comparison", years("('Average (af/yr), ',i4,',-,',i4)"), "",
             "    #, ID          ,  Name                   ,   BaseFlow,   Historic, Difference",
             "  ___, ____________, ________________________, __________, __________, __________"});
    for (std::int32_t j = 1; j <= n; ++j) {
        t.row();
        // chkvol holds real numbers, so the node number stored in column 4 is rounded back to an
        // integer before it serves as an index; plain truncation could turn 6.9999 into 6.
        const std::int32_t k = std::int32_t(std::lround(sy4.chkvol(j, 4)));
        // The flows are totals and get divided by y when printed, so the marker for no data is
        // multiplied by y first: over 30 years -29970 / 30 prints as -999. Left as it is, the
        // marker in his would print as -33.
        float his = sy4.chkhis(13, k), dif = -999.0f * y;
        if (std::abs(his + 999.0f) >= 0.01f)
            dif = sy4.chkcum(13, k) - his;
        else
            his = -999.0f * y;
        io::writef(nxtb, "(i5,', ',a12,', ',a24,',',1x,f10.0,',',1x,f10.0,',',1x,f10.0)",
                   {j, cid.cstaid(k), name24(sy1.stanam, k), sy4.chkcum(13, k) / y, his / y, dif / y});
    }
}

void diversions(float y) {
    Table t({"", "Table 4.2.1a", "Diversion Structure Summary", years("('Average ',i4,'-',i4)"), "",
             "    #, ID          , Name                    , Location                , Cap-cfs, Area-ac, EffAve%, "
             "EffMax%,  Dem-af, DemType,  On/Off",
             " ____, ____________, ________________________, ________________________, _______, _______, _______, "
             "_______, _______, _______, _______"});
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        t.row();
        // Area, efficiencies and demand code are kept by water user, not by structure, and are
        // taken from the structure's first user iu. Capacity, switch, location and demand total
        // are indexed by the structure nd itself.
        const std::int32_t iu = dv1.iusbeg(nd);
        io::writef(nxtb, "(i5,', ',a12,', ',a24,', ',a24,',',5(f8.0,','),a8,',',i8)",
                   {nd, cid.cdivid(nd), name24(sy1.divnam, nd), name24(sy1.stanam, dv1.idvsta(nd)),
                    dv1.divcap(nd), dv1.area(iu), effave(dv3.diveff, iu), effmaxc.effmax(iu), sy4.chkdiv(nd) / y,
                    demtype(dv1.idvcom(iu)), dv1.idvon(nd)});
    }
}

// One structure's return (or depletion) entries of a return table.
struct Returns {
    // The members refer to the caller's arrays and copy nothing. The entries of item i run from
    // pointer(i) to pointer(i + 1) - 1, and node, table and pct are indexed by that entry number.
    const Arr1<std::int32_t>& pointer;
    const Arr1<std::int32_t>& node;
    const Arr1<std::int32_t>& table;
    const Arr1<float>& pct;
};

// The rows of structure i's entries first .. last, with their running sum
// of net percents, and the closing row of what does not come back (label
// "Loss" or "Salvage") when that exceeds 0.001 %.
void returnRows(Table& t, std::int32_t i, const io::Text<12>& id, const io::Text<24>& name, const Returns& r,
                std::int32_t first, std::int32_t last, std::string_view closing, float rest) {
    float cum = 0;
    for (std::int32_t e = first; e <= last; ++e) {
        // Only the first entry may start a new page, so the rows of one structure stay together,
        // even if the page then grows beyond 60 rows.
        t.row(e == first);
        const std::int32_t k = r.node(e), d = r.table(e);
        // Both factors are percents, hence the 0.01: an entry of 60 % through a table that sums to
        // 95 nets 57 %.
        const float net = sy3.dlytot(d) * r.pct(e) * 0.01f;
        cum += net;
        io::writeLine(nxtb, structure(e == first, i, id, name) +
                                io::formatf("(1x,a12,', ',a24,',',f8.2,',',i8,',',f8.2,',',f8.2,',',f8.2)",
                                            {cid.cstaid(k), name24(sy1.stanam, k), r.pct(e), sy3.idly(d),
                                             sy3.dlytot(d), net, cum}));
    }
    // With entries that net 90 and a rest of 10, the closing row shows 10.00 and a cumulative
    // 100.00. A rest at or below the limit gets no row.
    if (rest > 0.001f) {
        t.row(false);
        io::writeLine(nxtb, structure(false, 0, {}, {}) + io::formatf("(1x,a12,', ',24x,',',3(8x,','),f8.2,',',f8.2)",
                                                                      {io::Text<12>(closing), rest, rest + cum}));
    }
}

// The column headers of the return tables.
std::vector<std::string> returnHead(std::string_view table, std::string_view title,
                                    std::initializer_list<std::string_view> columns) {
    std::vector<std::string> h{"", std::string(table), std::string(title), ""};
    for (std::string_view c : columns) h.emplace_back(c);
    return h;
}

void diversionReturns() {
    Table t(returnHead("Table 4.2.1b", "Diversion Return Flow Summary",
                       {"     , Structure:  ,                         , Returns To: ,                         ,        ,"
                        "        ,",
                        "    #, ID          , Name                    , ID          , Name                    ,       %,"
                        "   Table, Sum Tbl,   Net %, Cum Net",
                        " ____, ____________, ________________________, ____________, ________________________, "
                        "_______, _______, _______, _______, _______"}));
    const Returns r{dv2.nrtn, dv2.irnsta, dv2.idlytb, dv2.pcttot};
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t iu = dv1.iusbeg(nd);
        // The pointers belong to the first user iu. Pointers 11 and 14 stand for entries 11 to 13;
        // equal pointers mean no entries, and such a structure gets no row, nor does one that is
        // switched off.
        if (dv1.idvon(nd) == 0 || dv2.nrtn(iu + 1) <= dv2.nrtn(iu)) continue;
        returnRows(t, nd, cid.cdivid(nd), name24(sy1.divnam, nd), r, dv2.nrtn(iu), dv2.nrtn(iu + 1) - 1, "Loss",
                   dv2.pctrtn(nd));
    }
}

// A right table: for each structure its rights (those whose structure is
// it), the first row naming the structure; the page is checked before a
// structure's first right only.  row gives the right's columns from its
// index, the running sum of the structure's decrees and its number on the
// page.
template <class Of, class Row>
void rightRows(Table& t, std::int32_t nstr, std::int32_t nrig, Of of, const Arr1<io::Text<12>>& ids,
               io::Text<24> (*name)(std::int32_t), const Arr1<float>& decree, Row row) {
    for (std::int32_t i = 1; i <= nstr; ++i) {
        float cum = 0;
        bool first = true;
        // The rights are searched through once for each structure, so they need not be grouped or
        // sorted by structure in the data. Within a structure they keep their stored order, and a
        // structure without rights leaves no row.
        for (std::int32_t k = 1; k <= nrig; ++k) {
            if (of(k) != i) continue;
            const std::int32_t page = t.row(first);
            // Added before the row is formatted, so the sum shown includes the right on that line:
            // decrees 2 and 3 show 2 and 5.
            cum += decree(k);
            io::writeLine(nxtb, structure(first, i, ids(i), first ? name(i) : io::Text<24>()) + row(k, cum, page));
            first = false;
        }
    }
}

// The columns of a right with its decree in cfs, the running sum and its
// number on the page.
std::string cfsRight(double admin, float decree, float cum, std::int32_t sw, std::int32_t page) {
    return io::formatf("(1x,f12.5,', ',f10.2,',',f10.2,',',i8,',',i8)", {admin, decree, cum, sw, page});
}

const std::string_view rightColumns = " ____, ____________, ________________________, ____________, __________, "
                                      "__________, _______, _______";

void diversionRights() {
    Table t({"", "Table 4.2.5a", "Diversion Water Right Summary (cfs)", "",
             "    #, ID          , Name                    , Admin #     ,     Decree, Cum Decree,  On/Off  Right #",
             std::string(rightColumns)});
    // The first index value 1 of idivco selects the structure number, which is what groups the
    // rights; the user stored under 2 plays no part here.
    rightRows(
        t, ind.numdiv, ind.numdvr, [](std::int32_t k) { return dv4.idivco(1, k); }, cid.cdivid,
        [](std::int32_t nd) { return name24(sy1.divnam, nd); }, dv4.dcrdiv,
        [](std::int32_t k, float cum, std::int32_t page) {
            return cfsRight(right.rdvnk(k), dv4.dcrdiv(k), cum, dv4.idvron(k), page);
        });
}

void reservoirs() {
    Table t({"", "Table 4.3.1a", "Reservoir Structure Summary", "",
             "    #, ID          , Name                    , Location                ,   Cap. (af),    # Owners,  On/Off,",
             " ____, ____________, ________________________, ________________________, ___________, ___________, _______"});
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        t.row();
        // nowner gives the first account of each reservoir, so the difference to the next one is
        // the account count: 5 and 8 mean three accounts. The entry after the last reservoir must
        // therefore be set as well.
        io::writef(nxtb, "(i5,', ',a12,', ',a24,', ',a24,', ',f11.0,', ',i11,',',i8)",
                   {nr, cid.cresid(nr), name24(sy1.resnam, nr), name24(sy1.stanam, rs1.irssta(nr)), rs1.volmax(nr),
                    rs1.nowner(nr + 1) - rs1.nowner(nr), rs1.iressw(nr)});
    }
}

void reservoirRights() {
    Table t({"", "", "Table 4.3.5a", "Reservoir Water Right Summary (af)", "",
             "    #, ID          , Name                    , Admin #     ,     Decree,       Fill,  On/Off  Right #",
             std::string(rightColumns)});
    rightRows(
        t, ind.numres, ind.numrsr, [](std::int32_t k) { return rs1.irsres(1, k); }, cid.cresid,
        [](std::int32_t nr) { return name24(sy1.resnam, nr); }, rs1.dcrres,
        [](std::int32_t k, float, std::int32_t) {
            // The running sum and page number passed by rightRows are ignored: this table shows
            // the fill code after the decree instead of a cumulative value.
            return io::formatf("(1x,f12.5,', ',f10.2,', ',i10,',',i8)",
                               {right.rresnk(k), rs1.dcrres(k), rs1.n2fill(k), rs1.irsrsw(k)});
        });
}

void instream(float y) {
    Table t({"", "Table 4.4.1a", "Instream Flow Structure Summary", years("('Average (af/yr) ,',i4,',-,',i4)"), "",
             "    #, ID          , Name                    , Location                ,  Dem-af, DemType,  On/Off,",
             " ____, ____________, ________________________, ________________________, _______, _______, _______"});
    for (std::int32_t i = 1; i <= ind.numifr; ++i) {
        t.row();
        io::writef(nxtb, "(i5,', ',a12,', ',a24,', ',a24,', ',f7.0,',',a8,',',i8)",
                   {i, cid.cifsid(i), name24(sy1.ifrnam, i), name24(sy1.stanam, ifr.ifrnod(i)), sy4.chkifr(i) / y,
                    demtype(ifr.iifcom(i)), ifr.ifrson(i)});
    }
}

void instreamRights() {
    Table t({"", "", "Table 4.4.3a", "Instream Flow Water Right Summary (cfs)", "",
             "    #, ID          , Name                    ,      Admin #,     Decree, Cum Decree   On/Off, Right #",
             std::string(rightColumns)});
    rightRows(
        t, ind.numifr, ind.numfrr, [](std::int32_t k) { return ifr.iifcod(k); }, cid.cifsid,
        [](std::int32_t i) { return name24(sy1.ifrnam, i); }, ifr.dcrifr,
        [](std::int32_t k, float cum, std::int32_t page) {
            return cfsRight(right.rifnk(k), ifr.dcrifr(k), cum, ifr.iifron(k), page);
        });
}

void wells(float y) {
    Table t({"", "Table 4.5.1a", "Well Structure Summary", years("('Average ',i4,'-',i4)"), "",
             "    #, ID / Div ID , Name / Div ID           , Location                , Cap-cfs, AreaTot, AreaSpr, "
             "EffAve%, EffFld%, EffSpr%,  Dem-af, DemType,  On/Off",
             " ____, ____________, ________________________, ________________________, _______, _______, _______, "
             "_______, _______, _______, _______, _______, _______"});
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        t.row();
        // Wells have no separate user index: area, efficiencies and demand code are looked up with
        // nw itself, unlike those of diversions. The well names are already 24-character text, so
        // only the node name goes through name24.
        io::writef(nxtb, "(i5,', ',a12,', ',a24,', ',a24,',',7(f8.0,','),a8,',',i8)",
                   {nw, wel.cdividw(nw), wel.divnmw(nw), name24(sy1.stanam, wel.idvstaw(nw)), wel.divcapw(nw),
                    wel.areaw(nw), tsfilec.areasp(nw), effave(wel.diveffw, nw), effmaxc.effmaxw(nw),
                    effmaxc.effmaxs(nw), sy4.chkwel(nw) / y, demtype(wel.idvcomw(nw)), wel.idvonw(nw)});
    }
}

// The return or the depletion table of the wells that are on.
void wellReturns(const std::vector<std::string>& head, const Returns& r, std::string_view closing,
                 const Arr1<float>& rest) {
    Table t(head);
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        // Zero and negative switches both count as off. If no well passes this test, the heading
        // still stands, over an empty table.
        if (wel.idvonw(nw) <= 0 || r.pointer(nw + 1) <= r.pointer(nw)) continue;
        returnRows(t, nw, wel.cdividw(nw), wel.divnmw(nw), r, r.pointer(nw), r.pointer(nw + 1) - 1, closing,
                   rest(nw));
    }
}

void wellTables(float y) {
    wells(y);
    wellReturns(returnHead("Table 4.5.1b", "Well Return Flow Summary",
                           {"     , Structure:  ,                         , Returns To: ,                         ,  "
                            "      ,        ,        ,        ,         ",
                            "    #, ID          , Name                    , ID          , Name                    ,  "
                            "     %,   Table, Sum Tbl,   Net %,   Cum %,",
                            " ____, ____________, ________________________, ____________, ________________________, "
                            "_______, _______, _______, _______, ________"}),
                {wel.nrtnw, wel.irnstaw, wel.idlytbw, wel.pcttotw}, "Loss", wel.pctrtnw);
    wellReturns(returnHead("Table 4.5.1c", "Well Depletion Summary",
                           {"     , Structure:  ,                         , Depletes:   ,                         ,  "
                            "      ,        ,",
                            "    #, ID          , Name                    , ID          , Name                    ,  "
                            "     %,   Table, Sum Tbl,   Net %",
                            " ____, ____________, ________________________, ____________, ________________________, "
                            "_______, _______, _______, _______"}),
                {wel.nrtnw2, wel.irnstaw2, wel.idlytbw2, wel.pcttotw2}, "Salvage", wel.pctrtnw2);
    // Made only now because its constructor prints the heading; declared at the top of the
    // function it would come ahead of the other well tables.
    Table t({"", "Table 4.5.5a", "Well Water Right Summary (cfs)", "",
             "    #, ID          , Name                    , Admin #     ,     Decree, Cum Decree,  On/Off, Right #",
             std::string(rightColumns)});
    rightRows(
        t, wel.numdivw, welr.numdvrw, [](std::int32_t k) { return welr.idivcow(1, k); }, wel.cdividw,
        [](std::int32_t nw) { return wel.divnmw(nw); }, welr.dcrdivw,
        [](std::int32_t k, float cum, std::int32_t page) {
            return cfsRight(right.rdvnkw(k), welr.dcrdivw(k), cum, welr.idvrsww(k), page);
        });
}

void baseflows(float y) {
    Table t({"", "Table N/A", "Base Flow Summary", years("('Average (af/yr) ,',i4,',-,',i4)"), "",
             "    #, ID          , Name                    ,       Gain, Total Flow",
             " ____, ____________, ________________________, __________,  __________"});
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        t.row();
        const std::int32_t k = sy2.irusta(i);
        // Column 3 of chkvol is indexed by the node k, whereas streamflow reads column 4 by record
        // number. The total flow is the same chkcum figure that streamflow prints as base flow.
        io::writef(nxtb, "(i5,', ',a12,', ',a24,', ',f10.0,',',1x,f10.0,',')",
                   {i, cid.crisid(i), name24(sy1.runnam, i), sy4.chkvol(k, 3) / y, sy4.chkcum(13, k) / y});
    }
}

// The plans with their type numbers.
void plans() {
    for (std::string_view l : {"", "Table N/A", "Plan Data Summary", "    #, ID          , Name                    , Type",
                               " ____, ____________, ________________________, ____________"})
        io::writeLine(nxtb, l);
    for (std::int32_t p = 1; p <= plancom.nplan; ++p)
        io::writef(nxtb, "(i5,', ',a12,', ',a24,', ',i12)", {p, cid.cplnid(p), names.plnnam(p), plancom.iplntyp(p)});
}

}  // namespace

io::Text<8> demtype(std::int32_t code) {
    // The range is tested first because the code becomes an array index: 3 picks entry 2, "
    // Mon-Iwr". Other codes, 0 included, get "Code" and a number four wide, which fills the 8
    // characters exactly.
    if (code >= 1 && code <= 5) return demandLabels[std::size_t(code - 1)];
    // A code of no label of its own (a well may carry 6): the code itself.
    return io::Text<8>(io::formatf("('Code',i4)", {code}));
}

void outtbl(std::int32_t n) {
    // Both end years count: 1975 to 2005 is 31 years.
    const float y = float(ind.iyend - ind.iystr + 1);
    counts(n);
    streamflow(n, y);
    diversions(y);
    diversionReturns();
    diversionRights();
    reservoirs();
    reservoirRights();
    instream(y);
    instreamRights();
    // Any nonzero iwell lets the well tables through, a negative one too; counts lists the number
    // of wells regardless.
    if (wel.iwell != 0) wellTables(y);
    baseflows(y);
    plans();
    oprtbl(nxtb);
}

}  // namespace tav
