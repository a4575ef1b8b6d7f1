#pragma once

#include "frame/frame_fixture.h"
#include "input/datinp.h"
