// Interpolation in an area-capacity-seepage table.
#include "river/interp.h"

#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"

namespace tav {
namespace {

class Interp : public RiverTest {
protected:
    // Content 0, 100, 300 af; area 0, 10, 30 acres; seepage 0, 2, 6 af.
    std::vector<float> cont = {0, 100, 300}, area = {0, 10, 30}, seep = {0, 2, 6};
    float x = 0, y = -1;
    void at(float value, const std::vector<float>& ytab, std::int32_t npts = 3, std::int32_t icall = 1) {
        x = value;
        interp(cont, ytab, x, y, npts, icall, 7, "R7");
    }
    static inline const std::string stopLines =
        "  Stopped in Interp for counter =     7 ID = R7          \n"
        "  icall =     2 where 1 = Evasec, 2 = Sepsec & 3 = RgRg\n";
};

TEST_F(Interp, BetweenAtAndJustOutsideThePoints) {
    struct Case {
        float x;
        float wantY, wantX;  // y, and x as the routine leaves it
    };
    const Case cases[] = {
        {50, 5, 50},          {200, 20, 200},   {100, 10, 100},  {300, 30, 300}, {0, 0, 0},
        {-0.0005f, 0, 0},     {0.0005f, 0, 0},  // below 0.001 counts as empty
        {300.05f, 30, 300},   // less than 0.1 above the last point is the last point
        {299.9f, 29.99f, 299.9f},
    };
    for (const Case& c : cases) {
        at(c.x, area);
        EXPECT_NEAR(y, c.wantY, 1e-4) << c.x;
        EXPECT_FLOAT_EQ(x, c.wantX) << c.x;
    }
    at(100, area);
    EXPECT_EQ(y, 10);  // a table point gives its own value
    at(200, seep);
    EXPECT_NEAR(y, 4, 1e-5);
    // Two points: the one interval.
    at(50, area, 2);
    EXPECT_NEAR(y, 5, 1e-5);
}

TEST_F(Interp, AValueOutsideTheTableStops) {
    at(-0.0005f, area);  // no stop: it is taken as 0
    EXPECT_EQ(stopCode([&] { at(300.1f, area, 3, 2); }), 1);
    const std::string problem =
        " Interp; Problem capacity is not bounded by area-cap data\n"
        "         value =        300.1000 table value =        300.0000\n";
    EXPECT_EQ(log(), problem + stopLines);
    EXPECT_EQ(console.screen(), problem + "    Stopped in Interp\n    See the *.log file\nStop 1\n");

    // Below a first point that is not 0.
    fresh();
    cont = {10, 20};
    x = 9.9995f;
    interp(cont, area, x, y, 2, 2, 7, "R7");
    EXPECT_NEAR(y, -0.0005f, 1e-5);
    EXPECT_EQ(stopCode([&] { at(9.99f, area, 2, 2); }), 1);
    EXPECT_EQ(log(),
              " Interp; Problem capacity is not bounded by area-cap data\n"
              "         value =          9.9900 table value =         10.0000\n" +
                  stopLines);
}

TEST_F(Interp, ATableThatDoesNotRiseStopsWithTheTable) {
    cont = {0, 100, 100.0005f};
    EXPECT_EQ(stopCode([&] { at(100.0003f, area, 3, 2); }), 1);
    EXPECT_EQ(log(),
              " Interp; Problem for counter     7 ID = R7          \n"
              "         division by zero because the area capacity\n"
              "         curve does not increase when interpolating for \n"
              "         value (xx) =    100.000\n"
              "         To Do; Revise *.res\n"
              "\n"
              "                                    Capacity(y)\n"
              "                #        Area(x)  or Seepage(y)\n"
              "         ________ ______________ ______________\n"
              "                1          0.000          0.000\n"
              "                2        100.000         10.000\n"
              "                3        100.001         30.000\n" +
                  stopLines);
    EXPECT_EQ(console.screen(), "    Stopped in Interp\n    See the *.log file\nStop 1\n");
}

// A table of fewer than two points has no interval: a single point gives
// its value for what it bounds, a table of none stops instead of reading
// before the table.
TEST_F(Interp, ATableOfOnePointIsItsValueAndOneOfNoneStops) {
    cont = {0};
    const std::vector<float> one = {7};
    for (const float v : {0.0f, 0.05f, 0.0009f}) {
        x = v;
        interp(cont, one, x, y, 1, 1, 7, "R7");
        EXPECT_EQ(y, 7) << v;
        EXPECT_EQ(x, 0) << v;
    }
    EXPECT_EQ(stopCode([&] { at(0.2f, one, 1, 2); }), 1);
    EXPECT_TRUE(logHas("         value =          0.2000 table value =          0.0000\n")) << log();

    fresh();
    EXPECT_EQ(stopCode([&] { at(50, area, 0, 2); }), 1);
    EXPECT_EQ(log(),
              " Interp; Problem for counter     7 ID = R7          \n"
              "         the area capacity curve has no points\n"
              "         value (xx) =     50.000\n"
              "         To Do; Revise *.res\n" +
                  stopLines);
}

}  // namespace
}  // namespace tav
