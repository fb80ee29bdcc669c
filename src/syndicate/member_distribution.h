#pragma once
// Handing the week's files on to the members' folders, and the clean-up of those folders after
// a quarter. Everything stays below the syndicate folder; folders are copied and moved, and
// only single files named by a listing are ever deleted.
#include "syndicate/week_admin.h"

#include <QString>
#include <QStringList>

namespace syndicate {

// Moves "<TG file name><suffix>" of every TG from the desktop folder into its TG folder; the
// number of files moved.
int moveDesktopOutputs(const AdminWeek& week, const QString& suffix);
// Copies each TG folder into the folders of its members and the week's ALLE folder into every
// member's folder; `problems` collects what could not be copied.
void distributeFolders(const AdminWeek& week, QStringList& problems);
// Copies the information sheet "KV3-TOTO-TG-INFO9.pdf" of the tree's root into every member's
// documents folder; the number of copies.
int copyInfoSheet();
// The ALLE folder of a week: "<year>-<week>-KV3-TG-ALLE".
QString allFolderName(const QString& year, const QString& week);

// After the quarter `tag` ("2021-Q1"): each member's statement PDF of that quarter into the
// documents folder, the previous information sheet removed, and the week folders of the year
// into one folder per quarter, except the current quarter's. `problems` collects folders that
// could not be moved.
void cleanUpMemberFolders(const QString& tag, QStringList& problems);

} // namespace syndicate
