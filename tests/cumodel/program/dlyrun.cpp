/*
 * Builds a complete set of scenario input files as text and runs the program on them. The
 * constructor fills the default climate-station, structure, crop and curve texts, and a test may
 * then change these members. Only run() turns them into files, so a change has to come before that
 * call. Years and station ids are shared by the crop, frost and daily climate files, which keeps
 * their periods in step.
 */
#include "cumodel/program/dlyrun.h"

#include "cumodel/frame/wsfix.h"
#include "io/clock.h"
#include "io/format.h"

namespace cutest {

std::string Dlyrun::station(const std::string& id, float lat, float elev, float tht, float wht) {
    return io::formatf("(a12,f6.2,f9.1,2x,a24,30x,2f6.2)", {io::Text<12>(id), lat, elev, io::Text<24>(id), tht, wht}) +
           "\n";
}

std::string Dlyrun::acres(int year, const std::string& sid, float total,
                          const std::vector<std::pair<std::string, float>>& crops) {
    // The crop count goes ahead of the crop lines, taken from the list itself so the two agree.
    // std::to_string gives floats six decimals: 100 becomes 100.000000.
    std::string s = std::to_string(year) + " " + sid + " " + std::to_string(total) + " " +
                    std::to_string(crops.size()) + "\n";
    for (const auto& [name, frac] : crops) s += name + " " + std::to_string(frac) + "\n";
    return s;
}

std::string Dlyrun::frost() const {
    std::string s = tsheader(yr1, yr2, "CYR");
    for (int y = yr1; y <= yr2; ++y)
        for (const std::string& id : ids)
            s += io::formatf("(i4,1x,a12,2x,a6,3(2x,a6))", {y, io::Text<12>(id), " 04/30", " 10/05", " 05/14", " 09/26"}) +
                 "\n";
    return s;
}

Dlyrun::Dlyrun() {
    // The fixed clock outlasts this constructor; the destructor releases it.
    io::fixClock({2024, 3, 5, 14, 3, 9, 7});
    cli = station("ST1", 40, 4000);
    str = io::formatf("(a12,f6.2,f9.1,2x,a28,2x,a24,i4,f8.2)", {io::Text<12>("S1"), 40.0f, 4000.0f,
                                                                  io::Text<28>("River"), io::Text<24>("First Ditch"),
                                                                  1, 2.0f}) +
          "\n" + io::formatf("(a12,f6.2,f9.2)", {io::Text<12>("ST1"), 1.0f, 1.0f}) + "\n";
    cch = "CORN 1 4 1 10 31 0 200 40.0 30.0 50.0 4.0 4.0 2.0 3.0 0 0\n";
    kpm = "Coefficients of the daily method\n1\n1 CORN\n20\n50\n100\n130\n0.4\n1.0\n0.6\n";
}

Dlyrun::~Dlyrun() { io::releaseClock(); }

cutest::Run Dlyrun::run() {
    std::string rcu = "ccu = scen.ccu\ncli = scen.cli\nstr = scen.str\ncch = scen.cch\ncds = scen.cds\nfd = scen.fd\n"
                      "kpm = scen.kpm\ntmx = scen.tmx\ntmn = scen.tmn\nsol = scen.sol\nvap = scen.vap\n"
                      "wnd = scen.wnd\n";
    // Only the naming of the file depends on withPdy: scen.pdy is written below either way.
    if (withPdy) rcu += "pdy = scen.pdy\n";
    writeFile("scen.rcu", rcu);
    writeFile("scen.ccu", "Title 1\nTitle 2\nTitle 3\n" + std::to_string(yr1) + " " + std::to_string(yr2) + "\n" +
                              std::to_string(method) + "\n" + effp + "\n" + rest);
    writeFile("scen.cli", cli);
    writeFile("scen.str", str);
    writeFile("scen.cch", cch);
    std::string c = cds;
    // The default is built here, not in the constructor, because a test may move yr1 after
    // construction: 1991 to 1992 gives two records of 100 acres of corn. An empty cds therefore
    // always means this default.
    if (c.empty())
        for (int y = yr1; y <= yr2; ++y) c += acres(y, "S1", 100, {{"CORN", 1.0f}});
    writeFile("scen.cds", tsheader(yr1, yr2) + c);
    writeFile("scen.fd", fd.empty() ? frost() : fd);
    writeFile("scen.kpm", kpm);
    writeFile("scen.tmx", dlyclim(yr1, yr2, ids, tmx));
    writeFile("scen.tmn", dlyclim(yr1, yr2, ids, tmn));
    writeFile("scen.pdy", dlyclim(yr1, yr2, ids, pdy));
    writeFile("scen.sol", dlyclim(yr1, yr2, ids, sol));
    writeFile("scen.vap", dlyclim(yr1, yr2, ids, vap));
    writeFile("scen.wnd", dlyclim(yr1, yr2, ids, wnd));
    return cumainRun("scen");
}

}  // namespace cutest
