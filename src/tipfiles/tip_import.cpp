/*
 * Turns text lines of match signs into numbered rows, collects them in two record files and builds
 * a tip in memory from them. parsePastedText or parseFiles fills the preview table, transfer moves
 * its records into the import table without duplicates, and buildTip makes the plan from what was
 * taken over. m_logImportReihe and m_logZeichenImSpiel mirror the import table's file, so that
 * table has to be changed through transfer, removeRows or clearImport to keep them in step. The
 * bet type globals must be set beforehand, and clearImport must run again when they change,
 * because it sizes the row flags from them.
 */
#include "tipfiles/tip_import.h"

#include "core/bettype_values.h"
#include "core/read_failure.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/program_settings_values.h"
#include "filters/structure_count.h"
#include "core/fixture_slots.h"
#include "filters/tip_window_state.h"
#include "fixtures/fixture_file.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis.h"

#include <QFile>

#include <cerrno>

namespace tipfiles {

namespace {

const QString kRejectTitle = QStringLiteral("Übertragen abgelehnt - ungültiger Dateiinhalt");

// 0 draw, 1 "1", 2 "2"; -1 for any other character.
int signValue(QChar c, QChar draw = u'0')
{
    if (c == u'1')
        return 1;
    if (c == u'2')
        return 2;
    // "0", "X" and "N" count as a draw whatever symbol the bet type uses; `draw` only adds one
    // more.
    if (c == u'0' || c == u'X' || c == u'N' || c == draw)
        return 0;
    return -1;
}

QString count(qint64 v)
{
    return core::Format(double(v), u"#,##0");
}

// The line as the length messages show it: at most 30 characters and "...".
QString shortened(const QString& l)
{
    return l.size() > 30 ? l.left(30) + QStringLiteral("...") : l;
}

QString joined(QStringList lines)
{
    // Entry 0 stays blank and the text starts at entry 1, the same layout transferReport builds
    // for this call.
    lines.prepend(QString());
    return YV_FUNC_sZeilen_Verbinden(lines, 0);
}

QStringList lengthLines(const QString& first, const QString& l, int n)
{
    return {first + QStringLiteral(" steht '") + shortened(l) + u'\'',
            QStringLiteral("Der Datensatz enthält ") + count(l.size()) + QStringLiteral(" Zeichen,"),
            QStringLiteral("während für den Import aber genau ") + QString::number(n) + QStringLiteral(" benötigt werden.")};
}

QStringList signLines(int k, const QString& l, QChar c)
{
    return {QStringLiteral("Im ") + count(k) + QStringLiteral(". Datensatz steht '") + l + u'\'',
            QStringLiteral("Der Datensatz enthält mit '") + c + u' '};
}

// The cut to 15 characters keeps the copy inside sReihe, as CP1252 has one byte per character; a
// shorter row keeps its trailing blanks. The row number is taken from the uncut row.
ImportRecord recordOf(const QString& row, int n)
{
    ImportRecord rec;
    rec.sReihe.fill(' ');
    const QByteArray bytes = platform::toCp1252(row.left(15));
    std::copy(bytes.begin(), bytes.end(), rec.sReihe.begin());
    rec.nPosNr = importRowNumber(row, n);
    return rec;
}

// 15 sign bytes, then the row number low byte first on any machine, 19 bytes together: 300 (0x12C)
// is stored as 2C 01 00 00. ImportTable::read reverses this, so both must change together.
QByteArray encoded(const ImportRecord& rec)
{
    QByteArray b(rec.sReihe.data(), 15);
    for (int i = 0; i < 4; ++i)
        b.append(char((std::uint32_t(rec.nPosNr) >> (8 * i)) & 0xFF));
    return b;
}

} // namespace

// Reads the row as a base 3 number with the last game as lowest digit, plus 1. "1X2" with n = 3
// gives 1 + 2*1 + 1*3 + 0*9 = 6; "111" gives 1 and "222" gives 27. `weight` grows to 3^n in 32
// bits, so n may be 19 at most.
std::int32_t importRowNumber(const QString& sReihe, int n)
{
    std::int32_t nr = 1, weight = 1;
    for (int g = n; g >= 1; --g) {
        // A game beyond the end of a short row counts as "1" and an unknown character (-1) adds
        // nothing either, so callers have to check length and signs first.
        const int v = g <= sReihe.size() ? signValue(sReihe.at(g - 1), g_WETTART_sTippzeichen[0].isEmpty() ? u'0' : g_WETTART_sTippzeichen[0].at(0)) : 1;
        // Sign order 1, draw, 2: "1" weighs nothing, a draw once, "2" twice.
        nr += (v == 0 ? 1 : v == 2 ? 2 : 0) * weight;
        weight *= 3;
    }
    return nr;
}

QString normalisedLine(const QString& line)
{
    QString s = line;
    s.remove(u',');
    s.remove(u'\t');
    s.remove(u' ');
    return s;
}

QString ImportTable::path() const
{
    // Put together at each call: when the tips folder changes, the table points to another file
    // while count_ keeps its value. The folder must end with its separator.
    return g_WETTART_sTippOrdner + name_;
}

void ImportTable::clear()
{
    platform::removeFile(path());
    // The count alone decides which records are valid, so bytes of a file that could not be
    // deleted are never read and append writes over them from the start.
    count_ = 0;
}

// Record k starts at (k - 1) * 19, so the third one at byte 38. `rec` is changed only after a
// whole record was read; on false it still holds its former content.
bool ImportTable::read(int k, ImportRecord& rec) const
{
    if (k < 1 || k > count_)
        return false;
    QFile f(platform::resolvePath(path()));
    if (!platform::openFileAs(f, platform::FileKind::Tip) || !f.seek(qint64(k - 1) * kImportRecordSize))
        return false;
    const QByteArray b = f.read(kImportRecordSize);
    if (b.size() != kImportRecordSize)
        return false;
    std::copy(b.begin(), b.begin() + 15, rec.sReihe.begin());
    std::uint32_t v = 0;
    // The cast to an unsigned byte comes first because a plain char of 0x80 or more may be
    // negative and would set the higher bits of v too.
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(std::uint8_t(b.at(15 + i))) << (8 * i);
    rec.nPosNr = std::int32_t(v);
    return true;
}

// Writes at the position given by count_, not at the end of the file, so a record left half
// written by a failed call is overwritten by the next one.
bool ImportTable::append(const ImportRecord& rec)
{
    QFile f(platform::resolvePath(path()));
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(count_) * kImportRecordSize) ||
        f.write(encoded(rec)) != kImportRecordSize)
        return false;
    ++count_;
    return true;
}

bool ImportTable::removeRecords(const std::set<int>& drop)
{
    // The kept records replace the table in one rename: an interruption leaves the old table
    // or the new one, never none. The writer's own temporary file stands instead of a fixed
    // "IMPORT-DATEI.TTT", which was deleted and renamed in two steps and could lose the table.
    QFile in(platform::resolvePath(path()));
    platform::StreamedFileWriter out(path());
    // An empty table may have no file at all; it is not opened then and the loop below does not
    // run.
    bool intact = count_ == 0 || platform::openFileAs(in, platform::FileKind::Tip);
    int kept = 0;
    for (int k = 1; intact && k <= count_; ++k) {
        const QByteArray rec = in.read(kImportRecordSize);
        // A short record means that the file holds less than count_ promises; the loop ends and
        // commit is not reached, so the old file stays.
        intact = rec.size() == kImportRecordSize;
        if (intact && !drop.count(k)) {
            out.write(rec.constData(), rec.size());
            ++kept;
        }
    }
    if (!intact || !out.commit()) {
        // A failed read leaves no write error to ask for, so EIO stands for it in the hint.
        const int error = intact ? platform::lastWriteError() : EIO;
        yvMsgBoxText(QStringLiteral("Die Importtabelle konnte nicht geschrieben werden:\r\n") + platform::displayPath(path()) +
                         QStringLiteral("\r\n") + writeFailureHint(error) + QStringLiteral("\r\nDie Tippreihen der Tabelle sind unverändert."),
                     vbOKOnly, QStringLiteral("Fehler:"));
        return false;
    }
    // Set only after the commit, so that count_ and the file always describe the same table.
    count_ = kept;
    return true;
}

ParseOutcome parsePastedText(const QString& text, int n, ImportTable& preview)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // split gives at least one entry even for an empty text, so there is always one to remove. An
    // empty text is accepted and leaves an empty preview.
    lines.removeLast(); // text after the last line end is not read
    ParseOutcome out;
    for (int k = 1; k <= lines.size(); ++k) {
        // k counts blank lines as well, so the number in a message is that of the line in the
        // pasted text.
        const QString l = normalisedLine(lines.at(k - 1));
        if (l.isEmpty())
            continue;
        if (l.size() != n) {
            // Composed here: ". Zeile steht '".
            out.message = joined(lengthLines(QStringLiteral("In der ") + count(k) + QStringLiteral(". Zeile"), l, n));
        } else {
            for (QChar c : l)
                if (c != u'1' && c != u'0' && c != u'2' && c != u'X' && c != u'N') {
                    out.message = joined(signLines(k, l, c));
                    break;
                }
        }
        if (!out.message.isEmpty()) {
            out.ok = false;
            yvMsgBoxText(out.message, vbOKOnly, kRejectTitle);
            return out;
        }
    }
    // A second pass over the lines, because clear() deletes the file and the former preview could
    // not be brought back after a late rejection.
    preview.clear();
    for (const QString& line : lines) {
        const QString l = normalisedLine(line);
        if (!l.isEmpty())
            preview.append(recordOf(l, n));
    }
    return out;
}

ImportFileLines importFileLines(const QString& path)
{
    platform::TextRead text = platform::readCp1252File(path);
    ImportFileLines out;
    if (text.ok())
        out.lines = platform::textLines(text.text);
    // Hands over only the FileRead part, the outcome of the read; the lines set above are not
    // touched by it.
    static_cast<platform::FileRead&>(out) = std::move(static_cast<platform::FileRead&>(text));
    return out;
}

ParseOutcome parseFiles(const QStringList& paths, int n, const QString& drawSymbol, ImportTable& preview,
                        const std::function<bool()>& cancelRequested)
{
    ParseOutcome out;
    preview.clear();
    // recordOf numbers the rows with the bet type's draw symbol, not with this one. drawSymbol
    // must therefore be that symbol or "0", "X" or "N"; any other would be numbered like a "1".
    const QChar draw = drawSymbol.isEmpty() ? u'0' : drawSymbol.at(0);
    for (const QString& path : paths) {
        if (!QFile::exists(platform::resolvePath(path)))
            continue;
        const ImportFileLines read = importFileLines(path);
        if (!read.ok()) {
            out.message = QStringLiteral("Die Datei ") + platform::displayPath(path) + QStringLiteral(" ") + core::readFailureCause(read);
            break;
        }
        const QString file = platform::fileNameOf(path);
        const QString fileLine = QStringLiteral("Datei: '") + file + QStringLiteral("':\r\n");
        // Counted anew for each file, as the messages name the file and the record within it.
        int k = 0;
        auto take = [&](const QString& line) -> bool {
            ++k;
            if (cancelRequested && cancelRequested()) {
                out.cancelled = true;
                return false;
            }
            QString l = normalisedLine(line);
            // A blank line has length 0 and is rejected here, whereas parsePastedText skips it.
            if (l.size() != n) {
                out.message = joined(QStringList{fileLine} + lengthLines(QStringLiteral("Im ") + count(k) + QStringLiteral(". Datensatz"), l, n));
                return false;
            }
            for (int i = 0; i < l.size(); ++i) {
                const QChar c = l.at(i);
                if (c == u'1' || c == u'2' || c == draw)
                    continue;
                if (c == u'0' || c == u'X' || c == u'N') {
                    // Replaces this character in the whole line, not just at i: with draw "0",
                    // "1XX2" becomes "1002" at the first X. The length stays the same, so the loop
                    // can go on.
                    l.replace(c, draw);
                    continue;
                }
                out.message = joined(QStringList{fileLine} + signLines(k, l, c));
                return false;
            }
            return preview.append(recordOf(l, n));
        };
        bool going = true;
        for (const QString& line : read.lines)
            if (!(going = take(line)))
                break;
        if (!going || !out.message.isEmpty())
            break;
    }
    // Rows are appended while the files are still being read, so a late rejection, an unreadable
    // file or a cancel has to throw away those already stored.
    if (out.cancelled || !out.message.isEmpty()) {
        preview.clear();
        out.ok = false;
        if (out.cancelled)
            yvMsgBoxText(QStringLiteral("Das Einlesen wurde abgebrochen"), vbOKOnly, QStringLiteral("Abbruch"), QString(), 0, 0,
                         QString(), -2, 7);
        else
            yvMsgBoxText(out.message, vbOKOnly, kRejectTitle);
    }
    return out;
}

ImportTables::ImportTables()
{
    // Deletes an import file left by an earlier run. A leftover preview file does no harm, as its
    // count starts at 0.
    clearImport();
}

void ImportTables::clearImport()
{
    import.clear();
    // One entry more than there are rows, so that a row number is its own index and entry 0 stays
    // unused: 27 rows need 28 entries. The lower limit of 0 keeps a negative count from becoming a
    // huge size.
    m_logImportReihe.assign(std::size_t(std::max(0, g_WETTART_nAnzVollTipps)) + 1, 0);
    for (auto& g : m_logZeichenImSpiel)
        g.fill(false);
}

ImportTables::Transfer ImportTables::transfer(const std::function<bool()>& cancelRequested)
{
    Transfer t;
    const int n = g_WETTART_iAnzSpiele;
    ImportRecord rec;
    for (int k = 1; k <= preview.count(); ++k) {
        if (cancelRequested && cancelRequested()) {
            // Rows taken over by earlier transfers go too, since the whole import table is cleared
            // and not just this run's part.
            t.cancelled = true;
            clearPreview();
            clearImport();
            yvMsgBoxText(QStringLiteral("Das Übertragen wurde abgebrochen\r\nZur Sicherheit wurde die Importtabelle gelöscht"), vbOKOnly,
                         QStringLiteral("Abbruch"), QString(), 0, 0, QString(), -2, 5);
            return t;
        }
        if (!preview.read(k, rec))
            break;
        // A record whose row number lies outside the bet type's rows is no row of it.
        if (rec.nPosNr < 1 || std::size_t(rec.nPosNr) >= m_logImportReihe.size() || m_logImportReihe[rec.nPosNr]) {
            // Catches rows from earlier transfers as well as repeats within this preview, because
            // each accepted row is marked at once.
            ++t.rejected;
            continue;
        }
        if (!import.append(rec))
            break;
        // Marked only after the append succeeded; otherwise a row missing from the file would be
        // refused as a duplicate later.
        m_logImportReihe[rec.nPosNr] = 1;
        // sReihe holds 15 signs from index 0, while games count from 1. Blanks give -1 and set no
        // flag.
        for (int g = 1; g <= n && g <= 15; ++g) {
            const int v = signValue(QLatin1Char(rec.sReihe[g - 1]),
                                    g_WETTART_sTippzeichen[0].isEmpty() ? u'0' : g_WETTART_sTippzeichen[0].at(0));
            if (v >= 0)
                m_logZeichenImSpiel[g][v] = true;
        }
        ++t.accepted;
    }
    clearPreview();
    yvMsgBoxText(transferReport(t, import.count()), vbOKOnly, QStringLiteral("Info zur Übergabe"), QString(), 0, 0, QString(), -2, 5);
    return t;
}

// `total` is the table's count after the transfer. It exceeds `accepted` only when rows were there
// before: 5 accepted of 12 adds the sentence with the total, 5 of 5 does not.
QString transferReport(const ImportTables::Transfer& t, int total)
{
    QStringList z{QString()};
    if (t.accepted > 0) {
        z << QStringLiteral("Es wurden ") + count(t.accepted) + QStringLiteral(" Tippreihen in die Importtabelle");
        z << QStringLiteral("übernommen.") +
                 (total > t.accepted ? QStringLiteral(" Inzwischen befinden sich ") + count(total) + QStringLiteral(" Tippreihen in der Tabelle.")
                                     : QString());
    } else {
        z << QStringLiteral("Es können keine Tippreihen in die Importtabelle übernommen werden.");
    }
    if (t.rejected > 0) {
        // Added to the last line instead of as an entry of its own, to set the rejected rows apart
        // from the text above.
        z.last() += QStringLiteral("\r\n");
        z << count(t.rejected) + QStringLiteral(" Tippreihen waren doppelt oder mehrfach vorhanden und wurden!")
          << QStringLiteral("abgewiesen, denn jede Tippreihe kann nur einmal in einer Kelvora")
          << QStringLiteral("-Tippdatei vertreten sein!");
    }
    return YV_FUNC_sZeilen_Verbinden(z, 0);
}

void ImportTables::removeRows(const std::set<int>& rows)
{
    if (rows.empty())
        return;
    // The row numbers have to be fetched before the records are removed: `rows` holds positions in
    // the table, and these shift once the file is rewritten.
    std::vector<std::int32_t> gone;
    ImportRecord rec;
    for (int k : rows)
        if (import.read(k, rec) && rec.nPosNr >= 1 && std::size_t(rec.nPosNr) < m_logImportReihe.size())
            gone.push_back(rec.nPosNr);
    // A table that could not be rewritten still holds its rows, so they stay known.
    if (!import.removeRecords(rows))
        return;
    for (std::int32_t nr : gone)
        m_logImportReihe[std::size_t(nr)] = 0;
    // A sign cannot just be switched off with a deleted row, as another row may have the same sign
    // in that game; the flags are worked out again from the remaining records.
    rebuildSignFlags();
}

void ImportTables::rebuildSignFlags()
{
    for (auto& g : m_logZeichenImSpiel)
        g.fill(false);
    ImportRecord rec;
    const QChar draw = g_WETTART_sTippzeichen[0].isEmpty() ? u'0' : g_WETTART_sTippzeichen[0].at(0);
    for (int k = 1; k <= import.count(); ++k)
        if (import.read(k, rec))
            for (int g = 1; g <= g_WETTART_iAnzSpiele && g <= 15; ++g)
                if (const int v = signValue(QLatin1Char(rec.sReihe[g - 1]), draw); v >= 0)
                    m_logZeichenImSpiel[g][v] = true;
}

// Works from the row and sign flags alone and does not read the import file. Each game's base tip
// is the set of signs that occur in it, and the imported rows are then marked in the full plan.
void ImportTables::buildTip(core::Progress& progress)
{
    const int n = g_WETTART_iAnzSpiele;
    g_TIPP_iAnzBänke = g_TIPP_iAnzZweiwege = g_TIPP_iAnzDreiwege = 0;
    for (int g = 1; g <= n && g <= 15; ++g) {
        const auto& s = m_logZeichenImSpiel[g];
        // Entries of the sign-combination list: 1 "1", 2 draw, 3 "2", 4 "1"+draw, 5 "12",
        // 7 draw+"2", 10 all three.
        const int entry = s[1] && s[0] && s[2] ? 10 : s[1] && s[0] ? 4 : s[1] && s[2] ? 5 : s[0] && s[2] ? 7 : s[0] ? 2 : s[2] ? 3 : 1;
        const int ways = int(s[0]) + int(s[1]) + int(s[2]);
        g_TIPPPLAN_sGrundtipp[g] = g_WETTART_sZeichenKombi[entry];
        // A game without any sign, as with an empty import table, takes entry 1 and counts as a
        // single-sign game, so the three counters still add up to the number of games.
        g_TIPP_iWegeJeSpiel[g] = std::max(1, ways);
        (ways == 3 ? g_TIPP_iAnzDreiwege : ways == 2 ? g_TIPP_iAnzZweiwege : g_TIPP_iAnzBänke) += 1;
    }
    g_TIPP_iAnzWege = g_TIPP_iAnzZweiwege + g_TIPP_iAnzDreiwege;
    // With 2 three-way, 3 two-way and 8 single-sign games this gives 5 + 8 = 13.
    g_TIPP_iAnzSpiele = g_TIPP_iAnzWege + g_TIPP_iAnzBänke;
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp.state(r) = 255;
    VollVariationTippPlan(g_TIPP_iAnzSpiele, 255, progress);
    // Row numbers from importRowNumber serve directly as plan rows, so its sign order must match
    // that of the plan. Imported rows get state 0; the second limit keeps the loop inside a plan
    // shorter than the flags.
    for (std::size_t r = 1; r < m_logImportReihe.size() && std::ptrdiff_t(r) <= vvTipp.lastRow(); ++r)
        if (m_logImportReihe[r])
            vvTipp.state(std::ptrdiff_t(r)) = 0;
    STRUKTUR_Ermitteln();
    TIPP_Rangfolge_Aus_Grundtipp_Errechnen();
    g_TIPP_dEinsatzJeTipp = g_USER_dBevorzugterEinsatz;
    g_TIPP_sUrsprung = QStringLiteral("Importierter Tipp");
    g_TIPP_iBasisSystemart = 5;
}

// Replaces the fixture list in memory on the way to the tip's settings; the check for the file
// comes first so that a missing list leaves memory alone.
bool copyCurrentFixtureList(const QString& tipPath)
{
    const QString list = SPIELPLAN_FUNC_sAktualitätspfad(1);
    if (!platform::fileExists(fixtures::sectionFile(fixtures::kAktuellerSpielplan, list)))
        return false;
    int withPrognosis = 0;
    TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, list, withPrognosis);
    // Passes on the writer's result, so a false from here comes after the list in memory was
    // already read anew.
    return TIPPINI_Spielplan_Schreiben(tipPath, QStringLiteral("SPIEL-PLAN"), 0);
}

} // namespace tipfiles
