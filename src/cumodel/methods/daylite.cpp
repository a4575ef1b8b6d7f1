/*
 * Turns a latitude into twelve monthly percentages by drawing a straight line through two
 * neighbouring rows of a fixed table. The latitude is checked first, because the row index comes
 * straight from it. One pair of rows and one position on their line then serve all twelve months,
 * and nothing is kept between calls.
 */
#include "cumodel/methods/daylite.h"

#include <cmath>
#include <string>

#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"

namespace cu {

namespace {

// Row k stands for latitude 2k, so row 20 is 40 degrees. Rows added or removed must keep the step
// of 2, which daylite assumes.
constexpr int nrow = 33;  // 0, 2, .. 64 degrees north

// Percent of the year's daylight hours in each month.
constexpr float daytab[nrow][12] = {
    {8.50f, 7.67f, 8.49f, 8.22f, 8.49f, 8.22f, 8.50f, 8.49f, 8.21f, 8.49f, 8.22f, 8.50f},
    {8.43f, 7.63f, 8.49f, 8.25f, 8.55f, 8.29f, 8.57f, 8.53f, 8.22f, 8.46f, 8.16f, 8.42f},
    {8.36f, 7.59f, 8.47f, 8.28f, 8.62f, 8.37f, 8.64f, 8.57f, 8.23f, 8.43f, 8.10f, 8.34f},
    {8.28f, 7.55f, 8.46f, 8.31f, 8.68f, 8.45f, 8.71f, 8.62f, 8.24f, 8.40f, 8.04f, 8.26f},
    {8.21f, 7.51f, 8.45f, 8.34f, 8.74f, 8.53f, 8.78f, 8.66f, 8.25f, 8.37f, 7.98f, 8.18f},
    {8.14f, 7.47f, 8.45f, 8.37f, 8.81f, 8.61f, 8.85f, 8.71f, 8.25f, 8.34f, 7.91f, 8.09f},
    {8.06f, 7.43f, 8.44f, 8.40f, 8.87f, 8.69f, 8.92f, 8.76f, 8.26f, 8.31f, 7.85f, 8.01f},
    {7.98f, 7.39f, 8.43f, 8.43f, 8.94f, 8.77f, 9.00f, 8.80f, 8.27f, 8.27f, 7.79f, 7.93f},
    {7.91f, 7.35f, 8.42f, 8.47f, 9.01f, 8.85f, 9.08f, 8.85f, 8.28f, 8.23f, 7.72f, 7.83f},
    {7.83f, 7.31f, 8.41f, 8.50f, 9.08f, 8.93f, 9.16f, 8.90f, 8.29f, 8.20f, 7.65f, 7.74f},
    {7.75f, 7.26f, 8.41f, 8.53f, 9.15f, 9.02f, 9.24f, 8.95f, 8.29f, 8.17f, 7.58f, 7.65f},
    {7.67f, 7.21f, 8.40f, 8.56f, 9.22f, 9.11f, 9.32f, 9.01f, 8.30f, 8.13f, 7.51f, 7.56f},
    {7.58f, 7.16f, 8.39f, 8.60f, 9.30f, 9.19f, 9.40f, 9.06f, 8.31f, 8.10f, 7.44f, 7.47f},
    {7.49f, 7.12f, 8.38f, 8.64f, 9.37f, 9.29f, 9.49f, 9.11f, 8.32f, 8.06f, 7.36f, 7.37f},
    {7.40f, 7.07f, 8.37f, 8.67f, 9.46f, 9.39f, 9.58f, 9.17f, 8.32f, 8.02f, 7.28f, 7.27f},
    {7.31f, 7.02f, 8.37f, 8.71f, 9.54f, 9.49f, 9.67f, 9.21f, 8.33f, 7.99f, 7.20f, 7.16f},
    {7.20f, 6.97f, 8.36f, 8.75f, 9.62f, 9.60f, 9.77f, 9.28f, 8.34f, 7.95f, 7.11f, 7.05f},
    {7.10f, 6.91f, 8.35f, 8.80f, 9.71f, 9.71f, 9.88f, 9.34f, 8.35f, 7.90f, 7.02f, 6.93f},
    {6.98f, 6.85f, 8.35f, 8.85f, 9.80f, 9.82f, 9.99f, 9.41f, 8.36f, 7.85f, 6.93f, 6.81f},
    {6.87f, 6.79f, 8.33f, 8.89f, 9.90f, 9.96f, 10.11f, 9.47f, 8.37f, 7.80f, 6.83f, 6.68f},
    {6.75f, 6.72f, 8.32f, 8.93f, 10.01f, 10.09f, 10.22f, 9.55f, 8.39f, 7.75f, 6.73f, 6.54f},
    {6.61f, 6.65f, 8.30f, 8.99f, 10.13f, 10.24f, 10.35f, 9.62f, 8.40f, 7.70f, 6.62f, 6.39f},
    {6.48f, 6.57f, 8.29f, 9.05f, 10.25f, 10.39f, 10.49f, 9.71f, 8.41f, 7.64f, 6.50f, 6.22f},
    {6.33f, 6.50f, 8.28f, 9.11f, 10.38f, 10.53f, 10.65f, 9.79f, 8.43f, 7.58f, 6.37f, 6.05f},
    {6.17f, 6.41f, 8.26f, 9.17f, 10.52f, 10.72f, 10.81f, 9.89f, 8.45f, 7.51f, 6.24f, 5.85f},
    {5.99f, 6.32f, 8.24f, 9.24f, 10.68f, 10.92f, 10.99f, 9.99f, 8.46f, 7.44f, 6.08f, 5.65f},
    {5.79f, 6.22f, 8.21f, 9.32f, 10.85f, 11.14f, 11.19f, 10.10f, 8.48f, 7.36f, 5.92f, 5.42f},
    {5.56f, 6.10f, 8.19f, 9.40f, 11.04f, 11.39f, 11.42f, 10.22f, 8.50f, 7.28f, 5.74f, 5.16f},
    {5.31f, 5.98f, 8.17f, 9.48f, 11.26f, 11.68f, 11.67f, 10.36f, 8.52f, 7.18f, 5.52f, 4.87f},
    {5.02f, 5.84f, 8.14f, 9.59f, 11.50f, 12.00f, 11.96f, 10.52f, 8.53f, 7.06f, 5.30f, 4.54f},
    {4.70f, 5.67f, 8.11f, 9.69f, 11.78f, 12.41f, 12.31f, 10.68f, 8.54f, 6.95f, 5.02f, 4.14f},
    {4.31f, 5.49f, 8.07f, 9.80f, 12.11f, 12.92f, 12.73f, 10.87f, 8.55f, 6.80f, 4.70f, 3.65f},
    {3.81f, 5.27f, 8.00f, 9.92f, 12.50f, 13.63f, 13.26f, 11.08f, 8.56f, 6.63f, 4.32f, 3.02f},
};

// Follows from the row count, 2 * (33 - 1) = 64, so the range check moves with the table; the
// message text in daylite spells out its own 64.
constexpr float lastlat = 2.0f * (nrow - 1);

}  // namespace

// The range test is written as a negation so that a latitude that is not a number fails it too and
// never reaches the rounding.
void daylite(float lat, io::Arr1<float>& p, std::string_view who) {
    // The table ends at 64 degrees: a latitude beyond it has no row to
    // interpolate towards.
    if (!(lat >= 0 && lat <= lastlat)) {
        outLog(listed({"Latitude", lat, " of " + std::string(who),
                       " is outside the daylight table (0 to 64 degrees north)"}));
        errmsg(59);
    }
    // The even latitude nearest below the nearest whole degree; the line
    // through its row and the next serves from half a degree below it.
    int even = int(std::lround(lat));
    // An odd degree drops to the even one below: 41.4 rounds to 41 and uses row 20, while 41.5
    // rounds to 42 and uses row 21.
    if (even % 2 != 0) --even;
    int k = even / 2;
    // Without this, latitudes from 63.5 up would read row k + 1 = 33, past the table's end.
    if (k == nrow - 1) k = nrow - 2;  // the last row: the line through it and the row before
    // The position in steps of 2 degrees: 41 gives (41 - 40) / 2 = 0.5. It can be negative, as
    // 41.5 gives -0.25 from row 21, and it reaches 1 at 64, which yields the last row's values.
    const float e = (lat - 2.0f * float(k)) / 2.0f;
    // January at 41 degrees is 6.75 + 0.5 * (6.61 - 6.75) = 6.68. The results are not rescaled to
    // total 100.
    for (int m = 1; m <= 12; ++m) p(m) = daytab[k][m - 1] + e * (daytab[k + 1][m - 1] - daytab[k][m - 1]);
}

}  // namespace cu
