/*
 * Guards the opening of output files by comparing each name with the inputs of the data set.
 * inputEntry looks at the response file itself, then at its records, then at the registry, and
 * returns a text for the first match. openout opens the unit only when that text is empty. Names
 * from both sources go through inputPath, so they are compared as the paths a reader would open.
 */
#include "frame/openout.h"

#include "common/common.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "io/console.h"

namespace tav {

namespace {

bool blankRecord(std::string_view rec) { return rec.find_first_not_of(' ') == std::string_view::npos; }

// The name a record of the response file gives: after its "=" in the
// keyword form, the record itself in the sequential form; "" for none.
std::string recordName(std::int32_t j, std::string_view rec) {
    io::Text<40> ctype;
    io::Text<256> cname;
    std::int32_t iok = 0;
    // As the registry reads it: 256 characters, so no name is too long.
    rec = rec.substr(0, 256);
    getname(j, ind.nlog, maxfn, iok, rec, ctype, cname);
    if (iok == 1) return inputPath(cname.trimmed());
    // A record that holds "=" but yielded no name counts as none; without "=" the whole record is
    // taken as the name.
    return rec.find('=') == std::string_view::npos ? inputPath(rec) : std::string();
}

std::string trimmedRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

std::string inputPath(std::string_view registered) {
    std::string_view name = registered;
    const std::size_t remark = name.find("  ");
    if (remark != std::string_view::npos) name = name.substr(0, remark);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // An empty result means no file, and the callers skip it before they compare.
    if (name.empty() || name.starts_with("-1")) return {};
    std::string path(name);
    if (dirEnd(path) == 0) path = std::string(charx.fpath1.trimmed()) + path.substr(0, path.find(' '));
    return path;
}

std::string inputEntry(std::string_view path) {
    io::Text<256> rsp;
    rspname(charx.filbas, rsp);
    const std::string rspName(rsp.trimmed());
    if (sameFile(path, rspName)) return "the response file " + rspName + " itself";

    std::string found;
    // When the response file cannot be opened the scan is skipped and the registry alone is
    // searched.
    if (io::open(inputScanUnit, rspName, io::Open::old)) {
        std::string rec;
        // j counts comment and blank records as well, so the number in the message is the record's
        // position in the file. A match ends the loop instead of returning, so the unit is closed
        // below.
        for (std::int32_t j = 1; found.empty() && io::readRecord(inputScanUnit, rec) == io::Status::ok; ++j) {
            if (rec.starts_with('#') || blankRecord(rec)) continue;
            const std::string name = recordName(j, rec);
            if (!name.empty() && sameFile(path, name))
                found = "record " + std::to_string(j) + " of the response file " + rspName + ": " + trimmedRight(rec);
        }
        io::close(inputScanUnit);
    }
    if (!found.empty()) return found;

    for (std::int32_t k = 1; k <= maxfile; ++k) {
        const std::string name = inputPath(charx.filreg(k).view());
        if (!name.empty() && sameFile(path, name))
            return "the registry entry " + std::string(fileType(k).keyword) + " = " + charx.filreg(k).str();
    }
    return {};
}

bool openout(const Reader& r, int unit, std::string_view name, io::Open status, io::Access access, int recl) {
    // The comparison has to come before io::open, because opening the output could already empty
    // the input.
    const std::string where = inputEntry(name);
    if (!where.empty()) {
        const std::string lines[] = {
            "",
            std::string(rule72()),
            "  " + std::string(r.name) + "; Problem output file " + std::string(name) + " is an input of the data set:",
            "          " + where,
            "          Opening it would empty it; rename that input or use another base name",
        };
        // The log may be the very output being opened, so its unit is tested before each line goes
        // there.
        for (const std::string& l : lines) {
            io::screen(l);
            if (io::isOpen(ind.nlog)) logLine(l);
        }
        stopReader(r);
    }
    return io::open(unit, name, status, access, recl);
}

}  // namespace tav
