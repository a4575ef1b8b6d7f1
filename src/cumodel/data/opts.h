// Block opts: the study period and every option of the run, from the
// control file (*.ccu).
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Opts {
    std::int32_t nyr1 = 0, nyr2 = 0;        // first and last calendar year of the study
    std::int32_t nyrs = 0;                  // nyr2 - nyr1 + 1, at most maxyr
    std::int32_t ietmeth = 0;               // 1 Blaney-Criddle, 2 other uses only, 3 Penman-Monteith,
                                            // 4 Modified Hargreaves, 5 ASCE Penman-Monteith
    std::int32_t ieffp = 0;                 // effective precipitation: 0 none, 1 SCS, 2 USBR (monthly);
                                            // 3 below a maximum, 4 factor, 5 curve number (daily)
    io::Arr1<float> effpar{3};              // parameters of ieffp 3 and 4 (first) and 5 (three curve numbers)
    std::int32_t iacre = 0;                 // 0 crop fractions of 100 acres and no water supply; 1 acres
    std::int32_t ISUPLY = 0;                // water supply: 0 none, 1 diversions, 2 rights, 3 rights and
                                            // returns, 4 rights, returns and ground water

    float sumflg = 0;                       // 0 leaves the detail sections out of the input summary
    std::int32_t ismopt = 0;                // soil-moisture start; 2 asks for a presimulation
    float smsen = 0, smjun = 0, smoth = 0;  // starting soil moisture, fractions of capacity
    std::int32_t ismshr = 0;                // soil-moisture sharing
    float wceff = 0;                        // winter carry-over efficiency, fraction
    io::Arr1<std::int32_t> iprtst{maxbas};  // output option of each structure; 0 leaves it out of the summaries
    io::Text<12> id4wb;                     // structure of the four-land-category report, blank for none
    std::int32_t IFLOOD = 0;                // number of subirrigated crop names
    io::Arr1<io::Text<5>> subcrp{maxsub};   // their first five characters
    std::int32_t iddcfl = 0;                // *.ddc: 0 none, 1 calendar years, above 1 water years
    std::int32_t idaily = 0;                // water-rights administration option
    double admcut = 0;                      // administration number between senior and junior rights (8 bytes
                                            // keep its five decimals)
    std::int32_t Idrain = 0;                // 1 drain or return-flow supply from *.dra
    std::int32_t imiss2 = 0;                // option of the water budget
    std::int32_t ipresim = 0;               // call of the water budget: 0 single, 1 presimulation, 2 final
    std::int32_t fyr1 = 0, fyr2 = 0;        // years of the header of the time-series file just read
};
TAVI_BLOCK(Opts, opts)

}  // namespace cu
