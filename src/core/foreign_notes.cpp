#include "core/foreign_notes.h"

#include "core/message_box.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"

#include "widgets/held_keys.h"

namespace core {

QString foreignNoteMessage(const QString& localPath)
{
    const platform::PathParts parts = platform::splitPath(localPath);
    // In lines of a letter's width: the box is as wide as its longest line.
    return QStringLiteral("Im Ordner\r\n%1\r\nliegt die Datei \"%2\".\r\n\r\n"
                          "Sie sieht aus wie eine Liste von Umbenennungen dieses Programms, stammt aber\r\n"
                          "nicht von ihm: Sie nennt Dateien außerhalb ihres Ordners oder Dateien, die das\r\n"
                          "Programm nicht geschrieben hat.\r\n\r\n"
                          "Das Programm hat nichts davon ausgeführt und die Datei nicht verändert.\r\n"
                          "Können andere Personen in diesen Ordner schreiben (etwa ein gemeinsamer\r\n"
                          "Cloud-Ordner der Tippgemeinschaft), prüfen Sie, woher die Datei kommt,\r\n"
                          "und löschen Sie sie.")
        .arg(platform::displayPath(parts.folder), parts.name);
}

void installForeignNoteWarning()
{
    platform::setForeignSetJournalSink([](const QString& localPath) {
        // Found in the middle of a write, perhaps on a worker: shown by the window thread once
        // the write is done and no other box is asked (never inside another's opening), also
        // in a run that shows no other messages.
        widgets::afterBoxes([localPath] {
            SilentMessages loud(false);
            yvMsgBoxText(foreignNoteMessage(localPath), vbOKOnly | vbExclamation, QStringLiteral("Fremde Datei im Ordner"));
        });
    });
}

} // namespace core
