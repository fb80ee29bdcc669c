#include "core/window_titles.h"
#include "core/control_hints.h"

#include "core/bettype_values.h"
#include "core/display_helpers.h"
#include "core/main_state.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "widgets/control_tags.h"
#include "widgets/window_opener.h"

#include <QDir>
#include <QWidget>

namespace core {

namespace {

const QString kBlanks = QStringLiteral("     ");

QString betType()
{
    return g_WETTART_sLandname + QLatin1Char(' ') + QString::number(g_WETTART_iAnzSpiele) + QStringLiteral(" Spiele");
}

} // namespace

QString windowCaption(const QString& sTitel, bool logKurz)
{
    // The short form keeps the bet type, not "without country and number of games": a guarantee
    // table holds only for the bet type it was computed for, so its caption names it.
    QString s = QStringLiteral("KelvoraIII - ") + g_MAIN_sProgrammVersion + QStringLiteral(" - ") + betType() + kBlanks
                + QLatin1Char('<') + sTitel + QLatin1Char('>') + kBlanks;
    if (!logKurz)
        s += kPublisherWebAddress;
    s.replace(QStringLiteral("Deutschland 15 Spiele"), QStringLiteral("Deutschland 13er-Wette + SUPERSPIEL"));
    return s;
}

QString mainCaption()
{
    return QStringLiteral("KelvoraIII - ") + g_MAIN_sProgrammVersion + QStringLiteral(" - ") + betType() + kBlanks
           + QLatin1Char('<') + kPublisherName + QLatin1Char('>') + kBlanks + kPublisherWebAddress;
}

} // namespace core

void ANZEIGE_Fenstertitel_Setzen(QWidget* frm, const QString& sTitel, bool logKurz)
{
    QWidget* main = widgets::mainWindow();
    if (frm && frm->objectName().toLower() != QStringLiteral("frm3main"))
        frm->setWindowTitle(core::windowCaption(sTitel, logKurz));
    if (main)
        main->setWindowTitle(core::mainCaption());
    core::setStatusPanelText(3, QStringLiteral("KelvoraIII-Ordner: ") + platform::displayPath(platform::programFolder()));
    core::showAtOnce();
}
