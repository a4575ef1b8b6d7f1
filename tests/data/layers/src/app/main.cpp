#include "reports/report.h"
#include "cumodel/cu.h"
