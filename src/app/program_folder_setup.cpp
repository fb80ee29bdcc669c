#include "app/program_folder_setup.h"

#include "app/startup.h"
#include "bettypes/packages.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_exit.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shipped_files.h"
#include "platform/stored_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>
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

// A step of the start that may take longer than a moment: once it has run for a moment, a box
// without buttons says what it does and how far it got, and the window system gets its turns.
class StepBox {
public:
    using Text = std::function<QString(qint64 done, qint64 total)>;
    explicit StepBox(Text text) : text_(std::move(text)), started_(platform::now()), lastTurn_(started_)
    {
        box_.setObjectName(QStringLiteral("StartSchritt"));
        box_.setWindowTitle(QStringLiteral("KelvoraIII"));
        box_.setCancelButton(nullptr);
        box_.setWindowModality(Qt::ApplicationModal);
        box_.setAutoClose(false);
        box_.setAutoReset(false);
        box_.reset(); // stops the dialog's timer that would show it by itself
        box_.hide();
    }
    platform::StepProgress progress()
    {
        return [this](qint64 done, qint64 total) { turn(done, total); };
    }

private:
    void turn(qint64 done, qint64 total)
    {
        const QDateTime now = platform::now();
        if (lastTurn_.msecsTo(now) < 30)
            return;
        lastTurn_ = now;
        if (!box_.isVisible() && started_.msecsTo(now) >= 300) {
            box_.setRange(0, total > 0 ? 1000 : 0);
            box_.show();
        }
        if (box_.isVisible()) {
            box_.setLabelText(text_(done, total));
            if (total > 0)
                box_.setValue(int(std::min<qint64>(1000, done * 1000 / total)));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QProgressDialog box_;
    Text text_;
    QDateTime started_, lastTurn_;
};

QString megabytes(qint64 bytes)
{
    return core::Format(double((bytes + (1 << 20) - 1) >> 20), u"#,##0");
}

// A count of files looked at, while a folder is checked.
StepBox::Text checking(const QString& what)
{
    return [what](qint64 done, qint64) {
        return what + QStringLiteral("\r\n") + core::Format(double(done), u"#,##0") + QStringLiteral(" Dateien geprüft ...");
    };
}

// The files of the player's in the folder of an earlier version (see platform::playerFilesIn).
QStringList playerFilesOf(const QString& earlier, const QString& shipped)
{
    const QStringList skip{QDir(earlier).relativeFilePath(shipped), QDir(earlier).relativeFilePath(platform::shippedHistoryFile(shipped)),
                           core::kProgramName};
    StepBox box(checking(QStringLiteral("Der Ordner der früheren Version wird durchgesehen:\r\n") + shown(earlier)));
    return platform::playerFilesIn(earlier, shipped, skip, box.progress());
}

// Takes the player's files over from an earlier version's folder; a takeover begun before (and
// killed or stopped) goes on. It is noted as begun before the first copy and as done before
// its box, so that a start killed at any point goes on with it, and none asks about its files.
bool takeOver(const QString& earlier, const QStringList& files, const QString& folder)
{
    platform::FolderFill taken;
    {
        StepBox box([](qint64 done, qint64 total) {
            return QStringLiteral("Ihre Dateien werden aus dem Ordner der früheren Version übernommen:\r\n%1 von %2 MB")
                .arg(megabytes(done), megabytes(total));
        });
        // Thousands of files may come over before any window shows.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        taken = platform::takeOverFiles(earlier, files, folder, box.progress());
        // Settings of the earlier version point into its folder: they now mean the player's folder.
        // A file not rewritten is still read so (fromStoredPath).
        if (taken.ok) {
            platform::rewriteEarlierPaths(files, earlier);
            platform::keepModificationTimes(earlier, files, folder);
        }
        QGuiApplication::restoreOverrideCursor();
    }
    if (!taken.ok) {
        yvMsgBoxText(QStringLiteral("Ihre Dateien aus dem Ordner\r\n") + shown(earlier) +
                         QStringLiteral("\r\nkonnten nicht in den Ordner\r\n") + shown(folder) +
                         QStringLiteral("\r\nübernommen werden: Die Datei ") + shown(taken.failedPath) +
                         QStringLiteral(" ließ sich nicht schreiben. ") + causeOf(taken.error) +
                         QStringLiteral("\r\n\r\nIm alten Ordner ist nichts verändert. ") + wayOut(),
                     vbOKOnly + vbCritical, QStringLiteral("Übernahme Ihrer Dateien fehlgeschlagen"));
        return false;
    }
    if (!platform::noteTakeover(folder, earlier, platform::TakeoverStep::Taken)) {
        tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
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

// Folders whose files the program makes itself (bases, systems unpacked from a library,
// sequences): named in a box only after the player's own files.
const char* const kMadeByTheProgram[] = {"BASEN/", "StandardSysteme/", "ProfiSysteme/", "Sequenzen/"};

bool madeByTheProgram(const QString& rel)
{
    return std::any_of(std::begin(kMadeByTheProgram), std::end(kMadeByTheProgram),
                       [&rel](const char* made) { return rel.startsWith(QLatin1String(made), Qt::CaseInsensitive); });
}

// A few of `files` as lines of a box, the player's own files (tips, lists, systems, settings)
// first, each marked where it lies at a place of a shipped file.
QString someOf(QStringList files, const QString& shipped)
{
    constexpr int kShown = 8;
    std::stable_partition(files.begin(), files.end(), [](const QString& rel) { return !madeByTheProgram(rel); });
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


// The program's own settings and the folders every start of it makes: a folder that holds them
// is the program's, whatever became of its records.
bool holdsOwnLayout(const QString& folder)
{
    if (!QFileInfo(platform::resolvePath(folder + QStringLiteral("/INI/") + core::kProgramName + QStringLiteral(".INI"))).isFile())
        return false;
    for (const char* made : {"StandardSysteme", "ProfiSysteme", "EigenSysteme", "Sequenzen"})
        if (!QFileInfo(platform::resolvePath(folder + QLatin1Char('/') + QLatin1String(made))).isDir())
            return false;
    return true;
}

bool isFullDisk(int error) { return error == ENOSPC || error == EDQUOT; }

// A folder in use on a full disk: the program opens, so that the player can make room.
void tellFullDisk(const QString& folder)
{
    yvMsgBoxText(QStringLiteral("Auf dem Datenträger des Ordners für Ihre Dateien\r\n") + shown(folder) +
                     QStringLiteral("\r\nist nicht genug Platz frei.\r\n\r\n"
                                    "KelvoraIII startet trotzdem, damit Sie Platz schaffen können, zum Beispiel\r\n"
                                    "durch das Löschen alter Tipps. Bis dahin lässt sich nichts speichern; jede\r\n"
                                    "Speicherung meldet, wenn sie nicht gelingt."),
                 vbOKOnly + vbExclamation, QStringLiteral("Datenträger voll"));
}

// The system libraries shipped as packages; the systems unpacked from them lie beside them.
const char* const kLibraryPackages[] = {"StandardSysteme/STANDARDSYSTEME.DAT", "ProfiSysteme/PROFISYSTEME.dat"};

// The package each library had before this start: the player's, else the earlier version's.
std::vector<std::optional<QByteArray>> librariesBefore(const QString& folder, const QString& earlier)
{
    std::vector<std::optional<QByteArray>> before;
    for (const char* rel : kLibraryPackages) {
        const QString name = QString::fromLatin1(rel);
        std::optional<QByteArray> bytes = platform::readWholeFile(folder + QLatin1Char('/') + name, platform::FileKind::Package);
        if (!bytes && !earlier.isEmpty())
            bytes = platform::readWholeFile(earlier + QLatin1Char('/') + name, platform::FileKind::Package);
        before.push_back(std::move(bytes));
    }
    return before;
}

// Systems unpacked from a library package that a new version replaced follow the new package.
void followLibraries(const QString& folder, const std::vector<std::optional<QByteArray>>& before)
{
    for (std::size_t i = 0; i < before.size(); ++i) {
        const QString package = folder + QLatin1Char('/') + QString::fromLatin1(kLibraryPackages[i]);
        const std::optional<QByteArray> now = platform::readWholeFile(package, platform::FileKind::Package);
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

QString sizeText(qint64 bytes)
{
    return bytes < (1 << 20) ? core::Format(double((bytes + 1023) >> 10), u"#,##0") + QStringLiteral(" KB")
                             : megabytes(bytes) + QStringLiteral(" MB");
}

// Why the read door refused the entry, as the player sees it.
QString refusalCause(const platform::FileRead& read)
{
    if (read.failure == platform::ReadFailure::TooLarge)
        return QStringLiteral("ist mit ") + sizeText(read.size) + QStringLiteral(" größer, als eine solche Datei sein kann (höchstens ") +
               sizeText(platform::readLimit(read.kind)) + QStringLiteral(").");
    struct stat st;
    const bool known = ::stat(QFile::encodeName(read.localPath).constData(), &st) == 0;
    const QString what = !known                ? QStringLiteral("keine Datei.")
                         : S_ISDIR(st.st_mode)  ? QStringLiteral("keine Datei, sondern ein Ordner.")
                         : S_ISFIFO(st.st_mode) ? QStringLiteral("keine Datei, sondern eine Pipe.")
                         : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("keine Datei, sondern ein Gerät.")
                                                                      : QStringLiteral("keine gewöhnliche Datei.");
    const QFileInfo entry(read.localPath);
    if (entry.isSymLink())
        return QStringLiteral("ist ein Verweis auf ") + entry.symLinkTarget() + QStringLiteral(", und das ist ") + what;
    return QStringLiteral("ist ") + what;
}

} // namespace

bool tellRefusedReads(const std::vector<platform::FileRead>& refused)
{
    if (refused.empty())
        return false;
    constexpr std::size_t kShown = 8;
    QString lines;
    for (std::size_t i = 0; i < refused.size() && i < kShown; ++i)
        lines += shown(refused[i].localPath) + QStringLiteral("\r\n    ") + refusalCause(refused[i]) + QStringLiteral("\r\n");
    if (refused.size() > kShown)
        lines += QStringLiteral("... und %1 weitere\r\n").arg(refused.size() - kShown);
    yvMsgBoxText((refused.size() == 1 ? QStringLiteral("KelvoraIII kann beim Start diese Datei nicht lesen:\r\n")
                                      : QStringLiteral("KelvoraIII kann beim Start diese Dateien nicht lesen:\r\n")) +
                     lines +
                     QStringLiteral("\r\nKelvoraIII ändert nichts daran und endet jetzt. Verschieben oder löschen Sie, was dort liegt\r\n"
                                    "(oder legen Sie die richtige Datei an seine Stelle), und starten Sie KelvoraIII dann neu."),
                 vbOKOnly + vbCritical, QStringLiteral("Datei nicht lesbar"));
    return true;
}

bool prepareProgramFolder(const QString& shipped, const QString& earlier)
{
    const QString folder = platform::programFolder();
    // An entry the read door refuses ends the start with its message before anything is written
    // on what was read.
    platform::RefusedReads refusedReads;
    const auto endsForRefusedRead = [&refusedReads] { return tellRefusedReads(refusedReads.take()); };
    // Every start: the folder can be written, or the program says why before anything else
    // (also before a lock that a killed run left there could be taken for a running one).
    errno = 0;
    if (!platform::createFolder(folder)) {
        yvMsgBoxText(QStringLiteral("KelvoraIII kann den Ordner für Ihre Dateien nicht anlegen:\r\n") + shown(folder) +
                         QStringLiteral("\r\n") + causeOf(errno ? errno : EACCES) + QStringLiteral("\r\n\r\n") + wayOut(),
                     vbOKOnly + vbCritical, QStringLiteral("Ordner für Ihre Dateien nicht beschreibbar"));
        return false;
    }
    // An earlier version kept the player's files in its own folder: they come over once, into a
    // folder that holds nothing the program did not put there. The note of the takeover, not
    // the record, says that it was done; one begun and not done goes on from its folder.
    const platform::TakeoverNote note = platform::readTakeoverNote(folder);
    if (endsForRefusedRead())
        return false;
    const QString resumed = note.begun.value(0);
    // A folder set up before; a lost record is rebuilt by the update below.
    const bool settled =
        resumed.isEmpty() && (platform::holdsShippedRecord(folder) || !note.isEmpty() || holdsOwnLayout(folder));
    // A folder in use stays usable on a full disk: said once, and the program opens, so that the
    // player can make room; the update comes at a later start.
    bool fullDiskTold = false;
    const auto opensOnFullDisk = [&](int error) {
        if (!settled || !isFullDisk(error))
            return false;
        if (!fullDiskTold)
            tellFullDisk(folder);
        fullDiskTold = true;
        return true;
    };
    if (const int error = platform::folderWriteError(folder); error && !opensOnFullDisk(error)) {
        tellCannotWrite(folder, folder, error);
        return false;
    }
    // Nothing is written into the folder before this start is the only one.
    if (!startAsOnlyInstance() || endsForRefusedRead())
        return false;

    const QString takeFrom = resumed.isEmpty() ? earlier : resumed;
    QStringList earlierFiles;
    if (!takeFrom.isEmpty() && QDir(takeFrom) != QDir(folder) && !note.names(takeFrom))
        earlierFiles = playerFilesOf(takeFrom, shipped);
    std::vector<std::optional<QByteArray>> librariesBeforeUpdate = librariesBefore(folder, QString());
    if (endsForRefusedRead())
        return false;
    if (!resumed.isEmpty()) {
        librariesBeforeUpdate = librariesBefore(folder, resumed);
        if (endsForRefusedRead())
            return false;
        if (!takeOver(resumed, earlierFiles, folder))
            return false;
    } else if (!settled) {
        const QString copiesFrom = earlierFiles.isEmpty() ? QString() : earlier; // with files of the player's
        QStringList foreign;
        {
            StepBox box(checking(QStringLiteral("Der Ordner für Ihre Dateien wird durchgesehen:\r\n") + shown(folder)));
            foreign = platform::foreignFilesIn(folder, shipped, copiesFrom, box.progress());
        }
        foreign.removeOne(core::kProgramName + QStringLiteral(".lock")); // the instance lock is ours
        if (!foreign.isEmpty()) {
            if (!useFolderWithForeignFiles(folder, foreign, shipped, copiesFrom))
                return false;
            if (!earlierFiles.isEmpty() && !platform::noteTakeover(folder, earlier, platform::TakeoverStep::LeftAlone)) {
                tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
        } else if (!earlierFiles.isEmpty()) {
            // The systems that came over were unpacked from the earlier version's packages.
            librariesBeforeUpdate = librariesBefore(folder, earlier);
            if (endsForRefusedRead())
                return false;
            if (!platform::noteTakeover(folder, earlier, platform::TakeoverStep::Begun)) {
                tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
            if (!takeOver(earlier, earlierFiles, folder))
                return false;
        }
    } else if (!earlierFiles.isEmpty()) {
        // A folder set up before the note existed took over from this folder when it holds one
        // of its files; any other earlier folder (another clone's build) is said once.
        const bool takenBefore = note.isEmpty() && platform::holdsCopyOf(folder, earlier, earlierFiles);
        if (!takenBefore)
            tellNotTakenOver(earlier, earlierFiles, folder, shipped);
        if (!platform::noteTakeover(folder, earlier, takenBefore ? platform::TakeoverStep::Taken : platform::TakeoverStep::LeftAlone)
            && !opensOnFullDisk(platform::lastWriteError())) {
            tellCannotWrite(folder, folder + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
            return false;
        }
    }

    const platform::FolderFill filled = platform::fillFromShipped(shipped, folder);
    if (endsForRefusedRead())
        return false;
    if (!filled.ok) {
        if (opensOnFullDisk(filled.error))
            return true;
        tellCannotWrite(folder, filled.failedPath, filled.error);
        return false;
    }
    followLibraries(folder, librariesBeforeUpdate);
    // Settings an earlier version wrote name folders by absolute paths, into an earlier folder or
    // into this one before it moved: every start stores them as places in this folder. A file not
    // rewritten is still read so.
    platform::rewriteEarlierPaths(platform::settingsFiles(), earlier);
    return !endsForRefusedRead();
}

} // namespace app
