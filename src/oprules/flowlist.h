// Every node's value of a flow array, ten a line, for the stop messages of
// the rule handlers that list the river they left.
#pragma once

#include "common/array.h"

namespace tav {

// Nodes 1..numsta of flow, each times factor, in lines of ten values
// (10f10.2): to the log, and to the screen as well with screen.
void flowList(const Arr1<float>& flow, bool screen, float factor = 1);

}  // namespace tav
