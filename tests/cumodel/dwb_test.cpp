#include "cumodel/dwb.h"
