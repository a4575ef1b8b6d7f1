#include "io/units.h"
#include "testkit/testkit.h"
#include "frame/frame_fixture.h"
