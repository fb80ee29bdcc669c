/*
 * Keeps a text file with one line per tip, holding its hits, winnings and played rows, and enters
 * the current tip into it. TG_Gewinnliste_Eintragen() builds the entry from the form's hit balance
 * and the global tip state, derives the path from the tip's name and reports the outcome in a
 * message box. enterIntoWinningsList() does the file work: it reads the whole list, drops the
 * tip's old line, appends the new one and rewrites the file. Amounts are held as whole numbers, so
 * the decimals in the file are zeros.
 */
#include "tools/syndicate_winnings_list.h"

#include "core/main_state.h"
#include "core/message_box.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/member_folders.h"
#include "syndicate/syndicate_state.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_info_panel.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace tools {
namespace {

// Right-aligned in at least w characters; a wider number keeps all its digits, so that no
// amount is cut on the way into the file.
QString winningsRightAligned(const QString& s, int w)
{
    return s.size() >= w ? s : QString(w - s.size(), u' ') + s;
}

QString winningsCount(qint64 n, int w) { return winningsRightAligned(core::Format(double(n), u"#,##0"), w); }
// 1234 takes 8 characters with its separators and gets two blanks in front.
QString winningsAmount(qint64 n) { return winningsRightAligned(core::Format(double(n), u"#,##0.00"), 10); }

// An empty field counts as 0, but text that is no number gives nothing. parseWinningsListLine()
// then refuses the whole line, so that a damaged figure is not rewritten as 0.
std::optional<qint64> winningsNumber(const QString& field)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return qint64(0);
    const auto d = core::parseNumber(t, core::decimalSymbol(), core::thousandsSymbol());
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    // Numbers are written with 15 significant digits: a larger one would not read back the same.
    const double whole = core::RoundHalfEven(*d);
    // The bound also keeps the cast below within the range of qint64.
    if (std::fabs(whole) >= 1e15)
        return std::nullopt;
    return qint64(whole);
}

// Infinity and NaN have no integer value and converting them is undefined, so they become 0.
qint64 winningsWhole(double d) { return std::isfinite(d) ? qint64(core::RoundHalfEven(d)) : 0; }

} // namespace

WinningsListEntry winningsEntryOf(const QString& sTipp, const evaluation::HitBalance& b, qint64 nGespielt)
{
    WinningsListEntry e;
    e.tip = sTipp;
    // Rank r lies in row r - 1. A balance with fewer than four rows leaves the remaining ranks as
    // the new entry has them.
    for (int r = 1; r <= 4 && r <= int(b.rows.size()); ++r) {
        const auto& row = b.rows[size_t(r - 1)];
        e.hits[r] = winningsNumber(row.hitsText).value_or(0);
        e.winnings[r] = winningsWhole(row.winnings);
    }
    // The total is rounded on its own, not summed from the rounded ranks: winnings of 10.4 and
    // 10.4 with a total of 20.8 are entered as 10, 10 and 21.
    e.total = winningsWhole(b.total);
    e.played = nGespielt;
    return e;
}

QString winningsListPath(const QString& sTGOrdner, const QString& sTippname)
{
    // An empty path means that no list can be named; enterIntoWinningsList() answers it with
    // NoFolder. Tips that agree in their first seven characters share one list.
    if (sTGOrdner.isEmpty())
        return {};
    // The group's name comes from the tip's name: made a safe folder name first.
    const QString w = syndicate::safeFolderName(sTippname.left(7));
    if (w.isEmpty())
        return {};
    return platform::resolveInside(sTGOrdner, QStringLiteral("_Marvento/") + w + QStringLiteral("-KV3-TG/") + w
                                                  + QStringLiteral("-KV3-TG-Gewinne.txt"));
}

QString winningsListLine(const WinningsListEntry& e)
{
    // The order of the 11 fields is name, four hits, four winnings, total, played rows.
    // parseWinningsListLine() reads them by position, so both have to change together.
    QStringList f{e.tip};
    for (int r = 1; r <= 4; ++r)
        f << winningsCount(e.hits[r], 2);
    for (int r = 1; r <= 4; ++r)
        f << winningsAmount(e.winnings[r]);
    f << winningsAmount(e.total) << winningsCount(e.played, 5);
    return f.join(u';');
}

std::optional<WinningsListEntry> parseWinningsListLine(const QString& line)
{
    const QStringList f = line.split(u';');
    if (f.size() != 11 || f[0].isEmpty())
        return std::nullopt;
    WinningsListEntry e;
    e.tip = f[0];
    // Indexed like the fields: 1 to 4 are hits, 5 to 8 winnings, 9 the total and 10 the played
    // rows; entry 0 stays unused because field 0 is the name.
    std::array<qint64, 11> n{};
    for (int i = 1; i <= 10; ++i) {
        const auto v = winningsNumber(f[i]);
        if (!v)
            return std::nullopt;
        n[i] = *v;
    }
    for (int r = 1; r <= 4; ++r) {
        e.hits[r] = n[r];
        e.winnings[r] = n[4 + r];
    }
    e.total = n[9];
    e.played = n[10];
    return e;
}

WinningsListOutcome enterIntoWinningsList(const QString& path, const WinningsListEntry& e)
{
    // The folder is not created here; a missing one is reported and nothing is written.
    if (path.isEmpty() || !platform::folderExists(platform::folderOf(path)))
        return WinningsListOutcome::NoFolder;
    QStringList lines;
    if (platform::fileExists(path)) {
        const platform::TextRead text = platform::readCp1252File(path);
        // Stops before the rewrite: going on with no lines read would replace the other tips'
        // entries with this one alone. A failed read is reported as WriteFailed too.
        if (!text.ok())
            return WinningsListOutcome::WriteFailed;
        for (const QString& line : text.text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
            // The name before the first ";" decides, so the tip's old line goes even when its
            // other fields are damaged. Empty pieces are dropped as well; the line break at the
            // file's end yields one each time.
            if (line.isEmpty() || line.section(u';', 0, 0) == e.tip)
                continue;
            // Other tips' lines stay; a line of another shape is kept as it stands.
            const auto parsed = parseWinningsListLine(line);
            lines << (parsed ? winningsListLine(*parsed) : line);
        }
    }
    // Checked after the tip's old line is gone, so a tip already in a full list can still be
    // updated. Kept lines of another shape count towards the limit.
    if (lines.size() >= kWinningsListTips)
        return WinningsListOutcome::Full;
    lines << winningsListLine(e);
    // The last line gets its line break too.
    return platform::writeCp1252File(path, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
               ? WinningsListOutcome::Written
               : WinningsListOutcome::WriteFailed;
}

} // namespace tools

void TG_Gewinnliste_Eintragen(frm3TippErstellung& oForm)
{
    const tools::WinningsListEntry e =
        tools::winningsEntryOf(g_TIPP_sAktTippOhnePfad, oForm.infoPanel()->hitBalance()->balance(), g_TIPP_nAnzTippsGespielt);

    // The syndicate tree lies in the Dropbox folder even before a syndicate window set it.
    const QString root = !g_TG_sTGOrdner.isEmpty() ? g_TG_sTGOrdner
                         : g_TG_sDropBoxPfad.isEmpty() ? QString()
                                                       : g_TG_sDropBoxPfad + QStringLiteral("KV3-TG/");
    // With neither folder set, root and path are both empty and the switch ends in NoFolder.
    const QString path = tools::winningsListPath(root, e.tip);
    const QString title = QStringLiteral("TG-Gewinnliste");
    switch (tools::enterIntoWinningsList(path, e)) {
    case tools::WinningsListOutcome::Written:
        yvMsgBoxText(e.tip + QStringLiteral(" wurde in TG-Liste aufgenommen/geändert"), vbOKOnly);
        break;
    case tools::WinningsListOutcome::NoFolder:
        // An empty path has no folder to show, so the message names the root instead.
        yvMsgBoxText(QStringLiteral("Der Ordner der TG-Gewinnliste fehlt:\r\n")
                         + (path.isEmpty() ? root : platform::displayPath(platform::folderOf(path)))
                         + QStringLiteral("\r\nDer Tipp wurde nicht eingetragen."),
                     vbOKOnly, title);
        break;
    case tools::WinningsListOutcome::Full:
        yvMsgBoxText(QStringLiteral("Die TG-Gewinnliste enthält bereits %1 Tipps.\r\n").arg(tools::kWinningsListTips) + e.tip
                         + QStringLiteral(" wurde nicht eingetragen."),
                     vbOKOnly, title);
        break;
    case tools::WinningsListOutcome::WriteFailed:
        yvMsgBoxText(QStringLiteral("Die TG-Gewinnliste konnte nicht geschrieben werden:\r\n") + platform::displayPath(path),
                     vbOKOnly, title);
        break;
    }
}
