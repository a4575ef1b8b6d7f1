#include "baseflow/virout.h"

#include <array>
#include <cmath>

#include "baseflow/carry.h"
#include "common/common.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

// A gage's month: year, month, days, node ID, components 1 to 9, a bar,
// components 10 to 14, node name.
constexpr std::string_view monthRow = "(i4,1x,a4,i5,1x,a12,9f10.0,' |',5f10.0,1x,6a4)";

void monthRows() {
    const std::int32_t mon = ind.mon;
    const float fac = ind.faf(mon);
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        std::array<float, 14> v = {vir2.qgauge(n), vir2.qimport(n), vir2.qdivert(n), vir2.qreturn(n),
                                   vir2.qwdep(n),  vir2.qdsto(n),   vir2.qevap(n),   vir2.qtotal(n),
                                   vir2.qnoneg(n), vir2.qtosoil(n), vir2.qfrsoil(n), vir2.qcu(n),
                                   vir2.qloss(n),  vir2.qpump(n)};
        for (float& x : v) x *= fac;
        if (gageWithoutData(i)) v[0] = v[7] = v[8] = missingFlow;
        io::writef(xbiUnit, monthRow,
                   {sy1.iyrmo(mon), charx.xmonam(mon), sy1.mthday(mon), cid.cstaid(n), io::seq(v.data(), 9),
                    io::seq(v.data() + 9, 5), sy1.stanam.seq1(1, 6, n)});
    }
}

void yearRecords() {
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        const std::int32_t kind = vir1.ibtyp(is);
        if (kind != 1 && kind != 2) continue;
        for (std::int32_t m = 1; m <= 12; ++m) vir2.qyear(m, is) *= ind.faf(m);
        const float total = annualTotal(vir2.qyear, is);
        for (std::int32_t unit : {xbmUnit, kind == 1 ? xbgUnit : xbeUnit})
            io::writef(unit, io::tsBaseflowYear, {ind.iyr, cid.cstaid(is), vir2.qyear.seq1(1, 12, is), total});
    }
}

}  // namespace

float annualTotal(const Arr2<float>& qyear, std::int32_t is) {
    float total = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        const float v = qyear(m, is);
        if (std::fabs(v - missingFlow) <= 0.1f) return missingFlow;
        total += v;
    }
    return total;
}

void virout(std::int32_t mode) {
    if (mode == 1) monthRows();
    if (mode == 2) yearRecords();
}

}  // namespace tav
