/*
 * Opens required inputs by file type: the key finds a row of the type table, whose member pointer
 * picks the name in the shared files block. Success returns at once; anything else is logged and
 * ends the run.
 */
#include "cumodel/frame/openin.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/rculine.h"
#include "io/units.h"

namespace cu {

namespace {

const RcuType& keytype(std::string_view key) {
    const RcuType* t = rcutype(key);
    // An unknown key is an error in the calling code, not in the user's response file, so it
    // throws instead of logging.
    if (!t) throw io::Error("openin: no file type " + std::string(key));
    return *t;
}

}  // namespace

void openor(int unit, std::string_view key, std::initializer_list<std::string_view> lines) {
    const Fname& fn = files.*keytype(key).var;
    if (!fn.blank() && io::open(unit, fn.trimmed(), io::Open::old)) return;
    for (std::string_view l : lines) outLog(l);
    // The reason exists only if an open was tried, which a blank name skips.
    if (!fn.blank()) outLog("  " + io::openError());
    cuend(1);
}

void openin(int unit, std::string_view key, int code) {
    const RcuType* t = &keytype(key);
    const Fname& fn = files.*t->var;
    const std::string type = std::string("type ") + t->key + " (" + t->name + ")";
    if (fn.blank()) {
        outLog("No file of " + type + " is named in the response file " + files.fnrcu.str());
    } else {
        if (io::open(unit, fn.trimmed(), io::Open::old)) return;
        outLog("Cannot open the file of " + type + " named in the response file:");
        outLog("  " + io::openError());
    }
    // Code 0 must bypass errmsg, which would report a normal end and return.
    if (code != 0) errmsg(code);
    cuend(1);
}

}  // namespace cu
