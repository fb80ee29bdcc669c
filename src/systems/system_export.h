#pragma once
// Export of system rows to a text file, one row a line: TXT without separators or with
// commas, CSV with commas. An existing file is checked for lines of the same length and
// the user chooses to append or to overwrite; every position of the rows is written.
#include <QString>
#include <QStringList>

namespace systems {

// Rows as sign strings of N characters. True when the file was written.
bool exportSystemRows(const QStringList& rows, int N, const QString& sDatei, bool comma);

// The rows as the clipboard gets them (CR LF after each line).
QString clipboardRows(const QStringList& rows, int N, bool comma);

// The proposed name of an export file: folder & "YYYY-WW-<initials>-IMPORT-nnn" & extension,
// the first of 001..999, then 000, that does not exist; empty when all do.
QString SYSTEMIMPORT_FUNC_sImportDateiname(const QString& sOrdner, const QString& sEndung);

} // namespace systems
