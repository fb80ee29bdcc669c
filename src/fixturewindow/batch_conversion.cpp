#include "fixturewindow/batch_conversion.h"

#include "bettypes/master_file.h"
#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "fixtures/fixture_file.h"
#include "fixtures/prediction_state.h"
#include "fixturewindow/fixture_window_logic.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "platform/thread_pool.h"
#include "predictions/conversions.h"
#include "predictions/prediction_tables.h"


#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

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
    // A list that cannot be opened reads as one without a header.
    return !INI_FUNC_sGetString(bettypes::kSpielplan, QStringLiteral("VA Kennung"), QString(),
                                fixtures::sectionFile(fixtures::kAktuellerSpielplan, path))
                .trimmed()
                .isEmpty();
}

namespace {

// A readable list: its header, games and prize data as the window reads them, completed as
// saving completes them, for converting and writing it on the pool.
struct ListJob {
    QString name;
    QString local;
    std::optional<platform::ProfileText> text; // the list's file as it was read
    fixtures::FixtureListState fixtureList;
    fixtures::ListWriteContext context;
};

// What the conversion of a list gave: its notes, and the new bytes when it changed.
struct ListOutcome {
    QStringList notes;
    bool readable = true;
    bool changed = false;
};

} // namespace

constexpr qsizetype kPreloaded = 24;

BatchResult convertOlderLists(const QString& path, int type)
{
    BatchResult result;
    if (type < 1 || type > 6)
        return result;
    const QStringList lists = olderLists(path);
    if (lists.isEmpty())
        return result;
    // The archive stays locked from the first read to the last rename, so that no other
    // instance changes a list in between. The window's reader takes each list's header, games
    // and prize data (its number checks may ask the user); the pool reads the predictions from
    // the file as the window read it, converts them and makes the new bytes of each changed
    // list. These are written together: each still through a temporary file, flushed before it
    // is renamed, with one sync of the folder for all of them.
    const platform::FolderLock lock(platform::folderOf(platform::resolvePath(lists.front())));
    std::vector<ListJob> jobs;
    jobs.reserve(std::size_t(lists.size()));
    const QDateTime started = platform::now();
    {
        // Locked, a list's file is looked for on the disk once, not at every key read.
        const platform::ProfileReadScope scope;
        for (qsizetype k = 0; k < lists.size(); ++k) {
            const QString& list = lists[k];
            const QString name = platform::fileNameOf(list);
            // The next lists parsed on the pool, a few dozen at a time.
            if (k % kPreloaded == 0)
                platform::profilePreload(lists.mid(k, kPreloaded));
            // Read as it is, a damaged list would come back as an empty one and be written over
            // what is left of it.
            if (!readableList(list)) {
                result.damaged << name;
                continue;
            }
            int ohnePrognose = -1;
            TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, list, ohnePrognose, false);
            // Saved as the window saves a list whose percentages changed.
            stampPrognosisMoment(4, started);
            ListJob& job = jobs.emplace_back();
            job.context = completeListForSaving();
            job.name = name;
            job.local = platform::resolvePath(fixtures::sectionFile(fixtures::kAktuellerSpielplan, list));
            job.fixtureList = fixtures::g_fixtureList;
            job.text = platform::profileText(fixtures::sectionFile(fixtures::kAktuellerSpielplan, list));
        }
    }
    const int games = predictions::games();
    std::vector<ListOutcome> outcomes(jobs.size());
    // The tables are large: a list's worth on the heap, reused from list to list. The
    // prognosis choice the lists are written with is that of the window.
    std::mutex spareLock;
    std::vector<std::unique_ptr<fixtures::PredictionState>> spare;
    const auto convert = [&](std::size_t i) -> std::optional<QByteArray> {
        std::unique_ptr<fixtures::PredictionState> p;
        {
            const std::lock_guard lock(spareLock);
            if (!spare.empty()) {
                p = std::move(spare.back());
                spare.pop_back();
            }
        }
        if (!p)
            p = std::make_unique<fixtures::PredictionState>(fixtures::g_prediction);
        const ListJob& job = jobs[i];
        ListOutcome& out = outcomes[i];
        std::optional<QByteArray> bytes;
        if (!job.text) {
            out.readable = false;
        } else {
            const platform::ProfileText& text = *job.text;
            // Only the percentages of the type change: the lists of texts the save would write
            // back as they stand are left out of the reading and the writing.
            const QSet<QString> kept = fixtures::keptGameLists(text, bettypes::kSpielplan, type);
            fixtures::readPredictionKeys(
                [&](const QString& key, const QString& def) { return kept.contains(key) ? QString() : text.get(bettypes::kSpielplan, key, def); },
                *p);
            QString before[16][3];
            for (int g = 1; g <= games; ++g)
                for (int o = 0; o <= 2; ++o)
                    before[g][o] = p->vvProzent[type][g][o];
            for (const QString& n : predictions::percentagesOfType(*p, games, type, predictions::OddsMode::DrawNotLowest))
                out.notes << job.name + QStringLiteral(": ") + n;
            for (int g = 1; g <= games; ++g)
                for (int o = 0; o <= 2; ++o)
                    out.changed = out.changed || before[g][o] != p->vvProzent[type][g][o];
            if (out.changed) {
                bool differs = false;
                fixtures::ListEntries entries = fixtures::listEntries(job.fixtureList, *p, job.context);
                fixtures::keepListPrognosis(entries, [&text](const QString& key) { return text.get(bettypes::kSpielplan, key, QStringLiteral("0")); });
                std::erase_if(entries, [&](const auto& e) { return kept.contains(e.first); });
                QByteArray made = text.withValues(bettypes::kSpielplan, entries, &differs);
                if (differs)
                    bytes = std::move(made);
            }
        }
        const std::lock_guard lock(spareLock);
        spare.push_back(std::move(p));
        return bytes;
    };
    // Each list is converted on the pool just before it is written, so that the lists converted
    // first are on their way to the disk while the later ones are converted.
    std::vector<QString> paths;
    paths.reserve(jobs.size());
    for (const ListJob& job : jobs)
        paths.push_back(job.local);
    const std::vector<bool> ok = platform::writeFilesFlushed(paths, convert);
    bool written = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        result.notes << outcomes[i].notes;
        written = written || outcomes[i].changed;
        if (!ok[i])
            outcomes[i].readable = false;
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!outcomes[i].readable)
            result.failed << jobs[i].name;
        else if (outcomes[i].changed)
            ++result.converted;
        else
            ++result.unchanged;
    }
    // The lists read are many small pieces: let go of them side by side.
    platform::parallelRanges(jobs.size(), 16, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t i = begin; i < end; ++i)
            jobs[i] = ListJob();
    });
    // The cache must not answer for a list from before its rename.
    if (written)
        platform::profileClearCache();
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
