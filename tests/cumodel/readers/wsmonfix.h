// Fixture of the tests of the monthly climate: two climate stations, S1
// and S2, and their files of temperature and precipitation for a study of
// 1990-1991.
#pragma once

#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "io/format.h"

namespace cutest {

class MonthlyClimate : public CuRead {
protected:
    static inline const std::string header = "    1/1989  -     12/1992 DEGF  CYR\n";
    // A monthly record: year, station, twelve values.
    static std::string record(int year, const std::string& id, const std::vector<float>& v) {
        return io::formatf("(i4,1x,a12,12f8.2)", {year, io::Text<12>(id), io::seq(v.data(), 12)}) + "\n";
    }
    static std::vector<float> by(float a, float b) {  // a + b x month
        std::vector<float> v;
        for (int m = 1; m <= 12; ++m) v.push_back(a + b * float(m));
        return v;
    }

    MonthlyClimate() { setup(); }
    void setup() {
        cu::initcon();
        cu::runid.rptsep = " ";
        cu::clim.nwsta = 2;
        cu::clim.wsid(1) = "S1";
        cu::clim.wsid(2) = "S2";
        cu::clim.wslat(1) = 40.0f;
        cu::clim.wslat(2) = 41.0f;
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1991;
        cu::opts.nyrs = 2;
        cu::opts.ieffp = 1;
    }
    void files() {
        // S1: 5 x month in 1990, 2 more in 1991; S2 lacks 1991.  Years
        // outside the study and an unknown station are passed over.
        input("tmp", "# temperatures\n" + header + record(1989, "S1", by(90, 0)) + record(1990, "S1", by(0, 5)) +
                         record(1990, "S2", by(10, 1)) + record(1990, "S9", by(0, 0)) +
                         record(1991, "S1", by(2, 5)) + record(1992, "S2", by(90, 0)));
        std::vector<float> wet = by(2, 0);
        wet[11] = -999;
        input("ppt", header + record(1990, "S1", by(1, 0)) + record(1991, "S1", wet) + record(1990, "S2", by(0, 0.1f)) +
                         record(1991, "S2", by(0, 0.2f)));
    }
};

}  // namespace cutest
