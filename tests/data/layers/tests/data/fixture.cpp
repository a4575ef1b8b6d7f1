// A fixture is no test.
#include "app/main.h"
