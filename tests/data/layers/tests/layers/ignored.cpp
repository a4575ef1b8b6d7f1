// The check itself is no test: what it includes is not looked at.
#include "app/main.h"
