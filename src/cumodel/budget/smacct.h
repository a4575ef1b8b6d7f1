// The soil-moisture account of one structure in the farm budget: its
// start, the winter carry-over that sits in the soil, the fill with water
// the crops left on the land, and the draw when the delivery falls short.
// The holdings and the month's amounts are in the block soil.
#pragma once

namespace cu {

// Zero the structure's soil tables and year notes (at its start).
void smclear();

// Start of structure i with `cap`, the soil capacity of its first year
// (acre-feet): empty for the presimulation, the presimulation's end holdings
// (cut to the capacity) for the final run, the control file's fractions of
// the capacity otherwise.  With ground water first on sprinklers the land
// of those sprinklers holds none at the start.
void smstart(int i, float cap);
// Start of year m: a capacity below last year's (less acreage) cuts every
// holding by the same share, with a note for the year.
void smyear(int m, float capprev, float cap);
// End of structure i in the presimulation: its holdings start the final run.
void smkeep(int i);

// The winter carry-over of budgeted month l of year m: `wco` holds the
// month's addition on entry and the month's balance after, `prev` is the
// balance of the month before; the carry-over fits the room the holdings
// leave in `cap` and meets the requirement `iwr` first.  Returns what is
// left of the requirement (-999 when iwr is missing) and sets the month's
// room spcapz.
float smwco(int i, int m, int l, float& wco, float prev, float cap, float iwr);
// The same for a month that is not budgeted: the balance only.
void smskip(int i, int m, int l, float& wco, float prev);

// Where the fill is, for the stop on a negative fill: structure, year,
// month, pass of the budget, and its junior farm delivery and junior crop
// use from the diversion.
struct Smat {
    int i = 0, m = 0, l = 0, itime = 0;
    float holdfj = 0, holdj = 0;
};
// Fills the soil with the senior, junior and other water left on the land
// (as, aj, ao); with sharing (ismshr 1) senior water takes the room of the
// other classes and junior water that of other water, pushing them out.
void smfill(const Smat& at, float as, float aj, float ao);

// What the crops of each land category still need after the diversion:
// surface water only, flood and sprinkler; surface and ground water, flood
// and sprinkler.  The draw lowers gf and gs, which ground water may meet.
struct Smneed {
    float sf = 0, ss = 0, gf = 0, gs = 0;
};
// The crops of structure i draw on the soil in month l of year m when the
// requirement iwrwp is more than the crop use from the diversion cudiv.
void smdraw(int i, int m, int l, float iwrwp, float cudiv, Smneed& need);
// The holdings at the end of month l of year m, into the month's tables.
void smeom(int m, int l);

}  // namespace cu
