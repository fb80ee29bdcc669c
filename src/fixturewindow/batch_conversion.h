#pragma once
// The batch conversion over the archive: the lists older than the shown one, newest first,
// get the percentages of one prognosis type from its odds (the draw never the lowest share).
// A list is read without writing into it, and written back only when the conversion changed
// it; the conversion notes of all lists are gathered into one message.
#include <QString>
#include <QStringList>

namespace fixturewindow {

// False for a list file that cannot be opened or carries no event key ("VA Kennung").
bool readableList(const QString& path);

// The archive lists of the bet type older than `path` (by name), newest first.
QStringList olderLists(const QString& path);

struct BatchResult {
    int converted = 0;     // lists written with new percentages
    int unchanged = 0;     // lists read and left alone
    QStringList notes;     // conversion notes ("Umrechnungsfehler 20,7") with their list
    QStringList failed;    // lists that could not be written
    QStringList damaged;   // lists skipped unread and unwritten: unreadable or without event key
};

// Converts the lists. Afterwards the header, games and prize data in memory are those of the
// last list examined and the predictions are the caller's (the caller loads its own list again).
BatchResult convertOlderLists(const QString& path, int type);

// The closing message of a batch (one box for the whole run).
void tellBatchResult(const BatchResult& result);

} // namespace fixturewindow
