/*
 * Both releases share one path: shortRelease packs the limits into a HandlerArgs, runs the handler
 * it is given (divres or divrpl) on rule lr and hands back divact, result and ishort.
 */
#include "oprules/shortrel.h"

#include "oprules/divres.h"
#include "oprules/divrpl.h"

namespace tav {

namespace {

ShortRelease shortRelease(Handler h, std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim,
                          float dcrdivx, float divdx, std::int32_t& ncallx) {
    HandlerArgs a;
    a.irep = irep;
    a.tranlim = tranlim;
    a.dcrdivx = dcrdivx;
    a.divdx = divdx;
    a.ncallx = ncallx;
    h(iw, lr, a);
    // The handler counts in the local record, so without this copy the caller's detail counter
    // would never move.
    ncallx = a.ncallx;
    return {a.divact, a.result, a.ishort};
}

}  // namespace

ShortRelease divresFor(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                       std::int32_t& ncallx) {
    return shortRelease(&divres, iw, lr, irep, tranlim, dcrdivx, divdx, ncallx);
}

ShortRelease divrplFor(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                       std::int32_t& ncallx) {
    return shortRelease(&divrpl, iw, lr, irep, tranlim, dcrdivx, divdx, ncallx);
}

}  // namespace tav
