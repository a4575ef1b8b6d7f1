/*
 * Reads one twelve-month record at a time for the monthly input, converts rows for storage and
 * ends the run with a logged message when a record cannot be read. The readers share one order of
 * steps: the formatted read, the test for the end of the data, the test for a read error, then the
 * ID moved to the left edge. A caller therefore sees either true with a row or false at the end,
 * since a bad record does not return. ind.infile decides whether file names come from the registry
 * or from the response file.
 */
#include "input/mdaread.h"

#include <string>

#include "common/charx.h"
#include "common/ind.h"
#include "common/sy1.h"
#include "frame/getfile.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

void logLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) logLine(l);
}

// A read that met the end of the data: the end of the file, the end mark,
// or a unit nobody opened (a series the data set does not give).
bool endOfData(std::int32_t unit, const io::ReadResult& r) {
    // The unit is tested before its last record is asked for, so the end mark is looked for only
    // on an open unit.
    return r.end() || !io::isOpen(unit) || endsData(io::lastRecord(unit));
}

}  // namespace

bool baseflowMode() { return ind.ioptio == 1 || ind.ioptio == 9; }

void stopMdainp() { stopin("  Stopped in Mdainp, see log file (*.log)", " Stopped in Mdainp"); }

void mdaStop(std::initializer_list<std::string_view> lines) {
    logBlock(lines);
    stopMdainp();
}

void mdaStopAfterBlank(std::initializer_list<std::string_view> lines) {
    logLine("");
    logLines(lines);
    stopMdainp();
}

void logRule(std::initializer_list<std::string_view> lines) {
    logLine(rule72());
    logLines(lines);
}

void mdaEnd(std::int32_t unit, const io::Text<256>& name) {
    mdaStopAfterBlank({" Mdainp; Problem.", "         End of file # " + i4(unit) + " encountered",
                       "         File name: " + name.str()});
}

void mdaBadRecord(std::int32_t unit, const io::Text<256>& name) {
    logLine("");
    logLines({"  Mdainp; Problem reading file # " + i4(unit), "          File name: " + name.str()});
    // The record, so that the user need not look for it.
    if (io::isOpen(unit) && io::recordsRead(unit) > 0) {
        logLine("          Problem record (next line):");
        logLine(io::lastRecord(unit));
    }
    stopMdainp();
}

void recordYear(std::string_view fileLabel, std::string_view stationLabel, std::int32_t yearRead,
                std::int32_t yearExpected) {
    mdaStopAfterBlank({io::formatf("('  Mdainp; Problem Reading File = ',a32)", {io::Text<32>(fileLabel)}),
                       "          The file is inconsistent with the number of",
                       io::formatf("('          stations in the Station file = ',a16)", {io::Text<16>(stationLabel)}),
                       io::formatf("('          Year read = ',i5,' Year expected = ',i5)", {yearRead, yearExpected})});
}

bool readMonthly(std::int32_t unit, const io::Text<256>& name, std::int32_t& year, io::Text<12>& id,
                 Arr1<float>& xrow) {
    const io::ReadResult r = io::readf(unit, io::tsMonthly, {year, id, xrow.seq(1, 12)});
    // This test comes before the error test because a record holding the end mark need not fit the
    // format; the other order could stop the run at a normal end of the data.
    if (endOfData(unit, r)) return false;
    if (r.error()) mdaBadRecord(unit, name);
    id = io::adjustl(id);
    return true;
}

bool readMonthly(std::int32_t unit, const io::Text<256>& name, std::int32_t& year, io::Text<12>& id,
                 Arr1<float>& xrow, float& extra) {
    const io::ReadResult r = io::readf(unit, io::tsMonthly, {year, id, xrow.seq(1, 12), extra});
    if (endOfData(unit, r)) return false;
    if (r.error()) mdaBadRecord(unit, name);
    id = io::adjustl(id);
    return true;
}

void toCfs(Arr1<float>& xrow, float factor) {
    // With a factor of 2 and a month of 30 days, 600 becomes 600 / (2 * 30) = 10. The factor must
    // not be 0, and mthday must follow the same month order as the row.
    for (std::int32_t m = 1; m <= 12; ++m) xrow(m) /= factor * float(sy1.mthday(m));
}

bool readAnnual(std::int32_t unit, const io::Text<256>& name, io::Text<12>& id, Arr1<float>& xrow) {
    const io::ReadResult r = io::readf(unit, annualAverageRecord, {id, xrow.seq(1, 12)});
    if (endOfData(unit, r)) return false;
    if (r.error()) mdaBadRecord(unit, name);
    id = io::adjustl(id);
    return true;
}

void mdaName(std::int32_t nf, std::int32_t slot, std::string_view failName, io::Text<256>& filena) {
    if (ind.infile == 1) {
        filena = charx.filreg(slot);
        return;
    }
    // Set before the read because both stops below print it; only a successful read replaces it
    // with the record.
    filena = failName;
    std::string rec;
    const io::Status st = io::readRecord(nf, rec);
    if (st == io::Status::end) mdaEnd(nf, filena);
    if (st == io::Status::error) mdaBadRecord(nf, filena);
    filena = rec;
}

bool ownFile(std::int32_t nf, std::int32_t slot, std::string_view failName, std::string_view heading) {
    logLine(rule72());
    logLine(heading);
    mdaName(nf, slot, failName, charx.filena);
    // A blank name, such as an empty response record gives, counts as no file.
    return !nofile(charx.filena) && !charx.filena.blank();
}

void listWarning(std::string_view label) {
    // The first call, before any year is read, warns for the first year.
    const std::int32_t year = ind.iyr != 0 ? ind.iyr : ind.iystr;
    logRule({"  Mdainp; Warning See *.chk for details in year" + i5(year), "          Regarding file: " + text(label),
             "          Note only first occurance (year) is printed"});
}

void storeRow(Arr2<float>& table, std::int32_t column, const Arr1<float>& xrow, float factor) {
    // Multiplies, where toCfs divides: a factor of 2 stores 5 as 10. The row itself stays
    // unchanged, and rows of the table beyond 12 are not touched.
    for (std::int32_t m = 1; m <= 12; ++m) table(m, column) = xrow(m) * factor;
}

}  // namespace tav
