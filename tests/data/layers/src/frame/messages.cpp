#include "frame/messages.h"

// #include "app/tavile.h" in a comment is no include
#include "input/datinp.h"
  #  include "reports/report.h"  // an indented one
