#include <filesystem>
#include <system_error>

#include "io/units.h"

namespace io {

namespace fs = std::filesystem;

namespace {

// The absolute path, links of its existing part followed, "." and ".."
// taken out.
fs::path normalPath(std::string_view p) {
    std::error_code e;
    fs::path a = fs::absolute(fs::path(p), e);
    if (e) a = fs::path(p);
    fs::path c = fs::weakly_canonical(a, e);
    return e ? a.lexically_normal() : c;
}

}  // namespace

bool sameFile(std::string_view a, std::string_view b) {
    std::error_code ea, eb, e;
    if (fs::exists(fs::path(a), ea) && fs::exists(fs::path(b), eb)) {
        const bool same = fs::equivalent(fs::path(a), fs::path(b), e);
        if (!e) return same;
    }
    return normalPath(a) == normalPath(b);
}

}  // namespace io
