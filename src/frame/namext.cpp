/*
 * Splits file names into directory, stem and extension, and builds other names from the parts. The
 * splitting functions work on positions within the text, and the larger routines cut and join at
 * those positions. getpath takes the directory out of the base name, and putpath later puts it in
 * front of input names, so getpath has to run first. A name that breaks the length rules ends the
 * run.
 */
#include "frame/namext.h"

#include <string>

#include "common/ind.h"
#include "common/limits.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"

namespace tav {

std::size_t dirEnd(std::string_view name) {
    // The scan runs backwards, so the last separator decides: "data\run\basin" gives 9, the index
    // of the "b".
    for (std::size_t k = name.size(); k > 0; --k)
        if (isPathSep(name[k - 1])) return k;
    return 0;
}

std::size_t stemEnd(std::string_view name) {
    // The blank is cut off first, so a "." or a separator in text after the name cannot move the
    // result.
    const std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos) name = name.substr(0, blank);
    const std::size_t d = dirEnd(name);
    // The search starts past the directory, so the dots of "../v1.2/x" are not taken for an
    // extension and the result is 9, the full length.
    const std::size_t dot = name.find('.', d);
    return dot == std::string_view::npos ? name.size() : dot;
}

bool hasExtension(std::string_view name) {
    const std::size_t blank = name.find(' ');
    if (blank != std::string_view::npos) name = name.substr(0, blank);
    return name.find('.', dirEnd(name)) != std::string_view::npos;
}

void namext(std::int32_t maxfn, const io::Text<256>& filbas, std::string_view ext,
            io::Text<256>& filena) {
    std::string_view base = filbas.view().substr(0, std::size_t(maxfn));
    const std::size_t n = stemEnd(base);
    std::string name(base.substr(0, n));
    // A stem that fills all maxfn characters goes out as it is; a shorter one gains up to four
    // characters, so the result can be longer than maxfn.
    if (n < std::size_t(maxfn)) {
        name += '.';
        name += ext.substr(0, 3);
    }
    filena = name;
}

void rspname(const io::Text<256>& filbas, io::Text<256>& rsp) {
    if (hasExtension(filbas.view()))
        rsp = filbas;
    else
        namext(maxfn, filbas, "rsp", rsp);
}

void getpath(std::int32_t maxfn, const io::Text<256>& filbas, io::Text<256>& fpath1) {
    fpath1 = "";
    logLine("  Getpath");
    std::string_view base = filbas.view().substr(0, std::size_t(maxfn));
    const std::size_t d = dirEnd(base.substr(0, base.find(' ')));
    fpath1 = base.substr(0, d);
    // For "data\basin.rsp" the directory ends at 5 and the stem at 10, so count is 5. A name that
    // ends in a separator gives 0 and stops the run.
    const std::int32_t count = std::int32_t(stemEnd(base) - d);

    const std::string note1 = "  Getpath;  Note the filename w/o path and suffix must be >0 and <=8";
    const std::string note2 = "           Response: " + std::string(filbas.trimmed());
    const std::string note3 = "               Path: " + std::string(fpath1.trimmed());
    if (count < 1 || count > 8) {
        io::screen(io::formatl({"  Getpath; Problem with filename, see *.log", std::int32_t(d), count}));
        io::screen("");
        io::screen(note1);
        io::screen(note2);
        io::screen(note3);
        io::stop(1);
    }
    logLine("");
    logLine(note1);
    logLine(note2);
    logLine(note3);
}

void putpath(std::int32_t maxfn, io::Text<256>& filrsp, const io::Text<256>& fpath1) {
    // The test is on the first two characters only, so a name such as "-1.dat" is left alone too.
    if (filrsp.view().starts_with("-1")) return;

    std::string_view name = filrsp.view();
    const std::size_t remark = name.find("  ");
    if (remark != std::string_view::npos) name = name.substr(0, remark);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    const std::string filrsp1(name);

    std::string full = filrsp1;
    if (dirEnd(filrsp1) == 0) {
        // The directory whole; the name up to its first blank.
        full = std::string(fpath1.trimmed()) + filrsp1.substr(0, filrsp1.find(' '));
    }
    if (full.size() > std::size_t(maxfn)) {
        logBlock({"  Putpath; Problem the file name is longer than " + std::to_string(maxfn) + " characters:",
                  "    " + full});
        io::screen("  Putpath; Problem the file name is longer than " + std::to_string(maxfn) +
                   " characters, see *.log");
        stopin("Putpath");
    }
    filrsp = full;

    // The limit applies to the stem alone. A blank name leaves just the directory in full, so
    // count is 0 and the run stops.
    const std::size_t d = dirEnd(full);
    const std::size_t dot = full.find('.', d);
    const std::int32_t count = std::int32_t((dot == std::string::npos ? full.size() : dot) - d);
    if (count < 1 || count > 12) {
        const std::string what = io::formatl({"  Putpath; Problem with filename, see *.log", count});
        io::screen(what);
        logLine(what);
        logLine("  Putpath results; ");
        logLine(io::formatf("('    Note the current code requires the file name ','be >0 and <=',i3,' characters')",
                            {std::int32_t(12)}));
        logLine("    filrsp1 = " + filrsp1);
        logLine("    fpath1  = " + std::string(fpath1.trimmed()));
        logLine("    filrsp  = " + full);
        io::stop(1);
    }
}

}  // namespace tav
