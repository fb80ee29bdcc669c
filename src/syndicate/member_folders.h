#pragma once
// Every member's folder in the syndicate tree: <root>/<Familienname>_<Vorname> with the
// documents folder Dokumente_<Familienname>_<Vorname> inside. Names are made safe first.
#include <QString>
#include <QStringList>

namespace syndicate {
// A name usable as one folder-name component: separators and characters that Windows and
// Linux refuse become "_", ends without blanks and dots, reserved device names get a "_".
QString safeFolderName(const QString& name);
// The member folder's name for a surname and first name ("_" for two empty names).
QString memberFolderName(const QString& surname, const QString& firstName);
// The one rule for members' folders, for every line of the member table in its order: the
// member folder's name of Familienname and Vorname, and for namesakes (names that are one
// folder name, letter case aside) that name, "_" and the Kennung, so that no member's documents
// reach another member's folder.
QStringList memberFolderNames(const QStringList& memberLines);
// Names of their own for files and folders of several members: names[i] where no other entry
// equals it (letter case aside, as on the shared drives), else names[i], "_" and the safe
// form of codes[i], with a number added where even that repeats.
QStringList distinctNames(const QStringList& names, const QStringList& codes);
// Creates the member folder `folderName` in the syndicate folder and its documents folder
// Dokumente_<folderName> when missing (never moves or deletes); false when they do not exist
// afterwards.
bool createMemberFolders(const QString& folderName);
} // namespace syndicate
