#include "reports/report.h"
#include "cumodel/data/cu.h"
