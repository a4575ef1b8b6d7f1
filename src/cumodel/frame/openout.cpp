/*
 * Creates output files named from the base name, guarding the inputs first. openout builds the
 * name, notinput asks inputof whether the response file lists it, and only then is the file opened
 * for replacement.
 */
#include "cumodel/frame/openout.h"

#include <vector>

#include "cumodel/data/files.h"
#include "cumodel/data/limits.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/rculine.h"

namespace cu {

std::string outname(std::string_view ext) {
    // lbase is one more than the length kept: at 6, the first 5 characters are used.
    return std::string(files.basnam.sub(1, std::size_t(files.lbase - 1))) + std::string(ext);
}

std::string inputof(std::string_view path) {
    const std::string rcu(files.fnrcu.trimmed());
    if (rcu.empty()) return {};
    if (io::sameFile(path, rcu)) return "the response file " + rcu + " itself";
    // A response file that cannot be opened counts as naming no input, so the caller goes on.
    if (!io::open(nscan, rcu, io::Open::old)) return {};

    // The line that names each type last: the name its reader opens.
    struct Named {
        int line = 0;
        std::string text;
        std::string name;
    };
    std::vector<Named> last(rcutypes().size());
    std::string line;
    // n counts every record, comments and skipped lines too, so the number reported is the real
    // line in the file.
    for (int n = 1; io::readRecord(nscan, line) == io::Status::ok; ++n) {
        Fname name;
        io::Text<60> type;
        // rcusplit passes over a malformed line here, where rculine would stop the run.
        if (!rcusplit(line, name, type)) continue;
        const RcuType* row = rcutype(type.trimmed());
        if (!row || name.trimmed().empty()) continue;
        last[std::size_t(row - rcutypes().data())] = {n, line, std::string(name.trimmed())};
    }
    io::close(nscan);

    for (const Named& e : last)
        if (e.line > 0 && io::sameFile(path, e.name))
            return "line " + std::to_string(e.line) + " of the response file " + rcu + ": " + e.text;
    return {};
}

void notinput(std::string_view name) {
    const std::string where = inputof(name);
    if (where.empty()) return;
    custop({"Problem: the output file " + std::string(name) + " is an input of the scenario,",
            "  " + where,
            "  Writing it would empty that input; rename the input or use another base name.  Exiting Drumlex."});
}

void openout(int unit, std::string_view ext, io::Access access) {
    const std::string name = outname(ext);
    // Must come before the open, since replace mode empties the file.
    notinput(name);
    if (!io::open(unit, name, io::Open::replace, access))
        custop({"Cannot create the output file " + name + ".  Exiting Drumlex.", "  " + io::openError()});
}

}  // namespace cu
