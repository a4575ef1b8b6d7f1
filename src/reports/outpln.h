// The plan summary *.xpl (unit 21) from the plan results *.b68 (unit 68):
// for each plan its header, the rules of its use table, and a table a year
// of its monthly records with their total; then, for the plan types 7, 9,
// 8, 2 and 10 that have plans, the yearly totals of all their plans and the
// average year.
#pragma once

namespace tav {

// Writes the summary for the report period iystr .. iyend of results
// written from iystr0 on, in the output units of the run.  A record the
// plan results do not hold stops the run, naming the file and the record.
void outpln();

}  // namespace tav
