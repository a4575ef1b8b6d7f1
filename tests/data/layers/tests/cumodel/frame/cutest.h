#pragma once
#include "testkit/testkit.h"
