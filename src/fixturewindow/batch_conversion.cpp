#include "fixturewindow/batch_conversion.h"

#include "bettypes/master_file.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "fixtures/fixture_file.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/fixture_window_logic.h"
#include "platform/path_resolver.h"
#include "predictions/conversions.h"
#include "predictions/prediction_tables.h"

#include <QFile>
#include <QFileInfo>

namespace fixturewindow {

QStringList olderLists(const QString& path)
{
    const QString own = platform::fileNameOf(path).toUpper();
    const QStringList names = platform::listEntries(g_WETTART_sSpielplanOrdner, g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-*.INI"));
    QStringList older;
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        if (it->toUpper() < own)
            older << g_WETTART_sSpielplanOrdner + *it;
    return older;
}

bool readableList(const QString& path)
{
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return !INI_FUNC_sGetString(bettypes::kSpielplan, QStringLiteral("VA Kennung"), QString(),
                                fixtures::sectionFile(fixtures::kAktuellerSpielplan, path))
                .trimmed()
                .isEmpty();
}

BatchResult convertOlderLists(const QString& path, int type)
{
    BatchResult result;
    if (type < 1 || type > 6)
        return result;
    for (const QString& list : olderLists(path)) {
        const QString name = platform::fileNameOf(list);
        // Read as it is, a damaged list would come back as an empty one and be written over
        // what is left of it.
        if (!readableList(list)) {
            result.damaged << name;
            continue;
        }
        int mitPrognose = 0;
        TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, list, mitPrognose, false);
        QString shot = prognosisSnapshot();
        QStringList before;
        for (int g = 1; g <= predictions::games(); ++g)
            for (int o = 0; o <= 2; ++o)
                before << fixtures::g_prediction.vvProzent[type][g][o];
        const QStringList notes = predictions::percentagesOfType(type, predictions::OddsMode::DrawNotLowest);
        for (const QString& n : notes)
            result.notes << name + QStringLiteral(": ") + n;
        bool changed = false;
        for (int g = 1, i = 0; g <= predictions::games(); ++g)
            for (int o = 0; o <= 2; ++o)
                changed = changed || before[i++] != fixtures::g_prediction.vvProzent[type][g][o];
        if (!changed) {
            ++result.unchanged;
            continue;
        }
        if (saveList(list, 4, shot))
            ++result.converted;
        else
            result.failed << name;
    }
    return result;
}

void tellBatchResult(const BatchResult& result)
{
    QString text = QStringLiteral("Keine älteren Spielpläne vorhanden: der Stapeldurchlauf ist beendet.\r\n") +
                   QString::number(result.converted) + QStringLiteral(" Spielpläne wurden umgerechnet und gespeichert, ") +
                   QString::number(result.unchanged) + QStringLiteral(" blieben unverändert.");
    if (!result.notes.isEmpty())
        text += QStringLiteral("\r\n\r\nHinweise der Umrechnung:\r\n") + result.notes.join(QStringLiteral("\r\n"));
    if (!result.damaged.isEmpty())
        text += QStringLiteral("\r\n\r\nBeschädigt oder nicht lesbar, daher übersprungen und unverändert gelassen:\r\n") +
                result.damaged.join(QStringLiteral("\r\n"));
    if (!result.failed.isEmpty())
        text += QStringLiteral("\r\n\r\nNicht gespeichert werden konnten:\r\n") + result.failed.join(QStringLiteral("\r\n"));
    yvMsgBoxText(text, result.failed.isEmpty() && result.damaged.isEmpty() ? vbOKOnly : vbOKOnly | vbExclamation, QStringLiteral("Stapeldurchlauf"));
}

} // namespace fixturewindow
