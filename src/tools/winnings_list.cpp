/*
 * Keeps a semicolon-separated text file of tips by rewriting it whole at each entry. The path
 * comes from the syndicate folder and the start of the tip's name; the old text is parsed into
 * entries, the one of the same tip is left out and the new one goes to the end. Writing and
 * reading rely on one field order, so winningsListLine and winningsListEntries have to change
 * together. Each outcome is shown to the user before it is returned.
 */
#include "tools/winnings_list.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "syndicate/syndicate_state.h"

#include <QFileInfo>
#include <QStringList>

namespace tools {

namespace {

// Right-aligned in at least w characters: a wider number keeps all its digits.
QString winningsListRight(const QString& s, int w) { return s.size() >= w ? s : QString(w - s.size(), u' ') + s; }

} // namespace

QString winningsListFile(const QString& sTippOhnePfad)
{
    // A name shorter than seven characters is used whole.
    const QString w = sTippOhnePfad.left(7);
    return g_TG_sTGOrdner + QStringLiteral("_Marvento\\") + w + QStringLiteral("-KV3-TG\\") + w + QStringLiteral("-KV3-TG-Gewinne.txt");
}

QString winningsListLine(const WinningsEntry& e)
{
    QStringList f{e.tipp};
    // Field 0 is the tip, 1 to 4 the hits, 5 to 8 the winnings, 9 the total, 10 the played rows.
    for (int k = 1; k <= 4; ++k)
        f << winningsListRight(core::Format(e.treffer[k], u"#,##0"), 2);
    for (int k = 1; k <= 4; ++k)
        f << winningsListRight(core::Format(e.gewinn[k], u"#,##0.00"), 10);
    f << winningsListRight(core::Format(e.total, u"#,##0.00"), 10) << winningsListRight(core::Format(e.gespielt, u"#,##0"), 5);
    return f.join(u';');
}

std::vector<WinningsEntry> winningsListEntries(const QString& sInhalt)
{
    std::vector<WinningsEntry> out;
    for (const QString& line : sInhalt.split(QStringLiteral("\r\n"))) {
        const QStringList f = line.split(u';');
        // The written text ends in a line break, so the split leaves an empty last piece of one
        // field, which is dropped here.
        if (f.size() != 11)
            continue;
        WinningsEntry e;
        e.tipp = f[0];
        for (int k = 1; k <= 4; ++k) {
            // Rank 3, for example, takes its hits from f[3] and its winnings from f[7].
            e.treffer[k] = int(YV_FUNC_dZahl_Aus_Text(f[k]));
            e.gewinn[k] = YV_FUNC_dZahl_Aus_Text(f[4 + k]);
        }
        e.total = YV_FUNC_dZahl_Aus_Text(f[9]);
        e.gespielt = int(YV_FUNC_dZahl_Aus_Text(f[10]));
        out.push_back(e);
    }
    return out;
}

WinningsListWrite TG_Gewinnliste_Eintragen(const QString& sTippOhnePfad, const evaluation::HitBalance& balance, int nGespielt)
{
    const QString file = platform::resolvePath(winningsListFile(sTippOhnePfad));
    // Checked before the list is read; a missing folder is not created here.
    if (!QFileInfo(QFileInfo(file).path()).isDir()) {
        yvMsgBoxText(QStringLiteral("Der Ordner der TG-Liste\r\n") + QFileInfo(file).path()
                         + QStringLiteral("\r\nist nicht vorhanden. Der Tipp wurde nicht aufgenommen."),
                     vbExclamation, QStringLiteral("TG-Liste"));
        return WinningsListWrite::NoFolder;
    }
    const std::optional<QByteArray> old = platform::readLocalFile(file);
    QString out;
    // Kept lines are formatted anew from their parsed numbers; names are compared exactly, case
    // included.
    for (const WinningsEntry& e : winningsListEntries(old ? platform::fromCp1252(*old) : QString()))
        if (e.tipp != sTippOhnePfad)
            out += winningsListLine(e) + QStringLiteral("\r\n");
    WinningsEntry now;
    now.tipp = sTippOhnePfad;
    // Ranks count from 1, rows from 0. With only two rows, ranks 3 and 4 keep their zeros.
    for (int k = 1; k <= 4 && k <= int(balance.rows.size()); ++k) {
        now.treffer[k] = int(YV_FUNC_dZahl_Aus_Text(balance.rows[std::size_t(k - 1)].treffer));
        now.gewinn[k] = balance.rows[std::size_t(k - 1)].gewinn;
    }
    now.total = balance.total;
    now.gespielt = nGespielt;
    out += winningsListLine(now) + QStringLiteral("\r\n");
    if (!platform::writeFileAtomically(file, platform::toCp1252(out), platform::Durability::Flushed)) {
        yvMsgBoxText(QStringLiteral("Die TG-Liste\r\n") + file + QStringLiteral("\r\nkonnte nicht geschrieben werden."), vbExclamation,
                     QStringLiteral("TG-Liste"));
        return WinningsListWrite::WriteFailed;
    }
    yvMsgBoxText(sTippOhnePfad + QStringLiteral(" wurde in TG-Liste aufgenommen/geändert"), vbOKOnly);
    return WinningsListWrite::Written;
}

} // namespace tools
