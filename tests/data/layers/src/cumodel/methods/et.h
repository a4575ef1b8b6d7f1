#pragma once
#include "cumodel/data/cu.h"
