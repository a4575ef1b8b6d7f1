/*
 * Moves sequential files to the record a reader needs and answers small questions about tables and
 * texts. The file services share one method: read a record, or just its first column, judge it,
 * and step back over it when it belongs to the caller. nextdata and count build on comment, chekin
 * on skipn. count and chekin walk forward through the years, so they rely on records standing in
 * rising year order. Lookups go to findFirst or an IdIndex, and failures that end the run go
 * through stopin.
 */
#include "frame/inpututil.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/ind.h"
#include "common/names.h"
#include "frame/chekts.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// One character of a record is all the comment tests need.
constexpr std::string_view firstColumn = "(a1)";
// A standard monthly record: the year, then the station ID in columns 6-17.
constexpr std::string_view stationId = "(5x,a12)";
constexpr std::string_view yearField = "(i5)";
constexpr std::string_view nameRecord = "(a256)";

constexpr std::array<std::string_view, 10> chekinLabels = {
    "Evaporation File (*.eva)",
    "Precipitation File (*.pre)",
    "Base Streamflow File (*.rib)",
    "Direct Flow Demand File - Monthly (*.ddm)",
    "Direct Flow Demand File - Annual (*.dda)",
    "Instream Flow Demand File (*.ifa)",
    "Reservoir Target Content File (*.tar)",
    "Historic Streamflow File (*.rih)",
    "Historic Diversion File (*.ddh)",
    "",
};

// Stafind's stop: the ID is in no entry of its table.
[[noreturn]] void missingStation(const io::Text<12>& cidx, std::int32_t itype) {
    logBlock({io::formatf("('  Stafind; Problem Structure ID ',a12,' of type ',i4,"
                          "' could not be found in its station file')",
                          {cidx, itype})});
    const std::string_view line = "  Stopped in Stafind, see the log file (*.log)";
    stopin(line, line);
}

// Chekin's stop line goes to the screen only.
[[noreturn]] void stopChekin() { stopin("  Stopped in Chekin; see log file (*.log)", ""); }

}  // namespace

void skip(std::int32_t nf, std::int32_t n) {
    io::Text<1> c;
    for (std::int32_t i = 1; i <= n; ++i) {
        const io::ReadResult r = io::readf(nf, firstColumn, {c});
        if (r.ok()) continue;
        if (r.end()) {
            logLine(" Skip; End of file # " + i4(nf) + " encountered");
            logLine("   File name: N/A, inside skip");
            return;
        }
        logBlock();
        // False means that no record could be shown, which is treated like the end of the file:
        // the caller goes on. Only a record that was read back and logged leads to the stop.
        if (!problemRecord("Skip", nf, "N/A, inside skip", 256)) return;
        stopin("Skip");
    }
}

void skipn(std::int32_t nf) {
    io::Text<1> c;
    for (;;) {
        const io::ReadResult r = io::readf(nf, firstColumn, {c});
        if (r.end()) return;
        if (r.error()) {
            logBlock();
            if (!problemRecord("Skipn", nf, "N/A, in skipn", 256)) return;
            stopin("Skipn");
        }
        if (c.at(1) == '#') continue;
        // A data record or the end mark: the caller's next read meets it
        // (and takes the end mark for the end of the data).
        io::backspace(nf);
        return;
    }
}

void comment(std::int32_t nf, std::int32_t nlog, std::int32_t& iocode) {
    (void)nlog;
    io::Text<1> c;
    for (;;) {
        const io::ReadResult r = io::readf(nf, firstColumn, {c});
        if (r.end()) {
            iocode = 2;
            return;
        }
        if (r.error()) {
            iocode = 3;
            return;
        }
        if (c.at(1) == '#') continue;
        // Unlike in skipn, which steps back over it, the end mark record stays consumed here; code
        // 2 already tells the caller that the data are over.
        if (c.at(1) == endMark) {
            iocode = 2;
            return;
        }
        io::backspace(nf);
        iocode = 1;
        return;
    }
}

std::int32_t nextdata(std::int32_t nf, std::int32_t nlog) {
    for (;;) {
        std::int32_t iocode = 0;
        comment(nf, nlog, iocode);
        if (iocode != 1) return iocode;
        std::string rec;
        // comment looked at column 1 only, and a data record may begin with a blank, so the whole
        // record is read to tell the two apart.
        if (io::readRecord(nf, rec) != io::Status::ok) return 2;
        if (rec.find_first_not_of(" \t") != std::string::npos) {
            // The blank test has consumed the record that comment left unread, so it is put back
            // for the caller.
            io::backspace(nf);
            return 1;
        }
    }
}

void count(std::int32_t nlog, std::int32_t nf, std::int32_t& numx, std::int32_t iystr,
           const io::Text<16>& kind, const io::Text<256>& filena) {
    (void)kind;
    // Comment records may stand between the data records, as in every
    // series: they are neither stations nor years.
    const auto dataFollows = [nf, nlog] {
        std::int32_t iocode = 0;
        comment(nf, nlog, iocode);
        return iocode == 1;
    };
    // The station IDs of the first year, until the first one comes round
    // again (the next year) or the data end.
    const auto readId = [nf, &dataFollows](io::Text<12>& id) {
        return dataFollows() && io::readf(nf, stationId, {id}).ok();
    };
    numx = 0;
    io::Text<12> first, id;
    if (readId(first)) {
        numx = 1;
        for (int k = 1; k <= 1000; ++k) {
            // IDs A, B, C, A give 3. A file holding a single year leaves the loop at the end of
            // its data instead, and the bound of 1000 ends it when the first ID does not recur.
            if (!readId(id) || id == first) break;
            ++numx;
        }
    }

    // Back to the first record of the start year.
    io::rewind(nf);
    // The caller had already passed the leading comments and the header; after the rewind both
    // must be passed again to reach the data.
    skipn(nf);
    std::string header;
    if (io::readRecord(nf, header) != io::Status::ok) return;
    std::int32_t ityr = 0;
    for (;;) {
        if (!dataFollows() || !io::readf(nf, yearField, {ityr}).ok()) return;
        // With iystr 1980, records of 1978 and 1979 are read past and the first of 1980 is stepped
        // back over. Year 0 needs its own test, since by value alone it would count as an earlier
        // year and be read past.
        if (ityr == 0 || ityr == iystr) {
            io::backspace(nf);
            return;
        }
        if (ityr > iystr) {
            logBlock({"  Count; Problem with standard monthly file:",
                      "         " + filena.str(),
                      "           The simulation start year " + io::formatf("(i5)", {iystr}),
                      "           is outside the period of record provided  " + io::formatf("(i5)", {ityr})});
            stopin("  Stopped in Count, see log file (*.log)", "  Stopped in Count");
        }
    }
}

void stafind(std::int32_t nlog, std::int32_t inoerr, std::int32_t itype, std::int32_t n,
             std::int32_t& ifound, const io::Text<12>& cidx, const Arr1<io::Text<12>>& cidlst) {
    (void)nlog;
    ifound = findFirst(cidlst, n, cidx);
    // With inoerr not 0 the caller gets ifound 0 back and must test it before using it as an entry
    // number.
    if (ifound == 0 && inoerr == 0) missingStation(cidx, itype);
}

void stafind(std::int32_t nlog, std::int32_t inoerr, std::int32_t itype, const IdIndex& index,
             std::int32_t& ifound, const io::Text<12>& cidx) {
    (void)nlog;
    ifound = index.first(cidx);
    if (ifound == 0 && inoerr == 0) missingStation(cidx, itype);
}

void cumulative(Arr1<std::int32_t>& p, std::int32_t n) {
    // Counts 2, 0, 3 in p(2) to p(4) become 1, 3, 3, 6 in p(1) to p(4): entry 2 owns 3..2, that
    // is, nothing. p needs n + 1 elements. p(1) must be set first, because each sum builds on the
    // one before it.
    p(1) = 1;
    for (std::int32_t i = 1; i <= n; ++i) p(i + 1) += p(i);
}

void adjcase(const io::Text<132>& recin, io::Text<132>& recout, std::int32_t n, std::int32_t itype) {
    recout = recin;
    // The text holds 132 characters, so a larger n is cut to that and a negative one changes
    // nothing.
    const std::int32_t m = std::clamp<std::int32_t>(n, 0, 132);
    for (std::int32_t i = 1; i <= m; ++i) {
        char& ch = recout.at(std::size_t(i));
        if (itype == 1) {
            if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        } else if (ch >= 'a' && ch <= 'z') {
            ch = char(ch - 'a' + 'A');
        }
    }
}

std::string_view chekinLabel(std::int32_t itype) {
    // Kinds count from 1 and the array from 0; kind 10 passes this test and finds the blank last
    // label.
    if (itype < 1 || itype > std::int32_t(chekinLabels.size())) return {};
    return chekinLabels[std::size_t(itype - 1)];
}

void chekin(std::int32_t nin, std::int32_t nf, std::int32_t itype, std::int32_t iystr,
            std::int32_t& idummy) {
    idummy = 0;
    const std::string label(chekinLabel(itype));
    logBlock({"  Chekin; " + label});

    // The old response file lists one name a line; blank lines between.
    io::Text<256> name;
    for (;;) {
        const io::ReadResult r = io::readf(nin, nameRecord, {name});
        if (r.end()) {
            logBlock({" Chekin; End of file # " + i4(nin) + " encountered", "   File name: *.rsp"});
            stopChekin();
        }
        if (r.error()) {
            logBlock({" Chekin; Problem reading response file # " + i4(nin), "   File name: *.rsp"});
            stopChekin();
        }
        if (!name.blank()) break;
    }
    std::string file = name.str();
    // A name may stand indented in its record; the leading blanks must not become part of the
    // path.
    file.erase(0, file.find_first_not_of(' '));

    if (!io::open(nf, file, io::Open::old)) {
        logBlock({"  Chekin; Problem opening file: " + file});
        stopChekin();
    }
    logLine("     " + file);
    skipn(nf);
    float facx = 0;
    // The header has to be the next record here, hence the skipn before this call. facx goes no
    // further than chekin.
    chekts(ind.nlog, nf, itype, facx, idummy, names.cyr1);
    // A dummy file has no years to search, so the positioning below is left out.
    if (idummy == 1) return;
    skipn(nf);

    std::int32_t ityr = 0;
    for (;;) {
        // Running out of records means that no year reached iystr, as when a file for 1970 to 1978
        // meets a start in 1980.
        if (!io::readl(nf, {ityr}).ok()) {
            logBlock();
            bothLine(" Chekin; Problem the " + label + " data is not within the simulation period");
            stopChekin();
        }
        if (ityr == iystr) {
            io::backspace(nf);
            return;
        }
        if (ityr > iystr) {
            logBlock();
            bothLine(" Chekin; Problem the requested starting year of simulation is not within the " + label +
                     " data file");
            stopChekin();
        }
    }
}

}  // namespace tav
