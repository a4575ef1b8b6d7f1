#include "frame/frame_fixture.h"
#include "gtest/gtest.h"
#include "input/reader_data.h"
