// Block files: the base name of the run and the file names of the response
// file, one per file type.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

using Fname = io::Text<lenfn>;

struct Files {
    Fname basnam;              // base name of the run
    std::int32_t lbase = 0;    // length of the base name plus 1, where an extension goes
    Fname fnrcu, fnlog;        // base name + ".rcu", + ".log"

    // One name per file type of the response file.
    Fname fnccu, fnstr, fncli, fnkbc, fncds, fntmp, fnppt, fnfd, fncch, fnddh, fnpvh, fnipy, fnddr, fnoth,
        fndla, fndly, fnadm, fnddd, fnadd, fnkpm, fnkmh, fndra, fntmx, fntmn, fnpdy, fnsol, fnvap, fnwnd, fngis;

    std::int32_t ipdy = 0;     // 1 when a daily precipitation file is named
    bool ldrain = false;       // a drain file is named (tested by the control file's drain option)
};
TAVI_BLOCK(Files, files)

}  // namespace cu
