// The binary result files: the family, the record numbering, and every
// record layout, written once here and used both by the writers of a
// simulation and by the readers of a report run, so that a report reads
// exactly what the simulation wrote.
//
// A layout is a list of fields: 4-byte integers, 4-byte reals and texts of
// a fixed width, laid one after the other from the start of a record
// (little-endian numbers, blank-padded texts).  transfer() moves one
// record's values between the variables of the data model and the record,
// in either direction, by the same list:
//
//   std::int32_t k = is;
//   io::Text<24> name = words(sy1.stanam, is);
//   transfer(Dir::write, headNode, rec, {k, cid.cstaid(is), name});
//   ...
//   transfer(Dir::read, headNode, rec, {k, cid.cstaid(is), name});
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/array.h"
#include "common/limits.h"
#include "frame/compact.h"
#include "io/items.h"
#include "io/record.h"
#include "io/units.h"

namespace tav {

// ---- the family of files ----------------------------------------------------

struct ResultFile {
    std::int32_t unit;     // also the number of its extension
    std::string_view ext;  // "b43"
    std::int32_t recl;     // record length, bytes
    bool headed;           // begins with the common header
    std::int32_t values;   // reals per record (0: a layout of its own)
    // The unit-label record of the header: how many labels, and how many
    // of them, from the first, read " CFS" (the rest "  NA").
    std::int32_t labels;
    std::int32_t cfs;
};

// The eleven files, in the order the simulation opens them.
inline constexpr ResultFile resultFiles[] = {
    {42, "b42", 92, true, nwelO, nwelO, nwelO},           // wells, monthly
    {43, "b43", 160, true, ndivO, ndivO, ndivO - 3},      // river nodes, monthly
    {44, "b44", 160, true, nresO, nresO, nresO - 2},      // reservoirs and accounts, monthly
    {45, "b45", 4, false, 1, 0, 0},                       // operating rules, monthly
    {47, "b47", 4, false, 1, 0, 0},                       // instream reach entries, monthly
    {49, "b49", 160, true, ndivO, ndivO, ndivO - 3},      // river nodes, daily
    {50, "b50", 160, true, nresO, nresO, nresO - 2},      // reservoirs and accounts, daily
    {65, "b65", 92, true, nwelO, nwelO, nwelO},           // wells, daily
    {66, "b66", compactRecl, false, 0, 0, 0},             // compact operations (frame/compact.h)
    // The structure summary has no names of its own: its labels are the
    // well file's count of "  NA", as a simulation that writes the well
    // headers first leaves them.
    {67, "b67", 124, true, nsumO, nwelO, 0},              // structure summary, monthly
    {68, "b68", 180, false, 0, 0, 0},                     // plans, monthly
};

// The file on a unit; a unit of no result file is a fault (io::Error).
const ResultFile& resultFile(std::int32_t unit);

// Opens result file f, named after the data set's base name with its
// extension, on its unit as a direct-access file.  Every open of a result
// file goes through here.  One opened to be written must be no input of the
// data set: one that is stops the run in `routine` (see openout).  False
// when it cannot be opened (io::openError() says why; the name is in
// charx.filena).
bool openres(const ResultFile& f, io::Open status, std::string_view routine = "Execut");

// ---- record numbers -----------------------------------------------------------
//
// Records count from 1.  mon is the month of the study year, k the place
// of the structure in the step's block of n records, iyr1 the first year of
// the files (iystr in a simulation, iystr0 in a report run).  Headed files
// put the top records of the header first (top = numtop, else 0).

// Record k of month mon of year iyr.
std::int32_t recmon(std::int32_t top, std::int32_t iyr, std::int32_t iyr1, std::int32_t mon, std::int32_t n,
                    std::int32_t k);
// Record k of day idy; every month owns 31 day slots.
std::int32_t recday(std::int32_t top, std::int32_t iyr, std::int32_t iyr1, std::int32_t mon, std::int32_t idy,
                    std::int32_t n, std::int32_t k);
// The place of reservoir nr's total record in a step's block of *.b44 or
// *.b50: the switched-on reservoirs before it each take their total and
// one record per account; a reservoir switched off takes none.
std::int32_t recres(std::int32_t nr);

// ---- layouts --------------------------------------------------------------------

enum class FieldKind { int4, real4, text };

struct Field {
    std::string_view name;
    FieldKind kind;
    std::int32_t width = 4;  // bytes of one element (the length of a text)
    std::int32_t count = 1;  // elements
};

using Layout = std::span<const Field>;

// Bytes the fields take in all.
std::int32_t layoutBytes(Layout l);

enum class Dir { write, read };

// Moves one record's values between the items and the record r, from its
// cursor on, field by field.  Write stores the items' values; read sets the
// items.  Each item (a Seq stands for its elements) must be of its field's
// kind; a text of another length is padded with blanks or cut.  The items
// may end inside the last field (a record of fewer labels); any other
// mismatch of items and fields is a fault (io::Error).
void transfer(Dir d, Layout l, io::Record& r, io::InList items);

// The header records (*.b42, *.b43, *.b44, *.b49, *.b50, *.b65, *.b67).
inline constexpr Field headVersion[] = {
    {"codename", FieldKind::text, 8}, {"ver", FieldKind::real4}, {"vdate", FieldKind::text, 10}};
inline constexpr Field headPeriod[] = {{"iystr0", FieldKind::int4}, {"iyend0", FieldKind::int4}};
inline constexpr Field headCounts[] = {
    {"numsta", FieldKind::int4},  {"numdiv", FieldKind::int4},  {"numifr", FieldKind::int4},
    {"numres", FieldKind::int4},  {"numown", FieldKind::int4},  {"nrsact", FieldKind::int4},
    {"numrun", FieldKind::int4},  {"numdivw", FieldKind::int4}, {"numdxw", FieldKind::int4},
    {"mamparm", FieldKind::int4}, {"ndivO", FieldKind::int4},   {"nresO", FieldKind::int4},
    {"nwelO", FieldKind::int4}};
inline constexpr Field headMonths[] = {{"xmonam", FieldKind::text, 4, 14}};
inline constexpr Field headDays[] = {{"mthday", FieldKind::int4, 4, 12}};
// A river node: its position, ID and name.
inline constexpr Field headNode[] = {
    {"k", FieldKind::int4}, {"id", FieldKind::text, 12}, {"name", FieldKind::text, 24}};
// A diversion, instream-flow station, stream gage or well structure: its
// position, ID, name and river node.
inline constexpr Field headStation[] = {{"k", FieldKind::int4},
                                        {"id", FieldKind::text, 12},
                                        {"name", FieldKind::text, 24},
                                        {"node", FieldKind::int4}};
// A reservoir: position, ID, name, river node, switch and first account.
inline constexpr Field headReservoir[] = {
    {"k", FieldKind::int4},    {"id", FieldKind::text, 12},     {"name", FieldKind::text, 24},
    {"node", FieldKind::int4}, {"iressw", FieldKind::int4},     {"nowner", FieldKind::int4}};
// An output-parameter name.
inline constexpr Field headParameter[] = {{"k", FieldKind::int4}, {"name", FieldKind::text, 24}};
// The unit labels: their count, then that many.
inline constexpr Field headUnits[] = {{"count", FieldKind::int4}, {"label", FieldKind::text, 4, mamparm}};

// The number of header records of a data set's files.
std::int32_t headerRecords(std::int32_t numsta, std::int32_t numdiv, std::int32_t numifr, std::int32_t numres,
                           std::int32_t numrun, std::int32_t numdivw, std::int32_t nparm);

// ---- the values of the result records -----------------------------------------
//
// The step records of *.b42 to *.b67 are lists of reals: f.values of them
// from the start of the record.  Value v (1-based) is the one the name
// tables give at position v.

// Station records (*.b43, *.b49): the names of prmdiv.
enum StationValue : std::int32_t {
    sTotalDemand = 1, sCuDemand, sRiverPriority, sRiverStorage, sRiverExchange, sRiverLoss, sFromWell,
    sCarrierPriority, sCarrierStorage, sCarrierLoss, sCarried, sFromSoil, sTotalSupply, sTotalShort,
    sCuShort, sConsumptiveUse, sToSoil, sTotalReturn, sLoss, sUpstreamInflow, sReachGain, sReturnFlow,
    sWellDepletion, sToFromGw, sRiverInflow, sRiverDivert, sRiverByWell, sRiverOutflow, sAvailable,
    sForInstream, sForPower, sFromCarrier, sSalvage, sRid, sXstr, sControlLocation, sControlRight
};
static_assert(sControlRight == ndivO);

// Reservoir and account records (*.b44, *.b50): the names of prmres.
enum ReservoirValue : std::int32_t {
    rInitial = 1, rRiverPriority, rRiverStorage, rRiverExchange, rRiverLoss, rCarrierPriority,
    rCarrierStorage, rCarrierLoss, rTotalSupply, rStorageUse, rStorageExchange, rCarrierUse, rTotalRelease,
    rEvap, rSeepSpill, rEom, rTarget, rFillLimit, rRiverInflow, rRelease, rSupply, rRiverByWell,
    rRiverOutflow, rFromCarrier, rSeepLoss, rSeep, rAccount, rAccounts, rReservoir
};
static_assert(rReservoir == nresO);

// Well records (*.b42, *.b65): the names of prmwel.
enum WellValue : std::int32_t {
    wTotalDemand = 1, wCuDemand, wFromWell, wFromSw, wFromSoil, wTotalSupply, wTotalShort, wCuShort,
    wTotalCu, wToSoil, wTotalReturn, wLoss, wCarried, wTotalUse, wFromRiver, wToFromGw, wFromSalvage,
    wFromSoil2, wSupply
};
static_assert(wSupply == nwelO);

// Structure-summary records (*.b67); no name table.
enum SummaryValue : std::int32_t {
    xAreaSprinkler = 1, xAreaGw, xArea, xDemand, xCuDemand, xSw, xConveyance, xConveyanceLoss, xMaxEff,
    xSwToCu, xSwToSoil, xSwReturn, xSwLoss, xSwEff, xGw, xCapacity, xFloodEff, xSprinklerEff, xGwToCu,
    xGwToSoil, xGwReturn, xGwLoss, xGwEff, xSoil, xCu, xCuFromSoil, xTotalCu, xReturn, xType, xDiversion,
    xWell
};
static_assert(xWell == nsumO);

// ---- plan records (*.b68) --------------------------------------------------------
//
// Record ((iyr - iyr1) * 12 + mon - 1) * nplan + np of plan np and month
// mon (recmon with no header): the plan's ID, its river node's ID, the
// calendar year and the name of the month, the values of its type, then
// either the storage at the start and at the end of the month as flows over
// the month (reuse and out-of-priority plans, types 3, 5 and 9) or the
// report switch and the month's status (" On" or "Off"), and last the
// performance value; the rest of the record is zeros.
//
// T&C plans (type 1): delivered, demand, 20 sources, shortage, total and
// four places of re-diverted storage.
inline constexpr Field planSources[] = {
    {"cplnid", FieldKind::text, 12}, {"cstaid", FieldKind::text, 12}, {"iyrmo", FieldKind::int4},
    {"xmonam", FieldKind::text, 4},  {"v", FieldKind::real4, 4, 28},   {"switch", FieldKind::text, 3},
    {"status", FieldKind::text, 3},  {"plnperf", FieldKind::real4}};
// Well-augmentation plans (types 2 and 10): delivered, demand, 20 sources,
// shortage and total.
inline constexpr Field planWells[] = {
    {"cplnid", FieldKind::text, 12}, {"cstaid", FieldKind::text, 12}, {"iyrmo", FieldKind::int4},
    {"xmonam", FieldKind::text, 4},  {"v", FieldKind::real4, 4, 24},   {"switch", FieldKind::text, 3},
    {"status", FieldKind::text, 3},  {"plnperf", FieldKind::real4}};
// Reuse-reservoir and out-of-priority plans (types 3, 5 and 9): supply, 20
// uses and their total, and the storage.
inline constexpr Field planStorage[] = {
    {"cplnid", FieldKind::text, 12}, {"cstaid", FieldKind::text, 12}, {"iyrmo", FieldKind::int4},
    {"xmonam", FieldKind::text, 4},  {"v", FieldKind::real4, 4, 22},   {"pstoi", FieldKind::real4},
    {"psto2", FieldKind::real4},     {"plnperf", FieldKind::real4}};
// Other plans (types 4, 6, 7 and 11): supply, 20 uses and their total.
inline constexpr Field planUses[] = {
    {"cplnid", FieldKind::text, 12}, {"cstaid", FieldKind::text, 12}, {"iyrmo", FieldKind::int4},
    {"xmonam", FieldKind::text, 4},  {"v", FieldKind::real4, 4, 22},   {"switch", FieldKind::text, 3},
    {"status", FieldKind::text, 3},  {"plnperf", FieldKind::real4}};
// Recharge plans (type 8): recharge, supply, 20 uses and their total.
inline constexpr Field planRecharge[] = {
    {"cplnid", FieldKind::text, 12}, {"cstaid", FieldKind::text, 12}, {"iyrmo", FieldKind::int4},
    {"xmonam", FieldKind::text, 4},  {"v", FieldKind::real4, 4, 23},   {"switch", FieldKind::text, 3},
    {"status", FieldKind::text, 3},  {"plnperf", FieldKind::real4}};

// The record of a plan type: its fields, the number of values in it and
// whether the storage pair takes the place of the two texts.  A type
// outside 1 .. 11 has no record (no fields, no values).
struct PlanLayout {
    Layout fields;
    std::int32_t values = 0;
    bool storage = false;
};
PlanLayout planLayout(std::int32_t type);

// Writes records rec .. rec + nrec - 1 of file f in one write: record j
// holds f.values reals v(1..f.values, j), the rest of the record zeros.
// The block is built in buf; tables or a buffer too small for the block
// are a fault (io::Error).
void putvals(const ResultFile& f, std::int32_t rec, const Arr2<float>& v, std::int32_t nrec, io::Record& buf);
// The same for a file of one value per record, from v(1..nrec).
void putvals(const ResultFile& f, std::int32_t rec, const Arr1<float>& v, std::int32_t nrec, io::Record& buf);
// Reads the f.values reals of record rec into v (v.size() of them at
// most).  end: the record is past the end of the file.
io::Status getvals(const ResultFile& f, std::int32_t rec, std::span<float> v);

}  // namespace tav
