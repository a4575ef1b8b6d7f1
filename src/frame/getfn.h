// The response file and the file registry.
//
// A response file lists the files of a data set, in one of two forms that
// its first record decides:
//   keyword form     "Diversion_Right = basin.ddr", one file per record, in
//                    any order; the registry keeps the name of each type;
//   sequential form  one name per record, in the order the readers ask for
//                    them; the registry stays empty.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// Slots of the registry, as the readers find their files.
enum Slot : std::int32_t {
    slotResponse = 1, slotControl = 2, slotRiverNetwork = 3, slotStreamGageStation = 4,
    slotDiversionStation = 5, slotDiversionRight = 6, slotInstreamStation = 7, slotInstreamRight = 8,
    slotWellStation = 9, slotWellRight = 10, slotReservoirStation = 11, slotReservoirRight = 12,
    slotOperationalRight = 13, slotPrecipitationMonthly = 14, slotEvaporationMonthly = 15,
    slotStreamBaseMonthly = 16, slotDiversionDemandMonthly = 17, slotDemandOverrideMonthly = 18,
    slotDemandAverageMonthly = 19, slotInstreamDemandMonthly = 20, slotInstreamDemandAverage = 21,
    slotWellDemandMonthly = 22, slotDelayTableMonthly = 23, slotReservoirTargetMonthly = 24,
    slotReservoirHistoricMonthly = 25, slotStreamEstimateCoefficients = 26,
    slotStreamGageHistoricMonthly = 27, slotDiversionHistoricMonthly = 28, slotWellHistoricMonthly = 29,
    slotSanJuanRecovery = 30, slotIrrigationPractice = 31, slotCwrMonthly = 32, slotSoilMoisture = 33,
    slotGeographicInformation = 34, slotOutputRequest = 35, slotStreamBaseDaily = 36,
    slotDiversionDemandDaily = 37, slotInstreamDemandDaily = 38, slotWellDemandDaily = 39,
    slotReservoirTargetDaily = 40, slotCwrDaily = 41, slotDelayTableDaily = 42,
    slotStreamGageHistoricDaily = 43, slotDiversionHistoricDaily = 44, slotWellHistoricDaily = 45,
    slotReservoirHistoricDaily = 46, slotStreamEstimateStation = 47, slotStreamEstimateBaseMonthly = 48,
    slotStreamEstimateBaseDaily = 49, slotDrumlexStructure = 50, slotDownstreamCall = 51, slotDummy = 52,
    slotPlanData = 53, slotDiversionStructure = 54, slotDiversionEfficiency = 55, slotDiversionReturn = 56,
    slotWellStructure = 57, slotWellEfficiency = 58, slotWellReturn = 59, slotWellDepletion = 60,
    slotRioGrandeSpill = 61, slotNetwork = 62, slotPlanWells = 63, slotRioGrandeForecast = 64,
    slotReservoirReturn = 65, slotEvaporationAnnual = 66, slotPrecipitationAnnual = 67,
    slotRiverGageStructure = 68, slotRiverEstimateStructure = 69, slotPlanReturn = 70, slotReachData = 71
};

// One entry of the keyword table (slots 72 to 75 are blank).
struct FileType {
    std::string_view keyword;
    std::string_view ext;  // what the messages show for it, e.g. "*.ddr"
    std::int32_t id;
};
const FileType& fileType(int slot);  // slot = 1..maxfile

// Reads the response file from its current position into the registry.
void getfn(std::int32_t iin, std::int32_t nlog, std::int32_t& infile, std::int32_t maxfile,
           Arr1<io::Text<256>>& filreg, Arr1<std::int32_t>& filenum, Arr1<io::Text<40>>& filtyp);

// Splits record j of the response file at its first "=": the type before
// it as it stands, the name after it up to two blanks.  iok 1 when a name
// was found.
void getname(std::int32_t j, std::int32_t nlog, std::int32_t maxfn, std::int32_t& iok,
             std::string_view rec, io::Text<40>& ctype, io::Text<256>& cname);

// The older registry reader: a record's type is its keyword or its
// extension ("*.ddr"), before "=" or ":"; names go to a table of their own.
void randfn(std::int32_t iin, std::int32_t nlog, std::int32_t& infile, Arr1<io::Text<256>>& names);

}  // namespace tav
