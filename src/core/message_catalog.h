#pragma once
// The message catalogue: titles and texts of the hint and information messages, kept in
// the cp1252 text file <program folder>\INI\DEU-TEXTE.HTM and looked up by message key.

#include "platform/file_io.h"

#include <QString>
#include <QStringList>

namespace core {

// File name of the catalogue, as the messages name it.
inline const QString kFileName = QStringLiteral("DEU-TEXTE.HTM");

// Most text lines one entry shows; further lines of the entry are left out.
inline constexpr int kMaxLines = 40;

enum class Status {
    Found,          // title and text taken
    FileMissing,    // no catalogue file
    FileUnreadable, // something at its place that the read door could not read (`read` tells why)
    KeyMissing,     // no key line, or the file ends at or before the title line
    NoParagraph,    // the line after the title line is not "<p>"
};

struct Entry {
    Status status = Status::KeyMissing;
    QString title;
    QStringList lines;  // one blank stands for an empty line of the message
    platform::FileRead read; // of FileUnreadable
};

// Looks an entry up in the lines of a catalogue (without line ends). The key line is the
// first line containing the key (case counts), the title line the first line after it
// that contains "<h1>".
Entry findEntry(const QStringList& fileLines, const QString& key);

// Reads the catalogue file and looks the key up.
Entry readEntry(const QString& filePath, const QString& key);

// The catalogue file of the program folder.
QString catalogPath();

// Splits cp1252 file bytes into lines (CR LF, LF or CR end a line).
QStringList splitLines(const QByteArray& bytes);

} // namespace core
