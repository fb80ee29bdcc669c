#pragma once
// Printouts in tests: both printers of the general settings named, the printer installed and
// chosen in the print dialog, and every printout recorded instead of printed.
#include "platform/print_target.h"

#include <QString>
#include <memory>

namespace kvtest {

// Names `name` as slip and list printer in the program INI, installs it, answers the print
// dialog with it and returns the record that the following printouts go into.
std::shared_ptr<platform::PrintRecord> recordedPrinter(const QString& name = QStringLiteral("Laser"));

} // namespace kvtest
