#include "river/chekava.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// The routines that call the checks, by icall; blank past the tables.
constexpr std::array<std::string_view, 25> chekavaNames = {
    "Powres", "Divres", "Divres2", "Divrpl", "Resrpl", "Rsrspu", "Carrpl", "Resoop", "Powsea",
    "Replace", "Divcar", "Reoper", "Ifrrigx", "Divcar1", "Sjrip", "Evasec", "DivresP2", "DivrplP",
    "Welrig", "DirectEx", "DirectBy", "PowResP", "OopDiv", "Divrig", "",
};
constexpr std::array<std::string_view, 25> chekav2Names = {
    "Powres", "Divres", "Divres", "Divrpl", "Resrpl", "Rsrspu", "Carrpl", "Resoop", "Powsea",
    "Replace", "Divcar", "Reoper", "Ifrrigx", "Divcar1", "Sjrip", "Evasec", "DivresP", "DivrplP",
    "Welrig", "DirectEx", "DirectBy", "RelDep", "", "", "",
};

constexpr float tolerance = -0.001f;                   // cfs
constexpr float afPerCfsMonth = 61.4885f;              // one cfs for 31 days
constexpr std::string_view negativeLine = "(13x,'Negative avail at node ',i5,'. Avail = ',f10.3,' cfs',f10.3,' af')";

// The 8-character name of entry icall.
io::Text<8> nameOf(const std::array<std::string_view, 25>& table, std::int32_t icall) {
    if (icall < 1 || icall > std::int32_t(table.size())) return io::Text<8>();
    return io::Text<8>(table[std::size_t(icall - 1)]);
}

[[noreturn]] void negative(std::string_view lead, std::string_view stopName, const io::Text<8>& routine,
                           std::int32_t node, float cfs, float af) {
    logLine("");
    logLine(std::string(lead) + "Checking Avail going into or out of routine " + std::string(routine.view()));
    logLine(io::formatf(negativeLine, {node, cfs, af}));
    stopSeeLog(stopName);
}

}  // namespace

void chekava(std::int32_t icall, std::int32_t numsta, const Arr1<float>& avail) {
    float least = 99999.9f;
    for (std::int32_t is = 1; is <= numsta; ++is) {
        least = std::min(least, avail(is));
        if (least < tolerance)
            negative("    ChekAva; ", "ChekAva", nameOf(chekavaNames, icall), is, least, least * afPerCfsMonth);
    }
}

void chekav2(std::int32_t icall, std::int32_t numsta, std::int32_t iout, float fac, const Arr1<float>& avail,
             std::int32_t& imcd, float& avmin) {
    avmin = 99999.0f;
    imcd = 0;
    for (std::int32_t i = 1; i <= numsta; ++i) {
        if (avail(i) < avmin) {
            avmin = avail(i);
            imcd = i;
        }
    }
    if (iout == 1 && avmin < tolerance)
        negative("    ChekAva2; ", "ChekAv2", nameOf(chekav2Names, icall), imcd, avmin, avmin * fac);
}

}  // namespace tav
