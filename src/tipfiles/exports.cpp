/*
 * Exports the rows of the current tip to text files, CSV files or the clipboard. The file exports
 * meet in writeTextFile, which walks the rows in the order of vvPosNr, picks them by their state
 * code through selectionOf and qualifies, and spells them with signRow. State 0 marks a played
 * row, and the clipboard exports take only those. The tip, its states and the bet type values are
 * program-wide and must be loaded before a call. A row export to a file ends in collectSeries,
 * which joins the parts of a numbered series.
 */
#include "tipfiles/exports.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <cmath>

namespace tipfiles {

namespace {

using platform::kCrLf;

// Puts an empty element at index 0 and passes the count without it, so the callers can list their
// lines from the first one on.
QString joinLines(QStringList lines)
{
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, int(lines.size()) - 1);
}

// Tests a state code against the inclusive range of a selection; 255 never passes. A stage such as
// "mnuSpeichernNachTZ" covers 65 to 254: code 30 fails, code 100 passes because that row fell only
// to a later filter, and a played row, code 0, is lifted to 65 so that it passes as well.
bool qualifies(int code, const Selection& s)
{
    if (code == 255)
        return false;
    if (code == 0 && s.playedAsLower)
        code = s.lower;
    return code >= s.lower && code <= s.upper;
}

// Gives the first row with state 0 in vvPosNr order, spelled as the export will spell it, or an
// empty string when no row is played.
QString firstPlayedRow(int n, bool comma)
{
    for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (vvTipp.state(std::as_const(vvPosNr)[k]) == 0)
            return signRow(std::as_const(vvPosNr)[k], n, comma);
    return {};
}

// Lines of an existing text file; a last line without its line end counts.
QStringList fileLines(const QString& path)
{
    QString text = platform::readCp1252File(path).text;
    if (text.endsWith(kCrLf))
        text.chop(2);
    return text.isEmpty() ? QStringList() : text.split(kCrLf);
}

// Rows may become CSV, may be split into steps and feeds collectSeries. TipText is written as text
// without steps, and its questions about an existing file lean towards overwriting.
enum class Kind { Rows, TipText };

// Settles name and format first, then whether an existing file fits and is to be extended or
// replaced, and only then collects the rows and writes once. The early returns before the write
// leave an existing file untouched. nSchritt and nSchritte select one part of the rows; nSchritte
// 0 means no splitting.
void writeTextFile(QString sDatei, const QString& sMenüKey, int nSchritt, int nSchritte, Kind kind)
{
    const int n = g_WETTART_iAnzSpiele;
    bool comma = false;
    QString formatName;
    QString display = core::storedName(platform::fileNameOf(sDatei));
    if (kind == Kind::Rows && sDatei.toUpper().contains(QLatin1String(".CSV"))) {
        sDatei.replace(QLatin1String(".CSV"), QLatin1String(".csv"), Qt::CaseInsensitive);
        display.replace(QLatin1String(".CSV"), QLatin1String(".csv"));
        comma = true;
        formatName = QStringLiteral("CSV-Format");
    } else {
        sDatei.replace(QLatin1String(".TXT"), QLatin1String(".txt"));
        display.replace(QLatin1String(".TXT"), QLatin1String(".txt"));
        // In a .txt file commas depend on the menu key alone. selectionOf has no entry for this
        // key, so such an export falls back to the played rows.
        comma = sMenüKey == QLatin1String("mnuSpeichernTxtMitKomma");
        formatName = kind == Kind::Rows ? QStringLiteral("TXT-Format") : QStringLiteral("Textformat");
    }
    // Counts played rows, whatever the selection asks for: an export of removed rows is refused
    // too when nothing is played. Only a tip text with "#000" in its path may go on without rows.
    if (g_TIPP_nAnzTippsGespielt == 0 && !(kind == Kind::TipText && sDatei.contains(QLatin1String("#000")))) {
        yvMsgBoxText(QStringLiteral("Speicherung unmöglich, es sind keine Tippreihen vorhanden"), vbOKOnly,
                     QStringLiteral("Keine Speicherung"));
        return;
    }
    const QString title = kind == Kind::Rows ? QStringLiteral("Export - Ausgabe in ") + formatName
                                             : QStringLiteral("Export - Ausgabe in Textdatei");
    // Reads formatName, display and sDatei by reference, so it must be called after these are
    // final. w is the number written now, z the number already in the file: appending 20 rows to
    // 100 reports 120.
    auto closing = [&](const QString& description, int w, int z, int mode) {
        QStringList lines{QStringLiteral("Ausgabe: ") + description + kCrLf,
                          QStringLiteral("Es wurden ") + core::Format(w, u"#,##0") + QStringLiteral(" Tippreihen im ") + formatName
                              + QStringLiteral(" in die Datei ") + display,
                          QStringLiteral("im Ordner ") + platform::displayPath(platform::folderOf(sDatei)) + QStringLiteral(" exportiert.") + kCrLf};
        if (mode == 2)
            lines << QStringLiteral("Der bisherige Inhalt dieser Datei wurde überschrieben.");
        if (mode == 1 && z > 0)
            lines << QStringLiteral("Die Tippreihen wurden an die bereits bestehenden Tippreihen angehängt.")
                  << QStringLiteral("Nun sind insgesamt ") + core::Format(z + w, u"#,##0") + QStringLiteral(" Tippreihen gespeichert.");
        yvMsgBoxText(joinLines(lines), vbOKOnly, title);
    };

    QString out;
    // A separate path without a question: an existing file is replaced, and neither the menu
    // selection nor the steps apply. It writes the played rows, with X for 0 and a "1" added at
    // the end of the line, and does not reach collectSeries.
    if (g_WETTART_logDeutsch && sDatei.contains(QLatin1String("-EGO"))) {
        int w = 0;
        for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
            if (vvTipp.state(std::as_const(vvPosNr)[k]) == 0) {
                out += signRow(std::as_const(vvPosNr)[k], n, false).replace(u'0', u'X') + u'1' + kCrLf;
                ++w;
            }
        if (!platform::writeCp1252File(sDatei, out))
            yvMsgBoxText(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(platform::displayPath(sDatei)), vbOKOnly,
                         QStringLiteral("Fehler:"));
        else
            closing(QString(), w, 0, 0);
        return;
    }

    // The first played row stands for the tip when an existing file is examined, even if the
    // selection exports other rows. It must use the same comma setting as the output, or it could
    // not match a line.
    const QString comparison = firstPlayedRow(n, comma);
    int mode = 0; // 0 new, 1 append, 2 overwrite
    int z = 0;
    QString existing;
    if (platform::fileExists(sDatei)) {
        const QStringList lines = fileLines(sDatei);
        // One character per game, plus the commas between them: 13 games need 13 characters, or 25
        // with commas.
        const int expected = comma ? 2 * n - 1 : n;
        bool found = false;
        for (const QString& line : lines) {
            // A single line of another length stops the export before anything is written, so rows
            // of different formats are not mixed. Long lines are cut to 30 characters for the
            // message.
            if (line.size() != expected) {
                const QString shown = line.size() > 30 ? line.left(30) + QStringLiteral("...") : line;
                yvMsgBoxText(joinLines({QStringLiteral("Die Datei ") + display + QStringLiteral(" besteht bereits! Der Speicherort ist:"),
                                        platform::displayPath(platform::folderOf(sDatei)) + kCrLf,
                                        QStringLiteral("Der Inhalt in dieser Datei passt nicht zu dem, der jetzt exportiert werden soll."),
                                        QStringLiteral("Als erster Datensatz ist hier gespeichert: ") + shown + kCrLf,
                                        QStringLiteral("Zum Vergleich: Die erste Tippreihe des jetzt zu exportierenden Tipps sieht so aus: ")
                                            + comparison + kCrLf,
                                        QStringLiteral("Die Ausgabe in diese Datei wird deshalb wegen Inkompatiblität nicht zugelassen!")}),
                             6, QStringLiteral("Datei besteht, jedoch ungültig - nicht kompatibel!"));
                return;
            }
            found = found || line == comparison;
        }
        z = int(lines.size());
        const QString zText = core::Format(z, u"#,##0");
        // The tip's own text file lists the tip's played rows: when it holds them already (a
        // second save), appending would list them twice, so it is written anew; otherwise the
        // question leads to writing it anew as well.
        const bool tipText = kind == Kind::TipText;
        int answer;
        if (found && tipText)
            answer = vbNo;
        else if (found)
            answer = yvMsgBoxText(
                joinLines({QStringLiteral("In der Datei: ") + display + QStringLiteral(" sind schon ") + zText + QStringLiteral(" Tippreihen gespeichert"),
                           QStringLiteral("und die erste Tippreihe der jetzt zu exportierenden Tippdatei ist in dieser Datei"),
                           QStringLiteral("bereits vorhanden: Es handelt sich um die Tippreihe: ") + comparison + kCrLf,
                           QStringLiteral("Sie können nun wählen, ob die Datensätze jetzt angehängt werden sollen oder "),
                           QStringLiteral("ob die Datei vollkommen überschrieben werden soll.") + kCrLf,
                           QStringLiteral("Sollen die Datensätze angehängt werden? (NEIN = überschreiben)")}),
                vbYesNoCancel, QStringLiteral("Diese TXT-Datei besteht bereits - Tippreihe schon vorhanden!"));
        else
            answer = yvMsgBoxText(
                joinLines({QStringLiteral("In der Datei: ") + display + QStringLiteral(" sind schon ") + zText + QStringLiteral(" Tippreihen vorhanden."),
                           QStringLiteral("Die erste Tippreihe in dieser Datei sieht so aus: ") + lines.value(0) + kCrLf,
                           QStringLiteral("Sie können nun wählen, ob die Datensätze dort angehängt werden sollen oder "),
                           QStringLiteral("ob die Datei überschrieben werden soll.") + kCrLf,
                           QStringLiteral("Sollen die Datensätze angehängt werden? (NEIN = überschreiben)")}),
                vbYesNoCancel | (tipText ? vbDefaultButton2 : 0), QStringLiteral("Diese TXT-Datei besteht bereits"));
        if (answer == vbCancel)
            return;
        mode = answer == vbYes ? 1 : 2;
        // Overwriting drops the old count so that the closing message does not add it. Appending
        // rebuilds the old text line by line, which also gives a last line without a line end its
        // CRLF before new rows follow.
        if (mode == 2)
            z = 0;
        else
            for (const QString& line : lines)
                existing += line + kCrLf;
    }

    const Selection sel = selectionOf(sMenüKey);
    int w = 0, r = 0;
    for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::int32_t row = std::as_const(vvPosNr)[k];
        if (!qualifies(vvTipp.state(row), sel))
            continue;
        // Numbers the qualifying rows from 1, before the step test, so the parts share one
        // numbering.
        ++r;
        // Keeps every nSchritte-th qualifying row, beginning with row nSchritt. Step 2 of 3 takes
        // rows 2, 5, 8: for r = 5, (5 - 2 + 3) % 3 is 0. Steps 1 to nSchritte together hold each
        // qualifying row once.
        if (kind == Kind::Rows && nSchritte > 0 && (r - nSchritt + nSchritte) % nSchritte != 0)
            continue;
        out += signRow(row, n, comma) + kCrLf;
        ++w;
    }
    // Appending rewrites the whole file through a temporary file, so a failure keeps the old one.
    if (!platform::writeCp1252File(sDatei, existing + out)) {
        yvMsgBoxText(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(platform::displayPath(sDatei)), vbOKOnly,
                     QStringLiteral("Fehler:"));
        return;
    }
    closing(sel.description, w, z, mode);
    // Comes after the write because collectSeries reads the parts from disk, including the one
    // just exported.
    if (kind == Kind::Rows)
        collectSeries(sDatei);
}

} // namespace

// Applies to names with "YV" as 9th and 10th character, followed by a part number such as 01A.
// After the export of a part it joins the files up to and including that part and stores them
// under the name of the next part with "-VORHER". Exporting 01B thus writes 01A and 01B into the
// 01C-VORHER file.
void collectSeries(const QString& sZiel)
{
    const QString name = core::storedName(platform::fileNameOf(sZiel));
    if (name.mid(8, 2) != QLatin1String("YV"))
        return;
    // 01A .. 01H, 02A .. 09H.
    QStringList series{QString()};
    // Builds 9 * 8 = 72 names after the empty slot 0, so 01A is index 1, 02A index 9 and 09H index
    // 72.
    for (int nr = 1; nr <= 9; ++nr)
        for (char c = 'A'; c <= 'H'; ++c)
            series << name.left(10) + QStringLiteral("0") + QString::number(nr) + QLatin1Char(c) + QStringLiteral(".TXT");
    int i = 0;
    // Thirteen characters are the 10 of the prefix and the 3 of the part number, so the extension
    // plays no role in the match.
    for (int p = 1; p < series.size(); ++p)
        if (series[p].left(13) == name.left(13)) {
            i = p;
            break;
        }
    // The last part, 09H, has no successor; series[i + 1] below would lie past the end of the
    // list.
    if (i >= 72)
        return;
    QString text;
    // Parts that cannot be read are skipped, so a gap in the series does not stop the joining.
    // They are looked for in the tip folder, not in the folder of sZiel.
    for (int p = 1; p <= i; ++p)
        if (const platform::TextRead part = platform::readCp1252File(g_WETTART_sTippOrdner + series[p]); part.ok())
            text += part.text;
    QString before = series[i + 1];
    before.replace(QStringLiteral(".TXT"), QStringLiteral("-VORHER.TXT"));
    platform::writeCp1252File(g_WETTART_sTippOrdner + before, text);
}

// Translates a menu key into a range of state codes and the description shown after the export.
// The comparison is exact, and an unknown key selects the played rows.
Selection selectionOf(const QString& key)
{
    struct Entry {
        const char* key;
        int lower, upper;
        bool asLower;
        const char* text;
    };
    // The "Nach" entries begin above the codes of the stage they name: the sign filters remove
    // with 1 to 64, so the rows left after them start at 65. Their flag true lets played rows in
    // as well. The "Entf" entries take only removed rows and leave the flag false.
    static const Entry kEntries[] = {
        {"mnuSpeichernUngefiltert", 0, 254, false, "Alle Tippreihen im ungefilterten Zustand"},
        {"mnuSpeichernNachTZ", 65, 254, true, "Alle Tippreihen, die nach den Tippzeichenfilterungen noch vorhanden waren."},
        {"mnuSpeichernNachGT", 129, 254, true, "Alle Tippreihen, die nach den Grundtippfilterung noch vorhanden waren."},
        {"mnuSpeichernNachSP", 238, 254, true, "Alle Tippreihen, die nach den Spezialfilterungen (SQ/DF/WQ) noch vorhanden waren."},
        {"mnuSpeichernNachRK", 241, 254, true, "Alle Tippreihen, die nach der Rangkürzung noch vorhanden waren."},
        {"mnu_nAnzEntfTZ", 1, 64, false, "Alle Tippreihen, die durch Tippzeichenfilter aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfGT", 65, 128, false, "Alle Tippreihen, die durch Grundtippfilter aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfSQ", 181, 200, false, "Alle Tippreihen, die durch Sequenzenfilter aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfDF", 201, 220, false, "Alle Tippreihen, die durch Differenzenfilter aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfWF", 233, 233, false, "Alle Tippreihen, die durch den Wahrscheinlichkeitsfilter aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfQF", 237, 237, false, "Alle Tippreihen, die durch den Quotenfilter aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfRK", 240, 240, false, "Alle Tippreihen, die durch die Rangkürzung aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfZK", 241, 241, false, "Alle Tippreihen, die durch die Zufallskürzung aus dem Tipp entfernt wurden."},
        {"mnu_nAnzEntfGesamt", 1, 254, false, "Alle Tippreihen, die aus dem Tipp entfernt wurden."},
    };
    for (const Entry& e : kEntries)
        if (key == QLatin1String(e.key))
            return {e.lower, e.upper, e.asLower, QString::fromUtf8(e.text)};
    return {0, 0, false, QStringLiteral("Alle gespielten Tippreihen")};
}

// Spells row r for games 1 to n; the cell value is the index of the sign in
// g_WETTART_sTippzeichen. The 2 * n reserved characters cover n signs and n - 1 commas when a sign
// is one character.
QString signRow(std::ptrdiff_t r, int n, bool comma)
{
    QString s;
    s.reserve(2 * n);
    for (int g = 1; g <= n; ++g) {
        if (comma && g > 1)
            s += u',';
        s += g_WETTART_sTippzeichen[vvTipp(r, g) == 0 ? 0 : vvTipp(r, g)];
    }
    return s;
}

QString batchStake(double stake)
{
    QString text = core::Format(stake, u"#0.00");
    // Pads to at least five characters, and longer amounts stay whole. A stake of 0.5 goes from
    // "0,50" to "00,50" and leaves as "00.50".
    if (text.size() < 5)
        text = (QStringLiteral("00000") + text).right(5);
    return text.replace(u',', u'.');
}

} // namespace tipfiles

using namespace tipfiles;

// A target name with "-STEP#" and a number before the extension is split into several files.
// "A-STEP#12.TXT" gives "A-ALLE.TXT" with the full selection, then "A-01-12.TXT" to "A-12-12.TXT"
// with one twelfth each. Each file goes through its own checks and messages, and cancelling one
// does not stop the rest.
void TIPPDATEI_Tippreihen_Exportieren(const QString& sZielDatei, const QString& sMenüKey)
{
    const int dot = int(sZielDatei.lastIndexOf(u'.'));
    const QString ext = dot >= 0 ? sZielDatei.mid(dot) : QString();
    const int p = int(sZielDatei.indexOf(QLatin1String("-STEP#")));
    int k = 0;
    if (p >= 0 && dot > p) {
        const QString number = sZielDatei.mid(p + 6, dot - p - 6);
        bool ok = false;
        const double v = number.toDouble(&ok);
        k = ok ? int(std::lround(v)) : 0;
    }
    // Without the marker, or with a number that is unreadable or rounds to 0, there is one export
    // under the name as given.
    if (p < 0 || k == 0) {
        TIPPDATEI_Tippreihen_In_Textdatei_Schreiben(sZielDatei, sMenüKey, 0, 0);
        return;
    }
    const QString prefix = sZielDatei.left(p + 1);
    TIPPDATEI_Tippreihen_In_Textdatei_Schreiben(prefix + QStringLiteral("ALLE") + ext, sMenüKey, 0, 0);
    // Padding the step to the width of k makes the files sort by name in step order.
    const int width = int(QString::number(std::max(k, 1)).size());
    for (int s = 1; s <= k && s < 1000000; ++s)
        TIPPDATEI_Tippreihen_In_Textdatei_Schreiben(
            prefix + QString::number(s).rightJustified(width, u'0') + u'-' + QString::number(k) + ext, sMenüKey, s, k);
}

void TIPPDATEI_Tippreihen_In_Textdatei_Schreiben(const QString& sDatei, const QString& sMenüKey, int nSchritt,
                                                 int nSchritte)
{
    writeTextFile(sDatei, sMenüKey, nSchritt, nSchritte, Kind::Rows);
}

void TIPPDATEI_Tipptextdatei_Schreiben(const QString& sDatei, const QString& sMenüKey)
{
    writeTextFile(sDatei, sMenüKey, 0, 0, Kind::TipText);
}

// Puts the played rows on the clipboard as batch bet lines for the country codes "1X" and "MB";
// for other codes it returns with the clipboard untouched. The two differ in the mark that ends a
// line and in the instructions shown.
void TIPPDATEI_Tippreihen_In_Zwischenablage_Stapelwette()
{
    const bool x1 = g_WETTART_sLandKZ == QLatin1String("1X");
    if (!x1 && g_WETTART_sLandKZ != QLatin1String("MB"))
        return;
    const int limit = INI_FUNC_nGetLong(QStringLiteral("ALLGEMEIN"), QStringLiteral("Max. Tipps Zwischenablage"), 5000,
                                        g_WETTART_sUserIni);
    // Empties the clipboard before the rows are collected, so old content cannot be pasted by
    // mistake meanwhile.
    platform::setClipboardText(QString());
    const QString stake = batchStake(g_TIPP_dEinsatzJeTipp);
    const QString endMark = x1 ? QStringLiteral(",") : QStringLiteral(".");
    const int n = g_WETTART_iAnzSpiele;
    QString text;
    int placed = 0;
    bool partial = false;
    for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::int32_t r = std::as_const(vvPosNr)[k];
        if (vvTipp.state(r) != 0)
            continue;
        // Tested only when a further played row turns up, so a tip with exactly limit rows counts
        // as complete. A limit of 0 places nothing and reports a partial fill.
        if (placed == limit) {
            partial = true;
            break;
        }
        // A line is the stake, then ";game-(sign)" for each game, then the end mark: a stake of
        // 0.5 and the signs 1 and 2 give "00.50;1-(1);2-(2)," for "1X", and a full stop at the end
        // for "MB".
        text += stake;
        for (int g = 1; g <= n; ++g)
            text += u';' + QString::number(g) + QStringLiteral("-(") + g_WETTART_sTippzeichen[vvTipp(r, g)] + u')';
        text += endMark + QStringLiteral("\r\n");
        ++placed;
    }
    platform::setClipboardText(text);
    QStringList lines{
        QStringLiteral("In die Zwischenablage (Puffer) wurden ") + QString::number(placed)
            + (x1 ? QStringLiteral(" Tippreihen für 'Toto 15' eingesetzt.") : QStringLiteral(" Tippreihen für Marathonbet eingesetzt."))
            + QStringLiteral("\r\n"),
        x1 ? QStringLiteral("Loggen Sie sich bei '1xbet.com' ein, klicken oben auf 'Toto', klicken danach links")
           : QStringLiteral("Loggen Sie sich bei marathonbet.com ein, klicken oben auf 'Toto', klicken danach auf"),
    };
    if (x1)
        lines << QStringLiteral("auf 'Toto  15' und dann rechts auf 'Stapelwette'. Jetzt mit der linken Maustaste in das ")
              << QStringLiteral("Feld mit der Beschriftung: 'Geben Sie Ihre Variationen für die Stapelwette an'");
    else
        lines << QStringLiteral("'Toto 1X2' und dann unten auf 'Batch-Wette'. Jetzt mit der linken Maustaste in das ")
              << QStringLiteral("große mit einem Rahmen umrandete Feld klicken, der Cursor muss dort aufblinken.");
    lines << QStringLiteral("Die Tippreihen werden eingefügt, wenn man die rechte Maustaste anklickt und aus dem")
          << QStringLiteral("Kontextmenü 'einfügen' auswählt. Alternativ: Tastenkombination STRG+V\r\n");
    QString title;
    if (partial) {
        lines << QStringLiteral("ACHTUNG: Aufgrund der Begrenzung auf ") + core::Format(limit, u"#,###")
                     + QStringLiteral(" Tippreihen wurden nicht alle Tipps in den ")
              << QStringLiteral("Zwischenspeicher eingefügt! Diese Begrenzung kann in den Anwender-Einstellungen")
              << QStringLiteral("individuell angepasst werden.");
        title = QStringLiteral("Zwischenablage wurde teilweise gefüllt - Übergabe an MarathonBet möglich");
    } else {
        lines << QStringLiteral("Die Befüllung der Zwischenablage ist auf ") + core::Format(limit, u"#,###")
                     + QStringLiteral(" Tippreihen begrenzt. Dieser Wert")
              << QStringLiteral("kann in den Anwender-Einstellungen für diese Wettart beliebig geändert werden.");
        title = QStringLiteral("Zwischenablage wurde gefüllt - Übergabe an MarathonBet möglich");
    }
    yvMsgBoxText(joinLines(lines), vbOKOnly, title);
}

// Copies the played rows without a limit, one per line. The row length comes from
// g_WETTART_iLetzteSpielNr, not from g_WETTART_iAnzSpiele as in the file exports.
void TIPPDATEI_Tippreihen_In_Zwischenablage(bool logMitKomma)
{
    platform::setClipboardText(QString());
    const int n = g_WETTART_iLetzteSpielNr;
    QString text, first;
    int count = 0;
    for (std::int64_t k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::int32_t r = std::as_const(vvPosNr)[k];
        if (vvTipp.state(r) != 0)
            continue;
        const QString line = signRow(r, n, logMitKomma);
        // Keeps the first line as the sample for the message and counts in the same step.
        if (count++ == 0)
            first = line;
        text += line + QStringLiteral("\r\n");
    }
    platform::setClipboardText(text);
    // The clipboard has been set to the empty text by now, so without played rows it ends up empty
    // and only the message differs.
    if (count == 0) {
        yvMsgBoxText(QStringLiteral("In die Zwischenablage wurden nichts eingestellt, es gibt keine Tippreihen."), vbOKOnly,
                     QStringLiteral("Die Zwischenablage wurde nicht befüllt"));
        return;
    }
    yvMsgBoxText(joinLines({QStringLiteral("In die Zwischenablage wurden ") + QString::number(count)
                                + (logMitKomma ? QStringLiteral(" Tippreihen im CSV-Format eingestellt.")
                                               : QStringLiteral(" Tippreihen im TXT-Format eingestellt.")),
                            QStringLiteral("Der erste Datensatz sieht so aus: ") + first + QStringLiteral(" (sortierte Reihenfolge)."),
                            QStringLiteral("Den Inhalt der Zwischenablage kann man durch Drücken der Tastenkom-"),
                            QStringLiteral("bination STRG+V ausgeben.") + QStringLiteral("\r\n")}),
                 vbOKOnly, QStringLiteral("Die Zwischenablage wurde vollständig befüllt"));
}
