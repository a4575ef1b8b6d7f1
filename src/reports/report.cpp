#include "reports/report.h"

#include "frame/messages.h"

namespace tav {

void report(std::int32_t, std::int32_t, std::int32_t, const io::Text<12>&) {
    bothLine("  Report; The Report mode is not yet available");
    stopin("Report");
}

}  // namespace tav
