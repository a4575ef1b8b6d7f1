// The daily-diversion store: every record of *.ddd, 31 daily diversions
// (cfs) of one structure and month, in a scratch file that the split and
// the farm budget fetch by record number.  The store is gone when the run
// ends.
#pragma once

#include <array>

namespace cu {

using Dayq = std::array<float, 31>;

// Checks *.ddd record by record (every structure of the file in every
// month from January of its first year, in one order) and copies it to
// the store; the index dddid holds the structures of a month, idddp the
// place of each structure of the run in it.
void ddstore();

// The record of study year m, month k and index place n.  One that the
// store does not hold stops the run.
int dddrec(int m, int k, int n);
void dddget(int rec, Dayq& q);
void dddput(int rec, const Dayq& q);

}  // namespace cu
