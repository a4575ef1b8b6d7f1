/*
 * Reads one month of daily station records from an open unit into the columns of a table and adds
 * the mean of each column as element 32. Because the unit's position carries over from one call to
 * the next, the months must be asked for in file order, and a record read too far is stepped back
 * over. Unreadable or surplus records stop the run through badRecord and tooMany; columns without
 * a record are cleared.
 */
#include "input/daydata.h"

#include <array>
#include <string>

#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// Entry itype - 1 belongs to file kind itype, so the order is fixed; dailyFileLabel returns an
// empty view outside 1 to 12.
constexpr std::array<std::string_view, 12> labels = {
    "Daily stream file (*.rid)             file 81", "Daily demand file (*.ddd)             file 82",
    "Daily instream flow file (*.ifd)      file 83", "Daily well demand data (*.wed)        file 84",
    "Daily reservoir target file (*.tad)   file 85", "Daily reservoir evaporation (*.evd)   file 86",
    "Daily delay table data (*.dld)        file 87", "Daily historic stream file (*.riy)    file 81",
    "Daily historic diversion file (*.ddy) file 82", "Daily well pumping file (*.wey)       file 84",
    "Daily consumptive IWR (*.ddy)         file 88", "Daily historic reservoir EOD (*.eoy)  file 85",
};

constexpr float acftPerCfsDay = 1.9835f;

void echoHeading(std::int32_t nlog, std::int32_t itype) {
    io::writef(nlog, "(60('_'))", {});
    io::writef(nlog, "('  Daydata; for ',a45)", {io::Text<45>(dailyFileLabel(itype))});
    io::writef(nlog, "()", {});
    std::array<std::int32_t, 31> days{};
    for (int d = 1; d <= 31; ++d) days[std::size_t(d - 1)] = d;
    io::writef(nlog, "('ID                 #   YR  MON',31i10,'   Ave-cfs  Total-af')", {io::seq(days.data(), 31)});
    io::writef(nlog, "('____________   _____ ____ ____',33(1x,9('_')))", {});
}

std::string yearMonth(std::int32_t iyr, std::int32_t imo) { return i5(iyr) + i5(imo); }

[[noreturn]] void badRecord(std::int32_t nf, std::int32_t iyr, std::int32_t imo) {
    logBlock({"  Daydata; Problem reading the daily records of year, month" + yearMonth(iyr, imo)});
    problemRecord("Daydata", nf, io::nameOf(nf));
    stopin("Daydata");
}

// The month's block goes on past the stations of the kind: the records
// left over would stand at the head of every later month.
[[noreturn]] void tooMany(std::int32_t nf, std::int32_t num, std::int32_t iyr, std::int32_t imo) {
    logBlock({"  Daydata; Problem the daily file holds more records for year, month" + yearMonth(iyr, imo),
              "          than the" + i5(num) + " stations of its kind",
              "          File name: " + io::nameOf(nf), "          Record (next line):", io::lastRecord(nf)});
    stopin("Daydata");
}

}  // namespace

std::string_view dailyFileLabel(std::int32_t itype) {
    if (itype < 1 || itype > std::int32_t(labels.size())) return {};
    return labels[std::size_t(itype - 1)];
}

std::int32_t daydata(std::int32_t iout, std::int32_t nf, std::int32_t itype, std::int32_t maxn, std::int32_t num,
                     std::int32_t nlog, std::int32_t iyr, std::int32_t imo, std::int32_t imd, Arr2<float>& qdx,
                     Arr1<io::Text<12>>& ids) {
    (void)maxn;
    if (iout == 1) echoHeading(nlog, itype);
    std::int32_t taken = 0;
    std::int32_t year = 0, month = 0;
    io::Text<12> id;
    const auto next = [&](io::Seq<float> days) {
        const io::ReadResult r = io::readf(nf, dailyRecord, {year, month, id, days});
        // A record that fails to parse is no error if endsData recognises its text as the end of
        // the data.
        if (r.error() && endsData(io::lastRecord(nf))) return io::Status::end;
        return r.status;
    };
    if (io::isOpen(nf)) {
        for (std::int32_t k = 1; k <= num; ++k) {
            // The values land in column k before the record's month is known. If it belongs to
            // another month, taken stays at k - 1 and the clearing loop at the end wipes the
            // column.
            const io::Status st = next(qdx.seq1(1, 31, k));
            if (st == io::Status::end) break;
            if (st == io::Status::error) badRecord(nf, iyr, imo);
            // On the first record a year of 0 goes on to the next test instead, which steps back
            // over it.
            if (year == 0 && k > 1) break;
            if (year != iyr || month != imo) {
                io::backspace(nf);
                break;
            }
            ids(k) = io::adjustl(id);
            float sum = 0;
            // Days past imd stay out of the mean: in a month of 28 days the fields 29 to 31 are
            // read but not added.
            for (std::int32_t d = 1; d <= imd; ++d) sum += qdx(d, k);
            qdx(32, k) = sum / float(imd);
            taken = k;
            if (iout == 1)
                io::writef(nlog, "(a12,3x,3i5,32f10.2,f10.0)",
                           {ids(k), k, year, month, qdx.seq1(1, 32, k), qdx(32, k) * acftPerCfsDay * float(imd)});
        }
        // Every station of the kind has its record: the next record must
        // open another month (or end the data).
        if (taken == num && num > 0) {
            // The look-ahead reads into scratch space, so that it neither overwrites column num
            // nor needs a column beyond it.
            Arr1<float> scratch(31);
            const io::Status st = next(scratch.seq(1, 31));
            if (st == io::Status::ok && year != 0 && year == iyr && month == imo) tooMany(nf, num, iyr, imo);
            // An unreadable record is also stepped back over, so that the next call meets and
            // reports it.
            if (st != io::Status::end) io::backspace(nf);
        }
    }
    // For a unit that is not open taken is still 0, so all num columns are cleared, means
    // included.
    for (std::int32_t k = taken + 1; k <= num; ++k) {
        ids(k) = "";
        for (std::int32_t d = 1; d <= 32; ++d) qdx(d, k) = 0;
    }
    return taken;
}

}  // namespace tav
