#include "cumodel/data/cu.h"
#include "testkit/testkit.h"
#include "frame/frame_fixture.h"
#include "cumodel/methods/et_fixture.h"
