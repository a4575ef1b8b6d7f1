/*
 * Runs setpar on a freshly reset model and spot-checks the three name tables it fills, mostly
 * around the position where the real names give way to NA.
 */
#include "frame/setpar.h"

#include <gtest/gtest.h>

#include "common/common.h"

namespace tav {
namespace {

TEST(Setpar, NameTables) {
    resetModel();
    setpar(mamparm, ind.nlog, parmcom.prmdiv, parmcom.prmres, parmcom.prmwel);
    struct Case {
        Arr1<io::Text<24>>* table;
        int pos;
        const char* name;
    } cases[] = {
        {&parmcom.prmdiv, 1, "Total_Demand"},  {&parmcom.prmdiv, 13, "Total_Supply"},
        {&parmcom.prmdiv, 37, "Control_Right"}, {&parmcom.prmdiv, 38, "NA"},
        {&parmcom.prmdiv, 40, "NA"},            {&parmcom.prmres, 16, "Sim_EOM"},
        {&parmcom.prmres, 20, "Total_Release"}, {&parmcom.prmres, 28, "rnr"},
        {&parmcom.prmres, 29, "NA"},            {&parmcom.prmwel, 17, "From_Soil"},
        {&parmcom.prmwel, 18, "Total_Supply"},  {&parmcom.prmwel, 19, "NA"},
    };
    for (const Case& c : cases) EXPECT_EQ((*c.table)(c.pos), c.name) << c.pos;
    // Left-justified and padded to 24 characters.
    EXPECT_EQ(parmcom.prmdiv(1).view(), "Total_Demand            ");
    // The tables live in global model state, so this reset keeps the names set here from reaching
    // whatever test runs next in the same program.
    resetModel();
}

}  // namespace
}  // namespace tav
