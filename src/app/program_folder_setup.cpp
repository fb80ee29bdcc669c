#include "app/program_folder_setup.h"

#include "bettypes/packages.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shipped_files.h"
#include "platform/stored_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

QString causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie haben dort keine Schreibrechte.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOTDIR:
    case EEXIST:
        return QStringLiteral("Ein Teil des Pfades ist eine Datei und kein Ordner.");
    case 0:
        return QStringLiteral("Das System nennt keinen Grund.");
    default:
        return QStringLiteral("Das System meldet: ") + QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
    }
}

QString shown(const QString& local) { return platform::displayPath(local); }

// The way out when the folder cannot be written: another folder through KELVORA_ORDNER. The home
// is the example only where it can be written and is not the folder that failed.
QString wayOut()
{
    const QString home = QDir::homePath();
    const bool homeWorks = QFileInfo(home).isDir() && ::access(QFile::encodeName(home).constData(), W_OK) == 0 &&
                           QDir(home + QStringLiteral("/KelvoraIII")) != QDir(platform::programFolder());
    return QStringLiteral("Geben Sie den Ordner frei (Schreibrechte, Platz) oder wählen Sie mit der\r\n"
                          "Umgebungsvariablen KELVORA_ORDNER einen Ordner, in den Sie schreiben dürfen,\r\n") +
           (homeWorks ? QStringLiteral("zum Beispiel:  KELVORA_ORDNER=\"$HOME/KelvoraIII\" make run")
                      : QStringLiteral("etwa auf einem anderen Datenträger:  KELVORA_ORDNER=\"/Pfad/zum/Ordner\" make run"));
}

bool takeOver(const QString& earlier, const QStringList& files, const QString& folder)
{
    // Thousands of files may come over before any window shows.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const platform::FolderFill taken = platform::takeOverFiles(earlier, files, folder);
    // Settings of the earlier version point into its folder: they now mean the player's folder.
    // A file not rewritten is still read so (fromStoredPath).
    if (taken.ok)
        platform::rewriteEarlierPaths(files, earlier);
    QGuiApplication::restoreOverrideCursor();
    if (!taken.ok) {
        yvMsgBoxText(QStringLiteral("Ihre Dateien aus dem Ordner\r\n") + shown(earlier) +
                         QStringLiteral("\r\nkonnten nicht in den Ordner\r\n") + shown(folder) +
                         QStringLiteral("\r\nübernommen werden: Die Datei ") + shown(taken.failedPath) +
                         QStringLiteral(" ließ sich nicht schreiben. ") + causeOf(taken.error) +
                         QStringLiteral("\r\n\r\nIm alten Ordner ist nichts verändert. ") + wayOut(),
                     vbOKOnly + vbCritical, QStringLiteral("Übernahme Ihrer Dateien fehlgeschlagen"));
        return false;
    }
    yvMsgBoxText(QStringLiteral("Ihre Dateien (Einstellungen, Tipps, Spielpläne und alles, was Sie oder\r\n"
                                "das Programm geändert haben) aus dem Ordner\r\n") +
                     shown(earlier) + QStringLiteral("\r\nliegen jetzt im Ordner\r\n") + shown(folder) +
                     QStringLiteral("\r\n\r\nDort bleiben sie bei 'make clean', 'make run' und jedem Update erhalten.\r\n"
                                    "Der alte Ordner gehört zum Build und wird nicht mehr benutzt; er bleibt\r\n"
                                    "unverändert, bis der Build gelöscht wird. Den neuen Ordner nennt auch\r\n"
                                    "\"Hilfe\" > \"Info\"."),
                 vbOKOnly + vbInformation, QStringLiteral("Ihre Dateien sind umgezogen"));
    return true;
}

// A few of `files` as lines of a box, each marked where it lies at a place of a shipped file.
QString someOf(const QStringList& files, const QString& shipped)
{
    constexpr int kShown = 8;
    QString lines;
    for (int i = 0; i < files.size() && i < kShown; ++i) {
        lines += QStringLiteral("    ") + QDir::toNativeSeparators(files.at(i));
        if (platform::isShippedPath(shipped, files.at(i)))
            lines += QStringLiteral("   (an der Stelle einer Datei, die KelvoraIII mitliefert)");
        lines += QStringLiteral("\r\n");
    }
    if (files.size() > kShown)
        lines += QStringLiteral("    ... und %1 weitere\r\n").arg(files.size() - kShown);
    return lines;
}

QString countOf(const QStringList& files)
{
    return files.size() == 1 ? QStringLiteral("eine Datei") : QStringLiteral("%1 Dateien").arg(files.size());
}

// The first start in a folder that holds files the program did not put there: the player decides
// whether they are theirs. "Nein", the default, changes nothing and ends.
bool useFolderWithForeignFiles(const QString& folder, const QStringList& foreign, const QString& shipped,
                               const QString& earlier)
{
    QString text = QStringLiteral("Der Ordner für Ihre Dateien\r\n") + shown(folder) +
                   (platform::programFolderFromEnvironment() ? QStringLiteral("\r\n(gewählt mit KELVORA_ORDNER)") : QString()) +
                   QStringLiteral("\r\nenthält schon ") + countOf(foreign) +
                   (foreign.size() == 1 ? QStringLiteral(", die nicht von KelvoraIII stammt:\r\n")
                                        : QStringLiteral(", die nicht von KelvoraIII stammen:\r\n")) +
                   someOf(foreign, shipped);
    if (!earlier.isEmpty())
        text += QStringLiteral("\r\nIhre Dateien der früheren Version im Ordner\r\n") + shown(earlier) +
                QStringLiteral("\r\nwerden dann nicht in diesen Ordner übernommen.\r\n");
    text += QStringLiteral("\r\nSoll KelvoraIII diesen Ordner trotzdem benutzen? Dann gelten diese Dateien als Ihre:\r\n"
                           "KelvoraIII liest sie, wo sie an seinen Stellen liegen, und ersetzt keine davon.\r\n\r\n"
                           "Nein: KelvoraIII benutzt nichts davon, ändert nichts und endet. Nennen Sie dann mit\r\n"
                           "der Umgebungsvariablen KELVORA_ORDNER einen leeren Ordner für Ihre Dateien.");
    return yvMsgBoxText(text, vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Ordner enthält fremde Dateien")) == vbYes;
}

// An earlier version's folder whose files do not come over: said once.
void tellNotTakenOver(const QString& earlier, const QStringList& files, const QString& folder, const QString& shipped)
{
    yvMsgBoxText(QStringLiteral("Im Ordner\r\n") + shown(earlier) +
                     QStringLiteral("\r\nliegen Ihre Dateien einer früheren Version von KelvoraIII (Einstellungen, Tipps,\r\n"
                                    "Spielpläne ...), insgesamt ") + countOf(files) + QStringLiteral(":\r\n") +
                     someOf(files, shipped) +
                     QStringLiteral("\r\nSie werden nicht übernommen, weil im Ordner für Ihre Dateien\r\n") + shown(folder) +
                     QStringLiteral("\r\nschon Ihre Dateien liegen. Der alte Ordner bleibt unverändert; was Sie daraus\r\n"
                                    "brauchen, kopieren Sie bei beendetem KelvoraIII selbst hinüber. Diese Meldung kommt nur einmal."),
                 vbOKOnly + vbInformation, QStringLiteral("Dateien einer früheren Version nicht übernommen"));
}

void tellCannotWrite(const QString& folder, const QString& failedPath, int error)
{
    const QString what =
        QDir(failedPath) == QDir(folder)
            ? QStringLiteral("KelvoraIII kann im Ordner für Ihre Dateien\r\n") + shown(folder) + QStringLiteral("\r\nnicht schreiben.")
            : QStringLiteral("KelvoraIII kann im Ordner für Ihre Dateien\r\n") + shown(folder) +
                  QStringLiteral("\r\ndie Datei ") + shown(failedPath) +
                  QStringLiteral(" nicht schreiben. Was Sie dort geändert haben, ist unverändert.");
    yvMsgBoxText(what + QStringLiteral("\r\n") + causeOf(error) + QStringLiteral("\r\n\r\n") + wayOut(),
                 vbOKOnly + vbCritical, QStringLiteral("Ordner für Ihre Dateien nicht beschreibbar"));
}

// The system libraries shipped as packages; the systems unpacked from them lie beside them.
const char* const kLibraryPackages[] = {"StandardSysteme/STANDARDSYSTEME.DAT", "ProfiSysteme/PROFISYSTEME.dat"};

// The package each library had before this start: the player's, else the earlier version's.
std::vector<std::optional<QByteArray>> librariesBefore(const QString& folder, const QString& earlier)
{
    std::vector<std::optional<QByteArray>> before;
    for (const char* rel : kLibraryPackages) {
        const QString name = QString::fromLatin1(rel);
        std::optional<QByteArray> bytes = platform::readWholeFile(folder + QLatin1Char('/') + name);
        if (!bytes && !earlier.isEmpty())
            bytes = platform::readWholeFile(earlier + QLatin1Char('/') + name);
        before.push_back(std::move(bytes));
    }
    return before;
}

// Systems unpacked from a library package that a new version replaced follow the new package.
void followLibraries(const QString& folder, const std::vector<std::optional<QByteArray>>& before)
{
    for (std::size_t i = 0; i < before.size(); ++i) {
        const QString package = folder + QLatin1Char('/') + QString::fromLatin1(kLibraryPackages[i]);
        const std::optional<QByteArray> now = platform::readWholeFile(package);
        if (!before[i] || !now || *now == *before[i])
            continue;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        const QString failure = bettypes::followNewPackage(*before[i], package, QFileInfo(package).absolutePath());
        QGuiApplication::restoreOverrideCursor();
        if (!failure.isEmpty())
            yvMsgBoxText(failure + QStringLiteral("\r\nDie Systeme bleiben in der Fassung, die Sie hatten."), vbOKOnly + vbExclamation,
                         QStringLiteral("Systembibliothek nicht aktualisiert"));
    }
}

} // namespace

bool prepareProgramFolder(const QString& shipped, const QString& earlier)
{
    const QString folder = platform::programFolder();
    // Every start: the folder can be written, or the program says why before anything else
    // (also before a lock that a killed run left there could be taken for a running one).
    errno = 0;
    if (!platform::createFolder(folder)) {
        yvMsgBoxText(QStringLiteral("KelvoraIII kann den Ordner für Ihre Dateien nicht anlegen:\r\n") + shown(folder) +
                         QStringLiteral("\r\n") + causeOf(errno ? errno : EACCES) + QStringLiteral("\r\n\r\n") + wayOut(),
                     vbOKOnly + vbCritical, QStringLiteral("Ordner für Ihre Dateien nicht beschreibbar"));
        return false;
    }
    if (const int error = platform::folderWriteError(folder)) {
        tellCannotWrite(folder, folder, error);
        return false;
    }

    // An earlier version kept the player's files in its own folder: they come over once, into a
    // folder that holds nothing the program did not put there. The note of the takeover, not
    // the record, says that it was done: until it is written an interrupted takeover resumes.
    const platform::TakeoverNote note = platform::readTakeoverNote(folder);
    const bool settled = platform::holdsShippedRecord(folder) || !note.isEmpty();
    QStringList earlierFiles;
    if (!earlier.isEmpty() && QDir(earlier) != QDir(folder) && !note.names(earlier)) {
        const QStringList skip{QDir(earlier).relativeFilePath(shipped), QDir(earlier).relativeFilePath(platform::shippedHistoryFile(shipped)),
                               core::kProgramName};
        earlierFiles = platform::playerFilesIn(earlier, shipped, skip);
    }
    const QString takeFrom = earlierFiles.isEmpty() ? QString() : earlier; // with files of the player's
    std::vector<std::optional<QByteArray>> librariesBeforeUpdate = librariesBefore(folder, QString());
    if (!settled) {
        QStringList foreign = platform::foreignFilesIn(folder, shipped, takeFrom);
        foreign.removeOne(core::kProgramName + QStringLiteral(".lock")); // a killed run's lock is ours
        if (!foreign.isEmpty()) {
            if (!useFolderWithForeignFiles(folder, foreign, shipped, takeFrom))
                return false;
            if (!earlierFiles.isEmpty() && !platform::noteTakeover(folder, earlier, false)) {
                tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
        } else if (!earlierFiles.isEmpty()) {
            // The systems that came over were unpacked from the earlier version's packages.
            librariesBeforeUpdate = librariesBefore(folder, earlier);
            if (!takeOver(earlier, earlierFiles, folder))
                return false;
            if (!platform::noteTakeover(folder, earlier, true)) {
                tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
        }
    } else if (!earlierFiles.isEmpty()) {
        // A folder set up before the note existed took over from this folder when it holds one
        // of its files; any other earlier folder (another clone's build) is said once.
        const bool takenBefore = note.isEmpty() && platform::holdsCopyOf(folder, earlier, earlierFiles);
        if (!takenBefore)
            tellNotTakenOver(earlier, earlierFiles, folder, shipped);
        if (!platform::noteTakeover(folder, earlier, takenBefore)) {
            tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
            return false;
        }
    }

    const platform::FolderFill filled = platform::fillFromShipped(shipped, folder);
    if (!filled.ok) {
        tellCannotWrite(folder, filled.failedPath, filled.error);
        return false;
    }
    followLibraries(folder, librariesBeforeUpdate);
    // Settings an earlier version wrote name folders by absolute paths, into an earlier folder or
    // into this one before it moved: every start stores them as places in this folder. A file not
    // rewritten is still read so.
    platform::rewriteEarlierPaths(platform::settingsFiles(), earlier);
    return true;
}

} // namespace app
