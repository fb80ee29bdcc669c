#include "tipplan/tip_window_link.h"

namespace tipplan {

TipWindowLink& noTipWindow()
{
    static TipWindowLink none;
    return none;
}

} // namespace tipplan
