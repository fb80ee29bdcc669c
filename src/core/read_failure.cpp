/*
 * Turns a failed file read into German text for the player and shows it in a box. The cause is
 * worded as the rest of a sentence whose subject is the path, so each variant starts with a verb.
 * Size, system error and absence come from the read result itself; for other failures the place is
 * examined again to name what lies there.
 */
#include "core/read_failure.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "platform/path_resolver.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace core {

namespace {

// Rounds up, in KB below 1 MB and in MB from there: 1 byte gives 1 KB, and 1,048,577 bytes give 2
// MB. A file one byte over a limit of whole megabytes thus still reads as larger than the limit.
QString readSizeText(qint64 bytes)
{
    return bytes < (1 << 20) ? core::Format(double((bytes + 1023) >> 10), u"#,##0") + QStringLiteral(" KB")
                             : core::Format(double((bytes + (1 << 20) - 1) >> 20), u"#,##0") + QStringLiteral(" MB");
}

// Expects an errno value; one without its own text is shown as a number.
QString unreadableCause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("kann nicht gelesen werden: KelvoraIII hat keine Leserechte dafür.");
    case EIO:
        return QStringLiteral("kann nicht gelesen werden: der Datenträger meldet einen Lesefehler.");
    case ELOOP:
        return QStringLiteral("kann nicht gelesen werden: ein Verweis führt im Kreis.");
    default:
        return QStringLiteral("kann nicht gelesen werden (Fehler %1 des Systems).").arg(error);
    }
}

} // namespace

QString readFailureCause(const platform::FileRead& read)
{
    if (read.failure == platform::ReadFailure::TooLarge)
        return QStringLiteral("ist mit ") + readSizeText(read.size) + QStringLiteral(" größer, als eine solche Datei sein kann (höchstens ") +
               readSizeText(platform::readLimit(read.kind)) + QStringLiteral(").");
    if (read.failure == platform::ReadFailure::Unreadable)
        return unreadableCause(read.error);
    if (read.failure == platform::ReadFailure::Missing)
        return QStringLiteral("ist nicht vorhanden.");
    struct stat st;
    // stat follows links, so the type found is that of the target. It can fail if the entry has
    // changed since the read, and then only the general wording is used.
    const bool known = ::stat(QFile::encodeName(read.localPath).constData(), &st) == 0;
    const QString what = !known                ? QStringLiteral("keine Datei.")
                         : S_ISDIR(st.st_mode)  ? QStringLiteral("keine Datei, sondern ein Ordner.")
                         : S_ISFIFO(st.st_mode) ? QStringLiteral("keine Datei, sondern eine Pipe.")
                         : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("keine Datei, sondern ein Gerät.")
                                                                      : QStringLiteral("keine gewöhnliche Datei.");
    const QFileInfo entry(read.localPath);
    // A link to a folder reads "ist ein Verweis auf ..., und das ist keine Datei, sondern ein
    // Ordner."
    if (entry.isSymLink())
        return QStringLiteral("ist ein Verweis auf ") + entry.symLinkTarget() + QStringLiteral(", und das ist ") + what;
    return QStringLiteral("ist ") + what;
}

void tellUnreadableFile(const platform::FileRead& read, const QString& consequence)
{
    if (platform::RefusedReads::watching())
        return;
    yvMsgBoxText(QStringLiteral("KelvoraIII kann diese Datei nicht lesen:\r\n") + platform::displayPath(read.localPath) +
                     QStringLiteral("\r\n    ") + readFailureCause(read) + QStringLiteral("\r\n\r\n") +
                     (consequence.isEmpty() ? QString() : consequence + QStringLiteral("\r\n")) +
                     QStringLiteral("KelvoraIII ändert nichts daran. Verschieben oder löschen Sie, was dort liegt (oder legen Sie\r\n"
                                    "die richtige Datei an seine Stelle), und versuchen Sie es dann erneut."),
                 vbOKOnly + vbCritical, QStringLiteral("Datei nicht lesbar"));
}

// The result reports the failed read, not the box: it is true even when tellUnreadableFile stayed
// silent.
bool toldUnreadable(const platform::FileRead& read, const QString& consequence)
{
    if (!read.failedThere())
        return false;
    tellUnreadableFile(read, consequence);
    return true;
}

} // namespace core
