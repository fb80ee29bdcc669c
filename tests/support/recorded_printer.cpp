/*
 * Prepares the printer settings, the list of installed printers and the print dialog's answer for
 * one printer name, then hands the caller the record to check.
 */
#include "support/recorded_printer.h"

#include "core/ini_access.h"
#include "core/main_state.h"

namespace kvtest {

std::shared_ptr<platform::PrintRecord> recordedPrinter(const QString& name)
{
    for (const char* key : {"Drucker Tippscheine", "Drucker Tipplisten"})
        INI_SetString(QStringLiteral("DRUCKEN"), QString::fromLatin1(key), name, g_MAIN_sProgrammIni);
    platform::setInstalledPrintersForTest({name});
    // Captures the name by value, because the responder runs after this function has returned.
    platform::setPrintDialogResponder([name](const platform::PrintDialogRequest&) {
        platform::PrintDialogAnswer a;
        a.status = platform::PrintDialogAnswer::Chosen;
        a.printer.deviceName = name;
        return a;
    });
    auto record = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(record);
    return record;
}

} // namespace kvtest
