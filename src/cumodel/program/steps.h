// The steps of a run whose readers, methods and writers are still to
// come.  Each stops the run with one line saying that it is not built yet;
// a step that is built moves to a file of its own.
#pragma once

namespace cu {


}  // namespace cu
