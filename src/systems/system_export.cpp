/*
 * Writes system rows to a text file and proposes a name for it. exportSystemRows first settles
 * every check and question with the user, then writes the whole file in one call, old lines
 * included when appending, so a refusal or cancel leaves an existing file as it was. exportLine
 * forms the lines for file, clipboard and comparison alike, which keeps their lengths comparable.
 * The answers in the message boxes choose the path, so the export waits for the user.
 */
#include "systems/system_export.h"

#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "systems/system_import.h"

namespace systems {

namespace {

QString joined(QStringList lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// sOrdner has to end with its separator, since the name is joined straight onto it. Nothing is
// created here: a second call before the file is written proposes the same name.
QString SYSTEMIMPORT_FUNC_sImportDateiname(const QString& sOrdner, const QString& sEndung)
{
    const QString week = YV_FUNC_sJahrWoche(platform::today());
    const QString initials = INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Namensvorschlag Initialen-Text"),
                                                 QStringLiteral("INITIALEN"), g_MAIN_sProgrammIni);
    for (int n = 1; n <= 1000; ++n) {
        // The remainder keeps the number at three digits: try 1000 becomes 000.
        const QString path = sOrdner + week.left(4) + QLatin1Char('-') + week.right(2) + QLatin1Char('-') + initials
            + QStringLiteral("-IMPORT-") + core::Format(n % 1000, u"000") + sEndung;
        if (!platform::fileExists(path))
            return path;
    }
    return QString();
}

// The file export uses the same text, so its files end with a line break and later rows can follow
// directly.
QString clipboardRows(const QStringList& rows, int N, bool comma)
{
    QString out;
    for (const QString& r : rows)
        out += exportLine(r, N, comma) + QStringLiteral("\r\n");
    return out;
}

bool exportSystemRows(const QStringList& rows, int N, const QString& sDatei, bool comma)
{
    // Serves the messages only; whether commas are written depends on comma, not on the extension.
    const QString format = sDatei.contains(QStringLiteral(".CSV"), Qt::CaseInsensitive) ? QStringLiteral("CSV-Format") : QStringLiteral("TXT-Format");
    const QString name = YV_FUNC_sDateiname(sDatei).replace(QStringLiteral(".CSV"), QStringLiteral(".csv")).replace(QStringLiteral(".TXT"), QStringLiteral(".txt"));
    // Has to come before rows.first(), which needs a row.
    if (rows.isEmpty()) {
        yvMsgBoxText(QStringLiteral("Speicherung unmöglich, es sind keine Tippreihen vorhanden"), vbOKOnly, QStringLiteral("Keine Speicherung"));
        return false;
    }
    // The measure for an existing file: with N = 7 a line has 7 characters plain and 13 with
    // commas, so one length fits all exported lines.
    const QString compare = exportLine(rows.first(), N, comma);
    QString existing;
    int lineCount = 0;
    bool overwritten = false;
    if (platform::fileExists(sDatei)) {
        const platform::TextRead text = platform::readCp1252File(sDatei);
        if (!text.ok()) {
            yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(sDatei) + QStringLiteral(" kann nicht gelesen werden."), vbOKOnly, QStringLiteral("Export"));
            return false;
        }
        QStringList lines = text.text.split(QStringLiteral("\r\n"));
        // The closing line break leaves an empty last piece, which the length check below would
        // refuse.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        bool found = false;
        for (const QString& l : lines) {
            // The first line of another length ends the export before anything is written; a blank
            // line inside the file counts as one too.
            if (l.size() != compare.size()) {
                yvMsgBoxText(joined({QStringLiteral("Die Datei ") + name + QStringLiteral(" besteht bereits! Der Speicherort ist:"),
                                     platform::displayPath(YV_FUNC_sOrdner(sDatei)) + QStringLiteral("\r\n"),
                                     QStringLiteral("Der Inhalt in dieser Datei passt nicht zu dem, der jetzt exportiert werden soll."),
                                     QStringLiteral("Als erster Datensatz ist hier gespeichert: ") + (l.size() > 30 ? l.left(30) + QStringLiteral("...") : l) + QStringLiteral("\r\n"),
                                     QStringLiteral("Zum Vergleich: Die erste Tippreihe des jetzt zu exportierenden Tipps sieht so aus: ") + compare + QStringLiteral("\r\n"),
                                     QStringLiteral("Die Ausgabe in diese Datei wird deshalb wegen Inkompatiblität nicht zugelassen!")}),
                             vbOKOnly, QStringLiteral("Datei besteht, jedoch ungültig - nicht kompatibel!"));
                return false;
            }
            // Only the first new row is looked for; a match changes the wording of the question,
            // and no row is left out.
            found = found || l == compare;
        }
        lineCount = int(lines.size());
        const QString count = core::Format(lineCount, u"#,##0");
        // value(0) gives an empty text when the existing file holds no line, where first() would
        // need one.
        const QStringList question = found
            ? QStringList{QStringLiteral("In der Datei: ") + name + QStringLiteral(" sind schon ") + count + QStringLiteral(" Tippreihen gespeichert"),
                          QStringLiteral("und die erste Tippreihe der jetzt zu exportierenden Tippdatei ist in dieser Datei"),
                          QStringLiteral("bereits vorhanden: Es handelt sich um die Tippreihe: ") + compare + QStringLiteral("\r\n"),
                          QStringLiteral("Sie können nun wählen, ob die Datensätze jetzt angehängt werden sollen oder "),
                          QStringLiteral("ob die Datei vollkommen überschrieben werden soll.\r\n"),
                          QStringLiteral("Sollen die Datensätze angehängt werden? (NEIN = überschreiben)")}
            : QStringList{QStringLiteral("In der Datei: ") + name + QStringLiteral(" sind schon ") + count + QStringLiteral(" Tippreihen vorhanden."),
                          QStringLiteral("Die erste Tippreihe in dieser Datei sieht so aus: ") + lines.value(0) + QStringLiteral("\r\n"),
                          QStringLiteral("Sie können nun wählen, ob die Datensätze dort angehängt werden sollen oder "),
                          QStringLiteral("ob die Datei überschrieben werden soll.\r\n"),
                          QStringLiteral("Sollen die Datensätze angehängt werden? (NEIN = überschreiben)")};
        const int answer = yvMsgBoxText(joined(question), vbYesNoCancel,
                                        found ? QStringLiteral("Diese TXT-Datei besteht bereits - Tippreihe schon vorhanden!")
                                              : QStringLiteral("Diese TXT-Datei besteht bereits"));
        if (answer == vbCancel)
            return false;
        // Yes keeps the old lines, with the final line break put back so that the first new row
        // starts its own line. An answer other than Yes or Cancel overwrites, and the old count no
        // longer enters the total.
        if (answer == vbYes)
            existing = lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        else
            lineCount = 0, overwritten = true;
    }
    // existing is empty unless the user chose to append, so this one call covers new, overwritten
    // and extended files.
    if (!platform::writeCp1252File(sDatei, existing + clipboardRows(rows, N, comma), platform::Durability::Flushed)) {
        yvMsgBoxText(QStringLiteral("Die Datei ") + platform::displayPath(sDatei) + QStringLiteral(" konnte nicht geschrieben werden."), vbOKOnly, QStringLiteral("Export"));
        return false;
    }
    QStringList report{QStringLiteral("Ausgabe: \r\n"),
                       QStringLiteral("Es wurden ") + core::Format(rows.size(), u"#,##0") + QStringLiteral(" Tippreihen im ") + format
                           + QStringLiteral(" in die Datei ") + name,
                       QStringLiteral("im Ordner ") + platform::displayPath(YV_FUNC_sOrdner(sDatei)) + QStringLiteral(" exportiert.")};
    // 120 old and 30 new rows are reported as 150. Appending to a file without lines leaves
    // existing empty and adds neither sentence.
    if (!existing.isEmpty())
        report << QStringLiteral("\r\nDie Tippreihen wurden an die bereits bestehenden Tippreihen angehängt.")
               << QStringLiteral("Nun sind insgesamt ") + core::Format(lineCount + rows.size(), u"#,##0") + QStringLiteral(" Tippreihen gespeichert.");
    else if (overwritten)
        report << QStringLiteral("\r\nDer bisherige Inhalt dieser Datei wurde überschrieben.");
    yvMsgBoxText(joined(report), vbOKOnly, QStringLiteral("Export - Ausgabe in ") + format);
    return true;
}

} // namespace systems
