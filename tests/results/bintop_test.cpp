/*
 * Checks bintop by comparing the header bytes it writes with bytes built by hand, then by reading
 * headers back into a reset model. The second argument picks the direction: 0 writes the header
 * from the global model, 1 reads it back, and the other values tried here (2 and -1) do nothing.
 * Model, units and log are shared state, so a test opens a unit before calling bintop, and a
 * read-back test resets the model first so that old values cannot pass for read ones. Snapshot
 * carries the model across that reset for comparison. The damage tests overwrite or cut a good
 * header and expect a stop with an exact log message.
 */
#include "results/bintop.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "results/results_fixture.h"

namespace tav {
namespace {

using Bintop = ResultsTest;

// Records laid out by hand: little-endian 4-byte numbers, blank-padded
// texts, each record padded with zeros to the file's record length.
class Bytes {
public:
    explicit Bytes(std::size_t recl) : recl_(recl) {}
    Bytes& i(std::int32_t v) {
        // Lowest byte first, so 1950 (0x079E) becomes 9E 07 00 00. The cast to unsigned keeps the
        // shift free of sign extension, and a negative value comes out as its two's complement
        // bytes.
        for (int k = 0; k < 4; ++k) cur_ += char((std::uint32_t(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    // The bit pattern is written, not a converted number, so a version such as 12.5f can be
    // compared exactly after a round trip.
    Bytes& r(float v) { return i(std::bit_cast<std::int32_t>(v)); }
    Bytes& a(std::string_view t, std::size_t w) {
        // Text longer than the field is cut and shorter text is padded with blanks, so the next
        // field starts at the same offset whatever the text. An empty text gives w blanks, not
        // zeros.
        std::string s(t.substr(0, std::min(t.size(), w)));
        s.resize(w, ' ');
        cur_ += s;
        return *this;
    }
    // Ends the record.
    Bytes& end() {
        EXPECT_LE(cur_.size(), recl_) << "a record longer than its file's";
        // Resizing also cuts a record that is too long. The check above then reports the fault
        // while later records still start at multiples of recl_.
        cur_.resize(recl_, '\0');
        all_ += cur_;
        cur_.clear();
        return *this;
    }
    const std::string& str() const { return all_; }
    // Counts finished records; fields added since the last end() are still in cur_ and appear
    // neither here nor in str().
    std::size_t records() const { return all_.size() / recl_; }

private:
    std::size_t recl_;
    // cur_ collects the fields of the open record, all_ the padded records already closed by
    // end().
    std::string cur_, all_;
};

// The header of the small basin, laid out field by field, for a file of
// record length recl whose label record holds `labels` labels, the first
// `cfs` of them " CFS".
std::string smallHeader(std::size_t recl, int labels, int cfs) {
    // Five fixed records come first (title, years, counts, month names, month days), so the nodes
    // start at record 6. The last two fixed ones are the extra reservoir record and the unit
    // labels, which makes the 7 in the sum below.
    Bytes b(recl);
    b.a("Tavilent", 8).r(12.5f).a("2024/05/01", 10).end();
    b.i(1950).i(1952).end();
    // In order: numsta, numdiv, numifr, numres, numown, nrsact, numrun, numdivw, numdxw and
    // mamparm, then three label counts that also appear in the cases of the first test. The damage
    // tests reach a count by its place here, for example numown at byte 4 * 4 of the record.
    for (std::int32_t v : {5, 2, 1, 2, 3, 1, 2, 2, 3, 40, 37, 29, 19}) b.i(v);
    b.end();
    for (const char* m : {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
                          "TOT", "AVE"})
        b.a(m, 4);
    b.end();
    for (std::int32_t d : {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) b.i(d);
    b.end();
    int k = 0;
    for (const char* n : {"ND_A", "ND_B", "ND_C", "ND_D", "ND_T"})
        b.i(++k).a(n, 12).a(std::string("Node ") + n, 24).end();
    b.i(1).a("DIV1", 12).a("Upper ditch", 24).i(2).end();
    b.i(2).a("DIV2", 12).a("Lower ditch", 24).i(4).end();
    b.i(1).a("ISF1", 12).a("Lower minimum flow", 24).i(4).end();
    // After the name come the river node, the on/off switch and the first account. The accounts of
    // a reservoir run up to the next record's first account, so 1, 3, 4 gives RES1 two accounts
    // and RES2 one. That is why a record past the last reservoir is needed.
    b.i(1).a("RES1", 12).a("Main reservoir", 24).i(3).i(1).i(1).end();
    b.i(2).a("RES2", 12).a("Side reservoir", 24).i(5).i(0).i(3).end();
    b.i(3).a("", 12).a("", 24).i(0).i(0).i(4).end();  // one past the last reservoir
    b.i(1).a("GAGE1", 12).a("Tributary gage", 24).i(5).end();
    b.i(2).a("GAGE2", 12).a("Outlet gage", 24).i(4).end();
    b.i(1).a("WEL1", 12).a("Upper ditch well", 24).i(2).end();
    b.i(2).a("WEL2", 12).a("Tributary well", 24).i(5).end();
    // The names are taken from the tables in memory at the time of the call, so call this while
    // the model that was written is still loaded.
    for (const auto* table : {&parmcom.prmdiv, &parmcom.prmres, &parmcom.prmwel})
        for (int p = 1; p <= 40; ++p) b.i(p).a((*table)(p).view(), 24).end();
    b.i(labels);
    // With 37 labels and cfs 34, labels 1 to 34 are " CFS" and 35 to 37 are "  NA". The record
    // takes 4 + 37 * 4 = 152 bytes, which fits in 160.
    for (int l = 1; l <= labels; ++l) b.a(l <= cfs ? " CFS" : "  NA", 4);
    b.end();
    EXPECT_EQ(b.records(), 141u);  // 7 + 5 + 2 + 1 + 2 + 2 + 2 + 3 x 40
    return b.str();
}

TEST_F(Bintop, HeadersOfTheSmallBasinByteForByte) {
    // The unit-label record is what tells the files apart.
    struct Case {
        std::int32_t unit;
        std::size_t recl;
        // For unit 67 cfs is 0, so its 19 labels are all "  NA".
        int labels, cfs;
    } cases[] = {{42, 92, 19, 19}, {43, 160, 37, 34}, {44, 160, 29, 27}, {49, 160, 37, 34},
                 {50, 160, 29, 27}, {65, 92, 19, 19},  {67, 124, 19, 0}};
    openAll(io::Open::replace);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        bintop(c.unit, 0, ind.nlog, 0);
        EXPECT_EQ(ind.numtop, 141);
        EXPECT_EQ(file("b" + std::to_string(c.unit)), smallHeader(c.recl, c.labels, c.cfs));
    }
    // The loop never calls bintop for units 45 and 68, so this shows that writing the other seven
    // headers puts nothing into their files.
    EXPECT_EQ(file("b45"), "");  // the files without a header get none
    EXPECT_EQ(file("b68"), "");
    EXPECT_EQ(log(), "");
}

// Every field of the model a header fills, to compare two models.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<std::int32_t> ints;
    float ver;

    static Snapshot take() {
        Snapshot s;
        s.ver = ind.ver;
        s.texts.push_back(std::string(charx.vdate.view()));
        for (std::int32_t m = 1; m <= 14; ++m) s.texts.push_back(std::string(charx.xmonam(m).view()));
        // The counts are stored as well as used: they set how many table entries are compared
        // below, so a wrong count shows up even where the entries agree.
        for (std::int32_t v : {ind.iystr0, ind.iyend0, ind.numsta, ind.numdiv, ind.numifr, ind.numres, ind.numown,
                               ind.nrsact, ind.numrun, wel.numdivw, wel.numdxw, ind.numtop})
            s.ints.push_back(v);
        for (std::int32_t m = 1; m <= 12; ++m) s.ints.push_back(sy1.mthday(m));
        // Collects ID and name for entries 1 to n, plus the river node where the table has one.
        // The nodes themselves pass nullptr, because their records hold no node number.
        auto add = [&](const Arr1<io::Text<12>>& id, const Arr2<io::Text<4>>& name, const Arr1<std::int32_t>* node,
                       std::int32_t n) {
            for (std::int32_t k = 1; k <= n; ++k) {
                s.texts.push_back(std::string(id(k).view()) + words(name, k));
                if (node) s.ints.push_back((*node)(k));
            }
        };
        add(cid.cstaid, sy1.stanam, nullptr, ind.numsta);
        add(cid.cdivid, sy1.divnam, &dv1.idvsta, ind.numdiv);
        add(cid.cifsid, sy1.ifrnam, &ifr.ifrnod, ind.numifr);
        add(cid.cresid, sy1.resnam, &rs1.irssta, ind.numres);
        add(cid.crisid, sy1.runnam, &sy2.irusta, ind.numrun);
        add(wel.cdividw, wel.divnamw, &wel.idvstaw, wel.numdivw);
        for (std::int32_t k = 1; k <= ind.numres; ++k) s.ints.push_back(rs1.iressw(k));
        // One entry more than there are reservoirs, since the last reservoir's account count is
        // the difference to the entry after it.
        for (std::int32_t k = 1; k <= ind.numres + 1; ++k) s.ints.push_back(rs1.nowner(k));
        for (std::int32_t p = 1; p <= mamparm; ++p)
            s.texts.push_back(std::string(parmcom.prmdiv(p).view()) + std::string(parmcom.prmres(p).view()) +
                              std::string(parmcom.prmwel(p).view()));
        return s;
    }
    // Member by member, so ver must match exactly; that works because its four bytes are copied
    // unchanged through the file.
    bool operator==(const Snapshot&) const = default;
};

TEST_F(Bintop, AHeaderReadIntoAFreshModelGivesBackEveryField) {
    ASSERT_TRUE(openres(resultFile(43), io::Open::replace));
    bintop(43, 0, ind.nlog, 0);
    const Snapshot written = Snapshot::take();
    io::close(43);

    // A report run of another version, before it has read the data set.
    resetModel();
    // The reset model holds a different version from the 12.5 in the file, so the later check on
    // ind.ver can pass only if the read replaced it.
    EXPECT_FLOAT_EQ(ind.ver, 11.622f);
    charx.filbas = "basin";
    ASSERT_TRUE(openres(resultFile(43), io::Open::old));
    bintop(43, 1, ind.nlog, 0);
    EXPECT_EQ(Snapshot::take(), written);
    // The version of the writing program replaces the running one.
    EXPECT_FLOAT_EQ(ind.ver, 12.5f);
    EXPECT_EQ(charx.vdate, "2024/05/01");
    EXPECT_EQ(ind.numtop, 141);
    EXPECT_EQ(rs1.nowner(3) - rs1.nowner(2), 1);  // RES2's one account, from the extra record
    // Names are kept as 4-character words; six of them make the 24 characters, here 14 of text and
    // 10 blanks.
    EXPECT_EQ(words(sy1.resnam, 1), "Main reservoir          ");

    // Written again from what was read: the same bytes.
    const std::string first = file("b43");
    ASSERT_TRUE(openres(resultFile(43), io::Open::replace));
    bintop(43, 0, ind.nlog, 0);
    EXPECT_EQ(file("b43"), first);
}

// Fills every table of the header to its limit.
void fullModel() {
    ind.numsta = maxsta;
    ind.numdiv = maxdiv;
    ind.numifr = maxifr;
    ind.numres = maxres;
    ind.numown = maxown;
    ind.nrsact = maxres;
    ind.numrun = maxrun;
    wel.numdivw = maxdivw;
    wel.numdxw = maxdiv + maxdivw;
    auto fill = [](Arr1<io::Text<12>>& id, Arr2<io::Text<4>>& name, Arr1<std::int32_t>* node, std::int32_t n,
                   const char* kind) {
        for (std::int32_t k = 1; k <= n; ++k) {
            id(k) = kind + std::to_string(k);
            setWords(name, k, std::string(kind) + " number " + std::to_string(k));
            // The remainder keeps the node within 1 to maxsta: k = 1 gives 8, and a k * 7
            // divisible by maxsta gives 1. A node outside that range would make the read stop.
            if (node) (*node)(k) = 1 + (k * 7) % maxsta;
        }
    };
    fill(cid.cstaid, sy1.stanam, nullptr, maxsta, "N");
    fill(cid.cdivid, sy1.divnam, &dv1.idvsta, maxdiv, "D");
    fill(cid.cifsid, sy1.ifrnam, &ifr.ifrnod, maxifr, "I");
    fill(cid.cresid, sy1.resnam, &rs1.irssta, maxres, "R");
    fill(cid.crisid, sy1.runnam, &sy2.irusta, maxrun, "G");
    fill(wel.cdividw, wel.divnamw, &wel.idvstaw, maxdivw, "W");
    for (std::int32_t k = 1; k <= maxres; ++k) rs1.iressw(k) = 1;
    // The loop runs to maxres + 1 so that reservoir 555 also has an end mark: its accounts run
    // from 555 up to, but not including, 556.
    for (std::int32_t k = 1; k <= maxres + 1; ++k) rs1.nowner(k) = k;  // one account each
}

TEST_F(Bintop, HeadersAtTheLimitsOfTheModel) {
    fullModel();
    ASSERT_TRUE(openres(resultFile(44), io::Open::replace));
    bintop(44, 0, ind.nlog, 0);
    const std::int32_t top = 7 + maxsta + maxdiv + maxifr + maxres + maxrun + maxdivw + 3 * mamparm;
    // The literal pins the record count, so a changed model limit fails here instead of moving
    // both sides of the comparisons below together.
    EXPECT_EQ(top, 10118);
    EXPECT_EQ(ind.numtop, top);
    const std::string first = file("b44");
    EXPECT_EQ(first.size(), std::size_t(top) * 160);
    // The record past the last reservoir: position 556, blank, first account 556.
    const std::size_t at = std::size_t(5 + maxsta + maxdiv + maxifr + maxres) * 160;
    Bytes last(160);
    last.i(maxres + 1).a("", 12).a("", 24).i(0).i(0).i(maxres + 1).end();
    EXPECT_EQ(first.substr(at, 160), last.str());

    const Snapshot written = Snapshot::take();
    resetModel();
    charx.filbas = "basin";
    ASSERT_TRUE(openres(resultFile(44), io::Open::old));
    bintop(44, 1, ind.nlog, 0);
    EXPECT_EQ(Snapshot::take(), written);
    ASSERT_TRUE(openres(resultFile(44), io::Open::replace));
    bintop(44, 0, ind.nlog, 0);
    EXPECT_EQ(file("b44"), first);
}

TEST_F(Bintop, EmptySectionsAndTheReservoirRecordOfNoReservoirs) {
    ind.numifr = ind.numrun = wel.numdivw = wel.numdxw = 0;
    ind.numres = ind.numown = ind.nrsact = 0;
    // With no reservoirs the extra record takes its first account from entry 1, so that entry has
    // to be set.
    rs1.nowner(1) = 1;
    ASSERT_TRUE(openres(resultFile(43), io::Open::replace));
    bintop(43, 0, ind.nlog, 0);
    EXPECT_EQ(ind.numtop, 7 + 5 + 2 + 0 + 120);  // numsta + numdiv + numres + 120
    const std::string h = file("b43");
    ASSERT_EQ(h.size(), std::size_t(ind.numtop) * 160);
    Bytes only(160);  // the reservoir section still holds its one record
    only.i(1).a("", 12).a("", 24).i(0).i(0).i(1).end();
    // Record 13: five fixed records, five nodes and two diversions come before it, and the empty
    // instream flow section takes no space.
    EXPECT_EQ(h.substr(std::size_t(5 + 5 + 2) * 160, 160), only.str());

    resetModel();
    charx.filbas = "basin";
    ASSERT_TRUE(openres(resultFile(43), io::Open::old));
    bintop(43, 1, ind.nlog, 0);
    EXPECT_EQ(ind.numres, 0);
    EXPECT_EQ(ind.numtop, 134);
}

TEST_F(Bintop, OtherRequestsLeaveFileAndModelAlone) {
    openAll(io::Open::replace);
    bintop(43, 0, ind.nlog, 0);
    const std::string h = file("b43");
    const Snapshot before = Snapshot::take();
    for (std::int32_t iotype : {2, -1}) {
        // The last argument is nonzero as in the echo test, so the empty log below shows that
        // these requests do not echo either.
        bintop(43, iotype, ind.nlog, 21);
        bintop(44, iotype, ind.nlog, 21);
    }
    EXPECT_EQ(file("b43"), h);
    EXPECT_EQ(file("b44"), "");
    EXPECT_EQ(Snapshot::take(), before);
    EXPECT_EQ(log(), "");
}

TEST_F(Bintop, TheEchoOfAHeaderRead) {
    ASSERT_TRUE(openres(resultFile(44), io::Open::replace));
    bintop(44, 0, ind.nlog, 21);
    EXPECT_EQ(log(), "Tavilent 12.5 2024/05/01\n");  // the version written, free-format
    fresh();
    ASSERT_TRUE(openres(resultFile(44), io::Open::old));
    bintop(44, 1, ind.nlog, 21);
    const std::vector<std::string> l = testkit::lines(log());
    // Looks for one whole line, so blanks count, trailing ones included. Neither the order of the
    // lines nor other lines in the log are checked; a failure prints the line that was wanted.
    auto has = [&](const std::string& line) {
        return std::find(l.begin(), l.end(), line) != l.end() ? ::testing::AssertionSuccess()
                                                               : ::testing::AssertionFailure() << line;
    };
    EXPECT_TRUE(has("#    1    1 Tavilent      12.502024/05/01"));
    EXPECT_TRUE(has("#    2    1 1950 1952"));
    EXPECT_TRUE(has("#    3    1    5    2    1    2    3    1    2    2    3   40"));
    EXPECT_TRUE(has("#    4    1 JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP  OCT  NOV  DEC  TOT  AVE "));
    // This summary line is expected to show just the first eight characters of the date, while the
    // record line above shows all ten.
    EXPECT_TRUE(has("# codename, ver, vdate   Tavilent    12.502024/05/"));
    EXPECT_TRUE(has("# numdivw=      2"));
    EXPECT_TRUE(has("# xmonam =   JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP  OCT  NOV  DEC  TOT  AVE "));
    EXPECT_TRUE(has("# nwelO  =     19"));
    EXPECT_TRUE(has("# Reservoirs"));
    EXPECT_TRUE(has("#    # rec# ID           Name                      Riv# OnOff Own#"));
    EXPECT_TRUE(has("# ____ ____ ____________ ________________________  ____ _____ ____"));
    // The first number is the record in the file, the second the position in its section: node 2
    // is record 5 + 2 = 7.
    EXPECT_TRUE(has("#    7    2 ND_B         Node ND_B               "));
    EXPECT_TRUE(has("#   11    1 DIV1         Upper ditch                  2"));
    EXPECT_TRUE(has("#   16    3                                           0    0    4"));
    EXPECT_TRUE(has("#   21    1 Total_Demand            "));
    EXPECT_TRUE(has("#  141    1 CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS CFS "
                    "CFS CFS CFS CFS CFS CFS CFS CFS  NA  NA"));
}

// ---- foreign and damaged files ---------------------------------------------------

class BintopDamage : public Bintop {
protected:
    // The header of *.b43 with its bytes changed, read back.
    int readDamaged(std::size_t at, const std::string& bytes, std::size_t keep = std::string::npos) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function returning int.
        EXPECT_TRUE(openres(resultFile(43), io::Open::replace));
        bintop(43, 0, ind.nlog, 0);
        std::string h = file("b43");
        // The unit is closed before the file is rewritten by name, and the later open then reads
        // the damaged bytes.
        io::close(43);
        h.replace(at, bytes.size(), bytes);
        testkit::writeFile(dir.path() / "basin.b43", h.substr(0, keep));
        resetModel();
        charx.filbas = "basin";
        fresh();
        if (!openres(resultFile(43), io::Open::old)) return -2;
        return stopCode([] { bintop(43, 1, ind.nlog, 0); });
    }
    // Same byte order as Bytes::i, for patching a single number in place.
    static std::string le(std::int32_t v) {
        std::string s;
        for (int k = 0; k < 4; ++k) s += char((std::uint32_t(v) >> (8 * k)) & 0xFF);
        return s;
    }
};

TEST_F(BintopDamage, StopsNamingTheFile) {
    struct Case {
        const char* what;
        std::size_t at;
        std::string bytes;
        std::size_t keep;
        std::string why;
        // Record n starts at (n - 1) * 160, and a node number sits 40 bytes in, after 4 + 12 + 24.
        // Limits can come from the file itself: nodes are checked against its 5 nodes, not maxsta.
        // Setting RES2's first account to 9 makes reservoir 1 run from 1 to 8, reported at record
        // 16 once the reservoir section is read. In the text file, records 1 and 2 pass and the
        // first count, four 'x' bytes, reads as 2021161080.
        std::string counts;
    } cases[] = {
        {"a file shorter than its header", 0, "", 140 * 160,
         "   The file ends before record 141 of its header", " Bintop; numtop, j1 0 141"},
        {"no header at all", 0, "", 0, "   The file ends before record 1 of its header",
         " Bintop; numtop, j1 0 1"},
        {"more nodes than the model holds", 2 * 160, le(maxsta + 1), std::string::npos,
         "   The header count numsta = 3001 is outside 0 to 3000", " Bintop; numtop, j1 0 3"},
        {"a negative count", 2 * 160 + 4 * 4, le(-3), std::string::npos,
         "   The header count numown = -3 is outside 0 to 555", " Bintop; numtop, j1 0 3"},
        {"more switched-on reservoirs than reservoirs", 2 * 160 + 5 * 4, le(3), std::string::npos,
         "   The header count nrsact = 3 is outside 0 to 2", " Bintop; numtop, j1 0 3"},
        {"more name-table entries than the tables hold", 2 * 160 + 9 * 4, le(41), std::string::npos,
         "   The header count mamparm = 41 is outside 1 to 40", " Bintop; numtop, j1 0 3"},
        {"accounts outside the account table", 14 * 160 + 48, le(9), std::string::npos,
         "   The accounts of reservoir 1 (1 to 8) are not among its 3", " Bintop; numtop, j1 0 16"},
        {"more unit labels than the record holds", 140 * 160, le(40), std::string::npos,
         "   The header's unit labels (40) do not fit its 160-byte record", " Bintop; numtop, j1 0 141"},
        {"a file cut inside its last record", 0, "", 140 * 160 + 100,
         "   The file ends before record 141 of its header", " Bintop; numtop, j1 0 141"},
        {"a month of more days than a month's day slots", 4 * 160 + 4, le(32), std::string::npos,
         "   Record 5 gives 32 days to month 2, outside 0 to 31", " Bintop; numtop, j1 0 5"},
        // Records 11 to 20 are the diversions, the instream flow, the
        // reservoirs, the gages and the wells; a node follows ID and name.
        {"a diversion at no node of the river", 10 * 160 + 40, le(99999), std::string::npos,
         "   Record 11 gives the river node 99999, outside 1 to 5", " Bintop; numtop, j1 0 11"},
        {"an instream flow at node 0", 12 * 160 + 40, le(0), std::string::npos,
         "   Record 13 gives the river node 0, outside 1 to 5", " Bintop; numtop, j1 0 13"},
        {"a reservoir past the last node", 14 * 160 + 40, le(6), std::string::npos,
         "   Record 15 gives the river node 6, outside 1 to 5", " Bintop; numtop, j1 0 15"},
        {"a gage at a negative node", 16 * 160 + 40, le(-1), std::string::npos,
         "   Record 17 gives the river node -1, outside 1 to 5", " Bintop; numtop, j1 0 17"},
        {"a well at no node of the river", 19 * 160 + 40, le(99999), std::string::npos,
         "   Record 20 gives the river node 99999, outside 1 to 5", " Bintop; numtop, j1 0 20"},
        {"a text file", 0, std::string(160 * 3, 'x'), 160 * 3,
         "   The header count numsta = 2021161080 is outside 0 to 3000", " Bintop; numtop, j1 0 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the model reset and partly read, so it is built again before the
        // next good header is written.
        rebuild();
        EXPECT_EQ(readDamaged(c.at, c.bytes, c.keep), 1);
        // The whole log is compared, so a damaged header must give exactly these four lines.
        // numtop is still 0 in them, and j1 is the record at which reading stopped.
        EXPECT_EQ(log(), " Bintop; Problem reading binary file\n"
                         "   File name: basin.b43\n" +
                             c.why + "\n" + c.counts + "\n");
        EXPECT_EQ(console.screen(), "  Bintop; Problem see log file (*.log)\nStop 1\n");
    }
}

}  // namespace
}  // namespace tav
