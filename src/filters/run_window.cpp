#include "filters/run_window.h"

namespace filters {

RunWindow& noWindow()
{
    static RunWindow none;
    return none;
}

} // namespace filters
