#include "fixturewindow/batch_conversion.h"

#include "bettypes/master_file.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "fixtures/fixture_file.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/fixture_window_logic.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "predictions/conversions.h"
#include "predictions/prediction_tables.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    const QStringList lists = olderLists(path);
    if (lists.isEmpty())
        return result;
    // The archive stays locked from the first read to the last rename, so that no other
    // instance changes a list in between. The changed lists are converted one after the
    // other and then written together: each still through a flushed temporary file and a
    // rename, with one sync of the folder for all of them.
    const platform::FolderLock lock(platform::folderOf(platform::resolvePath(lists.front())));
    // Locked, a list's file is looked for on the disk once, not at every key read.
    const platform::ProfileReadScope scope;
    std::vector<std::pair<QString, QByteArray>> contents;
    std::vector<std::pair<QString, std::size_t>> saved; // each list to be written and the end of its contents
    for (const QString& list : lists) {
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
        platform::ProfileWriteBatch batch;
        const std::size_t had = contents.size();
        const bool kept = saveList(list, 4, shot);
        if (batch.commitInto(contents) && kept) {
            saved.emplace_back(name, contents.size());
            continue;
        }
        contents.resize(had);
        result.failed << name;
    }
    const std::vector<bool> ok = platform::writeFilesFlushed(contents);
    std::size_t from = 0;
    for (const auto& [name, end] : saved) {
        const bool all = std::all_of(ok.begin() + qsizetype(from), ok.begin() + qsizetype(end), [](bool b) { return b; });
        if (all)
            ++result.converted;
        else
            result.failed << name;
        from = end;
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
