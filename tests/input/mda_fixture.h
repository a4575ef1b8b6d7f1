// A data model set up by hand for the tests of the monthly data input: a
// calendar-year run, the control file's factors, a registry that names no
// file, and builders of the series records.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/mdainp.h"
#include "io/format.h"
#include "testkit/testkit.h"

namespace tav {

class MdaTest : public FrameTest {
protected:
    MdaTest() { setUp(); }

    // A fresh log, screen and model for the next case of a table.
    void again() {
        fresh();
        setUp();
        model();
    }
    // What a fixture adds to the model of every case.
    virtual void model() {}

    void setUp() {
        ind.infile = 1;
        for (int k = 1; k <= maxfile; ++k) charx.filreg(k) = "-1";
        names.cyr1 = "  CYR";
        Arr1<io::Text<4>> cmon(12);
        year2(ind.nlog, sy1.mthday, cmon, charx.xmonam, names.cyr1, daycom.imstr);
        year(1950, sy1.iyrmo, sy1.imomo, names.cyr1);
        ind.iystr = 1950;
        ind.iyend = 1951;
        ind.ioptio = 2;
        ind.interv = -1;
        ind.factor = 1.9835f;
        ind.rfacto = ind.dfacto = ind.rfacto0 = ind.dfacto0 = ind.wfacto0 = 1.9835f;
        ind.ffacto = ind.cfacto = ind.efacto = ind.pfacto = 1.0f;
        ind.ffacto0 = ind.cfacto0 = ind.efacto0 = ind.pfacto0 = 1.0f;
        ind.wfacto = 1.0f;
    }

    // A file of the data set, registered in `slot`.
    static void file(int slot, const std::string& name, const std::string& text) {
        testkit::writeFile(name, text);
        charx.filreg(slot) = name;
    }

    static int firstCall() { return stopCode([] { mdainp(20, 0); }); }
    static int yearCall(int y) {
        ind.iyr = y;
        return stopCode([] { mdainp(20, 12); });
    }

    // The screen so far.
    std::string screen() const { return console.screen(); }
};

// The period record of a calendar-year file, its units in columns 26-30.
inline std::string header(std::string_view units = " ACFT", int y1 = 1949, int y2 = 1952) {
    return io::formatf("(i5,'/',i4,'  -  ',i5,'/',i4,a5,'  CYR')",
                       {std::int32_t(1), std::int32_t(y1), std::int32_t(12), std::int32_t(y2), units}) + "\n";
}

// A record of a monthly series, and of a table of monthly averages.
inline std::string monthly(int year, std::string_view id, const std::vector<float>& v) {
    std::vector<float> x(v);
    x.resize(12, x.empty() ? 0.0f : x.back());
    return io::formatf("(i4,1x,a12,12f8.3)", {std::int32_t(year), io::Text<12>(id), io::seq(x.data(), 12)}) + "\n";
}
inline std::string average(std::string_view id, const std::vector<float>& v) {
    return "    " + monthly(0, id, v).substr(4);
}

// Twelve values of a table column.
inline std::vector<float> months(const Arr2<float>& t, int column) {
    std::vector<float> v;
    for (int m = 1; m <= 12; ++m) v.push_back(t(m, column));
    return v;
}

}  // namespace tav
