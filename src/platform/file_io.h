#pragma once
// Whole-file reading and writing through the path resolver. Writes go through a
// temporary file and a rename, so that no failure can leave half a file behind.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The bytes of the file, or nothing when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);

// Replaces the file (creating it) with `bytes`; false when anything fails, in which case
// the old file is untouched.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Text files are Windows-1252 with CR LF. Reading accepts LF and gives "\r\n" line ends;
// writing stores the text as given (callers write "\r\n").
std::optional<QString> readCp1252File(const QString& path);
bool writeCp1252File(const QString& path, const QString& text);

// Turns every line end (CR LF, lone LF, lone CR) into CR LF.
QString normalizedToCrLf(const QString& text);

} // namespace platform
