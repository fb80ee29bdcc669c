#pragma once
// The country flags of the bet types (picture numbers of flagNumber).
#include <QIcon>

namespace core {

// Flag picture 1..7, 32 x 32; an empty icon for any other number.
QIcon flagIcon(int iNr);

} // namespace core
