/*
 * Writes three views of a data set whose rights are already ranked. The water-right list follows
 * the priority list sy2.nwrord, whose pairs of right kind and index are each turned into one
 * common Entry, so that a single set of formats serves every kind. The output-request file then
 * walks the stations by kind, and marks in sy4.nodeuse the river nodes they stand on so that the
 * remaining nodes can be listed last. The dimension table sets the compiled limits against the
 * counts in use. Apart from sy4.nodeuse, which is cleared and refilled here, the common blocks are
 * only read.
 */
#include "input/outdeb.h"

#include <cstdint>
#include <iterator>
#include <string_view>

#include "common/common.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/text.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t nxwr = 11;  // the water-right list
constexpr std::int32_t nxou = 21;  // the output-request file

// ---- the water-right list ---------------------------------------------------

// The *.xwr record: rank, right ID, type code, administration number,
// switch, structure IDs #1 and #2, amount, unit letter, right name; the
// named form adds structure name #1, the long form structure name #2, the
// right type and the index within the type.
constexpr std::string_view bareRecord =
    "(i8,1x,a12,1x,i8,4x,f12.5,i8,2x,a12,1x,a12,f12.3,1x,a1,1x,a24)";
// The first 120 columns are those of bareRecord, so the columns line up whichever form a line
// takes. The name adds 2 + 24 columns, making 146.
constexpr std::string_view namedRecord =
    "(i8,1x,a12,1x,i8,4x,f12.5,i8,2x,a12,1x,a12,f12.3,1x,a1,1x,a24,2x,a24)";
// Extends namedRecord by a second name (26 columns) and two i4 fields, 180 columns in all. A field
// changed in one of the three forms must be changed in the others and in logRecord, or the columns
// drift apart.
constexpr std::string_view longRecord =
    "(i8,1x,a12,1x,i8,4x,f12.5,i8,2x,a12,1x,a12,f12.3,1x,a1,1x,a24,2x,a24,2x,a24,2i4)";
// The log line: right type, index, rank, then the fields of the bare record
// from the right ID on.
constexpr std::string_view logRecord =
    "(3i8,1x,a12,1x,i8,4x,f12.5,i8,2x,a12,1x,a12,f12.3,1x,a1,1x,a24)";

// The count is ind.ntorig, so operating rules are included in it, and it equals the number of
// entries that rightList goes through.
constexpr std::string_view countLine = "('#        Number of rights = ',i10)";

// The three lines that open the list, in the log and in *.xwr.
constexpr std::string_view opening[] = {
    "('#')",
    "('# *.xwr; Water Right Information')",
};

constexpr std::string_view logHeader[] = {
    "('#')",
    "('#')",
    "('#    I1      I2     Rank ID               Type         Admin #  On/Off  Str ID #1    Str ID #2  "
    "         Amount Right Name                Str Name #1               Str Name #2')",
    "('#    (1)     (2)     (3) (4)               (5)             (6)     (7) (8)          (9)           "
    "(10)')",
    "('#_______ _______ _______ _____________ _______ _______________ _______  ____________ ____________ "
    "  ___________ ',24('_'),2x,24('_'),2x,24('_'))",
    "()",
};

constexpr std::string_view legend[] = {
    "('#')",
    "('# ',120('_'))",
    "('#')",
    "('#')",
    "('# Where:')",
    "('#  1. Rank           = Water right basin rank')",
    "('#  2. Type           = Water right type')",
    "('#                   1=Instream,')",
    "('#                   2=Reservoir,')",
    "('#                   3=Diversion,')",
    "('#                   4=Power,')",
    "('#                   5=Operational,')",
    "('#                   6=Well,')",
    "('#  3. Admin #        = Administration Number')",
    "('#  4. On/Off         = On or Off switch')",
    "('#     Note: Certain operating rules may cause a structure to')",
    "('#           be turned off since if it is controlled by an')",
    "('#',11x,'operating rule')",
    "('#                   0=off')",
    "('#                   1=on')",
    "('#                  +n=begin in year n')",
    "('#                  -n=stop in year n')",
    "('#  5. Str Id #1      = Primary structure for this right')",
    "('#  6. Str Id #2      = Secondary structure for this right ','(-1=N/A)')",
    "('#  7. Amount         = Decreed capacity & unit (c=CFS, a=AF)')",
    "('#  8. Right Name     = Water right name')",
    "('#  9. Str Name #1    = Primary structure for this right')",
    "('# 10. Str Name #2    = Secondary structure for this right ','(-1=N/A)')",
};

constexpr std::string_view columnHeader[] = {
    "('#')",
    "('#')",
    "('#   Rank ID               Type         Admin #  On/Off  Str ID #1    Str ID #2           Amount "
    "Right Name                Str Name #1               Str Name #2')",
    "('#    (1) (2)               (3)             (4)     (5)  (6)          (7)                    (8) "
    "(9)                       (10)                       (11)')",
    "('#_______ _____________ _______ _______________ _______  ____________ ____________   ___________ ',"
    "24('_'),2x,24('_'),2x,24('_'))",
    "()",
};

// One entry of the priority list as it is listed.
struct Entry {
    // The -1 defaults here and below are what gets printed when a kind of right has no such value;
    // entry() overwrites only what applies.
    io::Text<12> id = "-1";
    // The right kind 1 to 6, except for operating rules, which carry 100 plus their rule type.
    std::int32_t code = 0;  // type code
    double admin = -1.0;
    std::int32_t onoff = -1;
    // Stays "-1" for a rule whose destination is not resolved to a station.
    io::Text<12> str1 = "-1";
    // Filled only for a tied well right; every other entry prints "-1", which the legend explains
    // as N/A.
    io::Text<12> str2 = "-1";
    // Operating rules have no decreed amount and keep -1, printed as -1.000 with the unit "x".
    double amount = -1.0;
    io::Text<1> unit;
    io::Text<24> name;
    io::Text<24> name1;
    io::Text<24> name2;
    // Selects namedRecord over bareRecord. Only ruleDestination can clear it.
    bool named = true;  // has structure names (all but some rules)
    // Takes precedence over named when the record form is chosen, as only the long form has room
    // for name2.
    bool tied = false;  // a well right whose well supplements a diversion
};

// The destination of an operating rule as its structure #1: an instream
// station for type 1, a diversion (d > 0) or a reservoir (d < 0) for type 2.
void ruleDestination(Entry& e, std::int32_t k) {
    const std::int32_t type = opr2.ityopr(k);
    const std::int32_t d = opr2.iopdes(1, k);
    // Rule types other than 1 and 2, and rules with destination 0, leave here with both structure
    // IDs at "-1" and are listed in the bare form.
    e.named = d != 0 && (type == 1 || type == 2);
    if (!e.named) return;
    if (type == 1 && d > 0) {
        e.str1 = cid.cifsid(d);
        e.name1 = name24(sy1.ifrnam, d);
    } else if (type == 2 && d > 0) {
        e.str1 = cid.cdivid(d);
        e.name1 = name24(sy1.divnam, d);
    } else if (type == 2) {
        // The sign is only a marker for the station kind: destination -7 is reservoir 7, so it
        // must be negated before it is used as an index.
        e.str1 = cid.cresid(-d);
        e.name1 = name24(sy1.resnam, -d);
    }
}

// Builds the listed form of right k of kind t. The index k counts rights within their kind, while
// the local s is the structure that the right belongs to. IDs, ranks, switches and amounts are
// taken by k, station IDs and names by s; mixing the two would print another station's data
// without any error.
Entry entry(std::int32_t t, std::int32_t k) {
    Entry e;
    e.code = t;
    switch (t) {
        case 1: {
            const std::int32_t s = ifr.iifcod(k);
            e.id = cid.crifid(k);
            e.admin = right.rifnk(k);
            e.onoff = ifr.iifron(k);
            e.str1 = cid.cifsid(s);
            e.amount = ifr.dcrifr(k);
            e.unit = "c";
            e.name = names.rifnam(k);
            e.name1 = name24(sy1.ifrnam, s);
            break;
        }
        case 2: {
            const std::int32_t s = rs1.irsres(1, k);
            e.id = cid.crrsid(k);
            e.admin = right.rresnk(k);
            e.onoff = rs1.irsrsw(k);
            e.str1 = cid.cresid(s);
            e.amount = rs1.dcrres(k);
            // Reservoir rights are volumes in acre-feet, while instream, diversion and well rights
            // are rates in cfs ("c").
            e.unit = "a";
            e.name = names.rrsnam(k);
            e.name1 = name24(sy1.resnam, s);
            break;
        }
        case 3: {
            const std::int32_t s = dv4.idivco(1, k);
            e.id = cid.cridid(k);
            e.admin = right.rdvnk(k);
            e.onoff = dv4.idvron(k);
            e.str1 = cid.cdivid(s);
            e.amount = dv4.dcrdiv(k);
            e.unit = "c";
            e.name = names.rdvnam(k);
            e.name1 = name24(sy1.divnam, s);
            break;
        }
        case 5:
            e.id = cid.corid(k);
            // The offset keeps rule types apart from the right kinds: a rule of type 2 is listed
            // as 102, not as the 2 of a reservoir right.
            e.code = 100 + opr2.ityopr(k);
            e.admin = right.roprnk(k);
            e.onoff = opr2.ioprsw(k);
            e.unit = "x";
            e.name = names.nameo(k);
            ruleDestination(e, k);
            break;
        case 6: {
            const std::int32_t s = welr.idivcow(1, k);
            e.id = welc.crigidw(k);
            e.admin = right.rdvnkw(k);
            e.onoff = welr.idvrsww(k);
            e.str1 = wel.cdividw(s);
            e.amount = welr.dcrdivw(k);
            e.unit = "c";
            e.name = welc.namedw(k);
            e.name1 = wel.divnmw(s);
            // The diversion served by this well structure; zero or less means the well stands
            // alone, and the entry then keeps "-1" as structure #2 and the shorter named form.
            const std::int32_t nd = wel.idvdivw(s);
            if (nd > 0) {
                e.tied = true;
                e.str2 = cid.cdivid(nd);
                e.name2 = name24(sy1.divnam, nd);
            }
            break;
        }
        default:  // power rights never reach the list
            break;
    }
    return e;
}

// Writes the headings to the log and to unit 11, then one entry for each position of the priority
// list. The rank printed is the position l itself, so the list is only meaningful once the ranking
// is complete.
void rightList() {
    const std::int32_t nlog = ind.nlog;

    writeLines(nlog, opening);
    io::writef(nlog, countLine, {ind.ntorig});
    writeLines(nlog, logHeader);

    // The heading from outtop has to precede every other line sent to unit 11.
    outtop(nxwr, 1, 4);
    writeLines(nxwr, opening);
    io::writef(nxwr, countLine, {ind.ntorig});
    writeLines(nxwr, legend);
    writeLines(nxwr, columnHeader);

    bool lastRule = false;
    for (std::int32_t l = 1; l <= ind.ntorig; ++l) {
        // The first item of the pair is the right kind that entry() switches on, the second the
        // index within that kind.
        const std::int32_t t = sy2.nwrord(1, l);
        const std::int32_t k = sy2.nwrord(2, l);
        const Entry e = entry(t, k);

        const bool rule = t == 5;
        // An empty line parts each run of operating rules from the rights around it. With kinds 1,
        // 3, 5, 5, 2 the breaks fall before the third and the fifth entry; the test on l keeps a
        // list that starts with a rule from opening with a break.
        if (l >= 2 && rule != lastRule) io::writef(nxwr, "()", {});
        lastRule = rule;

        const auto echo = [&] {
            io::writef(nlog, logRecord,
                       {t, k, l, e.id, e.code, e.admin, e.onoff, e.str1, e.str2, e.amount, e.unit, e.name});
        };
        echo();
        // The tied test must come first: a tied well right is also named, and would otherwise lose
        // its second name, its kind and its index.
        if (e.tied)
            io::writef(nxwr, longRecord,
                       {l, e.id, e.code, e.admin, e.onoff, e.str1, e.str2, e.amount, e.unit, e.name, e.name1,
                        e.name2, t, k});
        else if (e.named)
            io::writef(nxwr, namedRecord,
                       {l, e.id, e.code, e.admin, e.onoff, e.str1, e.str2, e.amount, e.unit, e.name, e.name1});
        else
            io::writef(nxwr, bareRecord,
                       {l, e.id, e.code, e.admin, e.onoff, e.str1, e.str2, e.amount, e.unit, e.name});
        echo();
    }
}

// ---- the output-request file --------------------------------------------------

constexpr std::string_view requestHeader[] = {
    "('#')",
    "('# *.xou; Preliminary station request file')",
    "('#')",
    "('# Type (e.g. Diversion, StreamGage, Reservoir, InstreamFlow or Well)')",
    "('# ')",
    "('Diversion')",
    "('#')",
    "('# Parameter (e.g. Total_Supply, Sim_EOM, River_Outflow, ...)')",
    "('# ')",
    "('Total_Supply')",
    "('#')",
    "('# ID Name Type and Print Code (0=no, 1=yes);')",
    "('# Note: id = All prints all')",
    "('#       id = -999 = stop')",
    "('#       default is to turn on all stream gages (FLO)')",
    "('#')",
    "('# ID         Name                     Typ OnOff  ')",
    "('#b----------eb-----------------------eb-exb---e')",
};

// ID, name, type code, print switch.
constexpr std::string_view requestRecord = "(a12,1x,a24,1x,a3,1x,i5)";
constexpr std::string_view requestEnd = "(a12)";

// Writes one request line and, for a node above 0, marks that node as occupied. Callers pass node
// 0 when the line must not mark anything. Several stations on one node are harmless, since the
// mark is set and not counted.
void request(const io::Text<12>& id, const io::Text<24>& name, std::string_view type, std::int32_t on,
             std::int32_t node) {
    io::writef(nxou, requestRecord, {id, name, type, on});
    if (node > 0) sy4.nodeuse(node) = 1.0f;
}

// Lists the stations kind by kind, then the unoccupied river nodes, then the operating rules. The
// order matters, because the pass over the nodes relies on the marks left by all the station loops
// before it.
void requestFile() {
    // Without this, marks left from earlier use would keep free nodes out of the "OTH" lines.
    sy4.nodeuse.fill(0.0f);
    writeLines(nxou, requestHeader);

    for (std::int32_t i = 1; i <= ind.numdiv; ++i)
        request(cid.cdivid(i), name24(sy1.divnam, i), "DIV", 0, dv1.idvsta(i));
    for (std::int32_t i = 1; i <= ind.numifr; ++i)
        request(cid.cifsid(i), name24(sy1.ifrnam, i), "ISF", 0, ifr.ifrnod(i));
    for (std::int32_t i = 1; i <= ind.numres; ++i)
        request(cid.cresid(i), name24(sy1.resnam, i), "RES", 0, rs1.irssta(i));
    for (std::int32_t i = 1; i <= wel.numdivw; ++i)
        request(wel.cdividw(i), wel.divnmw(i), "WEL", 0, wel.idvstaw(i));
    // The gages are the only stations requested with print switch 1, in keeping with the default
    // stated in the file's header.
    for (std::int32_t i = 1; i <= ind.numrun; ++i)
        request(cid.crisid(i), name24(sy1.runnam, i), "FLO", 1, sy2.irusta(i));
    // Only nodes that no station has marked are listed here. With a diversion at node 7 and a gage
    // at node 9, both are skipped and the other nodes become "OTH". The exact comparison holds
    // because only 0 and 1 are stored.
    for (std::int32_t is = 1; is <= ind.numsta; ++is)
        if (sy4.nodeuse(is) == 0.0f) request(cid.cstaid(is), name24(sy1.stanam, is), "OTH", 0, 0);
    // Rules sit on no node of their own, so they pass 0 and leave the marks as they are.
    for (std::int32_t k = 1; k <= ind.numopr; ++k) request(cid.corid(k), names.nameo(k), "OPR", 0, 0);

    // The stop mark described in the header; it has to remain the last record.
    io::writef(nxou, requestEnd, {io::Text<12>("-999")});
}

// ---- the dimension table ------------------------------------------------------

constexpr std::string_view dimensionHeader[] = {
    "(a1)",  // the form feed, written as an item
    "()",
    "()",
    "(10x,'Dimension Allocation of Tavilent')",
    "()",
    "('  Comment',34x,'    MAXIMUM         USED        DELTA')",
    "('  ',40('-'),3x,35('-'))",
    "()",
};

// Label, MAXIMUM, USED, DELTA.
constexpr std::string_view dimensionRow = "(a43,i11,2i13)";

// One row of the table; DELTA is not stored but worked out as the row is written.
struct Dimension {
    std::string_view label;
    std::int32_t maximum;
    std::int32_t used;
};

// Appends the table to the log on a new page. A limit of 500 with 120 used shows a DELTA of 380,
// and a DELTA of 0 means that the array is full.
void dimensionTable() {
    const std::int32_t nlog = ind.nlog;
    // The first header entry is the only one that takes an item, so it is written apart and the
    // loop starts at 1.
    io::writef(nlog, dimensionHeader[0], {"\f"});
    for (std::size_t n = 1; n < std::size(dimensionHeader); ++n) io::writef(nlog, dimensionHeader[n], {});

    // Labels are padded to the 43 columns of dimensionRow. Rows with no count of their own, such
    // as maxbas and maxrep, give the limit as the used value and so show a DELTA of 0. One limit
    // may serve several rows, as maxres does for stations and for accounts.
    const Dimension rows[] = {
        {"   Stations (maxsta, NUMSTA);              ", maxsta, ind.numsta},
        {"   Streamflow gages (maxrun, NUMRUN);      ", maxrun, ind.numrun},
        {"   Gages for baseflows equation (maxbas);  ", maxbas, maxbas},
        {"   Diversion stations (maxdiv, NUMDIV);    ", maxdiv, ind.numdiv},
        {"   Diversion demands (maxuse, NDIVIN);     ", maxuse, ind.ndivin},
        {"   Diversion owners (maxuse, NUMUSE);      ", maxuse, ind.numuse},
        {"   Diversion rights (maxdvr, NUMDVR);      ", maxdvr, ind.numdvr},
        {"   Reservoirs stations (maxres, NUMRES);   ", maxres, ind.numres},
        {"   Res stations & accts (maxres, NRSACT);  ", maxres, ind.nrsact},
        {"   Replacement Reservoirs (maxrep);        ", maxrep, maxrep},
        {"   Reservoir accounts (maxown, NUMOWN);    ", maxown, ind.numown},
        {"   Reservoir rights (maxrsr, NUMRSR);      ", maxrsr, ind.numrsr},
        {"   Instream stations (msxifr, NUMIFR);     ", maxifr, ind.numifr},
        {"   Instream rights (msxfrr, NUMFRR);       ", maxfrr, ind.numfrr},
        {"   Well stations (maxdivw, NUMdivw);       ", maxdivw, wel.numdivw},
        {"   Well rights (maxdvrw, NUMDVRW);         ", maxdvrw, welr.numdvrw},
        {"   Total structure rights (maxnwr, NWRTOT);", maxnwr, ind.nwrtot},
        {"   Operation rights (maxopr, NUMOPR);      ", maxopr, ind.numopr},
        {"   Total str + opr rights (maxnwr, NTORIG);", maxnwr, ind.ntorig},
        {"   Div Return Locations (maxrtn, NUMRTN);  ", maxrtn, ind.numrtn},
        {"   Well Return Locations (maxrtnw,NUMRTNw);", maxrtnw, wel.numrtnw},
        {"   Well Dep Locations (maxrtnw,NUMRTNw2);  ", maxrtnw, wel.numrtnw2},
        {"   Delay Tables (maxdly, NUMDLY);          ", maxdly, ind.numdly},
        {"   Delay values (months) (maxdlm, NDLYMX); ", maxdlm, ind.ndlymx},
        {"   Precip (maxpre, NUMPRE);                ", maxpre, ind.numpre},
        {"   Evap (maxeva, NUMEVA);                  ", maxeva, ind.numeva},
    };
    // A shorter label would be right-justified by a43.
    for (const Dimension& d : rows) io::writef(nlog, dimensionRow, {io::Text<43>(d.label), d.maximum, d.used,
                                                                    d.maximum - d.used});
}

}  // namespace

void outdeb(std::int32_t iopt) {
    rightList();
    // Any value other than 1 ends here, leaving unit 21 and sy4.nodeuse untouched.
    if (iopt != 1) return;
    requestFile();
    dimensionTable();
}

}  // namespace tav
