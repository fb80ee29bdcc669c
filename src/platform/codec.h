#pragma once
// Windows-1252 text encoding: every text file the program reads or writes uses it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The line end of every text file the program writes.
inline const QString kCrLf = QStringLiteral("\r\n");

// Decodes Windows-1252 bytes. The five bytes without a character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so they survive a
// round trip.
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* data, qsizetype size);

// Encodes to Windows-1252; an upper-case letter without a code whose lower case has one
// ("Μ" of "µ", "Ƒ" of "ƒ") is stored as that; other characters without a code become '?'.
QByteArray toCp1252(const QString& text);

// The Unicode character of one Windows-1252 byte.
char16_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of one character, or -1 when it has none.
int unicodeToCp1252(char16_t ch);

// The lines of a text file: a line ends at CR LF, at a lone CR or at a lone LF (a file the
// player wrote on Linux); the end of the last line starts no further line, and text after it
// is a line of its own.
QStringList textLines(const QString& text);

// Upper case within Windows-1252: each letter becomes its capital where Windows-1252 has that
// capital; every other character stays ("ß" and "µ" have none there). The text keeps its length.
QString toUpperCp1252(const QString& text);

} // namespace platform
