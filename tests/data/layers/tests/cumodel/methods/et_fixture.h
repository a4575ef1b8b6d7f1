#pragma once
#include "cumodel/data/cu.h"
#include "cumodel/frame/cutest.h"
