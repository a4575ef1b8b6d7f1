// A small basin with one or more of every kind of station, right and plan,
// and operating-rule files written record by record, for the tests of the
// rule reader.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "io/format.h"
#include "oprinput/oprinp.h"
#include "testkit/testkit.h"

namespace tav {

// One rule record and the records that follow it.  Numbers go in as text,
// right-justified in their fields, so that a field can be blank or hold a
// letter.  The old form is the record through column 151.
struct Rule {
    std::string id = "R";
    std::string type = "12";
    std::string on = "1";
    std::string dumx = "0";
    std::string dest = "NA";
    std::string dacc = "0";
    std::string s1 = "NA";
    std::string s1acc = "0";
    std::string s2 = "NA";
    std::string s2acc = "0";
    std::string admin = "1.0";
    std::string reuse = "NA";
    std::string divType = "Diversion";
    std::string loss = "0";
    std::string limit = "0";
    std::string beg = "0";
    std::string end = "0";
    std::vector<std::string> follow;  // the follow-on records
    bool old = false;
    std::string name;  // "rule <id>" when empty

    std::string text() const {
        using Id = io::Text<12>;
        const io::Text<24> nm(name.empty() ? "rule " + id : name);
        std::string s =
            old ? io::formatf("(a12,a24,a12,a16,a8,a8,1x,a12,a8,1x,a12,a8,1x,a12,a8,a8)",
                              {Id(id), nm, Id("x"), admin, dumx, on, Id(dest), dacc, Id(s1), s1acc, Id(s2), s2acc, type})
                : io::formatf("(a12,a24,a12,a16,a8,a8,1x,a12,a8,1x,a12,a8,1x,a12,a8,a8,1x,a12,1x,a12,1x,4a8)",
                              {Id(id), nm, Id("x"), admin, dumx, on, Id(dest), dacc, Id(s1), s1acc, Id(s2), s2acc, type,
                               Id(reuse), Id(divType), loss, limit, beg, end});
        s += "\n";
        for (const std::string& f : follow) s += f + "\n";
        return s;
    }
};

// A record of intervening IDs, and one of a carrier with its loss.
inline std::string ids(std::initializer_list<const char*> list) {
    std::string s(36, ' ');
    for (const char* id : list) s += std::string(io::Text<12>(id).view());
    return s;
}
inline std::string lossLine(const char* id, const char* loss) {
    return std::string(36, ' ') + std::string(io::Text<12>(id).view()) + " " + io::formatf("(a4)", {loss});
}
inline const std::string thirteen = "1 2 3 4 5 6 7 8 9 10 11 12 78";
inline const std::string twelve = "1 1 1 1 1 1 0 0 0 0 0 1";

//   N1 -> N3 -> N4 -> N5 (outlet)
//   N2 -> N3    N6 -> N4
//
// Diversions D1..D4 at N1, N3, N4, N6; reservoirs R1 at N2 (two accounts)
// and R2 at N6 (one); instream stations I1 at N4 (monthly demands) and I2
// at N1 (average monthly demands); the well W1
// at N3; plans PL1..PL11, plan p of type p; rights IR1 (I1), RR1 (R1, 500),
// RR2 (R2, 600), DR1..DR4 (D1..D4, 100 l, decree 10 l), WR1 (W1, 700).
// The run is a data check of 1975 to 1980.
class OprTest : public FrameTest {
protected:
    OprTest() { world(); }

    static void world() {
        ind.iystr = 1975;
        ind.iyend = 1980;
        ind.ioptio = 4;
        ind.infile = 1;
        charx.filreg(slotOperationalRight) = "rules.opr";

        ind.numsta = 6;
        const std::int32_t down[] = {3, 3, 4, 5, 0, 4};
        const std::int32_t count[] = {4, 4, 3, 2, 1, 3};
        for (std::int32_t is = 1; is <= 6; ++is) {
            sy2.idncod(is) = down[is - 1];
            sy2.ndnnod(is) = count[is - 1];
            cid.cstaid(is) = io::Text<12>("N" + std::to_string(is));
        }
        ind.numdiv = 4;
        const std::int32_t divAt[] = {1, 3, 4, 6};
        for (std::int32_t nd = 1; nd <= 4; ++nd) {
            cid.cdivid(nd) = io::Text<12>("D" + std::to_string(nd));
            dv1.idvsta(nd) = divAt[nd - 1];
            dv1.idvon(nd) = 1;
            dv1.iusbeg(nd) = nd;
        }
        dv1.iusbeg(5) = 5;
        ind.numres = 2;
        cid.cresid(1) = "R1";
        cid.cresid(2) = "R2";
        rs1.irssta(1) = 2;
        rs1.irssta(2) = 6;
        rs1.iressw(1) = rs1.iressw(2) = 1;
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 3;
        rs1.nowner(3) = 4;
        ind.numifr = 2;
        cid.cifsid(1) = "I1";
        cid.cifsid(2) = "I2";
        ifr.ifrnod(1) = 4;
        ifr.ifrnod(2) = 1;
        ifr.ifrson(1) = ifr.ifrson(2) = 1;
        ifr.iifcom(1) = 1;
        ifr.iifcom(2) = 2;  // average monthly demands
        wel.numdivw = 1;
        wel.cdividw(1) = "W1";
        wel.idvstaw(1) = 3;
        wel.idvonw(1) = 1;
        plancom.nplan = 11;
        const std::int32_t planAt[] = {5, 4, 2, 3, 6, 3, 1, 2, 2, 4, 4};
        for (std::int32_t p = 1; p <= 11; ++p) {
            cid.cplnid(p) = io::Text<12>("PL" + std::to_string(p));
            plancom.iplntyp(p) = p;
            plancom.pon(p) = 1;
            plancom.ipsta(p) = planAt[p - 1];
        }
        ind.numfrr = 1;
        cid.crifid(1) = "IR1";
        ifr.iifcod(1) = 1;
        ifr.iifron(1) = 1;
        right.rifnk(1) = 50;
        ind.numrsr = 2;
        for (std::int32_t l = 1; l <= 2; ++l) {
            cid.crrsid(l) = io::Text<12>("RR" + std::to_string(l));
            rs1.irsres(1, l) = l;
            rs1.irsrsw(l) = 1;
            rs1.ityrsr(l) = 1;
            right.rresnk(l) = 400 + 100 * l;
        }
        ind.numdvr = 4;
        for (std::int32_t l = 1; l <= 4; ++l) {
            cid.cridid(l) = io::Text<12>("DR" + std::to_string(l));
            dv4.idivco(1, l) = l;
            dv4.idvron(l) = 1;
            dv4.dcrdiv(l) = 10.0f * l;
            right.rdvnk(l) = 100.0 * l;
        }
        welr.numdvrw = 1;
        welc.crigidw(1) = "WR1";
        welr.idivcow(1, 1) = 1;
        welr.idvrsww(1) = 1;
        right.rdvnkw(1) = 700;
    }

    // Writes the rule file and reads it; the stop code, -1 for none.
    static int run(const std::vector<Rule>& rules, const std::string& lead = "# rules\n") {
        std::string text = lead;
        for (const Rule& r : rules) text += r.text();
        testkit::writeFile("rules.opr", text);
        return stopCode([] { oprinp(0); });
    }
    static int runText(const std::string& text) {
        testkit::writeFile("rules.opr", text);
        return stopCode([] { oprinp(0); });
    }
};

}  // namespace tav
