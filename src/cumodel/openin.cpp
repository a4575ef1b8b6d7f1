/*
 * Looks up the file type, takes its name from files and opens it; success is the only way back to
 * the caller. The names must therefore have been read from the response file first.
 */
#include "cumodel/openin.h"

#include <string>

#include "cumodel/cudata.h"
#include "cumodel/cumsg.h"
#include "cumodel/errmsg.h"
#include "cumodel/rculine.h"
#include "io/units.h"

namespace cu {

void openin(int unit, std::string_view key, int code) {
    const RcuType* t = rcutype(key);
    // An unknown key is a mistake in the calling code, not in the user's input, hence an exception
    // instead of a logged stop.
    if (!t) throw io::Error("openin: no file type " + std::string(key));
    const Fname& fn = files.*t->var;
    const std::string type = std::string("type ") + t->key + " (" + t->name + ")";
    if (fn.blank()) {
        outLog("No file of " + type + " is named in the response file " + files.fnrcu.str());
    } else {
        if (io::open(unit, fn.trimmed(), io::Open::old)) return;
        outLog("Cannot open the file of " + type + " named in the response file:");
        outLog("  " + io::openError());
    }
    if (code != 0) errmsg(code);
    cuend(1);
}

}  // namespace cu
