/*
 * Sets up the structures and study years in the global data and writes time-series records as
 * text. The records have fixed columns, so identifiers are filled to 12 characters before they are
 * formatted. A test sets the data first and then hands the records to a reader.
 */
#include "cumodel/frame/wsfix.h"

#include "cumodel/data/cudata.h"
#include "cumodel/frame/initcon.h"
#include "io/format.h"

namespace cutest {

void structures(std::initializer_list<std::string> ids) {
    cu::strs.nbasin = 0;
    for (const std::string& s : ids) {
        const std::size_t bar = s.find('|');
        // Without a bar the whole string is the identifier and the name is "Ditch".
        const std::string id = s.substr(0, bar), name = bar == std::string::npos ? "Ditch" : s.substr(bar + 1);
        // "P1|Pine Ditch" is stored as P1, ten blanks and then the name, which so begins at the
        // 13th character.
        cu::strs.bas_id(++cu::strs.nbasin) = std::string(io::Text<12>(id).view()) + name;
    }
}

void study(int nyr1, int nyr2) {
    cu::opts.nyr1 = nyr1;
    cu::opts.nyr2 = nyr2;
    // Both end years count: 1990 to 1991 is 2.
    cu::opts.nyrs = nyr2 - nyr1 + 1;
}

std::string tsheader(int yr1, int yr2, const std::string& ytype) {
    return io::formatf("(5x,'/',i4,'  -  ',5x,'/',i4,' ACFT',a5)", {yr1, yr2, io::Text<5>("  " + ytype)}) + "\n";
}

std::string monrec(int year, const std::string& id, const std::array<float, 12>& q) {
    return io::formatf("(i4,1x,a12,12f8.2)", {year, io::Text<12>(id), io::seq(q.data(), 12)}) + "\n";
}

std::string right(const std::string& sid, double adm, float dec) {
    return io::formatf("(a12,a24,a12,f16.5,f8.2)", {io::Text<12>("R_" + sid), io::Text<24>("a right"),
                                                    io::Text<12>(sid), adm, dec}) +
           "\n";
}

std::string dayrec(int year, int month, const std::string& id, const std::array<float, 31>& q) {
    return io::formatf("(i4,i4,1x,a12,31f8.2)", {year, month, io::Text<12>(id), io::seq(q.data(), 31)}) + "\n";
}

std::array<float, 12> months(float first, float step) {
    std::array<float, 12> q{};
    // months(10) gives 10, 11 and so on up to 21.
    for (int k = 0; k < 12; ++k) q[k] = first + step * float(k);
    return q;
}

std::array<float, 31> days(float v) {
    std::array<float, 31> q{};
    q.fill(v);
    return q;
}

void WsRead::setup() {
    structures({"P1|Pine Ditch", "P2|Canyon Canal"});
    study(1990, 1991);
    // Needed after each data reset, which reset() does just before it calls this.
    cu::initcon();  // the days of the months
}

}  // namespace cutest
