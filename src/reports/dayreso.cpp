#include "reports/dayreso.h"

#include <array>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/limits.h"
#include "common/names.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/words.h"
#include "frame/namext.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 36;
constexpr std::int32_t shown = 23;      // values in a row
constexpr std::int32_t converted = 25;  // values in output units

// Program text: the column header of a month, with the column numbers.
constexpr std::string_view head =
    R"x((//'                                                        ',)x"
    R"x('                                                    ','From Storage to',58X,' Station Balance'/)x"
    R"x('                                                 From River',)x"
    R"x(' by              From Carrier by             ___________','____________                                ',)x"
    R"x(' Targt_0     BOM ',39('_')/)x"
    R"x('                               ',' Initial _______________________________',)x"
    R"x(' _______________________   Total','   River   River Carrier   Total          Seep &     EOM',)x"
    R"x('  Stor_n  Decree   River   River   River   River   River'/)x"
    R"x('Reservoir                      ',' Storage Priorty Storage Exc_Pln    Loss Priorty Sto_Exc',)x"
    R"x('    Loss  Supply',' For Use For Exc for Use Release    Evap   Spill Content',)x"
    R"x('   Limit   Limit  Inflow Release  Divert by Well Outflow'/)x"
    R"x('ID            Acc Year   Mo Day      NA',3('     (+)'),'     (-)',2('     (+)'),'     (-)',)x"
    R"x('      NA',3('     (-)'),'      NA',2('     (-)'),'      NA      NA      NA',2('     (+)'),)x"
    R"x(2('     (-)'),'      NA'/'                               ',23('    (',I2,')')/)x"
    R"x('___________  ____ ____ ____ ___',23(' _______')))x";
constexpr std::string_view underline = "('___________  ____ ____ ____ ___',23(' _______'))";

// The problem line of a record the file does not hold: it names the file.
std::string problem() {
    io::Text<256> name;
    namext(maxfn, charx.filbas, "b50", name);
    return "   Dayreso; Requested data exceeds binary file size of " + std::string(name.trimmed());
}

// The page of reservoir nr's total (account 0) or of one of its accounts.
void pageHead(std::int32_t nr, std::int32_t acc, const io::Text<12>& owner, float amount, std::int32_t page) {
    io::writeLine(nf, "\f");
    io::writef(nf,
               "('    Reservoir Summary ',a5/3x,a80/3x,a80,53x,'PAGE NO. ',i3//'    RESERVOIR ID              : ',"
               "a12/'    RESERVOIR NAME            : ',a24/'    RESERVOIR ACCOUNT & AMOUNT: ',i2,1x,f8.0,"
               "'; where account 0 is the total'/'    RESERVOIR OWNER           : ',a12/"
               "'    RIVER LOCATION            : ',a24/)",
               {names.cunitd, sy1c.ctitle(1), sy1c.ctitle(2), page, cid.cresid(nr), name24(sy1.resnam, nr), acc,
                amount, owner, name24(sy1.stanam, rs1.irssta(nr))});
    if (acc == 0) outwr2(0, 2, rs1.irssta(nr), nr, nf);
}

// What the last record read says of its block: the account it is of (0 the
// total) and the records of its reservoir.
struct Block {
    std::int32_t acc = 0, rnr = 0;
};

// The month blocks of the record at place r of each day's block.  A
// month's storage is its first day's start and its last day's end; its
// limits are none.
Block months(std::int32_t nr, std::int32_t r, const Trap& trap) {
    const ResultFile& f = resultFile(50);
    const std::string row = "(a12,2i5,2x,a3,i4," + values(30, true) + ")";
    Block b;
    std::array<float, shown + 1> sum{};
    dayTables(
        nf, f, ind.nrsact + ind.numown, r, converted, trap,
        [&] {
            io::writef(nf, head, {numbers(shown)});
            sum.fill(0);
        },
        [&](std::int32_t m, std::int32_t d, const Values& v) {
            b.acc = std::int32_t(v[rAccount]);
            b.rnr = std::int32_t(v[rAccounts]);
            const float div = monthDivisor(m);
            for (std::int32_t i = 1; i <= shown; ++i)
                if (i != rInitial && i != rEom && i != rTarget && i != rFillLimit)
                    sum[std::size_t(i)] += v[std::size_t(i)] / div;
            if (d == 1) sum[rInitial] = v[rInitial];
            sum[rEom] = v[rEom];
            io::writef(nf, row, {cid.cresid(nr), b.acc, sy1.iyrmo(m), charx.xmonam(m), d, io::seq(&v[1], shown)});
        },
        [&](std::int32_t) {
            sum[rTarget] = sum[rFillLimit] = -1.0f;
            io::writef(nf, underline, {});
            io::writef(nf, row,
                       {cid.cresid(nr), b.acc, sy1.iyrmo(13), "TOT", std::int32_t(-1), io::seq(&sum[1], shown)});
            io::writeLine(nf, " ");
        });
    return b;
}

// The total and the accounts of reservoir nr, whose records begin at place
// r of each day's block, its accounts after the a accounts of the
// reservoirs before it.
void print(std::int32_t nr, std::int32_t& pageNo, const Trap& trap) {
    const std::int32_t accounts = rs1.nowner(nr + 1) - rs1.nowner(nr);
    std::int32_t a = rs1.nowner(nr) - 1;
    std::int32_t r = recres(nr);
    for (std::int32_t acc = 0;; ++acc, ++r) {
        if (acc == 0) {
            pageHead(nr, acc, "Total", rs1.volmax(nr), ++pageNo);
        } else {
            ++a;
            pageHead(nr, acc, cid.cownam(a), rs1.ownmax(a), ++pageNo);
        }
        const Block b = months(nr, r, trap);
        // The records say how many blocks the reservoir has; the data set
        // how many accounts it can name.
        if (b.rnr - b.acc <= 1 || acc >= accounts) return;
    }
}

}  // namespace

void dayreso() {
    io::screen(" Subroutine Dayreso");
    io::screen(" ");
    outtop(nf, 1, 31);
    if (ind.numres == 0 && ind.nrsact == 0) {
        io::writeLine(nf, " NO ACTIVE RESERVOIR FOR THE CURRENT JOB");
        return;
    }
    const std::string line = problem();
    const Trap trap{line, "Dayreso"};
    const Request req = request(2);
    std::int32_t pageNo = 0;
    if (req.all) {
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
            if (rs1.iressw(nr) != 0) print(nr, pageNo, trap);
        return;
    }
    eachRequested(req, 2, anyKind, [&](std::int32_t, std::int32_t nr) {
        if (rs1.iressw(nr) != 0) print(nr, pageNo, trap);
    });
}

}  // namespace tav
