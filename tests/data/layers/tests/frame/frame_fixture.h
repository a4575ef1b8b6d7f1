#pragma once

#include "common/common.h"
#include "testkit/testkit.h"
