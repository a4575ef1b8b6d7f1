#pragma once

#include <string>

#include "io/units.h"
