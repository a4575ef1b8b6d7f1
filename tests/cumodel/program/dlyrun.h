// The whole scenario of a daily method, every file of it written the way
// the files hold them, and the run of drumlex on it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cumodel/frame/cutest.h"
#include "cumodel/frame/dlyfix.h"
#include "cumodel/program/runs.h"

namespace cutest {

// A scenario of a daily method, every file of it in members a test may
// change before run(): one station ST1 at 40 degrees and 4000 feet, one
// structure S1 weighing it fully with 2 inches of soil, corn on 100 acres
// planted by temperature and held to 1 April - 31 October and 200 days,
// and constant weather (86 and 50 F, 0.1 inch of rain, 600 langleys, 10
// millibars, 150 miles of wind a day), in 1992.  Method 4 with its curve
// (20, 50, 100 and 130 days; 0.4, 1.0, 0.6), the daily rain up to 0.05
// inch effective.
class Dlyrun : public CuTest {
protected:
    Dlyrun();
    ~Dlyrun() override;

    int yr1 = 1992, yr2 = 1992;
    int method = 4;
    std::string effp = "3 0.05";
    std::string rest = "1\n0\n1\n0\n0.5 0.5 0.5\n0\n50\n1\n     0\n0\n    0\n         0.\n";  // iacre on
    std::vector<std::string> ids = {"ST1"};
    std::string cli, str, cch, cds, fd, kpm;
    Dayval tmx = every(86), tmn = every(50), pdy = every(0.1f), sol = every(600), vap = every(10), wnd = every(150);
    bool withPdy = true;

    // A climate-station record: identifier, latitude, elevation (feet),
    // temperature and wind measurement heights (feet).
    static std::string station(const std::string& id, float lat, float elev, float tht = 4.92f, float wht = 6.56f);
    // A crop-distribution year of structure `sid`: its acres and each
    // crop's fraction.
    static std::string acres(int year, const std::string& sid, float total,
                             const std::vector<std::pair<std::string, float>>& crops);
    // The frost-date records of every station in every year.
    std::string frost() const;

    // Writes every file and runs drumlex on them.
    cutest::Run run();
};

}  // namespace cutest
