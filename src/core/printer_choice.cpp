#include "core/printer_choice.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "platform/print_target.h"

namespace {

const QString kSection = QStringLiteral("DRUCKEN");

void tellMissing(const QString& sTitel, const QString& sWofuer)
{
    // Not "Wählen Sie zunächst im Menue" "Optionen": the program has no such menu; the printers are
    // chosen in the general settings of the bet-type menu.
    yvMsgBoxText(QStringLiteral("Wählen Sie zunächst im Menü \"Wettart\" unter \"Generelle Einstellungen\" einen \r\n") + sWofuer
                     + QStringLiteral(" (ein Drucker dieses PCs oder \"") + platform::pdfPrinterName() + QStringLiteral("\")."),
                 vbOKOnly | vbInformation, sTitel);
}

// Makes the first installed printer of exactly this name current; otherwise the current one stays.
void makeCurrent(const QString& sName, Qt::CaseSensitivity cs)
{
    QStringList choices = platform::installedPrinters();
    choices << platform::pdfPrinterName();
    for (const QString& installed : choices) {
        if (installed.compare(sName, cs) == 0) {
            platform::PrinterSettings settings = platform::currentPrinter();
            settings.deviceName = installed;
            platform::setCurrentPrinter(settings);
            return;
        }
    }
}

} // namespace

int DRUCKEN_FUNC_iDruckerWählen(int iArt)
{
    const QString sSchein = INI_FUNC_sGetString(kSection, QStringLiteral("Drucker Tippscheine"), QString(), g_MAIN_sProgrammIni);
    const QString sListe = INI_FUNC_sGetString(kSection, QStringLiteral("Drucker Tipplisten"), QString(), g_MAIN_sProgrammIni);
    if (sSchein.isEmpty()) {
        tellMissing(QStringLiteral("Fehlender Spielscheindrucker"), QStringLiteral("Druckertreiber für den Spielscheindruck"));
        return 0;
    }
    if (sListe.isEmpty()) {
        tellMissing(QStringLiteral("Fehlender Listendrucker"), QStringLiteral("Druckertreiber für den Listendruck"));
        return 0;
    }
    if (iArt == 1)
        makeCurrent(sSchein, Qt::CaseSensitive);
    else if (iArt == 0)
        makeCurrent(sListe, Qt::CaseSensitive);
    return 1;
}

void preselectListPrinter()
{
    const QString sListe = INI_FUNC_sGetString(kSection, QStringLiteral("Drucker Tipplisten"), QString(), g_MAIN_sProgrammIni);
    if (!sListe.isEmpty())
        makeCurrent(sListe, Qt::CaseSensitive);
}

QString DRUCKEN_FUNC_sDruckerAuswählen(QWidget* oForm, int iSeiten, const QString& sIniSchlüssel)
{
    platform::PrintDialogRequest request;
    request.printer = platform::currentPrinter().deviceName;
    request.minPage = 1;
    request.maxPage = std::max(1, iSeiten);
    const platform::PrintDialogAnswer answer = platform::askPrinter(request, oForm);
    if (answer.status == platform::PrintDialogAnswer::Cancelled)
        return QStringLiteral("ABBRUCH");
    if (answer.status == platform::PrintDialogAnswer::NoChoice)
        return QString();

    const QString sGewaehlt = answer.printer.deviceName.toUpper();
    if (!sGewaehlt.isEmpty() && sGewaehlt != platform::currentPrinter().deviceName.toUpper()) {
        const QString before = platform::currentPrinter().deviceName;
        makeCurrent(sGewaehlt, Qt::CaseInsensitive);
        if (platform::currentPrinter().deviceName != before && !sIniSchlüssel.isEmpty())
            INI_SetString(kSection, sIniSchlüssel, sGewaehlt, g_MAIN_sProgrammIni);
    }
    platform::PrinterSettings settings = platform::currentPrinter();
    settings.copies = answer.printer.copies;
    settings.orientation = answer.printer.orientation;
    settings.colour = answer.printer.colour;
    settings.duplex = answer.printer.duplex;
    settings.outputFile = answer.printer.outputFile;
    platform::setCurrentPrinter(settings);
    return QString::number(answer.fromPage) + QLatin1Char(',') + QString::number(answer.toPage);
}
