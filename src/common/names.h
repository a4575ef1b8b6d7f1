// Block names: identifiers and the year type.
#pragma once

#include "common/block.h"
#include "io/text.h"

namespace tav {

struct Names {
    io::Text<5> cyr1;  // year type, right-justified: "  CYR", "  WYR" or "  IYR"

    // Unit labels of the output: monthly, daily, fixed flow and volume values.
    io::Text<5> cunitm;
    io::Text<5> cunitd;
    io::Text<5> cunitf;
    io::Text<5> cunitv;
    io::Text<5> cunitb;  // base-flow results
    io::Text<5> cunitx;  // the label the last report header printed
};

TAVI_BLOCK(Names, names)

}  // namespace tav
