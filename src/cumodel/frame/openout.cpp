#include "cumodel/frame/openout.h"

#include "cumodel/data/files.h"
#include "cumodel/frame/cumsg.h"

namespace cu {

std::string outname(std::string_view ext) {
    return std::string(files.basnam.sub(1, std::size_t(files.lbase - 1))) + std::string(ext);
}

void openout(int unit, std::string_view ext, io::Access access) {
    const std::string name = outname(ext);
    if (!io::open(unit, name, io::Open::replace, access))
        custop({"Cannot create the output file " + name + ".  Exiting Drumlex.", "  " + io::openError()});
}

}  // namespace cu
