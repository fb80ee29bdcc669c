#include "app/program_folder_setup.h"

#include "bettypes/packages.h"
#include "core/foreign_notes.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/message_catalog.h"
#include "core/numbers.h"
#include "core/read_failure.h"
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
#include <sys/stat.h>
#include <functional>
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

QString countOf(qsizetype files)
{
    return files == 1 ? QStringLiteral("eine Datei") : QStringLiteral("%1 Dateien").arg(files);
}

// Where the player's folder or a folder above it is no folder (a file, a pipe, a device): that
// entry and what it is; empty when every part that is there is a folder.
QString entryInTheWay(const QString& folder)
{
    for (QString at = QDir::cleanPath(folder); !at.isEmpty() && at != QStringLiteral("/"); at = QFileInfo(at).path()) {
        struct stat st;
        if (::stat(QFile::encodeName(at).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            break;
        const QString what = S_ISREG(st.st_mode) ? QStringLiteral("eine Datei")
                             : S_ISFIFO(st.st_mode) ? QStringLiteral("eine Pipe (FIFO)")
                             : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("ein Gerät")
                                                                           : QStringLiteral("kein Ordner");
        return shown(at) + QStringLiteral(" ist kein Ordner, sondern ") + what + QLatin1Char('.');
    }
    return QString();
}

// Another folder through KELVORA_ORDNER. The home is the example only where it can be written and
// is not the folder that failed.
QString otherFolderExample()
{
    const QString home = QDir::homePath();
    const bool homeWorks = QFileInfo(home).isDir() && ::access(QFile::encodeName(home).constData(), W_OK) == 0 &&
                           QDir(home + QStringLiteral("/KelvoraIII")) != QDir(platform::programFolder());
    return homeWorks ? QStringLiteral("zum Beispiel:  KELVORA_ORDNER=\"$HOME/KelvoraIII\" make run")
                     : QStringLiteral("etwa auf einem anderen Datenträger:  KELVORA_ORDNER=\"/Pfad/zum/Ordner\" make run");
}

// The way out when the folder cannot be written.
QString wayOut()
{
    return QStringLiteral("Geben Sie den Ordner frei (Schreibrechte, Platz) oder wählen Sie mit der\r\n"
                          "Umgebungsvariablen KELVORA_ORDNER einen Ordner, in den Sie schreiben dürfen,\r\n") +
           otherFolderExample();
}

// The way out when something else than a folder lies at the place of the player's folder: that
// entry stays as it is (it may be a file of the player's); another place is named.
QString wayOutOfEntryInTheWay()
{
    return (platform::programFolderFromEnvironment()
                ? QStringLiteral("KelvoraIII ändert daran nichts. Nennen Sie mit der Umgebungsvariablen KELVORA_ORDNER\r\n")
                : QStringLiteral("KelvoraIII ändert daran nichts. Verschieben Sie den Eintrag, oder nennen Sie mit der\r\n"
                                 "Umgebungsvariablen KELVORA_ORDNER\r\n")) +
           QStringLiteral("einen Ordner für Ihre Dateien (oder einen Pfad, an dem noch nichts liegt; KelvoraIII legt\r\n"
                          "den Ordner dann an), ") +
           otherFolderExample();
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

// A takeover whose earlier folder lost files (`gone`; -1: the whole folder) before it completed:
// how many came over. It is done; what is missing cannot come any more.
void tellTakenInPart(const QString& earlier, const QString& folder, qsizetype came, qsizetype gone)
{
    yvMsgBoxText(QStringLiteral("Aus dem Ordner der früheren Version\r\n") + shown(earlier) +
                     (came == 1 ? QStringLiteral("\r\nkam ") : QStringLiteral("\r\nkamen ")) + countOf(came) +
                     QStringLiteral(" in den Ordner für Ihre Dateien\r\n") + shown(folder) + QStringLiteral(".\r\n\r\n") +
                     (gone < 0 ? QStringLiteral("Der alte Ordner war vor dem Ende der Übernahme nicht mehr da.")
                               : QStringLiteral("Weitere ") + countOf(gone) +
                                     QStringLiteral(" waren vor dem Ende der Übernahme nicht mehr im alten Ordner.")) +
                     QStringLiteral("\r\nDie Übernahme ist damit beendet; was fehlt, kopieren Sie bei beendetem KelvoraIII\r\n"
                                    "selbst hinüber, falls Sie es noch haben."),
                 vbOKOnly + vbExclamation, QStringLiteral("Übernahme unvollständig"));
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
    if (!taken.missing.isEmpty()) {
        tellTakenInPart(earlier, folder, files.size() - taken.missing.size(), taken.missing.size());
        return true;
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

// A few of `files` as lines of a box, the player's own files (tips, lists, systems, settings)
// first, each marked where it lies at a place of a shipped file.
QString someOf(QStringList files, const QString& shipped)
{
    constexpr int kShown = 8;
    std::stable_partition(files.begin(), files.end(), [](const QString& rel) { return !platform::madeByTheProgram(rel); });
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

// The first start in a folder that holds files the program did not put there: the player decides
// whether they are theirs. "Nein", the default, changes nothing and ends.
bool useFolderWithForeignFiles(const QString& folder, const QStringList& foreign, const QString& shipped,
                               const QString& earlier)
{
    QString text = QStringLiteral("Der Ordner für Ihre Dateien\r\n") + shown(folder) +
                   (platform::programFolderFromEnvironment() ? QStringLiteral("\r\n(gewählt mit KELVORA_ORDNER)") : QString()) +
                   QStringLiteral("\r\nenthält schon ") + countOf(foreign.size()) +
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
                                    "Spielpläne ...), insgesamt ") + countOf(files.size()) + QStringLiteral(":\r\n") +
                     someOf(files, shipped) +
                     QStringLiteral("\r\nSie werden nicht übernommen, weil im Ordner für Ihre Dateien\r\n") + shown(folder) +
                     QStringLiteral("\r\nschon Ihre Dateien liegen. Der alte Ordner bleibt unverändert; was Sie daraus\r\n"
                                    "brauchen, kopieren Sie bei beendetem KelvoraIII selbst hinüber. Diese Meldung kommt nur einmal."),
                 vbOKOnly + vbInformation, QStringLiteral("Dateien einer früheren Version nicht übernommen"));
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
        platform::FileRead read = platform::readFileAs(folder + QLatin1Char('/') + name, platform::FileKind::Package);
        // A package there that cannot be read is no reason to look at the earlier one: the start tells it.
        if (read.missing() && !earlier.isEmpty())
            read = platform::readFileAs(earlier + QLatin1Char('/') + name, platform::FileKind::Package);
        before.push_back(read.ok() ? std::optional<QByteArray>(std::move(read.bytes)) : std::nullopt);
    }
    return before;
}

// Systems unpacked from a library package that a new version replaces follow the new package,
// written in one set with it: an update cut short is done again at the next start.
platform::ShippedReplacement libraryFollower(const std::vector<std::optional<QByteArray>>& before)
{
    return [before](const QString& rel, const QString& shippedFile, const QString& target) -> std::optional<int> {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (rel.compare(QString::fromLatin1(kLibraryPackages[i]), Qt::CaseInsensitive) != 0 || !before[i])
                continue;
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            const QString failure = bettypes::followNewPackage(*before[i], shippedFile, target, QFileInfo(target).absolutePath());
            QGuiApplication::restoreOverrideCursor();
            if (failure.isEmpty())
                return 0;
            yvMsgBoxText(failure + QStringLiteral("\r\nDie Systeme bleiben in der Fassung, die Sie hatten."), vbOKOnly + vbExclamation,
                         QStringLiteral("Systembibliothek nicht aktualisiert"));
        }
        return std::nullopt;
    };
}

// The one instance that may write into the player's folder: false (after its message) when
// this start must end.
bool startAsOnlyInstance()
{
    g_MAIN_sProgrammIni = programSettingsFile();
    // A start still setting up a new folder holds the lock before the texts are there.
    if (!platform::fileExists(core::catalogPath()) && !takeInstanceLock()) {
        if (tellUnreadableInstanceLock())
            return false;
        yvMsgBoxText(QStringLiteral("KelvoraIII wird bereits gestartet und richtet den Ordner für Ihre Dateien ein:\r\n") +
                         platform::displayPath(platform::programFolder()) +
                         QStringLiteral("\r\n\r\nBitte wechseln Sie zum bereits geöffneten Programmfenster."),
                     vbOKOnly + vbExclamation, QStringLiteral("Programm läuft bereits"));
        return false;
    }
    return checkSingleInstance();
}

// The steps that make the player's folder ready, with what one step leaves for the next; the
// order is prepareProgramFolder's.
class FolderStart {
public:
    FolderStart(const QString& shipped, const QString& earlier) : shipped_(shipped), earlier_(earlier) {}

    // Every start: the folder can be written, or the program says why before anything else
    // (also before a lock that a killed run left there could be taken for a running one).
    bool writable()
    {
        errno = 0;
        if (!platform::createFolder(folder_)) {
            const int error = errno ? errno : EACCES;
            if (const QString inTheWay = entryInTheWay(folder_); !inTheWay.isEmpty()) {
                yvMsgBoxText(QStringLiteral("KelvoraIII kann den Ordner für Ihre Dateien nicht anlegen:\r\n") + shown(folder_) +
                                 QStringLiteral("\r\n") + inTheWay + QStringLiteral("\r\n\r\n") + wayOutOfEntryInTheWay(),
                             vbOKOnly + vbCritical, QStringLiteral("Ordner für Ihre Dateien ist kein Ordner"));
                return false;
            }
            yvMsgBoxText(QStringLiteral("KelvoraIII kann den Ordner für Ihre Dateien nicht anlegen:\r\n") + shown(folder_) +
                             QStringLiteral("\r\n") + causeOf(error) + QStringLiteral("\r\n\r\n") + wayOut(),
                         vbOKOnly + vbCritical, QStringLiteral("Ordner für Ihre Dateien nicht beschreibbar"));
            return false;
        }
        // An earlier version kept the player's files in its own folder: they come over once, into a
        // folder that holds nothing the program did not put there. The note of the takeover, not
        // the record, says that it was done; one begun and not done goes on from its folder.
        note_ = platform::readTakeoverNote(folder_);
        resumed_ = note_.begun.value(0);
        // A folder set up before; a lost record is rebuilt by the update below.
        settled_ = resumed_.isEmpty() && (platform::isPlayersFolder(folder_) || !note_.isEmpty());
        // A full disk is said once this start is known to be the only one: a second start ends
        // with "Programm läuft bereits" alone.
        if (const int error = platform::folderWriteError(folder_); error && !opensOnFullDisk(error, false)) {
            tellCannotWrite(folder_, folder_, error);
            return false;
        }
        return settingsFileFits();
    }

    // Sets of files a killed run was writing (a library unpack, a package update) are completed,
    // in the player's folder and in the syndicate's folder where that lies elsewhere.
    bool settleInterrupted()
    {
        if (fullDiskSeen_ && !fullDiskTold_)
            opensOnFullDisk(ENOSPC);
        platform::settleInterruptedWrites(folder_);
        const QString syndicate = g_TG_sDropBoxPfad + QStringLiteral("KV3-TG");
        if (!g_TG_sDropBoxPfad.isEmpty() && QFileInfo(syndicate).isDir() && !QFileInfo(syndicate).canonicalFilePath().startsWith(
                QFileInfo(folder_).canonicalFilePath() + QLatin1Char('/')))
            platform::settleInterruptedWrites(syndicate);
        return true;
    }

    // The player's files in the earlier folder, or in the one whose takeover goes on.
    bool scanEarlier()
    {
        // A begun takeover from a folder other than this start's earlier one, where no version of
        // the program ever was, takes nothing.
        if (!resumed_.isEmpty() && QDir(resumed_) != QDir(earlier_) && QFileInfo(resumed_).isDir() &&
            !platform::holdsShippedVersion(resumed_, shipped_)) {
            if (!platform::noteTakeover(folder_, resumed_, platform::TakeoverStep::LeftAlone)) {
                tellCannotWrite(folder_, folder_ + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
            resumed_.clear();
            settled_ = platform::isPlayersFolder(folder_) || !note_.isEmpty();
        }
        const QString takeFrom = resumed_.isEmpty() ? earlier_ : resumed_;
        if (!takeFrom.isEmpty() && QDir(takeFrom) != QDir(folder_) && !note_.names(takeFrom))
            earlierFiles_ = playerFilesOf(takeFrom, shipped_);
        librariesBeforeUpdate_ = librariesBefore(folder_, QString());
        return true;
    }

    // The earlier folder's files come over, or are left where they are (said once).
    bool takeOverEarlier()
    {
        if (!resumed_.isEmpty() && !QFileInfo(resumed_).isDir()) {
            // Gone before the takeover completed: what came over is what the folder holds of
            // the player's, as a takeover begins only in a folder without such files.
            QStringList came = platform::foreignFilesIn(folder_, shipped_, QString());
            came.removeOne(core::kProgramName + QStringLiteral(".lock"));
            if (!platform::noteTakeover(folder_, resumed_, platform::TakeoverStep::Taken)) {
                tellCannotWrite(folder_, folder_ + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
            tellTakenInPart(resumed_, folder_, came.size(), -1);
            return true;
        }
        if (!resumed_.isEmpty()) {
            librariesBeforeUpdate_ = librariesBefore(folder_, resumed_);
            return takeOver(resumed_, earlierFiles_, folder_);
        }
        if (!settled_) {
            const QString copiesFrom = earlierFiles_.isEmpty() ? QString() : earlier_; // with files of the player's
            QStringList foreign;
            {
                StepBox box(checking(QStringLiteral("Der Ordner für Ihre Dateien wird durchgesehen:\r\n") + shown(folder_)));
                foreign = platform::foreignFilesIn(folder_, shipped_, copiesFrom, box.progress());
            }
            foreign.removeOne(core::kProgramName + QStringLiteral(".lock")); // the instance lock is ours
            if (!foreign.isEmpty()) {
                if (!useFolderWithForeignFiles(folder_, foreign, shipped_, copiesFrom))
                    return false;
                if (!earlierFiles_.isEmpty() && !platform::noteTakeover(folder_, earlier_, platform::TakeoverStep::LeftAlone)) {
                    tellCannotWrite(folder_, folder_ + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                    return false;
                }
            } else if (!earlierFiles_.isEmpty()) {
                // The systems that came over were unpacked from the earlier version's packages.
                librariesBeforeUpdate_ = librariesBefore(folder_, earlier_);
                if (!platform::noteTakeover(folder_, earlier_, platform::TakeoverStep::Begun)) {
                    tellCannotWrite(folder_, folder_ + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                    return false;
                }
                if (!takeOver(earlier_, earlierFiles_, folder_))
                    return false;
            }
        } else if (!earlierFiles_.isEmpty()) {
            // A folder set up before the note existed took over from this folder when it holds one
            // of its files; any other earlier folder (another clone's build) is said once.
            const bool takenBefore = note_.isEmpty() && platform::holdsCopyOf(folder_, earlier_, earlierFiles_);
            if (!takenBefore)
                tellNotTakenOver(earlier_, earlierFiles_, folder_, shipped_);
            if (!platform::noteTakeover(folder_, earlier_,
                                        takenBefore ? platform::TakeoverStep::Taken : platform::TakeoverStep::LeftAlone)
                && !opensOnFullDisk(platform::lastWriteError())) {
                tellCannotWrite(folder_, folder_ + QLatin1Char('/') + platform::kTakeoverNoteName, platform::lastWriteError());
                return false;
            }
        }
        return true;
    }

    // Filled from the shipped data.
    platform::FolderFill fill()
    {
        return platform::fillFromShipped(shipped_, folder_, libraryFollower(librariesBeforeUpdate_));
    }

    // A fill that failed: false when the start ends (said), true when a full disk lets the
    // program open without the rest.
    bool opensAfterFailedFill(const platform::FolderFill& filled)
    {
        if (opensOnFullDisk(filled.error))
            return true;
        tellCannotWrite(folder_, filled.failedPath, filled.error);
        return false;
    }

    // The systems follow a new library package, and stored paths lead into this folder.
    bool update()
    {
        // Settings an earlier version wrote name folders by absolute paths, into an earlier folder or
        // into this one before it moved: every start stores them as places in this folder. A file not
        // rewritten is still read so.
        platform::rewriteEarlierPaths(platform::settingsFiles(), earlier_);
        return true;
    }

private:
    // The program's settings file is a file or not there yet: anything else at its place (a
    // folder, a pipe) would fail every read and save of the settings, each with its own message.
    bool settingsFileFits()
    {
        const QString settings = folder_ + QStringLiteral("/INI/") + core::kProgramName + QStringLiteral(".INI");
        struct stat st;
        if (::stat(QFile::encodeName(platform::resolvePath(settings)).constData(), &st) != 0 || S_ISREG(st.st_mode))
            return true;
        yvMsgBoxText(QStringLiteral("An der Stelle der Einstellungsdatei von KelvoraIII\r\n") + shown(settings) +
                         (S_ISDIR(st.st_mode) ? QStringLiteral("\r\nliegt ein Ordner, keine Datei.")
                                              : QStringLiteral("\r\nliegt keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät).")) +
                         QStringLiteral(" KelvoraIII kann dort seine Einstellungen weder lesen\r\nnoch speichern.\r\n\r\n"
                                        "Benennen Sie den Eintrag um oder verschieben Sie ihn; beim nächsten Start legt\r\n"
                                        "KelvoraIII die Einstellungsdatei dann neu an."),
                     vbOKOnly + vbCritical, QStringLiteral("Einstellungsdatei nicht lesbar"));
        return false;
    }

    // A folder in use stays usable on a full disk: said once, and the program opens, so that the
    // player can make room; the update comes at a later start.
    bool opensOnFullDisk(int error, bool tellNow = true)
    {
        if (!settled_ || !isFullDisk(error))
            return false;
        fullDiskSeen_ = true;
        if (tellNow && !fullDiskTold_) {
            tellFullDisk(folder_);
            fullDiskTold_ = true;
        }
        return true;
    }

    const QString shipped_, earlier_;
    const QString folder_ = platform::programFolder();
    platform::TakeoverNote note_;
    QString resumed_;
    bool settled_ = false;
    bool fullDiskSeen_ = false, fullDiskTold_ = false;
    QStringList earlierFiles_;
    std::vector<std::optional<QByteArray>> librariesBeforeUpdate_;
};

} // namespace

bool tellRefusedReads(const std::vector<platform::FileRead>& refused)
{
    if (refused.empty())
        return false;
    constexpr std::size_t kShown = 8;
    QString lines;
    for (std::size_t i = 0; i < refused.size() && i < kShown; ++i)
        lines += shown(refused[i].localPath) + QStringLiteral("\r\n    ") + core::readFailureCause(refused[i]) + QStringLiteral("\r\n");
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

QString programSettingsFile()
{
    return platform::programFolder() + QStringLiteral("\\INI\\") + core::kProgramName + QStringLiteral(".INI");
}

bool prepareProgramFolder(const QString& shipped, const QString& earlier)
{
    // A note of renames that is not the program's, found while the folder is settled, is told.
    core::installForeignNoteWarning();
    FolderStart start(shipped, earlier);
    // An entry the read door refuses ends the start with its message after the step that read
    // it, before anything is written on what was read.
    platform::RefusedReads refusedReads;
    const auto done = [&refusedReads](bool ok) { return ok && !tellRefusedReads(refusedReads.take()); };
    // Nothing is written into the folder before this start is the only one.
    if (!done(start.writable()) || !done(startAsOnlyInstance()) || !done(start.settleInterrupted()) ||
        !done(start.scanEarlier()) || !done(start.takeOverEarlier()))
        return false;
    const platform::FolderFill filled = start.fill();
    if (!done(true))
        return false;
    if (!filled.ok)
        return start.opensAfterFailedFill(filled); // the update comes at a later start
    return done(start.update());
}

} // namespace app
