#include "input/datinp.h"

#include "local.h"
#include "frame/messages.h"
#include "gtest/gtest.h"
#include "../reports/report.h"
#include "../../outside.h"
