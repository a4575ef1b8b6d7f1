// Fixtures of the water-supply tests: structures, a study period and the
// records of the time-series files, written the way the files hold them.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "cumodel/frame/cutest.h"

namespace cutest {

// The structures of the run, each "identifier" or "identifier|name".
void structures(std::initializer_list<std::string> ids);
void study(int nyr1, int nyr2);

// A time-series header: first and last year and the year type.
std::string tsheader(int yr1, int yr2, const std::string& ytype = "CYR");
// A monthly record: year, identifier, twelve values (12f8.0, two decimals).
std::string monrec(int year, const std::string& id, const std::array<float, 12>& q);
// A right: its structure, administration number and decreed rate.
std::string right(const std::string& sid, double adm, float dec);
// A daily diversion record: year, month, structure, the 31 days.
std::string dayrec(int year, int month, const std::string& id, const std::array<float, 31>& q);

// The twelve months first, first + step, ...; 31 days of v.
std::array<float, 12> months(float first, float step = 1);
std::array<float, 31> days(float v);

// Base of the water-supply tests: two structures, P1 and P2, and the
// study 1990-1991; reset() starts the next case of a table from them and
// from what a fixture adds in extra(), which its constructor calls too.
class WsRead : public CuRead {
protected:
    WsRead() { setup(); }
    void setup();
    virtual void extra() {}
    void reset() {
        again();
        setup();
        extra();
    }
};

}  // namespace cutest
