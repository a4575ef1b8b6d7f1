/*
 * Fills the three name tables for the values of the binary result records, one each for stations,
 * reservoirs and wells. The lists are fixed, and one template copies each of them into the
 * caller's array. Position is what ties a name to its value, so the order of a list must follow
 * the order of the record.
 */
#include "frame/setpar.h"

#include <array>
#include <string_view>

namespace tav {

namespace {

constexpr std::array<std::string_view, 37> divNames = {
    "Total_Demand", "CU_Demand", "From_River_By_Priority", "From_River_By_Storage",
    "From_River_By_Exchange", "From_River_Loss", "From_Well", "From_Carrier_By_Priority",
    "From_Carrier_By_Storage", "From_Carrier_Loss", "Carried_Water", "From_Soil", "Total_Supply",
    "Total_Short", "CU_Short", "Consumptive_Use", "To_Soil", "Total_Return", "Loss",
    "Upstream_Inflow", "Reach_Gain", "Return_Flow", "Well_Depletion", "To_From_GW_Storage",
    "River_Inflow", "River_Divert", "River_By_Well", "River_Outflow", "Available_Flow",
    "Divert_For_Instream_Flow", "Divert_For_Power", "Divert_From_Carrier", "rlossX", "rid", "xstr",
    "Control_Location", "Control_Right"};

// Names can repeat: "Total_Supply" is both 9 and 21, "Total_Release" both 13 and 20. A name alone
// does not give one position.
constexpr std::array<std::string_view, 28> resNames = {
    "Initial_Storage", "River_Priority", "River_Storage", "River_Exchange", "River_Loss",
    "Carrier_Priority", "Carrier_Storage", "Carrier_Loss", "Total_Supply", "Storage_Use",
    "Storage_Exchange", "Carrier_Use", "Total_Release", "Evap", "Seep_Spill", "Sim_EOM",
    "Target_Limit", "Fill_Limit", "River_Inflow", "Total_Release", "Total_Supply", "River_By_Well",
    "River_Outflow", "Divert_From_Carrier", "Seep_Loss", "ridr", "acc", "rnr"};

constexpr std::array<std::string_view, 18> welNames = {
    "Total_Demand", "CU_Demand", "From_Well", "From_SW", "From_Soil", "Total_Supply",
    "Total_Short", "CU_Short", "Total_CU", "To_Soil", "Total_Return", "Loss", "Total_Use",
    "From_River", "To_From_GW_Storage", "From_Salvage", "From_Soil", "Total_Supply"};

// Positions past the end of a list get "NA": with mamparm 40 the reservoir names 29 to 40 do. A
// smaller mamparm takes just the first names. The target must have room for mamparm entries.
template <std::size_t N>
void copyNames(std::int32_t mamparm, const std::array<std::string_view, N>& from, Arr1<io::Text<24>>& to) {
    for (int k = 1; k <= mamparm; ++k) to(k) = std::size_t(k) <= N ? from[std::size_t(k - 1)] : "NA";
}

}  // namespace

void setpar(std::int32_t mamparm, std::int32_t nlog, Arr1<io::Text<24>>& prmdiv,
            Arr1<io::Text<24>>& prmres, Arr1<io::Text<24>>& prmwel) {
    (void)nlog;
    copyNames(mamparm, divNames, prmdiv);
    copyNames(mamparm, resNames, prmres);
    copyNames(mamparm, welNames, prmwel);
}

}  // namespace tav
