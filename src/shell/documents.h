#pragma once
// The program's own documents below "\Dokumente" shown in a text browser, and PDF documents
// handed to the desktop's viewer (never rendered by the program).

#include <QString>

class QTextBrowser;

namespace shell {

// Shows a Windows-1252 HTML file (its pictures relative to it); false when it is missing,
// then the browser shows a short German notice instead.
bool showHtmlDocument(QTextBrowser* browser, const QString& sPfad);

// Shows a text file as plain text; false when it is missing.
bool showTextDocument(QTextBrowser* browser, const QString& sPfad);

// Opens a PDF of the program folder with the desktop's viewer. A missing file shows the
// given message (title, lines) and returns false.
bool openPdfDocument(const QString& sPfad, const QString& sTitel, const QStringList& sZeilen);

} // namespace shell
