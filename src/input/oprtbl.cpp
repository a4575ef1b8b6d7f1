/*
 * Writes the operating rules as numbered report tables, one group for each run of neighbouring
 * rules whose IDs agree up to the first point. oprtbl walks the rules once in stored order; when
 * the group key changes it raises the group number, restarts the row count and writes the
 * headings. If the first rule of the group draws on a reservoir, that reservoir's account and
 * right tables come first, as a and b, and the rule table becomes c. Each rule then gives one row,
 * its destination index turned into an ID and a name. The tables are built from the shared data
 * blocks, which must be filled beforehand and are not changed here.
 */
#include "input/oprtbl.h"

#include <array>
#include <string>

#include "common/common.h"
#include "frame/textutil.h"
#include "io/format.h"

namespace tav {

namespace {

// The position is the rule type less one, so type 11 finds "Carrier" at index 10. Keep the order
// and the empty places: inserting or removing an entry would rename all later types.
constexpr std::array<std::string_view, maxoprt> typeNames = {
    "Res to Instream by River",       "Res to Diversion by River",      "Res to Diversion by Carrier",
    "Res to Diversion by Exchange",   "Res to Reservoir by Exchange",   "Res to Reservoir by Bookover",
    "Res to Carrier by Exchange",     "Out of Priority Bookover",       "Res to River by Target",
    "General Replacement Reservoir",  "Carrier",                        "Reoperation",
    "Instream by Index Flow",         "Carrier with Diversion Limit",   "Interruptable Supply",
    "Direct Flow Storage",            "Rio Grande Compact Rio Grande",  "Rio Grande Compact Conejos",
    "Split Channel Operation",        "San Juan RIP Operation",         "Wells with Sprinkler",
    "Soil Moisture",                  "Downstream Call",                "Direct Flow Exchange",
    "Direct Flow Bypass",             "Various to a T&C or Aug Plan",   "Reuse Plan to Various Direct",
    "Reuse Plan to Various Exchange", "Reuse Plan Spill",               "Reservoir ReDiversion",
    "Carrier with Reuse",             "Various with Reuse Direct",      "Various with Reuse Exchange",
    "Reservoir to Reservoir Transfr", "Import with Reuse",              "Seasonal Operation",
    "Well Augmentation to a Plan",    "Out of Priority Diversion",      "Alternate Point",
    "South Platte Compact",           "Storage with Special Limits",    "Plan Reset",
    "In Priority Well Depletion",     "",                               "",
};

// The lines of the tables.
// The title of table g of the rules, the number in two columns; from the
// hundredth group on (the file holds up to maxopr rules) in three, so that
// the number stays readable.
void tableLine(std::int32_t nf, std::int32_t g, const char* letter) {
    // Group 7 with letter a prints as "Table 4.5. 7a", group 100 as "Table 4.5.100a".
    io::writef(nf, g < 100 ? "('Table 4.5.',i2,a1)" : "('Table 4.5.',i3,a1)", {g, letter});
}
constexpr std::string_view groupLine = "('Operating Rules for ID = ',a12)";

constexpr std::string_view accountHeader[] = {
    "('Reservoir Account Summary')",
    "()",
    "('Reservoir               ,  Acct, Owner       , Cap (af)')",
    "('________________________, _____, ____________, ________')",
};
constexpr std::string_view accountRow = "(a24,', ',i5,', ',a12,', ',f8.0)";
constexpr std::string_view accountRule = "('________________________, _____, ____________, ________')";
constexpr std::string_view accountTotal = "('Total (1)               ,      ,             , ',f8.0)";
constexpr std::string_view accountNote = "('(1) May exceed reservoir capacity if accounts share the same space')";

constexpr std::string_view rightHeader[] = {
    "('Reservoir Water Right Summary (af)')",
    "()",
    "('    #, ID          , Name                    , Admin #     ,     Decree,       Fill,  On/Off')",
    "(' ____, ____________, ________________________, ____________, __________, __________, _______')",
};
// The first right of the reservoir names it; the others leave it blank.
constexpr std::string_view firstRight = "(i5,',',1x,a12,', ',a24,',',1x,f12.5,', ',f10.2,', ',i10,',',i8)";
// The skips 13x and 25x take the place of the ID and the name with their leading blanks, so the
// columns stay under those of firstRight; change both formats together.
constexpr std::string_view nextRight = "(i5,',',13x,',',25x,',',1x,f12.5,', ',f10.2,', ',i10,',',i8)";

constexpr std::string_view ruleHeader[] = {
    "()",
    "('     ,                         ,        Admin,  1=On, Destination ,  Destination            ,      ,"
    "                               ')",
    "('    #, System                  ,       Number, 0=Off, ID          ,  Name                   ,  Type, "
    "Description')",
    "('_____, ________________________, ____________, _____, ____________, ________________________, _____,',"
    "31('_'))",
};
// The widths match the underscores of ruleHeader; its last 31 cover the blank after the comma and
// the 30 characters of the description.
constexpr std::string_view ruleRow = "(i5,', ',a24,', ',f12.5,', ',i5,', ',a12,', ',a24,', ',i5,', ',a30)";


// The account table and the right table of reservoir nr, group g.
void reservoirTables(std::int32_t nf, std::int32_t g, const io::Text<12>& key, std::int32_t nr) {
    const io::Text<24> name = name24(sy1.resnam, nr);
    io::writef(nf, "()", {});
    tableLine(nf, g, "a");
    io::writef(nf, groupLine, {key});
    writeLines(nf, accountHeader);
    float total = 0;
    // nowner holds the first account of each reservoir, so the next reservoir's entry bounds this
    // one, and an entry after the last reservoir is needed. With entries 4 and 7 the accounts are
    // 4 to 6, printed as 1 to 3; equal entries leave the table with its heading only.
    const std::int32_t first = rs1.nowner(nr), last = rs1.nowner(nr + 1) - 1;
    for (std::int32_t a = first; a <= last; ++a) {
        io::writef(nf, accountRow, {name, a - first + 1, cid.cownam(a), rs1.ownmax(a)});
        // Sums the unrounded capacities while the rows print whole numbers, so two accounts of
        // 10.4 show as 10 and 10 but total 21.
        total += rs1.ownmax(a);
    }
    if (last - first + 1 >= 2) {
        io::writef(nf, accountRule, {});
        io::writef(nf, accountTotal, {total});
        io::writef(nf, accountNote, {});
    }

    io::writef(nf, "()", {});
    tableLine(nf, g, "b");
    io::writef(nf, groupLine, {key});
    writeLines(nf, rightHeader);
    std::int32_t n = 0;
    // The rights are not grouped by reservoir, so all are scanned; n counts only the matching ones
    // and gives the printed number, not the index k.
    for (std::int32_t k = 1; k <= ind.numrsr; ++k) {
        if (rs1.irsres(1, k) != nr) continue;
        if (++n == 1)
            io::writef(nf, firstRight,
                       {n, cid.cresid(nr), name, right.rresnk(k), rs1.dcrres(k), rs1.n2fill(k), rs1.irsrsw(k)});
        else
            io::writef(nf, nextRight, {n, right.rresnk(k), rs1.dcrres(k), rs1.n2fill(k), rs1.irsrsw(k)});
    }
}

struct Destination {
    io::Text<12> id;
    io::Text<24> name;
};

// The destination of rule l as its row shows it: the station, structure,
// reservoir or plan its index names, else the ID as read.
Destination destinationOf(std::int32_t l) {
    // The meaning of the index depends on the rule type, and its range is checked before any table
    // is read. An index that fits no table of its type leaves the switch and falls back to the ID.
    const std::int32_t d = opr2.iopdes(1, l);
    const auto in = [](std::int32_t i, std::int32_t n) { return i >= 1 && i <= n; };
    switch (opr2.ityopr(l)) {
        case 1: case 15: case 17: case 40:
            if (in(d, ind.numifr)) return {cid.cifsid(d), name24(sy1.ifrnam, d)};
            break;
        case 2: case 3: case 4: case 11: case 14:
            if (in(d, ind.numdiv)) return {cid.cdivid(d), name24(sy1.divnam, d)};
            // For these types a negative index means a reservoir: -3 is reservoir 3, while 3 is
            // diversion 3.
            if (in(-d, ind.numres)) return {cid.cresid(-d), name24(sy1.resnam, -d)};
            break;
        case 5: case 6: case 16:
            if (in(d, ind.numres)) return {cid.cresid(d), name24(sy1.resnam, d)};
            break;
        case 26: case 37: case 43:
            // Only the size of the index counts here; plan 5 may be stored as 5 or -5.
            if (in(std::abs(d), plancom.nplan)) return {cid.cplnid(std::abs(d)), names.plnnam(std::abs(d))};
            break;
        default:
            break;
    }
    // Every other type, and a rule whose destination was not looked up
    // (it is off).
    return {oprc.ciopdeX(l), "NA"};
}

}  // namespace

io::Text<30> ruleTypeName(std::int32_t type) {
    // A type outside the table gives a blank name instead of a read past the array.
    if (type < 1 || type > maxoprt) return {};
    return typeNames[std::size_t(type - 1)];
}

io::Text<12> ruleGroup(const io::Text<12>& id) {
    const std::string_view v = id.view();
    // "abc.02" gives "abc"; without a point, find returns npos and substr keeps the whole ID.
    return v.substr(0, v.find('.'));
}

void oprtbl(std::int32_t nf) {
    io::Text<12> key;
    std::int32_t g = 0, row = 0;
    for (std::int32_t l = 1; l <= ind.numopr; ++l) {
        const io::Text<12> k = ruleGroup(cid.corid(l));
        // Only the previous key is compared, so rules of one group must be neighbours; a key that
        // returns after another one opens a new group with a new number.
        if (k.view() != key.view()) {
            key = k;
            ++g;
            row = 0;
            const std::int32_t nr = opr2.iopsou(1, l);
            // Only the first rule of the group decides. It must be of a type below 11, be switched
            // on and have a source index within the reservoirs, since reservoirTables uses nr
            // unchecked.
            const bool reservoir = opr2.ityopr(l) < 11 && opr2.ioprsw(l) != 0 && nr >= 1 && nr <= ind.numres;
            if (reservoir)
                reservoirTables(nf, g, key, nr);
            else
                io::writef(nf, "(' ')", {});
            io::writef(nf, "()", {});
            // Letters a and b are already taken when the reservoir tables were written.
            tableLine(nf, g, reservoir ? "c" : "a");
            io::writef(nf, groupLine, {key});
            writeLines(nf, ruleHeader);
        }
        const Destination d = destinationOf(l);
        io::writef(nf, ruleRow,
                   {++row, names.nameo(l), right.roprnk(l), opr2.ioprsw(l), d.id, d.name, opr2.ityopr(l),
                    ruleTypeName(opr2.ityopr(l))});
    }
}

}  // namespace tav
