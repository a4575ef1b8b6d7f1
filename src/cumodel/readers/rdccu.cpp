/*
 * Reads the control file strictly in sequence, so each record is recognised only by its place and
 * the two sections must run in order on the same open unit. The first section sets ietmeth and
 * iacre, which decide how later lines are treated and whether the second section reads anything.
 * Nearly every read passes through need or ccufail, which log the record concerned before the
 * numbered error ends the run. Only the last two records may be absent.
 */
#include "cumodel/readers/rdccu.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Numbered error `code` for a record that could not be read; the log first
// says which record, why, and shows the line.
[[noreturn]] void ccufail(int code, std::string_view record, const io::ReadResult& r) {
    logLine("  Control file " + files.fnccu.str() + ", " + std::string(record) + ": " +
            (r.end() ? std::string("end of file") : r.why));
    if (r.error()) logLine("  Problem record: " + io::lastRecord(nccu));
    errmsg(code);
    cuend(1);  // errmsg does not return for a code above 0
}

// End of file counts as a failure here too, so a record that may be absent has to be tested for
// its end before it is passed in.
void need(const io::ReadResult& r, int code, std::string_view record) {
    if (!r.ok()) ccufail(code, record, r);
}

// One line of the file, blank-padded to `width` and cut there.
std::string line(int width, int code, std::string_view record) {
    std::string s;
    const io::Status st = io::readRecord(nccu, s, std::size_t(width));
    if (st != io::Status::ok) ccufail(code, record, {st, "cannot read the file"});
    s.resize(std::size_t(width), ' ');
    return s;
}

// The effective-precipitation line: the method is its first digit 0 to 5,
// the daily methods' parameters follow that digit.
void effline(const std::string& text) {
    // Text before the digit is skipped, and a line without such a digit leaves ieffp as it was.
    // For example, "3 0.5" gives method 3 and hands " 0.5" on as its parameter.
    const std::size_t p = text.find_first_of("012345");
    if (p == std::string::npos) return;
    opts.ieffp = text[p] - '0';
    if (opts.ieffp < 3) return;
    // This test comes before the parameters are parsed, so a method that is dropped here cannot
    // stop the run over missing parameters.
    if (opts.ietmeth < 3) {
        outLog("A daily effective precipitation method cannot be selected with the Blaney-Criddle analysis. "
               "No effective precipitation will be calcuated.");
        opts.ieffp = 0;
        return;
    }
    // Method 5 takes three parameters, methods 3 and 4 only the first.
    const std::string rest = text.substr(p + 1);
    const io::ReadResult r = opts.ieffp == 5 ? io::parsel(rest, {opts.effpar.seq(1, 3)})
                                             : io::parsel(rest, {opts.effpar(1)});
    if (!r.ok()) ccufail(18, "parameters of the effective precipitation", r);
}

// Every structure gets the same output option.
void setprt(std::int32_t v) {
    for (int i = 1; i <= strs.nbasin; ++i) opts.iprtst(i) = v;
}

}  // namespace

void rdccu1() {
    openin(nccu, "ccu", 1);
    io::screen("Reading Control File");

    skipcom(nccu);
    for (int k = 1; k <= 3; ++k) runid.title(k) = line(120, 7, "title lines");
    for (int k = 1; k <= 3; ++k) logLine(runid.title(k).view());

    skipcom(nccu);
    need(io::readl(nccu, {opts.nyr1, opts.nyr2}), 15, "study period");
    // Both end years count: 1950 to 2000 gives 51. The 64-bit arithmetic keeps extreme years in
    // the file from overflowing before the limit is tested.
    const std::int64_t nyrs = std::int64_t(opts.nyr2) - opts.nyr1 + 1;
    if (nyrs > maxyr) errmsg(63);
    // The test above bounds the count from above; the max does so from below, so a last year far
    // before the first still fits 32 bits.
    opts.nyrs = std::int32_t(std::max<std::int64_t>(nyrs, std::numeric_limits<std::int32_t>::min()));

    need(io::readl(nccu, {opts.ietmeth}), 18, "method");
    if (opts.ietmeth == 2) return;  // other uses only

    effline(line(40, 18, "effective-precipitation line"));

    need(io::readl(nccu, {opts.iacre}), 18, "area switch");
    if (opts.iacre != 0) need(io::readl(nccu, {opts.ISUPLY}), 21, "water-supply mode");
}

void rdccu2() {
    // Without areas none of the records below is read; the structures get output option 1 and the
    // file is closed here.
    if (opts.iacre == 0) {
        setprt(1);
        io::close(nccu);
        return;
    }
    need(io::readl(nccu, {opts.sumflg}), 21, "summary switch");
    need(io::readl(nccu, {opts.ismopt}), 21, "soil-moisture start option");
    need(io::readl(nccu, {opts.smsen, opts.smjun, opts.smoth}), 21, "starting soil moisture");
    need(io::readl(nccu, {opts.ismshr}), 21, "soil-moisture sharing option");

    std::int32_t pct = 0;
    need(io::readl(nccu, {pct}), 21, "winter carry-over efficiency");
    // The file gives a whole percentage, kept as a fraction: 95 becomes 0.95.
    opts.wceff = float(pct) / 100.0f;

    // The output option; 4 names the structure of the four-land-category
    // report and shows the structures as 3.
    const std::string out = line(lenfn, 21, "output option").substr(0, 20);
    std::int32_t iprt = 0;
    // The line is parsed for its number alone first, because only option 4 has an identifier after
    // it; the second parse then takes both from the same text.
    if (const io::ReadResult r = io::parsel(out, {iprt}); !r.ok()) ccufail(21, "output option", r);
    opts.id4wb = "";
    if (iprt == 4) {
        io::Text<12> id;
        if (const io::ReadResult r = io::parsel(out, {iprt, id}); !r.ok())
            ccufail(21, "structure of the output option 4", r);
        opts.id4wb = id.trimmed();
        iprt = 3;
    }
    setprt(iprt);

    // Preset to zero before the read, like the two optional switches at the end.
    opts.IFLOOD = 0;
    need(io::readf(nccu, "(i6)", {opts.IFLOOD}), 21, "number of subirrigated crops");
    if (opts.IFLOOD > maxsub)
        custop({listed({"Control file ", files.fnccu.trimmed(), ": the number of subirrigated crops (IFLOOD =",
                        opts.IFLOOD, ") is above the limit of", std::int32_t(maxsub), ". Exiting Drumlex."})});
    // Every slot is blanked first, so those beyond IFLOOD hold no name.
    for (int k = 1; k <= maxsub; ++k) opts.subcrp(k) = "";
    for (int k = 1; k <= opts.IFLOOD; ++k)
        need(io::readf(nccu, "(a5)", {opts.subcrp(k)}), 21, "subirrigated crop names");
    // The count is reset only after the names have been read. Resetting it earlier would leave the
    // name records in the file, and the hand-over switch would be read from one of them.
    if (opts.ietmeth != 1 && opts.IFLOOD > 0) {
        opts.IFLOOD = 0;
        warnErr("Warning: subirrigated crops currently not allowed when using daily ET methods.  "
                "IFLOOD reset to 0.");
    }

    need(io::readl(nccu, {opts.iddcfl}), 21, "hand-over switch");

    need(io::readf(nccu, "(i5)", {opts.idaily}), 21, "water-rights option");
    // The water-rights option counts only with water-supply modes 2 and 3. There 0 is turned into
    // 5; in other modes whatever the file gives becomes 0.
    if (opts.ISUPLY != 2 && opts.ISUPLY != 3) opts.idaily = 0;
    else if (opts.idaily == 0) opts.idaily = 5;

    need(io::readf(nccu, "(f11.0)", {opts.admcut}), 21, "administration cutoff");
    // A cutoff of 0 stands for none given and becomes 1000000.
    if (opts.admcut == 0) opts.admcut = 1000000.0;

    // The last two records may be left out.
    opts.Idrain = 0;
    opts.imiss2 = 0;
    // An end of file at either record keeps the zeros set above, while a record that is present
    // but unreadable still stops the run.
    io::ReadResult r = io::readf(nccu, "(i5)", {opts.Idrain});
    if (!r.end()) {
        need(r, 21, "drain option");
        if (opts.Idrain == 1 && !files.ldrain) {
            warnErr("Idrain variable set to 1 indicating supplemental source from return flows or drains. "
                    "No supplemental source filehas been provided.  Idrain variable will be ignored.");
            opts.Idrain = 0;
        }
        r = io::readf(nccu, "(i5)", {opts.imiss2});
        if (!r.end()) need(r, 21, "option of the water budget");
    }
    io::close(nccu);
}

}  // namespace cu
