/*
 * Puts the program's documents in front of the user. HTML and text files take one path: a shared
 * helper reads them as Windows-1252 and fills the given browser with the content or, on a failed
 * read, with the cause. PDF files are handed to the desktop, and both ways that can fail end in a
 * message box, so a caller may ignore the result.
 */
#include "shell/documents.h"
#include "core/read_failure.h"

#include "core/message_box.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/program_folder.h"
#include "platform/shell.h"

#include <QStringList>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>

namespace shell {

namespace {

bool show(QTextBrowser* browser, const QString& sPfad, bool logHtml)
{
    const platform::TextRead text = platform::readCp1252File(sPfad);
    if (!text.ok()) {
        browser->setPlainText(QStringLiteral("Die Datei '") + sPfad + QStringLiteral("' ") + core::readFailureCause(text));
        return false;
    }
    // Set before the content, so that relative picture paths resolve against the file's own
    // folder.
    browser->document()->setBaseUrl(QUrl::fromLocalFile(platform::resolvePath(sPfad)));
    if (logHtml)
        browser->setHtml(text.text);
    else
        browser->setPlainText(text.text);
    return true;
}

} // namespace

bool showHtmlDocument(QTextBrowser* browser, const QString& sPfad) { return show(browser, sPfad, true); }

bool showTextDocument(QTextBrowser* browser, const QString& sPfad) { return show(browser, sPfad, false); }

bool openPdfDocument(const QString& sPfad, const QString& sTitel, const QStringList& sZeilen)
{
    // The empty first entry precedes the text in both messages; the caller's lines join only when
    // the file is missing.
    QStringList z{QString()};
    if (!platform::fileExists(sPfad)) {
        z << sZeilen;
        yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, sTitel);
        return false;
    }
    if (platform::openDocument(sPfad))
        return true;
    // Present but nothing on this desktop opens it: say so rather than stay silent.
    z << QStringLiteral("Das Dokument '") + platform::displayPath(sPfad) + QStringLiteral("' konnte nicht geöffnet werden.")
      << QStringLiteral("Es ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.");
    yvMsgBoxText(YV_FUNC_sZeilen_Verbinden(z, 0), vbOKOnly, QStringLiteral("PDF-Anzeige nicht möglich"));
    return false;
}

} // namespace shell
