#include "app/program_folder_setup.h"

#include "core/message_box.h"
#include "core/program_exit.h"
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
#include <unistd.h>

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

} // namespace

bool prepareProgramFolder(const QString& shipped, const QString& earlier)
{
    const QString folder = platform::programFolder();
    // An earlier version kept the player's files in its own folder: they come over once, into
    // the default folder, or into a folder KELVORA_ORDNER names that holds nothing of its own
    // (a folder an earlier version used through KELVORA_ORDNER is the player's already). Until
    // the record is written an interrupted takeover is resumed.
    if (!earlier.isEmpty() && QDir(earlier) != QDir(folder) && !platform::holdsShippedRecord(folder) &&
        (!platform::programFolderFromEnvironment() || platform::holdsOnlyCopiesFrom(folder, earlier))) {
        const QStringList skip{QDir(earlier).relativeFilePath(shipped), core::kProgramName};
        const QStringList files = platform::playerFilesIn(earlier, shipped, skip);
        if (!files.isEmpty() && !takeOver(earlier, files, folder))
            return false;
    }
    const platform::FolderFill filled = platform::fillFromShipped(shipped, folder);
    if (!filled.ok) {
        QString what = QDir(filled.failedPath) == QDir(folder)
                           ? QStringLiteral("KelvoraIII kann den Ordner für Ihre Dateien nicht anlegen:\r\n") + shown(folder)
                           : QStringLiteral("KelvoraIII kann im Ordner für Ihre Dateien\r\n") + shown(folder) +
                                 QStringLiteral("\r\ndie Datei ") + shown(filled.failedPath) +
                                 QStringLiteral(" nicht schreiben. Was Sie dort geändert haben, ist unverändert.");
        yvMsgBoxText(what + QStringLiteral("\r\n") + causeOf(filled.error) + QStringLiteral("\r\n\r\n") + wayOut(),
                     vbOKOnly + vbCritical, QStringLiteral("Ordner für Ihre Dateien nicht beschreibbar"));
        return false;
    }
    return true;
}

} // namespace app
