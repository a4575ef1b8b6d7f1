/*
 * Runs the crop characteristics reader cu::rdcch on small texts and checks what it leaves in
 * cu::crops, on the console and in the log. Each test hands a text to read(), which supplies it as
 * the cch input and returns the status of the stop, or -1 when the reader came back normally. The
 * tables are global, so the test that reads twice calls again() before its second run.
 */
#include "cumodel/readers/rdcch.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"

namespace {

using cutest::contains;

// The 16 numbers of a crop after its name and number.
const std::string numbers = "4 15 10 31 35 214 50.0 28.0 55.0 4.0 5.5 2.0 4.0 0 1";

class Rdcch : public cutest::CuRead {
protected:
    int read(const std::string& text) {
        input("cch", text);
        return stops([] { cu::rdcch(); });
    }
    // str() leaves off the blanks that fill up the stored name, so the tests can compare with the
    // bare name.
    static std::string name(int c) { return cu::crops.cpname(c).str(); }
};

TEST_F(Rdcch, CropsInFileOrderWithTheirFields) {
    // Crop numbers out of order; GRASS_PASTURE has two numbers too many on
    // its line; ALFALFA_XX continues on the next line.
    const std::string text = "# crops\n# name and numbers\n"
                             "ALFALFA 7 " + numbers + " 40 30\n"
                             "GRASS_PASTURE 3 " + numbers + " 99 99\n"
                             "ALFALFA_XX, 1, " + numbers + "\n   33 31\n"
                             "WHEAT_FALL_TR 2 9 1 7 15 0 300 40.0 45.0 50.0 3.0 3.5 1.8 3.0 2 0\n";
    ASSERT_EQ(read(text), -1);
    EXPECT_EQ(out(), "Reading Crop Characteristics File\n");
    EXPECT_EQ(cu::crops.ncrop, 4);
    EXPECT_EQ(name(1), "ALFALFA");
    EXPECT_EQ(name(2), "GRASS_PASTURE");
    EXPECT_EQ(name(3), "ALFALFA_XX");
    EXPECT_EQ(name(4), "WHEAT_FALL_TR");
    // WHEAT_FALL_TR carries number 2 in the file but stands fourth, and iwheat holds the position.
    EXPECT_EQ(cu::crops.iwheat, 4);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(cu::crops.cpord(c), c);  // the position, not the file's number
        EXPECT_EQ(cu::crops.cpsoil(c).view(), "NO SOIL        ");
    }
    // Every field of one crop.
    EXPECT_EQ(cu::crops.cpplm(1), 4);
    EXPECT_EQ(cu::crops.cppld(1), 15);
    EXPECT_EQ(cu::crops.cphvm(1), 10);
    EXPECT_EQ(cu::crops.cphvd(1), 31);
    EXPECT_EQ(cu::crops.cpcut1(1), 35);
    EXPECT_EQ(cu::crops.cpmxln(1), 214);
    EXPECT_FLOAT_EQ(cu::crops.cpspt(1), 50);
    EXPECT_FLOAT_EQ(cu::crops.cpfat(1), 28);
    EXPECT_FLOAT_EQ(cu::crops.cpmad(1), 55);
    EXPECT_FLOAT_EQ(cu::crops.cprtd(1), 5.5f);  // the second root depth
    EXPECT_FLOAT_EQ(cu::crops.cpawc(1), 2);
    EXPECT_FLOAT_EQ(cu::crops.cpapd(1), 4);
    EXPECT_EQ(cu::crops.cpsfm(1), 0);
    EXPECT_EQ(cu::crops.cpffm(1), 1);
    // The two numbers that end an alfalfa record, 40 and 30 here. The 99 99 on the line of
    // GRASS_PASTURE are passed over, which leaves its cpcut2 at 0.
    EXPECT_EQ(cu::crops.cpcut2(1), 40);
    EXPECT_EQ(cu::crops.cpcut3(1), 30);
    // Sixteen numbers for a crop that is not alfalfa, eighteen for one that is.
    EXPECT_EQ(cu::crops.cpcut2(2), 0);
    EXPECT_EQ(cu::crops.cpcut2(3), 33);
    EXPECT_EQ(cu::crops.cpcut3(3), 31);
    EXPECT_EQ(cu::crops.cpsfm(4), 2);
    EXPECT_FLOAT_EQ(cu::crops.cprtd(4), 3.5f);
    EXPECT_FALSE(cu::runid.lwarn);
    EXPECT_FALSE(io::isOpen(cu::nin));
}

TEST_F(Rdcch, AlfalfaCuttingPeriodsOf0Take45Days) {
    ASSERT_EQ(read("ALFALFA 1 " + numbers + " 0 0\nALFALFA_B 2 " + numbers + " 0 20\n"), -1);
    EXPECT_EQ(cu::crops.cpcut2(1), 45);
    EXPECT_EQ(cu::crops.cpcut3(1), 45);
    EXPECT_EQ(cu::crops.cpcut2(2), 45);
    // Only a period of 0 is replaced. The 20 stays and brings no warning, hence three warnings for
    // four numbers.
    EXPECT_EQ(cu::crops.cpcut3(2), 20);
    // The warning prints the name 30 wide: ALFALFA has 7 letters and needs 23 blanks, ALFALFA_B
    // has 9 and needs two fewer.
    const std::string pad(30 - 7, ' ');
    EXPECT_EQ(log(), "Reading Crop Characteristics File\n"
                     " Warning: Missing alfalfa cut date 2 in CCH file. Crop name: ALFALFA" + pad +
                         " Set to default of 45.\n"
                         " Warning: Missing alfalfa cut date 3 in CCH file. Crop name: ALFALFA" + pad +
                         " Set to default of 45.\n"
                         " Warning: Missing alfalfa cut date 2 in CCH file. Crop name: ALFALFA_B" + pad.substr(2) +
                         " Set to default of 45.\n");
    EXPECT_TRUE(cu::runid.lwarn);
}

TEST_F(Rdcch, ACropCutShortByTheEndOfTheFileIsDropped) {
    // An alfalfa record needs two cutting periods. Here the file ends after the first, 45, which
    // is a normal end and not a stop.
    ASSERT_EQ(read("CORN 1 " + numbers + "\nALFALFA 2 " + numbers + " 45\n"), -1);
    EXPECT_EQ(cu::crops.ncrop, 1);
    EXPECT_TRUE(cu::crops.cpname(2).blank());
    EXPECT_EQ(cu::crops.iwheat, 0);
}

TEST_F(Rdcch, MoreCropsThanTheTablesHoldStopBeforeStoring) {
    std::string text;
    // The crops share the number 1 on purpose or not at no cost: the reader goes by position, so
    // repeated numbers are accepted.
    for (int c = 1; c <= 70; ++c) text += "CROP" + std::to_string(c) + " 1 " + numbers + "\n";
    ASSERT_EQ(read(text), -1);
    EXPECT_EQ(cu::crops.ncrop, 70);

    again();
    const std::string over = "CROP71 1 " + numbers;
    // The 71st crop stops the run with status 1, and its record is quoted in the message.
    EXPECT_EQ(read(text + over + "\n"), 1);
    const std::string lines = " File scen.cch: more than 70 crops, the limit of drumlex's tables.  Exiting Drumlex.\n"
                              "  Problem record: " + over + "\n";
    EXPECT_EQ(out(), "Reading Crop Characteristics File\n" + lines);
    EXPECT_TRUE(log().ends_with(lines));
    // The last crop that fits is still in its place, not overwritten by the one too many.
    EXPECT_EQ(name(70), "CROP70");
}

TEST_F(Rdcch, ANumberThatCannotBeReadStopsWithTheRecord) {
    // The x stands where an integer is due. The message names the crop, the file and the bad item,
    // then quotes the record.
    EXPECT_EQ(read("CORN 1 5 x 10 31 0 140 55.0 32.0 50.0 4.0 4.0 2.0 4.0 0 1\n"), 1);
    EXPECT_TRUE(out().starts_with("Reading Crop Characteristics File\nProblem reading the crop CORN in file scen.cch: "
                                  "bad integer \"x\""))
        << out();
    EXPECT_TRUE(contains(out(), "\n  Problem record: CORN 1 5 x 10")) << out();
}

}  // namespace
